/*
 * Feeds small tables written in the code to the readers and compares the maps they fill. The
 * fixture gives each test its own tables and a log capture, so skipped rows can be checked both by
 * what is absent and by the error they leave. The cases cover weights, malformed rows, keyed lists
 * and the limits of the free chest lookup.
 */
#include "core/tables/ChestTables.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"

namespace {

class ChestTablesTest : public ::testing::Test {
 protected:
  engine::LogCapture log{true};
  ChestTables chests;
};

TEST_F(ChestTablesTest, GroupsRepeatEachRewardByItsWeightAndHaveNoHeader) {
  // The first line is already data. Weights 3, 2 and 1 give six entries in g1, and four once the
  // two of e10_0 are left out.
  chests.ReadChestProbabilityGroups(
      "1\tg1\tq000\t100\t3\te10_0\t1\t2\tt004\t1\t1\n"
      "2\tg2\tw001\t1\t0\tq001\t5\t-2\n");
  const std::vector<ZorvReward> coins(3, ZorvReward{"q000", 100});
  std::vector<ZorvReward> all = coins;
  all.insert(all.end(), 2, ZorvReward{"e10_0", 1});
  all.push_back({"t004", 1});
  std::vector<ZorvReward> withoutEquipment = coins;
  withoutEquipment.push_back({"t004", 1});
  EXPECT_EQ(chests.chestProbabilityGroups.at("g1"), all);
  EXPECT_EQ(chests.chestProbabilityGroupsNotIncludeEquipment.at("g1"), withoutEquipment);
  EXPECT_TRUE(chests.chestProbabilityGroups.at("g2").empty());  // weights of 0 or less add nothing
}

TEST_F(ChestTablesTest, MalformedGroupRowsAreSkippedAndTheOthersKept) {
  // The rows fail in turn for a letter among the digits, a weapon code that is too short, an
  // incomplete group of three, a count that is no number, and, in the last row, a repeated key.
  // Only the fifth is stored.
  const TableReadResult read = chests.ReadChestProbabilityGroups(
      "1\tbadEquip\te1x_0\t1\t1\n"
      "2\tbadWeapon\tw01\t1\t1\n"
      "3\tincomplete\tq000\t1\n"
      "4\tbadCount\tq000\tmany\t1\n"
      "5\tgood\te12_3\t1\t1\n"
      "6\tgood\tq000\t1\t1\n");
  EXPECT_EQ(read.rows, 1);
  EXPECT_EQ(read.skipped, 5);
  EXPECT_EQ(chests.chestProbabilityGroups.size(), 1u);
  EXPECT_EQ(chests.chestProbabilityGroups.at("good"), (std::vector<ZorvReward>{{"e12_3", 1}}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "table \"ChestProbabilityGroups\" row 0 cell 2: \"e1x_0\""));
}

TEST_F(ChestTablesTest, ChestsAndFeverCountsListTheirNames) {
  chests.ReadChestProbability("id\tname\tgroups\nb000\tWooden\tg1\tg2\nb000\tAgain\tg3\nb001\tGold\n");
  EXPECT_EQ(chests.chestProbability.at("b000"), (std::vector<std::string>{"g1", "g2"}));
  // A chest without groups is still a known key, with an empty list.
  EXPECT_TRUE(chests.chestProbability.at("b001").empty());
  chests.ReadLevelChestConfiguration("fever\tchests\n0\tb100\n1\tb100\tb101\n");
  EXPECT_EQ(chests.levelChestConfiguration.at("1"), (std::vector<std::string>{"b100", "b101"}));
  // Rows are counted from 0 with the header included, so the second b000 is row 2.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "table \"ChestProbability\" row 2 cell 0"));
}

TEST_F(ChestTablesTest, FreeChestIsCutAtCommasAndClampedToTheHighestLevel) {
  // The blanks around "-1" and "1" and the extra third cell must not matter, and level 3 is left
  // out on purpose for the gap check below.
  chests.ReadFreeChestConfig("WeaponATK,ChestID\n0, -1\n1 , b000\n2,b001,extra\n4,b002\n");
  EXPECT_EQ(chests.maxWeaponATK, 4);
  EXPECT_EQ(chests.FreeChestFor(0).ChestID, std::nullopt);
  EXPECT_EQ(chests.FreeChestFor(1).ChestID, "b000");
  EXPECT_EQ(chests.FreeChestFor(2).ChestID, "b001");
  EXPECT_EQ(chests.FreeChestFor(99).ChestID, "b002");
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, ""));
  // Level 3 lies below the highest level, so it is not moved to 4 and finds no row.
  const ZorvFreeChestData gap = chests.FreeChestFor(3);
  EXPECT_EQ(gap.WeaponATK, 3);
  EXPECT_EQ(gap.ChestID, std::nullopt);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "FreeChestConfig has no row for weapon level 3"));
}

}  // namespace
