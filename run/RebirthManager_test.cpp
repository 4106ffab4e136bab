#include "run/RebirthManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "level/pattern/ObstacleManager.h"
#include "pickups/ToolManager.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "run/InGameDataManager.h"
#include "run/RelivePointObject.h"
#include "run/start/RunNeighbours.h"
#include "testing/EngineTest.h"
#include "testing/FirstLevel.h"
#include "testing/MoverScene.h"

namespace {

using ReviveNames = ZorVNotificationConstant;

// A heroine running at 24 along a straight 1000-unit road (waypoints 5 apart), a pattern spawner
// that knows the revive points laid, and a revive dialog that takes every revive offered (paid).
class PaysEveryRevive : public RunNeighbours {
 public:
  void OpenRevivePage() override { PayRevive(); }
};

class ReviveTest : public engine::EngineTest {
 protected:
  ReviveTest() {
    // A plain level: a guide level's death goes to the result without a revive.
    engine::testing::PlayFirstLevel("lv_start_1");
    RunNeighbours::Use(std::make_unique<PaysEveryRevive>());
    heroine = scene.MakeHeroine();
    road = scene.MakeRoad("road-vvv", 0.0f, 201, 5.0f);
    heroine->isControl = true;
    RoadFollower* follower = heroine->roadFollower.Get();
    follower->OnSwitchRoad("RoadTrigger", road);
    follower->SetSpeedBackUp(24.0f);
    follower->speed = 24.0f;
    follower->setCurrentProportion(0.05f);  // 50 along
    heroine->basicMovement->StartMove(24.0f, false);
    engine::GameObject* spawnerObject = engine::GameObject::Create("spawner");
    spawner = spawnerObject->AddComponent<ObstacleManager>();
    spawner->paused = true;
    rebirth = heroine->rebirthManager.Get();
    Step();
  }
  ~ReviveTest() override {
    RunNeighbours::Use(nullptr);
    engine::Time::SetTimeScale(1.0f);
  }

  // LayPoint: a revive point `ahead` of her (along the road) in `lane`.
  RelivePointObject* LayPoint(float ahead, int lane) {
    const float z = heroine->transform()->position().z + ahead;
    engine::GameObject* object = engine::GameObject::Create("RelivePoint");
    object->SetTag("RelivePoint");
    auto* point = object->AddComponent<RelivePointObject>();
    point->setBornPosition(road, z / 1000.0f, {3.0f * static_cast<float>(lane), 1.0f, z});
    object->transform()->SetPosition({3.0f * static_cast<float>(lane), 0.0f, z});
    spawner->relivePointObjects.push_back(object);
    spawner->usedObjects.push_back(object);
    return point;
  }

  // Crash: a death by a crash, as a demise gives it.
  void Crash() {
    heroine->Die(nullptr, false);
    ASSERT_FALSE(heroine->alive);
  }
  // CrashAndWaitForTheRevive: the crash, then the frames until the revive dialog's revive starts:
  // one frame, 0.3 s at the death's time scale (1.2 s) and 1 s.
  void CrashAndWaitForTheRevive() {
    Crash();
    for (int frame = 0; frame < 200 && !RebirthManager::isRebirthing; ++frame) Step();
    ASSERT_TRUE(RebirthManager::isRebirthing);
  }

  // StepUntilLanded: frames until the revive has landed (at most `seconds`), the seconds taken.
  float StepUntilLanded(float seconds) {
    float taken = 0.0f;
    while (RebirthManager::isRebirthing && taken < seconds) {
      Step();
      taken += 1.0f / 60.0f;
    }
    return taken;
  }

  float HerZ() const { return heroine->transform()->position().z; }

