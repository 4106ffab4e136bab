// The road chain with its pattern spawners under a stand-in runner, on the authored road and
// pattern-object templates (build/resources) and patterns built here.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/ObjectPool.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Loop.h"
#include "level/pattern/ObstacleManager.h"
#include "level/road/Path.h"
#include "level/road/RoadAutoReturn.h"
#include "level/road/RoadConnector.h"
#include "level/road/RoadManager.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "run/LevelManagerImpl.h"
#include "app/stages/StandInRunner.h"
#include "testing/EngineTest.h"
#include "testing/MemoryLevelData.h"

namespace {

// Builds two in-memory patterns and a three-row level table, then runs the road chain over them in
// four tests. The first steps the engine loop for five simulated minutes and gathers extremes
// frame by frame, to judge them at the end. The next two call the connector and the road manager
// directly, without stepping the loop, so each laid road can be checked by position. The last
// places pooled roads by hand behind a paused player and sees which are taken back. Roads stand
// 116 units apart, and positions, step numbers and the connector's static Index are checked
// against that spacing.
class RoadChainTest : public engine::EngineTest {
 protected:
  RoadChainTest() {
    data.AddPattern("lv_a", {"COIN", "IO_Ba_a", "E_N_N20", "group", "CheckPoint", "Energy", "IO_Co_a1",
                             "Trigger_JumpOver", "LM_W_w1_wall", "COIN"},
                    10.0f);
    data.AddPattern("lv_b", {"LVL_bridge_1", "COIN", "E_N_TC00", "COIN", "IO_SlD_w3_h1", "group", "E_N_F00_n1"}, 13.0f);
    levels.levelDataService = &data;
    levels.LoadLevelDataFromString("0\t0\tg_a\n1\t0\tg_b\n1\t0\tg_a\n", "g_a lv_a\ng_b lv_b\n",
                                   "lv_a road-vvv road-vvv road-split road-vvv\nlv_b road-vvv road-vvv road-vvv\n");
    levels.FirstLevelLoad();
  }

  // Signed distance along z from the heroine to her nearest-behind or farthest-ahead live object,
  // negative for those she has passed. With nothing live it returns the starting 1e9 or -1e9,
  // which leaves the caller's running min or max unchanged.
  static float Ahead(const ObstacleManager* spawner, float heroineZ, bool nearest) {
    float extreme = nearest ? 1e9f : -1e9f;
    for (const auto& ref : spawner->usedObjects) {
      // A monster that died on its own (a thief running off the laid roads) is parked and asleep
      // in the pool already; the spawner lets go of it in a later frame.
      if (!ref || !ref->activeSelf()) continue;
      const float dz = ref->transform()->position().z - heroineZ;
      extreme = nearest ? std::min(extreme, dz) : std::max(extreme, dz);
    }
    return extreme;
  }

