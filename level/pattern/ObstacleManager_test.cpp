#include "level/pattern/ObstacleManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/ObjectPool.h"
#include "engine/scene/GameObject.h"
#include "level/pattern/PatternSelector.h"
#include "level/road/PathAwareObject.h"
#include "level/road/Path.h"
#include "level/road/RoadConnector.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/LevelManagerImpl.h"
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

// A checkpoint is a relive point and a checkpoint road piece at once: laying it lists the point
// and counts the run's checkpoint, with its world z, which the level tasks are drawn by.
TEST_F(ObstacleManagerTest, RelivePointsAheadWithinAHundredUnits) {
  Play("lv_relive", {{"CheckPoint", 3.5f, 30.0f}, {"CheckPoint", 3.5f, 50.0f}, {"CheckPoint", 3.5f, 70.0f}});
  Step(60);
  ASSERT_EQ(spawner->relivePointObjects.size(), 3u);
  ASSERT_NE(player->ingamedatamanager, nullptr);
  EXPECT_EQ(player->ingamedatamanager->currentCheckPointIndex, 3);
  EXPECT_NEAR(player->ingamedatamanager->GetCurrentCheckPointZ(), 70.0f, 1e-3f);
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

// The patterns turn their monsters to face the heroine. A standing monster must still stand in the
// lane of its pattern x, on the same side of the road as its lane mover says and as it stands once
// it moves (the road follower gives the root the road's own rotation), and face her.
TEST_F(ObstacleManagerTest, AStandingMonsterStandsInTheLaneOfItsPatternX) {
  struct Case {
    const char* name;
    float x;
    int lane;
  };
  const std::vector<Case> cases{{"E_N_N00", -3.0f, -1}, {"E_N_N00", 0.0f, 0}, {"E_N_N00", 3.0f, 1},
                                {"bomb", -3.0f, -1},    {"bomb", 3.0f, 1}};
  std::vector<MemoryLevelData::Placed> nodes;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    nodes.push_back({cases[i].name, cases[i].x, 20.0f + 10.0f * static_cast<float>(i), 180.0f});
  }
  Play("lv_standing", nodes);
  Step(30);
  const std::vector<engine::GameObject*> laid = Laid();
  ASSERT_GE(laid.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    engine::Transform* root = laid[i]->transform();
    ASSERT_EQ(laid[i]->name(), c.name);
    ASSERT_NE(laid[i]->GetComponent<PathAwareObject>(), nullptr) << c.name;
    engine::Transform* body = root->GetChild(0);
    const auto* lanes = body->gameObject()->GetComponent<BasicLeftRigthMovement>();
    ASSERT_NE(lanes, nullptr) << c.name;
    EXPECT_EQ(lanes->GetNowRoadIndex(), c.lane) << c.name << " at x " << c.x;
    EXPECT_NEAR(body->position().x, 3.0f * static_cast<float>(c.lane), 1e-3f) << c.name << " at x " << c.x;
    EXPECT_NEAR(root->position().x, 0.0f, 1e-3f) << "the root stands on the middle line; " << c.name;
  }
  // The walker's model, turned about by its reset, looks back along the road at the heroine.
  engine::Transform* model = laid[0]->transform()->GetChild(2)->GetChild(0);
  EXPECT_LT(model->forward().z, -0.99f);
}

// The road's spawner lays a level's pattern again every period (its last node and the interval of
// 20): 320 units from 60 behind her to its furthest lay hold 3 copies of a node 120 apart, and the
// split's second branch keeps one copy of the level passed.
TEST(ObstacleManagerStanding, ANameCountsTheCopiesThatFitInTheSpawnersReachAndTheSplitsCopy) {
  MemoryLevelData data;
  data.AddPattern("lv_monster", {{"IO_Ba_a", 0.0f, 2.0f}, {"LVL_bridge_1", 0.0f, 30.0f},
                                 {"Trigger_MonsterStop", 0.0f, 58.0f}, {"CheckPoint", 0.0f, 100.0f}});
  // "group" lays three coins 2 apart; a composite node itself is never laid.
  data.AddPattern("lv_coins", {{"group", 0.0f, 5.0f}, {"IO_Ba_a", 0.0f, 155.0f}});
  const auto standing = ObstacleManager::MostStandingAtOnce(data);
  EXPECT_EQ(standing.at("Trigger_MonsterStop"), 3 + 1);
  EXPECT_EQ(standing.at("CheckPoint"), 3 + 1);
  EXPECT_EQ(standing.at("COIN"), 6 + 3) << "two copies of three coins 175 apart, and the split's three";
  EXPECT_EQ(standing.at("IO_Ba_a"), 4 + 1) << "lv_coins' last passing behind her as lv_monster's first three are laid";
  EXPECT_EQ(standing.at("LVL_bridge_1"), 8) << "three kept and one laid on each of two spawners";
  EXPECT_FALSE(standing.contains("CoinLine"));
}

}  // namespace

