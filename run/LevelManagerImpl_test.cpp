#include "run/LevelManagerImpl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/LevelMapConfiguration.h"
#include "core/services/LevelMapSelector.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "core/services/ZorvEventService.h"
#include "run/start/RunNeighbours.h"
#include "testing/EngineTest.h"
#include "testing/MemoryLevelData.h"
#include "testing/TableFolder.h"

namespace {

class LoopBack : public LevelMapConfiguration {
 public:
  explicit LoopBack(int group) : group_(group) {}
  int GetLoopBackGroundIdx() override { return group_; }
  float GetStartSpeed() override { return kStartSpeed; }
  void LoadData() override {}

 private:
  int group_;
};

// Three big groups: group 0 one step; group 1 a small group of three steps or one of one step;
// group 2 one small group of two steps.
constexpr std::string_view kMap =
    "0\t0\tg_intro\n"
    "1\t0\tg_a\n1\t0\tg_b\n1\t0\tg_c\n"
    "1\t1\tg_d\n"
    "2\t0\tg_a\n2\t0\tg_e\n";
constexpr std::string_view kGroups =
    "g_intro lv_intro\ng_a lv_a1 lv_a2\ng_b lv_b1 lv_b2 lv_b3\ng_c lv_c1\ng_d lv_d1 lv_d2\ng_e lv_e1 lv_e2\n";
constexpr std::string_view kDetails =
    "lv_intro r r\nlv_a1 r\nlv_a2 r\nlv_b1 r\nlv_b2 r\nlv_b3 r\nlv_c1 r\nlv_d1 r\nlv_d2 r\nlv_e1 r\nlv_e2 r\n";

class LevelManagerTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    engine::EngineTest::SetUp();
    engine::Random::InitState(7);
  }
  void TearDown() override {
    RunNeighbours::Use(nullptr);
    ZorvServiceFactory::SharedZorvServiceFactory()->useNewLevelMapRule = true;
    engine::EngineTest::TearDown();
  }

  static void Returning() { ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->BanGuideOccurrence(0); }

  // Walk: the manager loaded with the texts and `steps` level changes after the first level;
  // each entry is "big:small:step:level".
  std::vector<std::string> Walk(LevelManagerImpl& levels, int steps, std::string_view map = kMap,
                                std::string_view groups = kGroups) {
    levels.levelMapConfiguration = &loopBack;
    levels.LoadLevelDataFromString(map, groups, kDetails);
    levels.FirstLevelLoad();
    std::vector<std::string> walked{Position(levels)};
    for (int i = 0; i < steps; ++i) {
      levels.GotoNextLevel();
      walked.push_back(Position(levels));
    }
    return walked;
  }

  static std::string Position(const LevelManagerImpl& levels) {
    return std::to_string(levels.bigGroupIdx) + ":" + std::to_string(levels.currentLevelGroupRandomIdx) + ":" +
           std::to_string(levels.levelGroupIdx) + ":" + levels.GetCurrentLevel();
  }

  LoopBack loopBack{2};
};

// The level of each step belongs to the group the map names at that position, and the steps
// follow the map: each small group's sequence in order, then the next big group, and after the
// last big group the loop-back group (or group 1 when the map has no such group).
TEST_F(LevelManagerTest, ALongRunFollowsTheMapAndLoopsBack) {
  struct Case {
    int loopBackGroup;
    int bigGroupAfterTheLast;
  };
  for (const Case& c : {Case{2, 2}, Case{7, 1}}) {
    SCOPED_TRACE(c.loopBackGroup);
    Returning();
    loopBack = LoopBack(c.loopBackGroup);
    LevelManagerImpl levels;
    const std::vector<std::string> walked = Walk(levels, 400);
    std::vector<std::vector<std::vector<std::string>>> map = levels.levelMap;
    int loopBacks = 0;
    for (std::size_t i = 0; i < walked.size(); ++i) {
      int big = 0, small = 0, step = 0;
      char level[32] = {};
      ASSERT_EQ(std::sscanf(walked[i].c_str(), "%d:%d:%d:%31s", &big, &small, &step, level), 4);
      const std::string& group = map[big][small][step];
      const std::vector<std::string>& offered = levels.levelGroupToLevels.at(group);
      EXPECT_NE(std::find(offered.begin(), offered.end(), level), offered.end()) << walked[i];
      if (i == 0) {
        EXPECT_EQ(big, 1) << "a returning player starts in big group 1";
        continue;
      }
      int pbig = 0, psmall = 0, pstep = 0;
      ASSERT_EQ(std::sscanf(walked[i - 1].c_str(), "%d:%d:%d", &pbig, &psmall, &pstep), 3);
      if (pstep + 1 < static_cast<int>(map[pbig][psmall].size())) {
        EXPECT_EQ(walked[i].substr(0, 4), std::to_string(pbig) + ":" + std::to_string(psmall) + ":") << walked[i];
        EXPECT_EQ(step, pstep + 1);
      } else {
        EXPECT_EQ(step, 0);
        const int expectedBig = pbig + 1 < static_cast<int>(map.size()) ? pbig + 1 : c.bigGroupAfterTheLast;
        EXPECT_EQ(big, expectedBig) << walked[i - 1] << " -> " << walked[i];
        if (pbig == 2) ++loopBacks;
      }
    }
    EXPECT_GT(loopBacks, 50);
    EXPECT_EQ(levels.levelTimestamp, 400);
  }
}

