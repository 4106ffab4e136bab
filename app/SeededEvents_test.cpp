// The local server's seeded events as the game plays them: each event's level map, which the
// server sends as the map's own text, walks with the shipped group and level tables, and the open
// event's fourth milestone names the trophy weapon its run warms.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/tables/DownLoadServer.h"
#include "engine/json/Json.h"
#include "engine/resources/Resources.h"
#include "run/LevelManagerImpl.h"
#include "services/scenes/ObjectPreloader.h"
#include "testing/EngineTest.h"

namespace {

class SeededEventsTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    engine::EngineTest::SetUp();
    std::ifstream file(engine::Resources::root() / "zorv-server-seed" / "seed.json");
    ASSERT_TRUE(file) << "build the content first";
    std::ostringstream text;
    text << file.rdbuf();
    engine::JsonParseResult parsed = engine::ParseJsonObject(text.str());
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    seed = std::move(parsed.value);
  }
  engine::Json seed;
};

TEST_F(SeededEventsTest, EveryEventsLevelMapWalksWithTheShippedTables) {
  const DownLoadServer* texts = DownLoadServer::GetInstance();
  const std::string groups = texts->Load("level_groups", true);
  const std::string details = texts->Load("level_details", true);
  ASSERT_FALSE(groups.empty());
  int maps = 0;
  for (const engine::Json& event : seed.at("events")) {
    const engine::Json* map = engine::JsonMember(event, "level_map");
    if (map == nullptr) continue;
    ++maps;
    LevelManagerImpl levels;
    levels.LoadLevelDataFromString(map->get<std::string>(), groups, details);
    EXPECT_EQ(levels.LevelMapProblem(), "") << "event " << event.at("id");
  }
  EXPECT_EQ(maps, 8);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "level map row skipped"));
}

TEST_F(SeededEventsTest, TheOpenEventsFourthMilestoneIsATrophyWeaponWithATemplate) {
  const engine::Json& open = seed.at("events").at(0);
  ASSERT_EQ(open.at("id").get<int>(), 1001);
  std::vector<std::string> trophies;
  for (const engine::Json& land : open.at("eventLandRankRewardList")) trophies.push_back(land.at("trophy_id").get<std::string>());
  const std::string weapon = ObjectPreloader::EventTrophyWeapon(trophies);
  EXPECT_EQ(weapon, "Weapon/W101");
  EXPECT_TRUE(engine::Resources::LoadTemplate(weapon)) << weapon;
}

}  // namespace
