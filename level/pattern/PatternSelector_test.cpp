/*
 * Checks the selectors' naming and level lookup, and how PathAwareObject places its children on a
 * road. The selectors are driven through the real notification center and a LevelManagerImpl over
 * in-memory level data, so observer registration and name building are tested along with the
 * choice of pattern. The last test builds its object tree by hand on a connected road.
 */
#include "level/pattern/PatternSelector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "engine/scene/GameObject.h"
#include "level/road/PathAwareObject.h"
#include "level/road/RoadConnector.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "run/LevelManagerImpl.h"
#include "testing/EngineTest.h"
#include "testing/MemoryLevelData.h"

namespace {

class PatternSelectorTest : public engine::EngineTest {};

TEST_F(PatternSelectorTest, SeaPatternsComeAsFiveRandomOnesAnEndAndThenTheDummy) {
  auto* sea = engine::GameObject::Create("sea")->AddComponent<SeaCoinSelector>();
  // The second round proves the reset: patternIdx stands at 6 after the first, so without the
  // notification reaching the selector it would go on naming "sea_lv_dummy".
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 5; ++i) {
      // Copied into a string because the view refers to the selector's own buffer, which the next
      // call rewrites.
      const std::string name(sea->GetNormalPattern());
      EXPECT_TRUE(name == "sea_lv1" || name == "sea_lv2" || name == "sea_lv3" || name == "sea_lv4") << name;
    }
    EXPECT_EQ(sea->GetNormalPattern(), "sea_lv_end");
    EXPECT_EQ(sea->GetNormalPattern(), "sea_lv_dummy");
    EXPECT_EQ(sea->GetNormalPattern(), "sea_lv_dummy");
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, NotificationConstant::INGAME_RESET_SEA_PATTERN);
  }
}

TEST_F(PatternSelectorTest, TheRoadBlockSelectorFollowsTheCurrentLevel) {
  MemoryLevelData data;
  data.AddPattern("lv_one", {"COIN"}, 10.0f);
  data.AddPattern("lv_one_side", {"COIN", "COIN"}, 10.0f);
  LevelManagerImpl levels;
  // data is declared before levels, so it outlives the manager that keeps a pointer to it.
  levels.levelDataService = &data;
  levels.SwitchToLevel("lv_one");
  // The selector finds its level manager through the shared player, so a heroine must exist before
  // the first lookup.
  engine::GameObject::Create("Player")->AddComponent<Player>()->levelManager = &levels;
  auto* selector = engine::GameObject::Create("spawner")->AddComponent<RoadBlockSelector>();
  EXPECT_EQ(selector->getNextPatternObjectData(), data.GetLevelData("lv_one"));
  // The suffix is read at each lookup: "lv_one" plus "_side" now gives "lv_one_side".
  selector->suffix = "_side";
  EXPECT_EQ(selector->getNextPatternObjectData(), data.GetLevelData("lv_one_side"));
  // No pattern "lv_two" was added, so the lookup comes back null although the level manager is
  // there.
  levels.SwitchToLevel("lv_two");
  EXPECT_EQ(selector->getNextPatternObjectData(), nullptr);
  // Here the empty name alone gives null, since the heroine and her level manager are still set.
  auto* side = engine::GameObject::Create("side")->AddComponent<SideviewSelector>();
  EXPECT_EQ(side->getNextPatternObjectData(), nullptr) << "names no pattern";
}

TEST_F(PatternSelectorTest, APathAwareObjectStandsItsFirstChildOnTheBornRoad) {
  Path* road = RoadConnector::ConnectRoad(nullptr, RoadSelectResult("road-vvv", 0, 0));
  ASSERT_NE(road, nullptr);
  engine::GameObject* object = engine::GameObject::Create("aware");
  engine::GameObject* model = engine::GameObject::Create("model");
  model->transform()->SetParent(object->transform());
  // Child order matters: the model, parented first, is child 0 and gets placed; this one is child
  // 1 and carries the follower.
  engine::GameObject::Create("follower")->transform()->SetParent(object->transform());
  object->transform()->GetChild(1)->gameObject()->AddComponent<RoadFollower>();
  auto* aware = object->AddComponent<PathAwareObject>();
  aware->setBornPosition(road, 0.5f, {3.0f, 1.5f, 58.0f});
  EXPECT_EQ(aware->getBornPath(), road);
  EXPECT_FLOAT_EQ(aware->GetLocalY(), 1.5f);
  EXPECT_NEAR(model->transform()->position().z, 58.0f, 1e-3f);
  EXPECT_NEAR(model->transform()->position().x, 0.0f, 1e-3f) << "the waypoint line moved roadWidth along the road's right";
  EXPECT_NEAR(model->transform()->forward().z, -1.0f, 1e-3f) << "turned to face back along the road";
  auto* follower = object->GetComponentInChildren<RoadFollower>(true);
  EXPECT_FALSE(follower->enabled()) << "not active at start";
  EXPECT_NEAR(follower->getCurrentProportion(), 0.5f, 1e-4f);
}

}  // namespace