TEST_F(LevelManagerTest, ANewPlayerStartsInBigGroupZeroAndThenWalksOn) {
  LevelManagerImpl levels;
  const std::vector<std::string> walked = Walk(levels, 1);
  EXPECT_EQ(walked[0], "0:0:0:lv_intro");
  EXPECT_EQ(walked[1].substr(0, 2), "1:");
}

// Under the new rule a level is never the one just played (a group of two alternates); under
// the old rule a level is refused for the two steps after it was played; a group of one level
// plays it again once the draws give up.
TEST_F(LevelManagerTest, LevelDrawsAvoidRepetition) {
  Returning();
  constexpr std::string_view oneGroupMap = "0\t0\tg_x\n1\t0\tg_x\n";
  struct Case {
    const char* groups;
    bool newRule;
    int refusedSteps;
  };
  for (const Case& c : {Case{"g_x lv_a1 lv_a2\n", true, 1}, Case{"g_x lv_a1 lv_a2 lv_b1 lv_b2\n", false, 2},
                        Case{"g_x lv_a1\n", true, 0}}) {
    SCOPED_TRACE(c.groups);
    ZorvServiceFactory::SharedZorvServiceFactory()->useNewLevelMapRule = c.newRule;
    LevelManagerImpl levels;
    levels.levelMapConfiguration = &loopBack;
    levels.LoadLevelDataFromString(oneGroupMap, c.groups, kDetails);
    levels.FirstLevelLoad();
    std::vector<std::string> played{levels.GetCurrentLevel()};
    for (int i = 0; i < 200; ++i) {
      levels.GotoNextLevel();
      played.push_back(levels.GetCurrentLevel());
    }
    for (std::size_t i = 1; i < played.size(); ++i) {
      for (int back = 1; back <= c.refusedSteps && back <= static_cast<int>(i); ++back) {
        EXPECT_NE(played[i], played[i - back]) << "step " << i;
      }
    }
    if (c.refusedSteps == 0) {
      EXPECT_EQ(std::set<std::string>(played.begin(), played.end()).size(), 1u);
    }
  }
}

TEST_F(LevelManagerTest, ASmallGroupIsNotEnteredAgainWithinTenSteps) {
  Returning();
  // Big group 1: forty small groups of one step each, each its own group (ten draws all
  // landing on the ten recent ones is then too rare to be seen).
  std::string map = "0\t0\tg_0\n";
  std::string groups = "g_0 lv_a1\n";
  for (int i = 0; i < 40; ++i) {
    map += "1\t" + std::to_string(i) + "\tg_" + std::to_string(i + 1) + "\n";
    groups += "g_" + std::to_string(i + 1) + " lv_a1 lv_a2\n";
  }
  loopBack = LoopBack(1);
  LevelManagerImpl levels;
  levels.levelMapConfiguration = &loopBack;
  levels.LoadLevelDataFromString(map, groups, kDetails);
  levels.FirstLevelLoad();
  std::map<int, int> enteredAt;
  for (int step = 1; step <= 300; ++step) {
    levels.GotoNextLevel();
    const int small = levels.currentLevelGroupRandomIdx;
    if (enteredAt.count(small) != 0) {
      EXPECT_GT(step - enteredAt[small], 10) << "small group " << small;
    }
    enteredAt[small] = step;
  }
}

