#include "level/pattern/ObstacleManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/ObjectPool.h"
#include "engine/scene/GameObject.h"
#include "level/pattern/PatternSelector.h"
#include "level/road/Path.h"
#include "level/road/RoadConnector.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "run/LevelManager.h"
#include "testing/EngineTest.h"
#include "testing/MemoryLevelData.h"

namespace {

// One spawner on roads from the authored templates, a heroine standing where a test puts her.
class ObstacleManagerTest : public engine::EngineTest {
 protected:
  ObstacleManagerTest() {
    levels.levelDataService = &data;
    engine::GameObject* carrier = engine::GameObject::Create("Momo");
    engine::GameObject* heroine = engine::GameObject::Create("Player");
    heroine->transform()->SetParent(carrier->transform());
    heroine->AddComponent<BasicMovement>();
    player = heroine->AddComponent<Player>();
    player->levelManager = &levels;
    // As the follow camera tells her at her run initialisation: passed objects are recycled.
    player->SetPlayerCamerashouldFollowCamera(true);
    engine::GameObject* holder = engine::GameObject::Create("spawner");
    holder->AddComponent<RoadBlockSelector>();
    spawner = holder->AddComponent<ObstacleManager>();
    RoadConnector::Index = 0;
    road = RoadConnector::ConnectRoad(nullptr, RoadSelectResult("road-vvv", 0, 0));
  }

  void Play(const std::string& level, const std::vector<MemoryLevelData::Placed>& nodes) {
    data.AddPattern(level, nodes);
    levels.SwitchToLevel(level);
    spawner->OnSwitchToNextRoadWithPath(road);
  }
  std::vector<engine::GameObject*> Laid() const {
    std::vector<engine::GameObject*> laid;
    for (const auto& ref : spawner->usedObjects) laid.push_back(ref.Get());
    return laid;
  }

