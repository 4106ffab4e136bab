/*
 * Runs the selector against a fake whose modes, tasks and texts are changed between calls, so one
 * selector is seen reacting to new circumstances. The tests follow an event's map from name to
 * text, the push-map mode with its fallbacks, the cutting of map texts into groups, and the
 * containment check with its single read of the normal map.
 */
#include "level/data/LevelMapSelectorImpl.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "testing/FakeLevelMapNeighbours.h"

namespace {

// Bundles a selector with its fake and a log capture. `run` is taken before ownership moves into
// the selector, so it may be used only while `selector` lives. Use `.run` to change the
// circumstances and `->` to call the selector.
struct Selector {
  Selector() {
    auto owned = std::make_unique<FakeLevelMapNeighbours>();
    run = owned.get();
    run->texts["level_map"] = "1\t1\tg_start\n1\t2\tg_city_a\n2\t1\tg_city_b\n";
    selector = std::make_unique<LevelMapSelectorImpl>(std::move(owned));
  }
  LevelMapSelectorImpl* operator->() const { return selector.get(); }

  FakeLevelMapNeighbours* run = nullptr;
  std::unique_ptr<LevelMapSelectorImpl> selector;
  engine::LogCapture log{true};
};

TEST(LevelMapSelectorImplTest, ANewlyStartedEventPlaysItsOwnMapTextOnce) {
  Selector selector;
  selector.run->eventMode = selector.run->newStartEvent = true;
  // The event's first field is a whole map text, not a name; the 3 is its loop group, which the
  // selector does not read.
  selector.run->event = LevelMapNeighbours::NewStartEvent{"1\t1\tg_city_b\n", 3};

  const std::string name = selector->GetCurrentGameLevelMapName();
  EXPECT_EQ(name, "1\t1\tg_city_b\n");
  EXPECT_EQ(selector->GetLevelMapData(name), name);
  EXPECT_FALSE(selector.run->newStartEvent);
  // Event mode is still on, but GetLevelMapData has switched the newly-started status off, so the
  // game mode decides again.
  EXPECT_EQ(selector->GetCurrentGameLevelMapName(), "level_map");
  EXPECT_EQ(selector->GetLevelMapData("level_map"), selector.run->texts["level_map"]);
}

TEST(LevelMapSelectorImplTest, ThePushMapModePlaysTheMainTasksMapOrTheNormalMapsText) {
  Selector selector;
  selector.run->gameMode = LevelMapNeighbours::PUSH_MAP_MODE;
  selector.run->mainTask = 12;
  EXPECT_EQ(selector->GetCurrentGameLevelMapName(), "level_map_12");
  EXPECT_EQ(selector->GetLevelMapData("level_map_12"), selector.run->texts["level_map"]);  // no text of its own
  selector.run->texts["level_map_12"] = "1\t1\tg_night_a\n";
  EXPECT_EQ(selector->GetLevelMapData("level_map_12"), "1\t1\tg_night_a\n");

  selector.run->mainTask.reset();
  EXPECT_EQ(selector->GetCurrentGameLevelMapName(), "level_map");
  EXPECT_TRUE(selector.log.Contains(engine::LogLevel::Warning, "push-map mode without a main task"));

  selector.run->gameMode = 0;
  EXPECT_EQ(selector->GetLevelMapData("level_map_13"), "");  // only the push-map mode falls back
}

TEST(LevelMapSelectorImplTest, MapTextsGiveTheirGroupsUpToTheFirstBlankRow) {
  engine::LogCapture log(true);
  // The carriage return after g_a is trimmed off, and "extra" is a fourth cell that is not read.
  // The row of a space and a tab counts as blank and ends the reading, so g_after is absent.
  EXPECT_EQ(LevelMapSelectorImpl::LoadLevelMapDataFromString(
                "0 0 g_a\r\n1\t0\tg_b\n1\tg_short\n1\t1\tg_c extra\n2  0\tg_d\n \t\n3\t0\tg_after\n"),
            (std::vector<std::string>{"g_a", "g_b", "g_c", "0"}));  // two blanks make an empty cell
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "row \"1\tg_short\" has fewer than three cells"));
  EXPECT_TRUE(LevelMapSelectorImpl::LoadLevelMapDataFromString("").empty());
}

TEST(LevelMapSelectorImplTest, AnEventMapIsContainedWhenEveryGroupIsTheNormalMaps) {
  Selector selector;
  // Both groups stand in other rows than in the normal map; only the names are compared, not their
  // order or the first two cells.
  EXPECT_TRUE(selector->EventLevelIsContainsInLevelMap("1\t1\tg_city_b\n2\t1\tg_start\n"));
  EXPECT_FALSE(selector->EventLevelIsContainsInLevelMap("1\t1\tg_city_b\n2\t1\tg_event_only\n"));
  EXPECT_TRUE(selector->EventLevelIsContainsInLevelMap(""));
  // The first check fills the list and the other two find it filled. This relies on the normal map
  // having at least one group.
  EXPECT_EQ(selector.run->textReads["level_map"], 1);  // the normal map's groups are read once
}

}  // namespace
