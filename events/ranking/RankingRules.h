// RankingRules: what the two ranking pages decide from numbers alone: the score text, the tier
// key, the classic reward's part by rank, the pending reward's pairs, the own-rank walk, where the
// own row is pinned, the place text, the row colours and the event countdown's step. The pages
// (ZorVHomePageRankUIManager, ZorvEventRankPageController) draw what these answer.
//
// Example:
//   RankFormatString(1234567);                   // "1,234,567"
//   ClassicRewardPart(table, 101);               // 3: the third part of rank_reward_info
//   HomePin(y, rank, offsets) == Pin::Bottom     // the own row sits below the visible rows
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "engine/json/Json.h"
#include "engine/math/Color.h"

// ZORVRankItemInfo: one row of the home ranking as the server sends it.
struct ZORVRankItemInfo {
  std::string nick_name;  // Base64 of the UTF-8 name (a plain name is shown as it is)
  std::string pic_string;
  int highest_score = -1;
  std::string player_id;
  std::string exts;

  // FromJson: type-strict: a member of the wrong kind makes the row unreadable (none).
  static std::optional<ZORVRankItemInfo> FromJson(const engine::Json& object);
};

// ZORVGetRankListResult: the list reply's and the upload reply's record.
struct ZORVGetRankListResult {
  std::vector<ZORVRankItemInfo> zorvRankItemInfoList;
  int playerCurrentRank = -1;
  std::optional<ZORVRankItemInfo> zorvCurrentUserInfo;
  int cur_top_index = -1;

  // FromJson: none when the member is absent or not an object; unreadable rows are dropped with
  // one warning.
  static std::optional<ZORVGetRankListResult> FromJson(const engine::Json* object);
};

// ZORVEventRewardInfo: the classic ranking's reward table of a finished week.
struct ZORVEventRewardInfo {
  int rank_index_1 = 0;
  int rank_range_1 = 0;
  int rank_index_2 = 0;
  int rank_range_2 = 0;
  int rank_index_3 = 0;
  int rank_range_3 = 0;
  std::string rank_reward_info;
  // The week the table belongs to (its Monday, ms) and the player's place in it, as the game
  // server adds them; absent from an older server.
  std::optional<std::int64_t> week;
  std::optional<int> rank;

  static std::optional<ZORVEventRewardInfo> FromJson(const engine::Json* object);
};

// RankFormatString: the score text: groups of three digits split by ","; a negative score the
// invitation to play once.
std::string RankFormatString(int num);
inline constexpr std::string_view kPlayAtLeastOnce = "PLAY AT LEAST ONCE TO ENTER THE LEADERBOARD";

// TierKey: the language key of a tier index 0..8; "--" (shown as it is) for any other.
std::string_view TierKey(int index);
inline constexpr std::string_view kNoTier = "--";

// ClassicRewardPart: which part (1..3) of the table's reward text the rank earns; 0 for none.
int ClassicRewardPart(const ZORVEventRewardInfo& table, int rank);
// RewardTextPart: part `part` (1-based) of a "|"-separated reward text; empty when missing.
std::string RewardTextPart(std::string_view text, int part);

// RewardPairs: the code/count pairs of a pending reward text. A pair whose count is not a whole
// number above 0, or a code without a count, is logged and skipped.
std::vector<ZorvReward> RewardPairs(std::string_view text);
// RewardPairsText: the pairs written back as the pending text.
std::string RewardPairsText(const std::vector<ZorvReward>& rewards, std::size_t from);

// OwnRankWalk: the place (1-based) of `userId` in the list, when the server's rank says the
// player is placed (above 0); none when not found or not placed.
template <typename Row, typename IdOf>
std::optional<int> OwnRankWalk(const std::vector<Row>& list, std::string_view userId, int rank, IdOf idOf) {
  if (rank == -1 || rank == 0) return std::nullopt;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (idOf(list[i]) == userId) return static_cast<int>(i) + 1;
  }
  return std::nullopt;
}

// Pin: where the own row is pinned: over the top of the list, under its bottom, or neither.
enum class Pin { None, Top, Bottom };
struct PinLayout {
  float upOffset = 0;
  float downOffset = 0;
  int maxShown = 0;
  int grid = 115;
};
// HomePin: the home ranking's rule for a placed player; EventPin: the event ranking's (its bottom
// threshold counts one row further).
Pin HomePin(float y, int rank, const PinLayout& layout);
Pin EventPin(float y, int rank, const PinLayout& layout);

// PlaceText: the place label's text: the key of "play first" for 0 and -1 (looked up by the
// caller, `needPlay`), "500+" above 499, else the number.
std::string PlaceText(int order, std::string_view needPlay);
inline constexpr std::string_view kNeedPlayKey = "Event_EventDetailPage_NeedPlayEvent_Tips";
// kOwnCaptionKey: the language key of the own row's caption.
inline constexpr std::string_view kOwnCaptionKey = "Rank_Me";

// Row colours, by place: gold names and scores for the first three.
engine::Color NameColour(int order, bool watchDog);
engine::Color ScoreColour(int order, bool watchDog);

// HeadIconName: the icon a row's code shows: "a005" for none, a bare number padded to "a" and
// three digits, anything else as it is. `rewritten` gets the code the entry keeps.
std::string HeadIconName(std::string_view code, std::string* rewritten = nullptr);

// DisplayName: a row's name: Base64-decoded when it decodes to text (valid UTF-8 without control
// characters; else shown as stored), line breaks removed, markup stripped so a name cannot
// colour or hide the rows.
std::string DisplayName(std::string_view nickName);

// Countdown: one step of the event ranking's countdown at `now` (all seconds on one clock).
struct CountdownStep {
  bool closed = false;
  bool beforeStart = false;  // the title is the start's, the colour yellow
  std::int64_t seconds = 0;
};
inline constexpr std::int64_t kRankingEndsEarlySeconds = 180;
CountdownStep EventCountdown(std::int64_t now, std::int64_t start, std::int64_t end);

// TimeLeft: the home ranking's weekly countdown text for a span (ms, may be negative): days with
// the language's "DAYS"/"DAY" text, "5H12M", "59M5S", "42S"; "0S" with `askServer` once the
// refresh time is reached (until a whole day behind); none (the label keeps its text) a whole
// day or more behind.
struct TimeLeft {
  std::optional<std::string> text;
  bool askServer = false;
};
TimeLeft TimeLeftText(std::int64_t spanMs, std::string_view daysText, std::string_view dayText);

// WeekOfMonth: the week number of a day (1..31) in its month whose first day is weekday
// `firstWeekday` (Monday 1 .. Sunday 7), counting from Monday (weekStart 2) or Sunday (1); 0 for
// any other weekStart.
int WeekOfMonth(int firstWeekday, int day, int weekStart);
