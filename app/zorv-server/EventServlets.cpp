// The event servlets under /Zorv/EventServlet/: live events, their rankings and the home ranking.
#include <algorithm>
#include <cctype>
#include <limits>
#include <string>

#include "app/zorv-server/ServerState.h"

namespace zorv_server {
namespace {

constexpr int kEventRankingSize = 100;
// kEventRankingReach: the most rows an event ranking reply carries. The client finds the
// player's own place by position in the reply, so a player past the 100 best gets the ranking
// down to her own row; the client reads no list longer than this.
constexpr int kEventRankingReach = 1000;
constexpr int kHomeRankingSize = 100;
constexpr std::size_t kMaxProfileBytes = 2048;

ServerReply Fails() { return ServerReply::Code("fails"); }

ServerReply Success(bool ok) {
  engine::Json reply = engine::Json::object();
  reply["isSucesse"] = ok ? "true" : "false";
  return ServerReply::Json(reply);
}

bool IsOpen(const ServerState& state, const ServerEvent& event) {
  const std::optional<std::int64_t> start = ServerClock::FromWallText(event.startTime);
  const std::optional<std::int64_t> end = ServerClock::FromWallText(event.endTime);
  const std::int64_t now = state.clock.NowMs();
  return start && end && *start < now && now < *end;
}

// CountMember: an optional count: 0 when absent or null, nothing when it holds anything but an
// integer within 32 bits (a number too long for 64 bits is refused, never read as 0).
std::optional<int> CountMember(const engine::Json& object, std::string_view name) {
  const engine::Json* member = engine::JsonMember(object, name);
  if (!member || member->is_null()) return 0;
  return engine::JsonInt32(object, name);
}

// kProfileFields: the fields of a result's profile text (`exts`), joined by ";".
constexpr int kProfileFields = 19;

int ProfileFields(std::string_view exts) { return static_cast<int>(std::count(exts.begin(), exts.end(), ';')) + 1; }

// ProfileWithPrizeKept: `exts` with its first field (rank prize taken) "True" when `stored`
// already had it so: a prize once taken stays taken.
std::string ProfileWithPrizeKept(const std::string& exts, const std::string& stored) {
  const auto first = [](std::string_view text) {
    std::string field(text.substr(0, text.find(';')));
    std::transform(field.begin(), field.end(), field.begin(), [](unsigned char c) { return std::tolower(c); });
    return field;
  };
  if (first(stored) != "true" || first(exts) == "true") return exts;
  const std::size_t cut = exts.find(';');
  return "True" + (cut == std::string::npos ? std::string() : exts.substr(cut));
}

// MilestonesReached: every claimed milestone bit names a milestone of the event (1..30) whose mark
// `progress` has reached.
bool MilestonesReached(const ServerEvent& event, int progress, int rewarded) {
  if (rewarded == 0) return true;
  const engine::JsonParseResult record = engine::ParseJsonObject(event.json);
  const engine::Json* lands = record ? engine::JsonMember(record.value, "eventLandRankRewardList") : nullptr;
  const std::size_t count = lands != nullptr && lands->is_array() ? lands->size() : 0;
  for (int bit = 0; bit < 31; ++bit) {
    if ((static_cast<unsigned>(rewarded) >> bit & 1u) == 0) continue;
    if (bit == 0 || bit > 30 || static_cast<std::size_t>(bit) > count) return false;
    const std::optional<int> mark = engine::JsonInt32((*lands)[static_cast<std::size_t>(bit - 1)], "mark_count");
    if (!mark || *mark > progress) return false;
  }
  return true;
}

ServerReply SaveEventResult(ServerState& state, const ServerRequest& request) {
  const std::optional<engine::Json> sent = ParsePayloadObject(request.form.Get("EventResult"));
  if (!sent) return Success(false);
  const std::optional<ServerAccount> account = state.HeldAccount(MemberText(*sent, "user_id"), request);
  if (!account) return Fails();
  const std::optional<std::int32_t> eventId = engine::JsonInt32(*sent, "event_id");
  const std::optional<std::int64_t> score = engine::JsonInt64(*sent, "result");
  const std::optional<ServerEvent> event = eventId ? state.store.FindEvent(*eventId) : std::nullopt;
  const std::optional<int> progressSent = CountMember(*sent, "progress");
  const std::optional<int> rewardedSent = CountMember(*sent, "progress_rwded");
  if (!progressSent || !rewardedSent) return Success(false);
  const int progress = *progressSent;
  const int rewarded = *rewardedSent;
  const std::string exts = MemberText(*sent, "exts");
  const std::string nickName = MemberText(*sent, "nick_name");
  const std::string picString = MemberText(*sent, "pic_string");
  if (!event || !IsOpen(state, *event) || !score || *score < 0 || *score > state.settings.maxEventScore ||
      progress < 0 || rewarded < 0 || exts.size() > kMaxProfileBytes || nickName.size() > kMaxNameBytes ||
      picString.size() > kMaxNameBytes) {
    return Success(false);
  }
  // The best score is read and kept in one step: another server's result cannot slip between.
  return state.InOneWrite([&] {
    ServerEventResult result = state.store.FindEventResult(*eventId, account->id).value_or(ServerEventResult{});
    result.eventId = *eventId;
    result.userId = account->id;
    result.result = std::max(result.result, *score);
    result.progress = std::max(result.progress, progress);
    // Only milestones the progress has reached can be claimed, and only with a whole profile.
    if (!MilestonesReached(*event, result.progress, rewarded) || ProfileFields(exts) != kProfileFields) return Success(false);
    // A claimed step stays claimed: a replay of an older record (bits missing, or 0) adds what
    // it names and takes nothing away.
    result.progressRwded |= rewarded;
    result.exts = ProfileWithPrizeKept(exts, result.exts);
    result.nickName = nickName;
    result.picString = picString;
    if (result.upscoreTimes < std::numeric_limits<int>::max()) ++result.upscoreTimes;
    if (state.store.SaveEventResult(result) == 0) return ServerReply::StoreFailure();
    return Success(true);
  });
}

ServerReply EventResultCheck(ServerState& state, const ServerRequest& request) {
  const std::optional<ServerAccount> account = state.HeldAccount(request.form.Get("user_id"), request);
  if (!account) return Fails();
  const std::optional<std::int32_t> eventId = ParseInt32(request.form.Get("event_id"));
  return Success(eventId && state.store.FindEventResult(*eventId, account->id).has_value());
}

ServerReply EventRanking(ServerState& state, const ServerRequest& request) {
  const std::optional<ServerAccount> account = state.HeldAccount(request.form.Get("user_id"), request);
  if (!account) return Fails();
  std::vector<engine::Json> ranking;
  if (const std::optional<std::int32_t> eventId = ParseInt32(request.form.Get("event_id"))) {
    const int place = state.store.EventPlace(*eventId, account->id);
    const int rows = place <= kEventRankingReach ? std::max(kEventRankingSize, place) : kEventRankingSize;
    for (const ServerEventResult& result : state.store.EventRanking(*eventId, rows)) {
      ranking.push_back(WireEventResult(result, false));
    }
  }
  return ServerReply::Json(NumberedList("eventResult", std::move(ranking)));
}

// Tier: the home ranking's tier of a place, 8 (first: the top tier) down to 0 (not placed or past
// 500), so the client's table reads from "Top_Group" down to "Newbie_Group", which 1 shares.
int Tier(int rank) {
  constexpr int kTierEnds[] = {1, 3, 10, 20, 50, 100, 200, 500};
  if (rank <= 0) return 0;
  int tier = 8;
  for (const int end : kTierEnds) {
    if (rank <= end) return tier;
    --tier;
  }
  return 0;
}

engine::Json RankItem(const HomeScore& score) {
  engine::Json item = engine::Json::object();
  item["nick_name"] = score.nickName;
  item["pic_string"] = score.picString;
  item["highest_score"] = score.highestScore;
  item["player_id"] = score.userId;
  item["exts"] = score.exts;
  return item;
}

engine::Json HomeRanking(ServerState& state, const ServerAccount& account) {
  const std::int64_t week = ServerClock::WeekStartMs(state.clock.NowMs());
  engine::Json list = engine::Json::array();
  for (const HomeScore& score : state.store.HomeRanking(week, kHomeRankingSize)) list.push_back(RankItem(score));
  const int rank = state.store.HomeRank(week, account.id);
  HomeScore own = state.store.FindHomeScore(week, account.id)
                      .value_or(HomeScore{account.id, account.nickName, account.picString, -1, ""});
  engine::Json result = engine::Json::object();
  result["zorvRankItemInfoList"] = std::move(list);
  result["playerCurrentRank"] = rank > 0 ? rank : -1;
  result["zorvCurrentUserInfo"] = RankItem(own);
  result["cur_top_index"] = Tier(rank);
  return result;
}

std::optional<engine::Json> JsonField(const ServerRequest& request, std::string_view name) {
  return ParsePayloadObject(request.form.Get(name));
}

ServerReply UpdateScore(ServerState& state, const ServerRequest& request) {
  const std::optional<engine::Json> sent = JsonField(request, "updateScore");
  const std::optional<ServerAccount> account =
      sent ? state.HeldAccount(MemberText(*sent, "id"), request) : std::nullopt;
  if (!account) return Fails();
  const std::optional<std::int32_t> score = engine::JsonInt32(*sent, "currenScore");
  const std::string exts = MemberText(*sent, "exts");
  if (!score || *score < 0 || *score > state.settings.maxEventScore || exts.size() > kMaxProfileBytes) return Fails();
  const std::int64_t week = ServerClock::WeekStartMs(state.clock.NowMs());
  const ServerReply saved = state.InOneWrite([&] {
    const std::optional<HomeScore> kept = state.store.FindHomeScore(week, account->id);
    const std::int64_t best = std::max<std::int64_t>(*score, kept ? kept->highestScore : -1);
    if (!state.store.SaveHomeScore(week, HomeScore{account->id, account->nickName, account->picString, best, exts})) {
      return ServerReply::StoreFailure();
    }
    return ServerReply::Text("1");
  });
  if (saved.status != 200) return saved;
  engine::Json reply = engine::Json::object();
  reply["update_score_result"] = HomeRanking(state, *account);
  return ServerReply::Json(reply);
}

ServerReply RankList(ServerState& state, const ServerRequest& request) {
  const std::optional<engine::Json> sent = JsonField(request, "getRankList");
  const std::optional<ServerAccount> account =
      sent ? state.HeldAccount(MemberText(*sent, "play_id"), request) : std::nullopt;
  if (!account) return Fails();
  engine::Json reply = engine::Json::object();
  reply["user_rank_info_list"] = HomeRanking(state, *account);
  return ServerReply::Json(reply);
}

// kRewardTableFile: the classic ranking's reward table as the seed stored it; without one the
// built-in table below answers.
constexpr const char* kRewardTableFolder = "config";
constexpr const char* kRewardTableFile = "home_ranking_reward.json";
constexpr std::int64_t kWeekMs = 7LL * 24 * 3600 * 1000;

engine::Json RewardTable(ServerState& state) {
  if (const std::optional<std::string> text = state.store.FindFile(kRewardTableFolder, kRewardTableFile)) {
    if (engine::JsonParseResult table = engine::ParseJsonObject(*text)) return std::move(table.value);
  }
  engine::Json info = engine::Json::object();
  info["rank_index_1"] = 1;
  info["rank_range_1"] = 10;
  info["rank_index_2"] = 11;
  info["rank_range_2"] = 11;
  info["rank_index_3"] = 100;
  info["rank_range_3"] = 900;
  info["rank_reward_info"] = "q001,100,q000,5000|q001,50,q000,2000|q000,1000";
  return info;
}

// CurrentEventReward: the reward table of the last finished week with the caller's place in it,
// answered once per account and week; a second ask for that week gets no table.
ServerReply CurrentEventReward(ServerState& state, const ServerRequest& request) {
  const std::optional<engine::Json> sent = JsonField(request, "getReward");
  const std::optional<ServerAccount> account =
      sent ? state.HeldAccount(MemberText(*sent, "player_id"), request) : std::nullopt;
  if (!account) return Fails();
  const std::int64_t finished = ServerClock::WeekStartMs(state.clock.NowMs()) - kWeekMs;
  engine::Json reply = engine::Json::object();
  reply["reward_string"] = engine::Json::object();
  const std::string claim = "home-ranking-week:" + std::to_string(finished);
  if (!state.store.HasRoomToGrow()) return ServerReply::StoreFailure();
  const bool first = state.InOneWrite([&] { return ServerReply::Text(state.store.Redeem(account->id, claim) ? "1" : "0"); }).body == "1";
  if (!first) return ServerReply::Json(reply);
  engine::Json info = RewardTable(state);
  const int rank = state.store.HomeRank(finished, account->id);
  info["week"] = finished;
  info["rank"] = rank > 0 ? rank : -1;
  reply["reward_string"]["eventRewardInfo"] = std::move(info);
  return ServerReply::Json(reply);
}

}  // namespace

ServerReply HandleEventServlet(ServerState& state, const ServerRequest& request) {
  const std::string& name = request.name;
  if (name == "GetAllEventInfoServlet") {
    ServerReply reply = ServerReply::Text(state.EventListText());
    reply.contentType = "application/json";
    return reply;
  }
  if (name == "SaveEventResultServlet") return SaveEventResult(state, request);
  if (name == "GetEventResult") return EventResultCheck(state, request);
  if (name == "GetUserEventRankServlet") return EventRanking(state, request);
  if (name == "UpdateScore") return UpdateScore(state, request);
  if (name == "GetRankList") return RankList(state, request);
  if (name == "GetCurrentEventReward") return CurrentEventReward(state, request);
  return ServerReply::Text("no such servlet", 404);
}

}  // namespace zorv_server