// A die level in the current big group is played once, when the group of that step offers it,
// and its record cleared; a die level that the group does not offer only clears the record.
TEST_F(LevelManagerTest, TheDieLevelIsPlayedOnceWhenItsBigGroupComesAgain) {
  Returning();
  GameStatisticsService* statistics = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
  struct Case {
    const char* dieLevel;
    bool offered;  // by g_a, the first group of big group 2
  };
  for (const Case& c : {Case{"lv_a2", true}, Case{"lv_e2", false}}) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(std::string(c.dieLevel) + " seed " + std::to_string(seed));
      engine::Random::InitState(seed);
      LevelManagerImpl levels;
      levels.levelMapConfiguration = &loopBack;
      levels.LoadLevelDataFromString(kMap, kGroups, kDetails);
      levels.FirstLevelLoad();
      statistics->saveDieLevel(2);
      statistics->saveDieLevelName(c.dieLevel);
      while (levels.bigGroupIdx != 2) levels.GotoNextLevel();
      if (c.offered) {
        EXPECT_EQ(levels.GetCurrentLevel(), c.dieLevel);
      } else {
        EXPECT_NE(levels.GetCurrentLevel(), c.dieLevel);
      }
      EXPECT_EQ(statistics->GetDieLevel(), 0);
      EXPECT_EQ(statistics->GetDieLevelName().value_or(""), "");
    }
  }
}

TEST_F(LevelManagerTest, ALevelIsAsLongAsItsFirstRowsRoads) {
  LevelManagerImpl levels;
  levels.LoadLevelDataFromString(kMap, kGroups, "lv_a1 r1 r2 r3 r4\nlv_a1 r5\n");
  levels.SwitchToLevel("lv_a1");
  EXPECT_FLOAT_EQ(levels.GetCurrentLevelLength(), 4 * LevelManagerImpl::roadLength);
  EXPECT_EQ(levels.GetLevelToRoad().at("lv_a1").size(), 5u);
  EXPECT_TRUE(levels.GetIsSpecialLevel());
}

class EventRun : public RunNeighbours {
 public:
  std::optional<int> EventStartGroupIndex(int eventId) override {
    return eventId == 1001 ? std::optional<int>(2) : std::nullopt;
  }
};

TEST_F(LevelManagerTest, AnEventRunStartsInItsGroupAndALaterNormalRunInGroupOne) {
  Returning();
  LevelManagerImpl levels;
  levels.LoadLevelDataFromString(kMap, kGroups, kDetails);
  RunNeighbours::Use(std::make_unique<EventRun>());
  ZorvEventService* events = Factory()->GetZorvEventService();
  events->SetNewStartEventId(1001);
  events->SetEventModeStatus(true);
  levels.FirstLevelLoad();
  EXPECT_EQ(levels.bigGroupIdx, 2);
  EXPECT_EQ(levels.GetStartGroupindex(), 2);
  EXPECT_TRUE(levels.isEventLevel);

  RunNeighbours::Use(nullptr);
  events->SetEventModeStatus(false);
  levels.FirstLevelLoad();
  EXPECT_EQ(levels.bigGroupIdx, 1);
  EXPECT_EQ(levels.GetStartGroupindex(), 1) << "the start speed of a normal run is keyed on group 1";
  EXPECT_FALSE(levels.isEventLevel);
}