  MemoryLevelData data;
  LevelManagerImpl levels;
  Player* player = nullptr;
  ObstacleManager* spawner = nullptr;
  Path* road = nullptr;
};

TEST_F(ObstacleManagerTest, ANodeBeyondTheLastRoadWaitsForTheNextAndLandsWhereThePatternPutsIt) {
  Play("lv_long", {{"COIN", 0.0f, 10.0f}, {"COIN", 3.0f, 60.0f}, {"COIN", 0.0f, 110.0f}, {"COIN", 0.0f, 130.0f}});
  Step(60);
  ASSERT_EQ(spawner->laidCount(), 3);
  EXPECT_TRUE(spawner->stretchedToNoRoad);
  std::vector<engine::GameObject*> laid = Laid();
  EXPECT_NEAR(laid[0]->transform()->position().z, 10.0f, 1e-3f);
  EXPECT_NEAR(laid[0]->transform()->position().x, 0.0f, 1e-3f) << "pattern x 0 is the middle lane";
  EXPECT_NEAR(laid[1]->transform()->position().x, 3.0f, 1e-3f);
  EXPECT_NEAR(laid[2]->transform()->position().z, 110.0f, 1e-3f);

  spawner->OnSwitchToNextRoadWithPath(RoadConnector::ConnectRoad(road, RoadSelectResult("road-vvv", 0, 0)));
  Step(60);
  ASSERT_GE(spawner->laidCount(), 4);  // and the next pattern goes on after it
  EXPECT_NEAR(Laid()[3]->transform()->position().z, 130.0f, 1e-3f);
}

TEST_F(ObstacleManagerTest, KeepsThreeLevelBlocksAndRecyclesOnePassedObjectAFrame) {
  std::vector<MemoryLevelData::Placed> nodes;
  for (int i = 0; i < 4; ++i) nodes.push_back({"LVL_bridge_1", 3.5f, 5.0f + 20.0f * static_cast<float>(i)});
  for (int i = 0; i < 10; ++i) nodes.push_back({"COIN", 3.5f, 85.0f + 2.0f * static_cast<float>(i)});
  Play("lv_blocks", nodes);
  Step(120);
  ASSERT_EQ(spawner->laidCount(), 14);
  ASSERT_EQ(spawner->usedRealRoadObjects.size(), 3u);
  const std::string count = ObjectPool::DefaultObjectPool()->GetSleepObjectCount();
  EXPECT_NE(count.find("LVL_bridge_1 :  4"), std::string::npos) << "the oldest block went back";
  EXPECT_EQ(spawner->GetCurrentLvPrefanbName(), (std::vector<std::string>{"LVL_bridge_1", "LVL_bridge_1"}));

  player->transform()->parent()->SetPosition({0.0f, 0.0f, 200.0f});
  for (int frame = 1; frame <= 10; ++frame) {
    Step(1);
    EXPECT_EQ(spawner->usedObjects.size(), static_cast<std::size_t>(10 - frame)) << frame;
  }
}

TEST_F(ObstacleManagerTest, RelivePointsAheadWithinAHundredUnits) {
  Play("lv_relive", {{"CheckPoint", 3.5f, 30.0f}, {"CheckPoint", 3.5f, 50.0f}, {"CheckPoint", 3.5f, 70.0f}});
  Step(60);
  ASSERT_EQ(spawner->relivePointObjects.size(), 3u);
  engine::GameObject* from = engine::GameObject::Create("from");
  from->transform()->SetPosition({0.0f, 0.0f, 60.0f});
  EXPECT_EQ(spawner->GetNearliestRelivePoint(from), spawner->relivePointObjects[2].Get());
  from->transform()->SetPosition({0.0f, 0.0f, 40.0f});
  EXPECT_EQ(spawner->GetNearliestRelivePoint(from), spawner->relivePointObjects[1].Get()) << "the later of equals";
  from->transform()->SetPosition({0.0f, 0.0f, -80.0f});
  EXPECT_EQ(spawner->GetNearliestRelivePoint(from), nullptr) << "none within 100 units ahead";
  EXPECT_EQ(spawner->GetNearliestRelivePoint(nullptr), nullptr);

  spawner->OnResetObstacleManager();
  EXPECT_TRUE(spawner->usedObjects.empty());
  Step(30);
  EXPECT_FALSE(spawner->IsStarted()) << "nothing is laid until a road is handed over";
  EXPECT_EQ(spawner->laidCount(), 3);
}

// The split spawner is reset at every split road: whatever it laid goes back to the pool and sits
// there at a stale place, so the lookups must no longer see it, and laying the same objects again
// must list each laid one once (the pattern repeats, so each round lays several copies).
TEST_F(ObstacleManagerTest, AResetForgetsTheLaidRelivePointsAndWallRunPieces) {
  Play("lv_split", {{"CheckPoint", 3.5f, 30.0f}, {"LM_W_w1_wall", 3.5f, 40.0f}, {"IO_Co_a1", 3.5f, 50.0f}});
  const auto laidOf = [this](std::string_view prefix) {
    std::size_t count = 0;
    for (engine::GameObject* obj : Laid()) count += obj->name().starts_with(prefix) ? 1 : 0;
    return count;
  };
  const auto listedOnce = [](const std::vector<engine::Ref<engine::GameObject>>& list) {
    std::set<const engine::GameObject*> distinct;
    for (const auto& ref : list) distinct.insert(ref.Get());
    return distinct.size() == list.size();
  };
  Step(60);
  ASSERT_GT(laidOf("CheckPoint"), 0u);
  engine::GameObject* from = engine::GameObject::Create("from");
  from->transform()->SetPosition({0.0f, 0.0f, 20.0f});
  engine::GameObject* firstPiece = spawner->FeiYanZoubi.at(0).Get();
  ASSERT_NE(spawner->GetNearliestRelivePoint(from), nullptr);
  ASSERT_TRUE(spawner->GetFeiYanZoubiLianxu(firstPiece, 10.0f));

  for (int round = 1; round <= 3; ++round) {
    spawner->OnResetObstacleManager();
    EXPECT_TRUE(spawner->relivePointObjects.empty()) << round;
    EXPECT_TRUE(spawner->FeiYanZoubi.empty()) << round;
    EXPECT_EQ(spawner->GetNearliestRelivePoint(from), nullptr) << "the point sleeps in the pool; round " << round;
    EXPECT_FALSE(spawner->GetFeiYanZoubiLianxu(firstPiece, 10.0f)) << round;
    spawner->OnSwitchToNextRoadWithPath(road);
    Step(60);
    EXPECT_EQ(spawner->relivePointObjects.size(), laidOf("CheckPoint")) << round;
    EXPECT_EQ(spawner->FeiYanZoubi.size(), laidOf("LM_W_w1") + laidOf("IO_Co_a")) << round;
    EXPECT_TRUE(listedOnce(spawner->relivePointObjects) && listedOnce(spawner->FeiYanZoubi)) << round;
  }
  EXPECT_NE(spawner->GetNearliestRelivePoint(from), nullptr);
}

}  // namespace
