/*
 * Drives the configuration through a fake neighbours object whose fields describe the player and
 * the run, so each case is a set of answers and the number expected from them. A fake is filled
 * first and then moved into the configuration, which owns it from there on. Covered are ordinary
 * and challenge start speeds, the fallbacks with their log entries, the loop-back group and the
 * push-map table.
 */
#include "level/data/LevelMapConfigurationImpl.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "testing/FakeLevelMapNeighbours.h"

namespace {

// Gives speeds to groups 1 to 5 only, so a start group beyond 5 reaches the missing-speed path.
// Callers set the modes on the returned object before handing it over.
std::unique_ptr<FakeLevelMapNeighbours> Player(int maxTravel, bool yinShown, int startGroup) {
  auto run = std::make_unique<FakeLevelMapNeighbours>();
  run->maxTravel = maxTravel;
  run->needShowYinMonster = yinShown;
  run->startGroup = startGroup;
  run->levelSpeed = {{1, 20.0f}, {2, 22.0f}, {3, 24.0f}, {4, 26.0f}, {5, 28.0f}};
  return run;
}

TEST(LevelMapConfigurationImplTest, TheStartSpeedFollowsTheStartGroupAndThePlayersTravel) {
  struct Case {
    int maxTravel;
    bool yinShown;
    int startGroup;
    float speed;
  };
  // In {3, false, 5} the key drops from 5 to 3, giving 24. In {6, false, 4} the travel lies
  // between the two limits of 5 and 8, so group 4's speed of 26 is neither lowered nor raised.
  const Case cases[] = {
      {3, false, 2, 20.0f},         // a new player starts two groups lower...
      {3, false, 5, 24.0f},         //
      {5, false, 1, 20.0f},         // ...but not below group 1
      {3, true, 2, 22.0f},          // once the shadow monsters were shown, at the start group
      {6, false, 4, 26.0f},         //
      {8, false, 4, 28.5f},         // an experienced player 2.5 faster
      {9, false, 5, 30.5f},         //
  };
  for (const Case& c : cases) {
    LevelMapConfigurationImpl config(Player(c.maxTravel, c.yinShown, c.startGroup));
    EXPECT_FLOAT_EQ(config.GetStartSpeed(), c.speed) << c.maxTravel << " " << c.yinShown << " " << c.startGroup;
  }
}

TEST(LevelMapConfigurationImplTest, ChallengeRunsStartAtTheirRecordsSpeed) {
  struct Case {
    bool dark;
    bool gold;
    int weaponLevel;
    float speed;
  };
  // Travel 9 and group 3 would give 24 + 2.5 = 26.5 without a challenge mode, so none of these
  // speeds can come from the level table. Weapon level 9 is below 10 and takes 2.5 off 40; level
  // 10 leaves 40 as it is.
  const Case cases[] = {{true, false, 9, 37.5f}, {true, false, 10, 40.0f}, {false, true, 3, 33.0f}};
  for (const Case& c : cases) {
    auto run = Player(9, true, 3);
    run->darkMode = c.dark;
    run->goldCityMode = c.gold;
    run->darkSpeed = 40.0f;
    run->goldCitySpeed = 33.0f;
    run->weaponLevel = c.weaponLevel;
    LevelMapConfigurationImpl config(std::move(run));
    EXPECT_FLOAT_EQ(config.GetStartSpeed(), c.speed);
  }
}

TEST(LevelMapConfigurationImplTest, AMissingSpeedOrRecordIsLoggedAndFallsBack) {
  engine::LogCapture log(true);
  LevelMapConfigurationImpl missing(Player(9, true, 12));
  EXPECT_FLOAT_EQ(missing.GetStartSpeed(), 27.5f);  // 25, and the experienced player's 2.5
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no level speed for start group 12"));

  auto run = Player(3, true, 2);
  run->darkMode = true;
  LevelMapConfigurationImpl dark(std::move(run));
  // 22 is group 2's own speed: the monsters were shown, so the group is not lowered, and travel 3
  // earns no bonus.
  EXPECT_FLOAT_EQ(dark.GetStartSpeed(), 22.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "dark-mode run has no level record"));
}

TEST(LevelMapConfigurationImplTest, AnEventLoopsBackToItsGroupFromTwoOn) {
  struct Case {
    bool eventMode;
    std::optional<int> loopGroupIndex;
    int group;
  };
  // The first case carries a usable group 3 and still expects 7, because event mode is off. The
  // last one leaves the event unset, which takes the logged fallback.
  const Case cases[] = {{false, 3, 7}, {true, 0, 7}, {true, 1, 7}, {true, 2, 2}, {true, 9, 9}, {true, std::nullopt, 7}};
  engine::LogCapture log(true);
  for (const Case& c : cases) {
    auto run = std::make_unique<FakeLevelMapNeighbours>();
    run->eventMode = c.eventMode;
    if (c.loopGroupIndex) run->event = LevelMapNeighbours::NewStartEvent{"", *c.loopGroupIndex};
    LevelMapConfigurationImpl config(std::move(run));
    EXPECT_EQ(config.GetLoopBackGroundIdx(), c.group);
  }
}

TEST(LevelMapConfigurationImplTest, ThePushMapStartTableKeepsTheFirstRowOfAKey) {
  auto run = std::make_unique<FakeLevelMapNeighbours>();
  // The second row is cut at spaces, and its 1,024.5 reads as 1024.5. The repeated key 1 must not
  // turn 22.5 into 30, and neither the row with "fast" nor key 4 may reach the map.
  run->builtIn["PushMapStatus"] = "Key\tSpeed\tLoop\n1\t22.5\t3\n2 1,024.5 4\n1\t30\t9\n3\tfast\t1\n\n4\t1\t1\n";
  LevelMapConfigurationImpl config(std::move(run));
  engine::LogCapture log(true);
  config.LoadData();
  ASSERT_EQ(config.pushMapStartDatas().size(), 2u);
  EXPECT_FLOAT_EQ(config.pushMapStartDatas().at(1).startSpeed, 22.5f);
  EXPECT_EQ(config.pushMapStartDatas().at(1).loopBackGroup, 3);
  EXPECT_FLOAT_EQ(config.pushMapStartDatas().at(2).startSpeed, 1024.5f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "PushMapStatus") || log.Contains(engine::LogLevel::Error, "PushMapStatus"));
}

}  // namespace