TEST_F(LevelManagerTest, AMapThatCannotBeWalkedSaysWhy) {
  struct Case {
    const char* map;
    const char* groups;
    const char* problem;
  };
  for (const Case& c : {
           Case{"0 0 g_a\n1 0 g_b\n", "g_a lv_a1\ng_b lv_b1\n", ""},
           Case{"0 0 g_a\n2 0 g_b\n", "g_a lv_a1\ng_b lv_b1\n", "skips a group index"},
           Case{"0 0 g_a\n1 1 g_b\n", "g_a lv_a1\ng_b lv_b1\n", "skips a group index"},
           Case{"0 0 g_a\n1 0 g_zz\n", "g_a lv_a1\n", "group g_zz has no levels"},
           Case{"0 0 g_a\n1 0 g_b\n", "g_a lv_a1\ng_b\n", "group g_b has no levels"},
           Case{"0 0 g_a\n1 0 g_b\n", "g_a lv_a1\ng_b lv_zz\n", "level lv_zz of group g_b has no level details"},
           Case{"0 0 g_a\n", "g_a lv_a1\n", "no big group 1"},
       }) {
    SCOPED_TRACE(c.map);
    LevelManagerImpl levels;
    levels.LoadLevelDataFromString(c.map, c.groups, kDetails);
    const std::string problem = levels.LevelMapProblem();
    if (std::string(c.problem).empty()) {
      EXPECT_EQ(problem, "");
    } else {
      EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
  }
}

// An event map comes from the server: a row naming a huge group index is left out with one error
// line before the map grows by it, and the rest of the map is read as it stands.
TEST_F(LevelManagerTest, AHugeGroupIndexLeavesItsRowOutWithOneErrorLine) {
  engine::LogCapture log(true);
  LevelManagerImpl levels;
  levels.LoadLevelDataFromString("0 0 g_a\n10000000 0 g_b\n1 0 g_b\n2147483647 0 g_b\n1 2147483647 g_b\n1 256 g_b\n",
                                 "g_a lv_a1\ng_b lv_b1\n", kDetails);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 4u);
  ASSERT_EQ(levels.levelMap.size(), 2u);
  EXPECT_EQ(levels.levelMap[1].size(), 1u);
  EXPECT_EQ(levels.LevelMapProblem(), "");
}

class EventMapSelector : public LevelMapSelector {
 public:
  std::string GetCurrentGameLevelMapName() override { return eventMap; }
  std::string GetLevelMapData(std::string_view name) override {
    return name == kNormalMap ? std::string(kMap) : std::string(name);
  }
  std::string eventMap;
};

// An event's own map arrives from the server; one that skips an index or names a group or level
// the tables lack is refused for the normal map, and walking it never reads out of range.
TEST_F(LevelManagerTest, AnEventMapThatCannotBeWalkedFallsBackToTheNormalMap) {
  engine::testing::TableFolder tables;
  tables.Write("level_groups", std::string(kGroups));
  tables.Write("level_details", std::string(kDetails));
  Returning();
  for (const char* eventMap : {"0\t0\tg_a\n3\t0\tg_b\n", "0\t0\tg_a\n1\t0\tg_missing\n", "0\t0\tg_a\n1\t0\tg_c\n"}) {
    SCOPED_TRACE(eventMap);
    EventMapSelector selector;
    selector.eventMap = eventMap;
    MemoryLevelData data;
    LevelManagerImpl levels;
    levels.levelMapSelector = &selector;
    levels.levelMapConfiguration = &loopBack;
    levels.levelDataService = &data;
    engine::LogCapture log(true);
    levels.LoadLevelMapData();
    const bool broken = std::string(eventMap).find("g_c") == std::string::npos;
    EXPECT_EQ(levels.currentLevelMapName, broken ? "level_map" : eventMap);
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "playing level_map"), broken);
    for (int i = 0; i < 50; ++i) levels.GotoNextLevel();
    EXPECT_FALSE(levels.GetCurrentLevel().empty());
  }
}

// An open special level map reads its own group table; one that is missing falls back to the
// normal table.
TEST_F(LevelManagerTest, AnOpenSpecialMapReadsItsOwnGroupTable) {
  engine::testing::TableFolder tables;
  tables.Write("level_groups", std::string(kGroups));
  tables.Write("level_groups_special2", "g_intro lv_intro\ng_a lv_e1\ng_b lv_e1\ng_c lv_e1\ng_d lv_e2\ng_e lv_e2\n");
  tables.Write("level_details", std::string(kDetails));
  GameStatisticsService* statistics = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
  for (int special : {2, 3}) {
    SCOPED_TRACE(special);
    statistics->SetIsOpenSpecialLevelMapNomber(special);
    EventMapSelector selector;
    selector.eventMap = "level_map";
    MemoryLevelData data;
    LevelManagerImpl levels;
    levels.levelMapSelector = &selector;
    levels.levelMapConfiguration = &loopBack;
    levels.levelDataService = &data;
    engine::LogCapture log(true);
    levels.LoadLevelMapData();
    EXPECT_EQ(levels.levelGroupToLevels.at("g_a").front(), special == 2 ? "lv_e1" : "lv_a1");
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "level_groups_special3 is empty"), special == 3);
  }
}

}  // namespace
