// The client's readers of game-server replies: a servlet reply, the log-in reply's clock,
// account and mail and event lists, and the ranking replies (the list, the upload's answer, the
// classic reward's table and its reward pairs, the rows' names). A broken reply is refused by an
// exception the log-in catches, read as none by the rankings, or read as text; never a crash.
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "events/ranking/RankingRules.h"
#include "fuzz/targets/FuzzInput.h"
#include "services/account/ServerReplies.h"
#include "services/account/ZorvHttpClien.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorv_fuzz::Quiet();
  const std::string text(zorv_fuzz::Text(data, size));
  static_cast<void>(ZorvHttpClien::ServletReply::Read(true, text));
  if (const engine::JsonParseResult ranking = engine::ParseJsonObject(text)) {
    for (std::string_view member : {"user_rank_info_list", "update_score_result"}) {
      if (const auto list = ZORVGetRankListResult::FromJson(engine::JsonMember(ranking.value, member))) {
        for (const ZORVRankItemInfo& row : list->zorvRankItemInfoList) static_cast<void>(DisplayName(row.nick_name));
      }
    }
    if (const engine::Json* result = engine::JsonMember(ranking.value, "reward_string"); result != nullptr && result->is_object()) {
      if (const auto table = ZORVEventRewardInfo::FromJson(engine::JsonMember(*result, "eventRewardInfo"))) {
        for (int rank : {1, 50, 100, 101, 1001}) static_cast<void>(RewardPairs(RewardTextPart(table->rank_reward_info, ClassicRewardPart(*table, rank))));
      }
    }
  }
  const nlohmann::json reply = nlohmann::json::parse(text, nullptr, false);
  if (reply.is_discarded() || !reply.is_object()) return 0;
  try {
    static_cast<void>(server_replies::ReadClock(reply));
  } catch (const std::exception&) {
  }
  try {
    const nlohmann::json account = server_replies::ReadServerAccount(reply);
    static_cast<void>(server_replies::TextOf(account, "id"));
    static_cast<void>(server_replies::TextOf(account, "user_data"));
  } catch (const std::exception&) {
  }
  try {
    static_cast<void>(server_replies::ReadLists(reply, true));
  } catch (const std::exception&) {
  }
  return 0;
}