  // Declared before levels, which is given its address, so it is destroyed after it.
  MemoryLevelData data;
  LevelManagerImpl levels;
};

TEST_F(RoadChainTest, FiveMinutesAtThirtyUnitsASecond) {
  // A fixed seed makes the random draws repeat, so a frame number in a failure message can be
  // reached again.
  engine::Random::InitState(8);
  StandInRunner run = StandInRunner::Build(&levels, 30.0f);
  run.Start();
  run.player->invincibleMonsterBuff = true;  // the road chain under test, not the monsters' blows
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  std::set<int> roadSteps;
  float farthestAhead = -1e9f;
  float farthestBehind = 0.0f;
  float oldestRoad = 0.0f;
  int instantiationsAtWarmUp = 0;
  // 18000 steps of 1/60 s make 300 simulated seconds; the warm-up mark at 10800 is 180 seconds in.
  constexpr int kFrames = 5 * 60 * 60;
  constexpr int kWarmUp = 3 * 60 * 60;
  for (int frame = 0; frame < kFrames; ++frame) {
    // Taken before the step because the step may change all three; the checks below compare the
    // state going into the frame with the state after it.
    const int timestampBefore = run.spawner->timestamp;
    const int currentBefore = run.spawner->current;
    const long long laidBefore = run.spawner->laidCount();
    engine::Loop::Step(1.0f / 60.0f);
    const float heroineZ = run.player->transform()->position().z;

    if (run.spawner->laidCount() != laidBefore) {
      // Laying is allowed only in the first 100 of every 500 timestamp counts: a frame entered at
      // 1099 may lay (99), one entered at 1100 may not (100). The value -1 is let through as well.
      ASSERT_TRUE(timestampBefore == -1 || timestampBefore % 500 <= 99) << "laid outside the window at " << frame;
      // Only growth is bounded; a frame in which current falls or stays put is not judged here.
      if (run.spawner->current > currentBefore) {
        ASSERT_LE(run.spawner->current - currentBefore, 2) << frame;
      }
    }
    farthestAhead = std::max(farthestAhead, Ahead(run.spawner, heroineZ, false));
    // The first ten seconds are left out of the figure for objects behind her.
    if (frame > 600) farthestBehind = std::min(farthestBehind, Ahead(run.spawner, heroineZ, true));
    for (const char* key : {"road-vvv", "road-split", "road-split-right"}) {
      auto entry = pool->pools.find(std::string_view(key));
      if (entry == pool->pools.end()) continue;
      for (const auto& road : entry->second.handedOut) {
        if (!road) continue;
        const engine::Vector3 at = road->transform()->position();
        ASSERT_NEAR(at.x, 0.0f, 1e-3f);
        // A road at z 580 gives step 5. The tolerance of 1e-4 steps is about 0.012 units, so small
        // drift adding up from road to road would show.
        const float step = at.z / 116.0f;
        ASSERT_NEAR(step, std::round(step), 1e-4f) << key << " at z " << at.z;
        roadSteps.insert(static_cast<int>(std::lround(step)));
        // Roads that are handed out but inactive still count as laid steps, but not towards the
        // oldest road.
        if (road->activeInHierarchy()) oldestRoad = std::max(oldestRoad, heroineZ - at.z);
      }
    }
    if (frame == kWarmUp) instantiationsAtWarmUp = pool->instantiateCount();
  }

  const float heroineZ = run.player->transform()->position().z;
  // Five minutes at 30 units a second is 9000 units; the margin is one second of running.
  EXPECT_NEAR(heroineZ, 30.0f * 300.0f, 30.0f) << "she never stalled";
  ASSERT_FALSE(roadSteps.empty());
  // Lowest step 1, highest step Index and exactly Index distinct steps together rule out a gap in
  // the chain.
  EXPECT_EQ(*roadSteps.begin(), 1);
  EXPECT_EQ(*roadSteps.rbegin(), RoadConnector::Index);
  EXPECT_EQ(static_cast<int>(roadSteps.size()), RoadConnector::Index) << "every step of 116 units has its road";
  // The chain must reach past her: at z 9000 that takes at least 78 roads, since 77 × 116 is 8932
  // and 78 × 116 is 9048.
  EXPECT_GT(RoadConnector::Index * 116.0f, heroineZ);

  EXPECT_LE(farthestAhead, ObstacleManager::kAheadLimit + 30.0f);
  EXPECT_GT(farthestAhead, ObstacleManager::kAheadLimit - 30.0f) << "the spawner kept content far ahead";
  EXPECT_GE(farthestBehind, -90.0f) << "passed objects go back to the pool";
  // She covers 30 units in the second a road may wait after the limit; the last unit is slack.
  EXPECT_LE(oldestRoad, 150.0f + 31.0f) << "passed roads go back within a second of passing 150 units";
  // By z 9000 about 76 roads lie more than 150 units back (76 × 116 is 8816), so 60 leaves room.
  EXPECT_GT(RoadAutoReturn::returnedCount, 60);
  EXPECT_GT(run.spawner->recycledCount(), 500);
  EXPECT_GT(run.splitSpawner->laidCount(), 0) << "the split spawner laid the right branches";
  // Equal counts mean that the last two minutes created no object at all; a single leaked object
  // per pattern would make the pool grow.
  EXPECT_EQ(pool->instantiateCount(), instantiationsAtWarmUp) << "after three minutes everything comes from the pool";
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(RoadChainTest, RoadsFollowOneAnotherEvery116UnitsWhateverTheirEnds) {
  StandInRunner run = StandInRunner::Build(&levels, 30.0f);
  // The Path component sits on the road object's first child, not on the road object itself.
  Path* current = run.firstRoad->transform()->GetChild(0)->gameObject()->GetComponent<Path>();
  for (int k = 1; k <= 3; ++k) {
    // Each new road becomes the one the next is joined to, so an error in one join carries into
    // the following positions.
    current = RoadConnector::ConnectRoad(current, RoadSelectResult("road-vvv", 0, 0));
    ASSERT_NE(current, nullptr);
    const engine::Vector3 at = current->roadObject()->transform()->position();
    EXPECT_NEAR(at.x, 0.0f, 1e-3f);
    EXPECT_NEAR(at.y, 0.0f, 1e-3f);
    EXPECT_NEAR(at.z, 116.0f * static_cast<float>(k), 1e-3f);
    EXPECT_NEAR(current->GetPathElement(0).z, 116.0f * static_cast<float>(k), 1e-3f) << "its waypoints moved along";
  }

  // A road two height steps up is raised by 5.6 along the end frame's up; a road end at
  // y = 0.05 counts as level ground.
  current->roadObject()->transform()->SetPosition({0.0f, 0.05f, 348.0f});
  current->CorrectPath();
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  // The height is set on a pooled road that is then handed back, so that the next request for this
  // name gets the same object; the check on high confirms that it did.
  engine::GameObject* high = pool->GetObjectFromPool("road-split");
  high->transform()->GetChild(0)->gameObject()->GetComponent<Path>()->height = 2;
  pool->returnObjectToPool(high);
  Path* raised = RoadConnector::ConnectRoad(current, RoadSelectResult("road-split", -1, 0));
  EXPECT_EQ(raised->roadObject(), high);
  // Two steps of 2.8 give 5.6. Had the 0.05 of the road end been added, the result would be 5.65
  // and fail.
  EXPECT_NEAR(raised->roadObject()->transform()->position().y, 5.6f, 1e-3f);
  // Three roads from the loop and the raised one.
  EXPECT_EQ(RoadConnector::Index, 4);

  run.player->CreateRoadFever = true;
  Path* fever = RoadConnector::ConnectRoad(raised, RoadSelectResult("road-vvv", 0, 0));
  // Fever roads stand 4000 units to the side but keep their place along z: the raised road starts
  // at 464, so its end is at 580.
  EXPECT_NEAR(fever->roadObject()->transform()->position().x, 4000.0f, 1e-3f);
  EXPECT_NEAR(fever->roadObject()->transform()->position().z, 580.0f, 1e-2f) << "the end of the road before";
  EXPECT_EQ(RoadConnector::Index, 4) << "fever roads are not counted";
  // A road name without a template yields null, not a path.
  EXPECT_EQ(RoadConnector::ConnectRoad(raised, RoadSelectResult("road-nowhere", 0, 0)), nullptr);
}

TEST_F(RoadChainTest, ASplitPlacesItsBranchesInTurnAndWakesTheSplitSpawner) {
  StandInRunner run = StandInRunner::Build(&levels, 30.0f);
  // The expected places below hold only for lv_a, the level with road-split in its road list.
  ASSERT_EQ(levels.GetCurrentLevel(), "lv_a");
  auto* manager = run.follower->GetComponent<RoadManager>();
  Path* first = run.firstRoad->transform()->GetChild(0)->gameObject()->GetComponent<Path>();
  manager->GenerateNextRoads(first);
  Path* one = run.follower->pathAhead.Get();
  ASSERT_NE(one, nullptr);
  EXPECT_FALSE(run.splitSpawner->gameObject()->activeSelf());
  // The second call reaches the split and places both branches: the left at 2 × 116, the right one
  // road further at 3 × 116. The right one becomes the path ahead, and the left is kept by the
  // manager.
  manager->GenerateNextRoads(one);
  Path* left = manager->splitLeft.Get();
  Path* right = run.follower->pathAhead.Get();
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_TRUE(left->isLeft);
  EXPECT_TRUE(right->isRight);
  EXPECT_NEAR(left->roadObject()->transform()->position().z, 232.0f, 1e-3f);
  EXPECT_NEAR(right->roadObject()->transform()->position().z, 348.0f, 1e-3f);
  EXPECT_TRUE(run.splitSpawner->gameObject()->activeInHierarchy());
  // The split spawner works on the right branch; it was asleep until that branch existed.
  EXPECT_EQ(run.splitSpawner->currentPath, right);
  EXPECT_TRUE(manager->HasRoadBeyond(left)) << "the left branch's trigger makes no road";
  EXPECT_FALSE(manager->HasRoadBeyond(right));
}

TEST_F(RoadChainTest, RoadsGoBackOnlyWhenMoreThan150BehindInTheSameWorld) {
  StandInRunner run = StandInRunner::Build(&levels, 30.0f);
  run.Start();
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  engine::GameObject* exactly = pool->GetObjectFromPool("road-vvv");
  engine::GameObject* beyond = pool->GetObjectFromPool("road-vvv");
  engine::GameObject* fever = pool->GetObjectFromPool("road-vvv");
  Step(2);
  run.carrier->transform()->SetPosition({0.0f, 0.0f, 1000.0f});
  run.player->isPause = true;  // she stays where she is put
  // Read after the carrier has moved and the pause is set, so the three distances below are
  // measured from where she stays.
  const float z = run.player->transform()->position().z;
  // Exactly 150 must stay and 150.5 must go, which pins the limit as a strict "more than".
  exactly->transform()->SetPosition({0.0f, 0.0f, z - 150.0f});
  beyond->transform()->SetPosition({0.0f, 0.0f, z - 150.5f});
  // Far beyond the limit along z, yet kept, because 4000 units to the side counts as another
  // world.
  fever->transform()->SetPosition({4000.0f, 0.0f, z - 500.0f});
  Step(70);
  EXPECT_TRUE(exactly->activeInHierarchy());
  EXPECT_FALSE(beyond->activeInHierarchy());
  EXPECT_TRUE(fever->activeInHierarchy());
}

}  // namespace
