/*
 * Turns the ranking server's JSON into typed records and answers the ranking pages' questions
 * about texts, colours, pins, reward parts and countdown steps. Replies are read from the outside
 * in, from the result to its rows to their members, and each level decides whether a bad value
 * costs one row or the whole record. The other functions work from their arguments alone and keep
 * no state between calls, so they can be called in any order.
 */
#include "events/ranking/RankingRules.h"

#include <algorithm>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Utf8.h"
#include "engine/log/Log.h"
#include "engine/text/WholeNumber.h"
#include "engine/widgets/TextLayout.h"

namespace {

// Member: an optional member of the wrong kind makes the record unreadable; an absent one keeps
// the default.
template <typename T, typename Read>
bool ReadMember(const engine::Json& object, std::string_view name, T& into, Read read) {
  const engine::Json* member = engine::JsonMember(object, name);
  // An explicit null counts as absent, so the caller's default stands, such as -1 for a score.
  if (member == nullptr || member->is_null()) return true;
  const auto value = read(object, name);
  if (!value) return false;
  into = *value;
  return true;
}

bool RankingRulesText(const engine::Json& object, std::string_view name, std::string& into) {
  return ReadMember(object, name, into, engine::JsonString);
}
bool Int(const engine::Json& object, std::string_view name, int& into) {
  return ReadMember(object, name, into, engine::JsonInt32);
}

// Indexes 0 and 1 share a key on purpose of the lookup: the array position is the tier index, so
// removing the repeated entry would shift every later tier.
constexpr std::string_view kTierKeys[] = {"Newbie_Group", "Newbie_Group",  "Bronze_Group",
                                          "Silver_Group", "Gold_Group",    "Platinum_Group",
                                          "Diamond_Group", "King_Group",   "Top_Group"};

engine::Color RankingRulesRgb(int r, int g, int b, int a = 255) { return engine::Color::FromColor32({std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), std::uint8_t(a)}); }

}  // namespace

std::optional<ZORVRankItemInfo> ZORVRankItemInfo::FromJson(const engine::Json& object) {
  if (!object.is_object()) return std::nullopt;
  ZORVRankItemInfo row;
  if (!RankingRulesText(object, "nick_name", row.nick_name) || !RankingRulesText(object, "pic_string", row.pic_string) ||
      !Int(object, "highest_score", row.highest_score) || !RankingRulesText(object, "player_id", row.player_id) ||
      !RankingRulesText(object, "exts", row.exts)) {
    return std::nullopt;
  }
  return row;
}

std::optional<ZORVGetRankListResult> ZORVGetRankListResult::FromJson(const engine::Json* object) {
  if (object == nullptr || !object->is_object()) return std::nullopt;
  ZORVGetRankListResult result;
  // These two decide for the whole reply, while an unreadable row further down costs that row
  // alone.
  if (!Int(*object, "playerCurrentRank", result.playerCurrentRank) || !Int(*object, "cur_top_index", result.cur_top_index)) {
    engine::Log::Warning("ranking: a reply's rank or tier is not a whole number; the reply is not read");
    return std::nullopt;
  }
  if (const engine::Json* own = engine::JsonMember(*object, "zorvCurrentUserInfo"); own != nullptr && !own->is_null()) {
    // An unreadable own row leaves this empty and the rest of the reply still counts.
    result.zorvCurrentUserInfo = ZORVRankItemInfo::FromJson(*own);
  }
  int dropped = 0;
  if (const engine::Json* list = engine::JsonMember(*object, "zorvRankItemInfoList"); list != nullptr && list->is_array()) {
    result.zorvRankItemInfoList.reserve(list->size());
    for (const engine::Json& item : *list) {
      if (std::optional<ZORVRankItemInfo> row = ZORVRankItemInfo::FromJson(item)) {
        result.zorvRankItemInfoList.push_back(std::move(*row));
      } else {
        ++dropped;
      }
    }
  }
  if (dropped > 0) engine::Log::Warning("ranking: " + std::to_string(dropped) + " unreadable rows left out of the list");
  return result;
}

