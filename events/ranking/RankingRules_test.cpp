/*
 * Pins down the rules the ranking pages share, from score text and tier keys to reward parts,
 * pinned rows, display names and countdowns. The tests call free functions and reply readers
 * directly with literal input, without a scene, a server or saved data, so they can run in any
 * order. The cases sit mostly on the edges where an answer changes, such as rank 3 against 4, or a
 * scroll position one unit past a threshold. Several of the rules feed one another in the page
 * manager: a rank picks a reward part, the part becomes the pending text, and that text is read
 * back as pairs.
 */
#include "events/ranking/RankingRules.h"

#include <gtest/gtest.h>

#include "engine/crypto/Base64.h"

namespace {

TEST(RankingRules, ScoreTextGroupsDigitsAndInvitesAnUnplacedPlayer) {
  // 999 and 1000 stand on either side of the first separator. A score of -1 means the player has
  // no result, so the text is an invitation instead of a number.
  const std::pair<int, std::string> cases[] = {
      {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-1, std::string(kPlayAtLeastOnce)}};
  for (const auto& [score, text] : cases) EXPECT_EQ(RankFormatString(score), text) << score;
}

TEST(RankingRules, TierKeysShareTheFirstTwoAndShowDashesOutsideTheTable) {
  EXPECT_EQ(TierKey(0), "Newbie_Group");
  EXPECT_EQ(TierKey(1), "Newbie_Group");
  EXPECT_EQ(TierKey(2), "Bronze_Group");
  EXPECT_EQ(TierKey(8), "Top_Group");
  // Index 8 is the last one in the table, so -1 and 9 are the nearest misses on both sides.
  EXPECT_EQ(TierKey(-1), kNoTier);
  EXPECT_EQ(TierKey(9), kNoTier);
}

TEST(RankingRules, ClassicRewardPartsByRank) {
  ZORVEventRewardInfo table;
  table.rank_index_1 = 1;
  table.rank_index_2 = 11;
  table.rank_range_2 = 100;
  table.rank_index_3 = 100;
  table.rank_range_3 = 900;
  // With this table part 3 starts just past rank_index_3 and ends at 100 + 900: ranks 101 and 1000
  // are in, 1001 is out. Part 0 means no reward.
  const std::pair<int, int> cases[] = {{5, 1}, {50, 2}, {100, 0}, {101, 3}, {1000, 3}, {1001, 0}, {0, 0}};
  for (const auto& [rank, part] : cases) EXPECT_EQ(ClassicRewardPart(table, rank), part) << rank;
  // Parts are counted from 1 and split at the bar, while the comma inside a part stays for
  // RewardPairs to read.
  EXPECT_EQ(RewardTextPart("a,1|b,2|c,3", 3), "c,3");
  EXPECT_EQ(RewardTextPart("a,1|b,2", 3), "") << "a table with fewer parts picks nothing for the missing one";
}

TEST(RankingRules, PendingPairsSkipABadPairAndKeepTheRest) {
  EXPECT_EQ(RewardPairs("q000,500,q001,20"), (std::vector<ZorvReward>{{"q000", 500}, {"q001", 20}}));
  // The bad count drops its own code too, and reading goes on at the next pair, so q001 is still
  // taken as a code and not as a count.
  EXPECT_EQ(RewardPairs("q000,lots,q001,20"), (std::vector<ZorvReward>{{"q001", 20}}));
  EXPECT_EQ(RewardPairs("q000,5,q001"), (std::vector<ZorvReward>{{"q000", 5}})) << "a code without a count";
  EXPECT_TRUE(RewardPairs("").empty());
  // The second argument is how many leading pairs to leave out: 1 drops q000.
  EXPECT_EQ(RewardPairsText({{"q000", 5}, {"q001", 2}}, 1), "q001,2");
}

TEST(RankingRules, OwnRankWalkCorrectsTheServersRank) {
  const std::vector<std::string> ids{"7", "8", "9"};
  // The walk takes the id through this accessor, so it works for different row types; the page
  // manager passes one that returns player_id.
  const auto id = [](const std::string& row) -> const std::string& { return row; };
  EXPECT_EQ(OwnRankWalk(ids, "9", 1, id), 3) << "the list's place wins over the server's rank";
  EXPECT_EQ(OwnRankWalk(ids, "5", 2, id), std::nullopt);
  EXPECT_EQ(OwnRankWalk(ids, "9", -1, id), std::nullopt) << "an unplaced player is not walked for";
  EXPECT_EQ(OwnRankWalk(ids, "9", 0, id), std::nullopt);
}

TEST(RankingRules, PinnedRowFollowsTheScroll) {
  // The fields are the top offset, the bottom offset, the number of visible rows and the row
  // height, in the order the page manager fills them.
  const PinLayout home{0, 56, 8, 115};
  // Rank 20: its row is at 19 rows down; the top pin shows once scrolled past it, the bottom
  // pin while it is still below the eight visible rows.
  EXPECT_EQ(HomePin(19 * 115 + 1, 20, home), Pin::Top);
  // Rank 20 less 8 visible rows leaves 12 rows, so the threshold is 56 + 12 * 115 = 1436 and 1435
  // still shows the bottom pin. 1500 lies between that and the top threshold of 2185.
  EXPECT_EQ(HomePin(56 + 12 * 115 - 1, 20, home), Pin::Bottom);
  EXPECT_EQ(HomePin(1500, 20, home), Pin::None);
  const PinLayout event{0, 58, 6, 115};
  EXPECT_EQ(HomePin(58 + 13 * 115, 20, event), Pin::Bottom);
  EXPECT_EQ(EventPin(58 + 13 * 115, 20, event), Pin::None) << "the event's bottom threshold is one row higher";
  EXPECT_EQ(EventPin(58 + 13 * 115 - 1, 20, event), Pin::Bottom);
}

TEST(RankingRules, PlaceTextAndRowColours) {
  EXPECT_EQ(PlaceText(0, "play"), "play");
  EXPECT_EQ(PlaceText(-1, "play"), "play");
  EXPECT_EQ(PlaceText(499, "play"), "499");
  EXPECT_EQ(PlaceText(500, "play"), "500+");
  EXPECT_EQ(NameColour(3, false).ToColor32(), (engine::Color32{255, 205, 0, 255}));
  EXPECT_EQ(NameColour(4, false).ToColor32(), (engine::Color32{193, 193, 193, 255}));
  // The own-row flag wins over the rank's colour: even rank 1 turns white.
  EXPECT_EQ(NameColour(1, true), engine::Color::white());
  EXPECT_EQ(ScoreColour(1, false).ToColor32(), (engine::Color32{255, 235, 163, 255}));
  EXPECT_EQ(ScoreColour(1, true), engine::Color::white());
}

TEST(RankingRules, HeadIconsAndNames) {
  std::string kept;
  EXPECT_EQ(HeadIconName(""), "a005");
  EXPECT_EQ(HeadIconName("a000"), "a005");
  // A bare number is padded to three digits behind the "a"; a longer one such as 1234 keeps all
  // its digits.
  EXPECT_EQ(HeadIconName("7", &kept), "a007");
  EXPECT_EQ(kept, "a007") << "the entry keeps the rewritten code";
  EXPECT_EQ(HeadIconName("1234"), "a1234");
  EXPECT_EQ(HeadIconName("touxiang_moren"), "touxiang_moren");
  EXPECT_EQ(DisplayName(engine::Base64::Encode(std::string_view("Rin\nna"))), "Rinna");
  EXPECT_EQ(DisplayName(engine::Base64::Encode(std::string_view("[FF0000]Red[-]"))), "Red") << "a name cannot colour the rows";
  EXPECT_EQ(DisplayName("plain name!"), "plain name!") << "a name that is no Base64 is shown as it is";
  // "Momo" is well-formed Base64, but its bytes 32 89 A8 are not UTF-8, so the decoded form is
  // rejected.
  EXPECT_EQ(DisplayName("Momo"), "Momo") << "a plain name that decodes to no text is shown as it is";
}

TEST(RankingRules, CountdownEndsThreeMinutesEarly) {
  // The arguments are now, start and end in seconds: 160 - 100 leaves 60 until the start.
  EXPECT_EQ(EventCountdown(100, 160, 10'000).seconds, 60);
  EXPECT_TRUE(EventCountdown(100, 160, 10'000).beforeStart);
  const CountdownStep running = EventCountdown(1000, 0, 2000);
  EXPECT_FALSE(running.closed);
  EXPECT_EQ(running.seconds, 1000 - kRankingEndsEarlySeconds);
  // Exactly kRankingEndsEarlySeconds before the end already counts as closed.
  EXPECT_TRUE(EventCountdown(1000, 0, 1000 + kRankingEndsEarlySeconds).closed) << "within three minutes of the end";
}

TEST(RankingRules, RepliesAreReadTypeStrict) {
  const engine::Json reply = engine::Json::parse(R"({"zorvRankItemInfoList":[{"nick_name":"QQ==","highest_score":5,"player_id":"1"},
      {"nick_name":7}],"playerCurrentRank":1,"zorvCurrentUserInfo":{"player_id":"1","highest_score":5},"cur_top_index":0})");
  const std::optional<ZORVGetRankListResult> result = ZORVGetRankListResult::FromJson(&reply);
  ASSERT_TRUE(result);
  ASSERT_EQ(result->zorvRankItemInfoList.size(), 1u) << "the unreadable row is dropped";
  EXPECT_EQ(result->zorvRankItemInfoList[0].highest_score, 5);
  EXPECT_EQ(result->zorvCurrentUserInfo->player_id, "1");
  // A rank sent as a string is not converted. A wrong type here rejects the whole reply, while a
  // bad list row costs just that row.
  const engine::Json broken = engine::Json::parse(R"({"playerCurrentRank":"1"})");
  EXPECT_FALSE(ZORVGetRankListResult::FromJson(&broken));
  EXPECT_FALSE(ZORVGetRankListResult::FromJson(nullptr));
}

}  // namespace
