/*
 * Checks a tally through its public calls as its table grows upwards, grows downwards, is cleared
 * and copied, and refuses a kill too far away. Most results are read back as (level, kills) pairs
 * in the order ForEachLevel gives them.
 */
#include "run/KillTally.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/log/Log.h"

namespace {

using Key = AttactMonsterType;
using LevelKills = std::vector<std::pair<int, int>>;

LevelKills Levels(const KillTally& tally, Key key) {
  LevelKills levels;
  tally.ForEachLevel(key, [&](int level, int kills) { levels.emplace_back(level, kills); });
  return levels;
}

TEST(KillTallyTest, ARunRisingPastItsRoomKeepsEveryLevelInOrder) {
  KillTally tally(4);  // room for four levels at first
  tally.Reserve();
  // Levels 5 to 1004 are 1000 levels, of which the 333 multiples of 3 pass 0 kills and are
  // ignored, leaving 667.
  for (int level = 5; level < 5 + 1000; ++level) tally.Add(Key::Left, level, level % 3 == 0 ? 0 : 1);
  tally.Add(Key::All, 700, 2);
  const LevelKills left = Levels(tally, Key::Left);
  ASSERT_EQ(left.size(), 667u) << "a level without kills has no entry";
  EXPECT_EQ(left.front(), (std::pair{5, 1}));
  EXPECT_EQ(left.back(), (std::pair{1004, 1}));
  EXPECT_EQ(Levels(tally, Key::All), (LevelKills{{700, 2}}));
  EXPECT_TRUE(Levels(tally, Key::Up).empty());
  EXPECT_FALSE(tally.Has(Key::Up));
  // One level past the last row and one below the first both read zero.
  EXPECT_EQ(tally.Count(Key::Left, 1005), 0);
  EXPECT_EQ(tally.Count(Key::Left, 4), 0);
}

TEST(KillTallyTest, AKillBelowTheLowestLevelAndAClearLeaveNoStaleCounts) {
  KillTally tally;
  tally.Add(Key::Down, 10);
  tally.Add(Key::Down, 12);
  tally.Add(Key::Down, 7, 3);
  EXPECT_EQ(Levels(tally, Key::Down), (LevelKills{{7, 3}, {10, 1}, {12, 1}}));

  const KillTally copy = tally;  // a cloned run counts what the original counted
  tally.Clear();
  EXPECT_TRUE(tally.empty());
  // Level 11 takes row 0, which held the 3 kills of level 7; had the clear left them, this would
  // read 4.
  tally.Add(Key::Down, 11);
  EXPECT_EQ(Levels(tally, Key::Down), (LevelKills{{11, 1}})) << "the cleared rows read zero";
  EXPECT_EQ(Levels(copy, Key::Down), (LevelKills{{7, 3}, {10, 1}, {12, 1}}));
}

TEST(KillTallyTest, AKillBeyondAnyRunIsLoggedAndNotCounted) {
  engine::LogCapture log(true);
  KillTally tally;
  tally.Add(Key::AOE, 1);
  // From level 1 this needs kMostLevels + 1 rows, the first width that is refused.
  tally.Add(Key::AOE, 1 + static_cast<int>(KillTally::kMostLevels));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "beyond any run"));
  EXPECT_EQ(Levels(tally, Key::AOE), (LevelKills{{1, 1}}));
}

}  // namespace