std::optional<ZORVEventRewardInfo> ZORVEventRewardInfo::FromJson(const engine::Json* object) {
  if (object == nullptr || !object->is_object()) return std::nullopt;
  ZORVEventRewardInfo table;
  // All or nothing: a table read in part would keep zeros in some bounds, and a rank could then
  // fall into the wrong part.
  if (!Int(*object, "rank_index_1", table.rank_index_1) || !Int(*object, "rank_range_1", table.rank_range_1) ||
      !Int(*object, "rank_index_2", table.rank_index_2) || !Int(*object, "rank_range_2", table.rank_range_2) ||
      !Int(*object, "rank_index_3", table.rank_index_3) || !Int(*object, "rank_range_3", table.rank_range_3) ||
      !RankingRulesText(*object, "rank_reward_info", table.rank_reward_info)) {
    engine::Log::Warning("ranking: the reward table has a member of the wrong kind; nothing is picked");
    return std::nullopt;
  }
  // Read directly and not through ReadMember, so a missing value leaves the field empty and the
  // table stays usable.
  table.week = engine::JsonInt64(*object, "week");
  table.rank = engine::JsonInt32(*object, "rank");
  return table;
}

std::string RankFormatString(int num) {
  // Returns before any digits are grouped, so a minus sign never reaches the loop below.
  if (num < 0) return std::string(kPlayAtLeastOnce);
  const std::string digits = std::to_string(num);
  std::string text;
  text.reserve(digits.size() + digits.size() / 3);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the digits still to come make whole groups of three. "1234567" gets
    // one before the 2 (six left) and one before the 5 (three left); the test on i keeps "123"
    // from starting with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) text.push_back(',');
    text.push_back(digits[i]);
  }
  return text;
}

std::string_view TierKey(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kTierKeys))) return kNoTier;
  return kTierKeys[index];
}

int ClassicRewardPart(const ZORVEventRewardInfo& t, int c) {
  // Wide sums: a table near the int limits cannot wrap into a band.
  const std::int64_t thirdEnd = std::int64_t{t.rank_index_3} + t.rank_range_3;
  // The parts are tried from the third down, so a rank that fits two bands gets the higher part.
  // With rank_index_3 at 100 and rank_range_3 at 400, ranks 101 to 500 earn part 3.
  if (t.rank_index_3 < c && c <= thirdEnd) return 3;
  if (t.rank_index_2 <= c && c < t.rank_index_3) return 2;
  if (t.rank_index_1 <= c && c < t.rank_range_2) return 1;
  return 0;
}

std::string RewardTextPart(std::string_view text, int part) {
  // Drops one part per round: for "a,1|b,2|c,3" and part 2 it cuts "a,1|", and the return takes
  // "b,2" up to the next bar. The last part has no bar after it and runs to the end.
  for (int i = 1; i < part; ++i) {
    const std::size_t cut = text.find('|');
    if (cut == std::string_view::npos) return {};
    text.remove_prefix(cut + 1);
  }
  return std::string(text.substr(0, text.find('|')));
}

std::vector<ZorvReward> RewardPairs(std::string_view text) {
  std::vector<std::string_view> cells;
  // A trailing comma adds no empty cell, because the text is then empty and the loop ends. An
  // empty cell in the middle is kept, so the pairs after it stay aligned.
  while (!text.empty()) {
    const std::size_t cut = text.find(',');
    cells.push_back(text.substr(0, cut));
    if (cut == std::string_view::npos) break;
    text.remove_prefix(cut + 1);
  }
  std::vector<ZorvReward> rewards;
  // Steps by two even past a bad pair: "q000,x,q001,3" loses the first pair and still yields q001
  // with 3.
  for (std::size_t i = 0; i < cells.size(); i += 2) {
    const std::optional<int> count = i + 1 < cells.size() ? engine::WholeNumber(cells[i + 1]) : std::nullopt;
    if (cells[i].empty() || !count || *count <= 0) {
      engine::Log::Warning("ranking: the pending reward pair \"" + std::string(cells[i]) + "\" has no whole count; it is skipped");
      continue;
    }
    rewards.push_back({std::string(cells[i]), *count});
  }
  return rewards;
}

std::string RewardPairsText(const std::vector<ZorvReward>& rewards, std::size_t from) {
  std::string text;
  // Starting at `from` leaves out the earlier entries; a start at or past the end gives an empty
  // text.
  for (std::size_t i = from; i < rewards.size(); ++i) {
    if (!text.empty()) text.push_back(',');
    text += rewards[i].rewardType + "," + std::to_string(rewards[i].rewardCount);
  }
  return text;
}

Pin HomePin(float y, int rank, const PinLayout& l) {
  // With both offsets 0, grid 115, maxShown 6 and rank 10, `up` is 1035 and `down` is 460. A y
  // below 460 pins the row at the bottom, one above 1035 at the top, and from 460 to 1035 it is
  // not pinned.
  const float up = l.upOffset + static_cast<float>(l.grid) * static_cast<float>(rank - 1);
  const float down = l.downOffset + static_cast<float>(rank - l.maxShown) * static_cast<float>(l.grid);
  if (y > up) return Pin::Top;
  if (y < down) return Pin::Bottom;
  return Pin::None;
}

