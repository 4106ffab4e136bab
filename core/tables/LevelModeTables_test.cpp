/*
 * Feeds small tab-separated tables to the dark-mode tables and checks what the lookups return
 * afterwards. The level test covers row order, split name lists, repeated levels and a second
 * read. The reward test goes in two steps: rows are read and looked up by level, then a separate
 * call groups them by travel. Rejected rows show up as a skipped count or a captured log line,
 * absent entries as null.
 */
#include "core/tables/LevelModeTables.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace {

// The heading takes no row number: "row 7" in the expected error is the seventh line after it.
constexpr std::string_view kHeader = "id\ttravel\tlevel\tbig\tcode\tcount\tpos\trot\tscale\n";

class LevelModeTablesTest : public ::testing::Test {
 protected:
  // Declared before the tables, so the capture is in place before they are built and outlives
  // them.
  engine::LogCapture log{true};
  LevelModeTables dark = LevelModeTables::DarkMode();
};

TEST_F(LevelModeTablesTest, LevelRowsGiveTheirFieldsAndRepeatedLevelsAreSkipped) {
  const TableReadResult read = dark.InitLevelModeDataListTongYong(
      "Index\tLevelName\tLevelSpeed\tMonsterBlood\tColor\tRelive\tCoin\tFudao\n"
      "2\tlv_a;;lv_b\t24.5\t3\t1\t2\t60\tf_SD_a\n"
      "1\tlv_c\t25\t1\t0\t3\t50\tf_SD_b;f_SD_c\n"
      "2\tlv_d\t26\t1\t0\t3\t50\tf_SD_d\n");
  EXPECT_EQ(read.skipped, 1);
  // Levels keep the order of their rows and are not sorted, so 2 comes before 1.
  EXPECT_EQ(dark.LevelList(), (std::vector<int>{2, 1}));
  const ZorvLevelModeData* level = dark.Level(2);
  ASSERT_NE(level, nullptr);
  // The empty piece between the two semicolons is kept as an empty string, so later names keep
  // their positions.
  EXPECT_EQ(level->LevelName, (std::vector<std::string>{"lv_a", "", "lv_b"}));
  EXPECT_FLOAT_EQ(level->LevelSpeed, 24.5f);
  EXPECT_EQ(level->MonsterBlood, 3);
  EXPECT_EQ(level->CheckPointCoin, 60);
  EXPECT_EQ(dark.Level(1)->FudaoNames, (std::vector<std::string>{"f_SD_b", "f_SD_c"}));
  EXPECT_EQ(dark.Level(3), nullptr);

  dark.InitLevelModeDataListTongYong("Index\tLevelName\tLevelSpeed\tMonsterBlood\tColor\tRelive\tCoin\tFudao\n"
                     "7\tlv_e\t20\t1\t0\t3\t50\tf_SD_e\n");
  EXPECT_EQ(dark.LevelList(), (std::vector<int>{7}));  // a new read replaces the levels
}

TEST_F(LevelModeTablesTest, RewardsGroupByTravel) {
  // True, TRUE and true must all count as big. Row 7 repeats level 3 with another reward, to show
  // that the earlier row stays.
  dark.GetDicLevelModeRewardDataByLevelIndexTongYong(std::string(kHeader) +
                   "1\t0\t1\tfalse\tq000\t100\t1;2;3;4\t0;90\t1;1;1\n"
                   "2\t0\t2\tTrue\tb001\t1\t0;0;0\t0;0;0\t2;2;2\n"
                   "3\t1\t3\tfalse\tq001\t5\t0;0;0\t0;0;0\t1;1;1\n"
                   "4\t2\t4\tTRUE\tw001\t1\t0;0;0\t0;0;0\t1;1;1\n"
                   "5\t2\t5\ttrue\tw002\t1\t0;0;0\t0;0;0\t1;1;1\n"
                   "6\t13\t6\tfalse\tq000\t9\t0;0;0\t0;0;0\t1;1;1\n"
                   "7\t1\t3\tfalse\tq000\t1\t0;0;0\t0;0;0\t1;1;1\n");
  const ZorvLevelModeRewardData* first = dark.Reward(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->LocalPos, (engine::Vector3{1, 2, 3}));  // four pieces: the first three
  EXPECT_EQ(first->localRot, engine::Vector3::zero());     // two pieces: the zero vector
  EXPECT_EQ(dark.Reward(3)->levelRewards, (ZorvReward{"q001", 5}));  // a repeated level is skipped
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "table \"ZorvLevelModeRewardData\" row 7 cell 2"));

  dark.GetDicLevelModeTravelRewardDataListTongYongByTravel();
  const ZorvLevelModeTravelRewardDataList* travel0 = dark.Travel(0);
  ASSERT_NE(travel0, nullptr);
  EXPECT_EQ(travel0->CurTravelBigReward.levelRewards.rewardType, "b001");
  // Travel 0 has levels 1 and 2; level 2 is the big reward and is not listed again among the small
  // ones.
  ASSERT_EQ(travel0->CurTavelSmallList.size(), 1u);
  EXPECT_EQ(travel0->CurTavelSmallList[0].LevelIndex, 1);
  // No big reward: an empty record, not nothing.
  EXPECT_EQ(dark.Travel(1)->CurTravelBigReward.levelRewards.rewardType, "");
  // Two big rewards: the later row wins.
  EXPECT_EQ(dark.Travel(2)->CurTravelBigReward.levelRewards.rewardType, "w002");
  // Beyond the highest travel: in no list, still found by its level.
  EXPECT_EQ(dark.Travel(13), nullptr);
  // No row has travel 3, which gives null, while travel 1 has rows and so gets a record even
  // without a big reward.
  EXPECT_EQ(dark.Travel(3), nullptr);
  EXPECT_NE(dark.Reward(6), nullptr);
}

}  // namespace