  engine::testing::MoverScene scene;
  Player* heroine = nullptr;
  Path* road = nullptr;
  ObstacleManager* spawner = nullptr;
  RebirthManager* rebirth = nullptr;
};

TEST(RevivePointLaneTest, LanesAreThreeWideAroundTheMiddleAndFeverRoadsLieFourThousandAside) {
  struct Case {
    float x;
    int lane;
  };
  for (const Case c : {Case{0.0f, 0}, {1.5f, 0}, {-1.5f, -1}, {1.51f, 1}, {-1.49f, 0}, {4.5f, 1}, {4.6f, 2},
                       {-7.5f, -3}, {10.5f, 3}, {10.6f, 4}, {-10.5f, -4}, {-40.0f, -4}, {4003.0f, 1},
                       {3998.0f, -1}}) {
    EXPECT_EQ(RelivePointObject::LaneOf(c.x), c.lane) << c.x;
  }
}

TEST_F(ReviveTest, TheFlightTimeFollowsHowFarAheadThePointLies) {
  struct Case {
    float ahead, straight, seconds;
  };
  for (const Case c : {Case{5.0f, 5.0f, 1.25f}, {5.0f, 25.0f, 1.875f}, {10.0f, 10.0f, 1.25f}, {10.5f, 10.5f, 2.0f},
                       {60.0f, 60.0f, 2.0f}, {80.0f, 80.0f, 2.0f}, {81.0f, 81.0f, 3.0f}, {100.0f, 100.0f, 3.0f}}) {
    EXPECT_FLOAT_EQ(rebirth->ApproachTime(c.ahead, c.straight), c.seconds) << c.ahead << " ahead, " << c.straight << " away";
  }
}

TEST_F(ReviveTest, APaidReviveFliesToThePointInItsLaneAndEndsWithAThreeSecondShield) {
  int rebirthDowns = 0;
  NotificationCenter::DefaultCenter()->AddObserver(NotificationConstant::INGAME_REBIRTH_DOWN, [&] { ++rebirthDowns; });
  Crash();
  RelivePointObject* point = LayPoint(60.0f, 1);
  for (int frame = 0; frame < 200 && !RebirthManager::isRebirthing; ++frame) Step();
  ASSERT_TRUE(RebirthManager::isRebirthing);
  EXPECT_TRUE(RunNeighbours::Shared().ButtonsFrozen());
  EXPECT_TRUE(heroine->alive);
  const float pointZ = point->transform()->position().z;
  // 0.3 s and the 1 s lift, then 2 s of flight (60 ahead, within 80) and the short descent.
  const float taken = StepUntilLanded(10.0f);
  EXPECT_FLOAT_EQ(rebirth->lastFlightTime, 2.0f);
  EXPECT_NEAR(taken, 1.3f + 2.0f + 10.0f / 80.0f, 0.1f);
  EXPECT_EQ(rebirthDowns, 1);
  EXPECT_NEAR(HerZ(), pointZ, 1.0f) << "she stands on the point";
  EXPECT_EQ(heroine->basicLeftRigthMovement->GetNowRoadIndex(), 1);
  EXPECT_FALSE(heroine->crashDie);
  EXPECT_TRUE(RunNeighbours::Shared().IsShieldRunning());
  Step(35);  // the 0.5 s wait on the point
  EXPECT_TRUE(heroine->isControl);
  EXPECT_TRUE(RunNeighbours::Shared().ButtonsFrozen());
  Step(30);
  EXPECT_FALSE(RunNeighbours::Shared().ButtonsFrozen()) << "the buttons come back 1 s after the landing";
  Step(120);
  EXPECT_FALSE(RunNeighbours::Shared().IsShieldRunning()) << "the shield lasts 3 s";
  EXPECT_GT(HerZ(), pointZ + 20.0f) << "she runs on";
}

TEST_F(ReviveTest, APointCloseAheadTakesTheShortApproach) {
  Crash();
  LayPoint(5.0f, 0);
  for (int frame = 0; frame < 200 && !RebirthManager::isRebirthing; ++frame) Step();
  StepUntilLanded(10.0f);
  EXPECT_FLOAT_EQ(rebirth->lastFlightTime, 1.25f);
  EXPECT_FALSE(RebirthManager::isRebirthing);
}

TEST_F(ReviveTest, ADeathUnderTheShieldToolRevivesAtOnceWithoutAnOffer) {
  LayPoint(60.0f, 0);
  int offers = 0;
  NotificationCenter::DefaultCenter()->AddObserver(ReviveNames::ZORV_REBIRTH_PAGE_SHOW, [&] { ++offers; });
  heroine->ingamedatamanager->blood = 2;
  ToolManager::sharedToolManager()->zorvShield->OnShield(true, 10.0f);
  Crash();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
  // One frame, then 0.3 s of scaled time: 1.2 s at the death's time scale.
  Step(1 + 72);
  EXPECT_TRUE(RebirthManager::isRebirthing);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(RunNeighbours::Shared().IsShieldRunning()) << "the shield took the death";
  StepUntilLanded(10.0f);
  Step(120);
  EXPECT_EQ(offers, 0);
  EXPECT_TRUE(heroine->isRealLive());
  EXPECT_EQ(heroine->ingamedatamanager->blood, 2) << "the free revive gives back the blood she had";
  EXPECT_FALSE(RunNeighbours::Shared().IsShieldRunning()) << "only a paid revive adds the 3 s shield";
}

TEST_F(ReviveTest, WithNoPointInReachSheLandsOnTheRoadInsteadOfFlyingOnFrozen) {
  const float from = HerZ();
  CrashAndWaitForTheRevive();
  StepUntilLanded(20.0f);
  EXPECT_FALSE(RebirthManager::isRebirthing);
  EXPECT_LT(HerZ() - from, RebirthManager::kMostSearchDistance + 40.0f);
  Step(90);
  EXPECT_TRUE(heroine->isControl);
  EXPECT_FALSE(RunNeighbours::Shared().ButtonsFrozen());
  EXPECT_FALSE(heroine->crashDie);
  EXPECT_EQ(heroine->basicLeftRigthMovement->GetNowRoadIndex(), 0);
  EXPECT_NEAR(heroine->transform()->localPosition().y, heroine->basicMovement->GetCurrentGroundLevel(), 0.6f);
}

TEST_F(ReviveTest, ARetryUndoesWhatAnAbortedReviveSwitchedOff) {
  LayPoint(60.0f, 0);
  CrashAndWaitForTheRevive();
  Step(30);
  heroine->StopRebirth();  // the pause dialog's quit
  EXPECT_FALSE(RebirthManager::isRebirthing);
  EXPECT_FALSE(rebirth->enabled());
  EXPECT_TRUE(heroine->basicMovement->fixedPostion);
  heroine->ingamedatamanager->StartGame();  // the retry starts the run again in the scene
  EXPECT_TRUE(rebirth->enabled());
  EXPECT_FALSE(heroine->basicMovement->fixedPostion);
  EXPECT_FALSE(rebirth->findRelivePoint);
}

}  // namespace