Pin EventPin(float y, int rank, const PinLayout& l) {
  PinLayout shifted = l;
  // One more row lowers the bottom threshold by one grid step, from 460 to 345 in the example of
  // HomePin; the top threshold does not use maxShown. The caller's layout stays as it was.
  shifted.maxShown = l.maxShown + 1;
  return HomePin(y, rank, shifted);
}

std::string PlaceText(int order, std::string_view needPlay) {
  if (order == 0 || order == -1) return std::string(needPlay);
  // 499 is the last place written as a number; 500 already reads "500+".
  if (order > 499) return "500+";
  return std::to_string(order);
}

engine::Color NameColour(int order, bool watchDog) {
  if (watchDog) return engine::Color::white();
  return order < 4 ? RankingRulesRgb(255, 205, 0) : RankingRulesRgb(193, 193, 193);
}

engine::Color ScoreColour(int order, bool watchDog) {
  if (watchDog || order >= 4) return engine::Color::white();
  return RankingRulesRgb(255, 235, 163);
}

std::string HeadIconName(std::string_view code, std::string* rewritten) {
  std::string kept(code);
  if (code.empty() || code == "a000") {
    // The entry keeps its own empty or "a000" code; "a005" is just the icon drawn for it.
    if (rewritten != nullptr) *rewritten = kept;
    return "a005";
  }
  if (code.front() != 'a' && code != "touxiang_moren") {
    // "5" becomes "a005" and "1234" becomes "a1234". The size test keeps the unsigned subtraction
    // from wrapping on codes longer than three characters.
    kept = "a" + std::string(code.size() < 3 ? 3 - code.size() : 0, '0') + std::string(code);
  }
  if (rewritten != nullptr) *rewritten = kept;
  return kept;
}

std::string DisplayName(std::string_view nickName) {
  std::string name(nickName);
  // A plain name that happens to read as Base64 ("Anna") decodes to bytes that are no text: it is
  // shown as stored.
  if (std::optional<std::string> decoded = engine::Base64::DecodeText(nickName); decoded && !decoded->empty()) {
    const bool printable = std::none_of(decoded->begin(), decoded->end(), [](char c) {
      // Line breaks are let through here because they are removed further down; a tab or another
      // control character rejects the decoded text.
      return static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\r';
    });
    if (printable) name = std::move(*decoded);
  }
  name = engine::Utf8::Sanitize(name);
  std::erase_if(name, [](char c) { return c == '\n' || c == '\r'; });
  // Markup goes last, so a tag that was split by a line break is whole again when it is stripped.
  return engine::TextLayout::StripMarkup(name);
}

CountdownStep EventCountdown(std::int64_t now, std::int64_t start, std::int64_t end) {
  if (now < start) return {false, true, start - now};
  // The ranking closes 180 seconds before the event's end: with end at 1000, now at 800 leaves 20
  // seconds, and now at 820 leaves 0 and closes it.
  const std::int64_t left = end - now - kRankingEndsEarlySeconds;
  if (left > 0) return {false, false, left};
  return {true, false, 0};
}

TimeLeft TimeLeftText(std::int64_t spanMs, std::string_view daysText, std::string_view dayText) {
  // Each component truncated toward zero, as a span's parts are.
  const std::int64_t totalSeconds = spanMs / 1000;
  const std::int64_t days = totalSeconds / 86400;
  const std::int64_t hours = totalSeconds / 3600 % 24;
  const std::int64_t minutes = totalSeconds / 60 % 60;
  const std::int64_t seconds = totalSeconds % 60;
  // Truncation keeps `days` at 0 until a full day has passed, so one hour late falls through to
  // "0S" and asks the server, while 24 hours late returns no text.
  if (days < 0) return {};
  if (days >= 2) return {std::to_string(days) + std::string(daysText), false};
  // The rest of the day is dropped: 26 hours read as 1 day.
  if (days == 1) return {std::to_string(days) + std::string(dayText), false};
  if (hours >= 1) return {std::to_string(hours) + "H" + std::to_string(minutes) + "M", false};
  if (minutes >= 1) return {std::to_string(minutes) + "M" + std::to_string(seconds) + "S", false};
  if (seconds >= 1) return {std::to_string(seconds) + "S", false};
  return {"0S", true};
}

int WeekOfMonth(int firstWeekday, int day, int weekStart) {
  if (weekStart == 2) return (firstWeekday + day - 1) / 7;
  if (weekStart == 1) return (firstWeekday + day - 2) / 7 + 1;
  return 0;
}
