/*
 * Runs the level lookups against a five-row table with gifts at levels 5, 10 and 20, then against
 * a table without gifts. Together the cases cover clamping above the highest level, the choice and
 * count of waiting gifts, and the first level that unlocks a function.
 */
#include "core/tables/LevelUpTable.h"

#include <gtest/gtest.h>

namespace {

// Builds a full nine-cell row; only the level, function and box vary, and "-1" as the box means no
// gift.
std::string Row(int level, const char* function, const char* box) {
  return std::to_string(level) + "\t100\t1.5\t10\t500\t" + function + "\t5\t" + box + "\t100\n";
}

class LevelUpTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Function s001 stands at levels 5 and 12, so the unlock test can tell the first from the
    // later one.
    levels.Read("level\texp\tmult\tdia\tcoin\tfunc\tgems\tbox\tfree\n" + Row(1, "-1", "-1") + Row(5, "s001", "b900") +
                Row(10, "s006", "b901") + Row(12, "s001", "-1") + Row(20, "-1", "b902"));
  }
  LevelUpTable levels;
};

TEST_F(LevelUpTableTest, LevelsAboveTheHighestReadAsTheHighest) {
  ASSERT_NE(levels.Find(99), nullptr);
  EXPECT_EQ(levels.Find(99)->level, 20);
  EXPECT_EQ(levels.Find(5)->rwd_box_id, "b900");
  EXPECT_EQ(levels.Find(1)->rwd_box_id, std::nullopt);
  EXPECT_FLOAT_EQ(levels.Find(1)->scoreMultiper, 1.5f);
  EXPECT_EQ(levels.Find(0), nullptr);
  EXPECT_EQ(levels.maxLevelUpLevel, 20);
}

TEST_F(LevelUpTableTest, NextGiftAndWaitingGifts) {
  struct Case {
    int current, lastGift, next;
    bool canGet;
  };
  // With current level 3 and no gift taken, the next gift is still named as 5, only not yet
  // reachable. A last gift of 20 is the highest, so nothing follows.
  const Case cases[] = {{12, 5, 10, true}, {12, 0, 5, true}, {3, 0, 5, false}, {12, 20, -1, false}, {12, 10, 20, false}};
  for (const Case& c : cases) {
    // Starts as the opposite of the expected value, so the check passes only if the call writes
    // the flag.
    bool canGet = !c.canGet;
    EXPECT_EQ(levels.GetCurrGiveLvl(c.current, c.lastGift, canGet), c.next) << c.current << " " << c.lastGift;
    EXPECT_EQ(canGet, c.canGet) << c.current << " " << c.lastGift;
  }
  // Levels 5 and 10 are reached at level 12; 20 is not.
  EXPECT_EQ(levels.GetLevelGiftCount(12, 0), 2);
  EXPECT_EQ(levels.GetLevelGiftCount(12, 20), 0);
}

TEST_F(LevelUpTableTest, FunctionsUnlockAtTheirFirstLevel) {
  EXPECT_EQ(levels.GetUnlockSystemFunctionLevel("s001"), 5);
  EXPECT_EQ(levels.GetUnlockSystemFunctionLevel("s999"), 0);
}

TEST(LevelUpTableWithoutGiftsTest, HasNoNextGift) {
  LevelUpTable levels;
  levels.Read("header\n" + Row(1, "-1", "-1"));
  // The highest gift level stays -1 here: 0 and 3 stop at that comparison, while -5 gets past it
  // and needs the empty-list test.
  for (int lastGift : {-5, 0, 3}) {
    bool canGet = true;
    EXPECT_EQ(levels.GetCurrGiveLvl(10, lastGift, canGet), -1);
    EXPECT_FALSE(canGet);
    EXPECT_EQ(levels.GetLevelGiftCount(10, lastGift), 0);
  }
}

}  // namespace
