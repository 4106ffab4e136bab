/*
 * Runs a heroine built by the scene helper through whole engine frames and checks how the frame
 * step, pausing, falling, invincibility, input and distance behave. A test sets her public fields
 * directly, calls Step, and reads the outcome afterwards, since most of these effects appear only
 * once a frame has run. MakeHeroine(false) leaves Init to the test, while the plain call gives a
 * heroine whose step already works. Player::dt and the shared player are static, so a test that
 * needs a known value writes it first. The second half covers obstacle deaths and the weapon
 * level, the latter with a replaced event service.
 */
#include "player/Player.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvEventService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "pickups/FeverModeManager.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/BasicMovement.h"
#include "player/PlayerBasicMovementStrategy.h"
#include "player/RayCastManager.h"
#include "run/InGameDataManager.h"
#include "testing/EngineTest.h"
#include "testing/MoverScene.h"
#include "testing/OwnDataFolderTest.h"

namespace {

// Records the frame step each frame, as any mover, tool or timer of the run reads it.
class DtProbe : public engine::ComponentOf<DtProbe> {
 public:
  // Starts at a value no frame step can take, so a probe that was never updated fails its
  // comparison.
  float seen = -1.0f;
  void Update() override { seen = Player::dt; }
};

class PlayerTest : public engine::EngineTest {
 protected:
  // Also puts her local x and z back to 0, so it suits only tests that don't care where she stands
  // along the road.
  void SetRootHeight(Player* heroine, float y) { heroine->transform()->SetLocalPosition({0.0f, y, 0.0f}); }
  // LetFall: no ground under her, so nothing holds her root up.
  static void LetFall(Player* heroine) {
    heroine->basicMovement->SetOriginalCurrentGroundLevel(-1.0f);
    heroine->basicMovement->SetCurrentGroundLevel(-1.0f);
  }

  engine::testing::MoverScene scene;
};

TEST_F(PlayerTest, CreationFindsOrAddsHerCompanionsAndSharesHer) {
  // Another rate is set first, so that finding 60 below proves her creation changed it.
  engine::Time::SetTargetFrameRate(30);
  Player* heroine = scene.MakeHeroine(false);
  EXPECT_EQ(Player::sharedPlayer(), heroine);
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);
  EXPECT_FLOAT_EQ(Player::dt, 1.0f / 60.0f);
  EXPECT_NE(heroine->basicLeftRigthMovement, nullptr);
  EXPECT_NE(heroine->rayCastManager, nullptr);
  EXPECT_NE(heroine->ingamedatamanager, nullptr);
  EXPECT_EQ(heroine->feverModeManager, heroine->GetComponent<FeverModeManager>());
  EXPECT_EQ(heroine->basicMovement->GetBacicMovementStrategy(), static_cast<BacicMovementStrategy*>(heroine->playerBasicMovementStrategy));
  EXPECT_FLOAT_EQ(heroine->AttackMonsterAddSpeed, 8.0f);
  EXPECT_EQ(heroine->GetLastDistance(), 0);

  // Init is what binds the road follower, here the one on RoadFollowerTrigger, and it leaves that
  // follower standing still at speed 0.
  heroine->Init();
  EXPECT_EQ(heroine->roadFollower.Get(), engine::GameObject::Find("RoadFollowerTrigger")->GetComponent<RoadFollower>());
  EXPECT_FALSE(engine::GameObject::Find("FeverFollowerTrigger"));
  EXPECT_FLOAT_EQ(heroine->roadFollower->speed, 0.0f);

  // The rate is disturbed a second time to show that her frame step restores 60, not just her
  // creation.
  engine::Time::SetTargetFrameRate(30);
  Step();
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);

  // Her parent goes, and she goes with it. The Step lets the destruction take effect before the
  // static pointer is read.
  engine::Object::Destroy(heroine->transform()->parent()->gameObject());
  Step();
  EXPECT_EQ(Player::sharedPlayer(), nullptr);
}

TEST_F(PlayerTest, BeforeInitAndAfterTheResultTheStepChangesNothingNotEvenDt) {
  Player* heroine = scene.MakeHeroine(false);
  // A marker no normal frame would produce: still finding 0.5 after the Step shows that dt was not
  // written at all.
  Player::dt = 0.5f;
  Step();
  EXPECT_FLOAT_EQ(Player::dt, 0.5f);
  heroine->Init();
  Step();
  EXPECT_FLOAT_EQ(Player::dt, kFrame);
  heroine->isInResult = true;
  // If the step still ran after the result, dt would become half of kFrame. Staying at kFrame
  // shows that it was skipped.
  heroine->clockScale = 0.5f;
  Step();
  EXPECT_FLOAT_EQ(Player::dt, kFrame);
}

TEST_F(PlayerTest, DtIsTheFrameTimeWithTheTimeScaleTimesTheClockScale) {
  Player* heroine = scene.MakeHeroine();
  const struct {
    float clockScale;
    float timeScale;
  } cases[] = {{1.0f, 1.0f}, {0.5f, 1.0f}, {1.0f, 0.25f}, {0.000001f, 1.0f}, {0.0f, 1.0f}};
  // Each row multiplies out: clock scale 0.5 halves the step, time scale 0.25 quarters it. The
  // tiny clock scale must give a tiny step and not 0, which only the last row may give.
  for (const auto& c : cases) {
    heroine->clockScale = c.clockScale;
    engine::Time::SetTimeScale(c.timeScale);
    Step();
    EXPECT_FLOAT_EQ(Player::dt, kFrame * c.timeScale * c.clockScale) << c.clockScale << " " << c.timeScale;
  }
}

TEST_F(PlayerTest, EveryMoverSeesThisFramesDtWhateverTheComponentOrder) {
  // One probe is made before the heroine and one after her, so that creation order puts her
  // between the two.
  auto* before = engine::GameObject::Create("Monster")->AddComponent<DtProbe>();
  Player* heroine = scene.MakeHeroine();
  auto* after = engine::GameObject::Create("Coin")->AddComponent<DtProbe>();
  // This frame runs at full clock scale. A probe that read the previous frame's step would
  // therefore see kFrame in the next one, not half of it.
  Step();
  heroine->clockScale = 0.5f;
  Step();
  EXPECT_FLOAT_EQ(before->seen, kFrame * 0.5f);
  EXPECT_FLOAT_EQ(after->seen, kFrame * 0.5f);
}

TEST_F(PlayerTest, WhilePausedDtAndTheBodyFollowButNoTimerAdvancesAndNoFallStarts) {
  Player* heroine = scene.MakeHeroine();
  LetFall(heroine);
  heroine->InvincibleStart(1.0f, false);
  heroine->avatar()->SetLocalPosition({1.0f, 2.0f, 3.0f});
  heroine->PauseGame();
  heroine->clockScale = 0.5f;
  // Far below the -0.9 at which an unpaused fall starts, so only the pause can keep fallDie false
  // over the ten frames.
  SetRootHeight(heroine, -3.0f);
  Step(10);
  EXPECT_FLOAT_EQ(Player::dt, kFrame * 0.5f);
  // The body follows the avatar with a small fixed shift, 0.02 up and 0.008 back: (1, 2, 3)
  // becomes (1, 2.02, 2.992).
  EXPECT_EQ(heroine->PlayerNoumenon()->localPosition(), (engine::Vector3{1.0f, 2.02f, 2.992f}));
  EXPECT_FLOAT_EQ(heroine->particle()->localPosition().x, 1.0f);
  EXPECT_FLOAT_EQ(heroine->invinciblePassedTime, 0.0f);
  EXPECT_FALSE(heroine->fallDie);

  // The notifications switch the same flag as PauseGame, and they are posted without a sender.
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, NotificationConstant::INGAME_RETURN_GAME);
  EXPECT_FALSE(heroine->isPause);
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, NotificationConstant::INGAME_PAUSE_GAME);
  EXPECT_TRUE(heroine->isPause);
}

struct FallStartCase {
  float y;
  bool falls;
};

class FallStartTest : public PlayerTest, public ::testing::WithParamInterface<FallStartCase> {};

// Starting to fall and dying are separate steps: at each of these heights she is still alive after
// the one frame.
TEST_P(FallStartTest, AFallStartsAtARootHeightOfMinusPointNineOrBelow) {
  Player* heroine = scene.MakeHeroine();
  LetFall(heroine);
  SetRootHeight(heroine, GetParam().y);
  Step();
  EXPECT_EQ(heroine->fallDie, GetParam().falls);
  EXPECT_TRUE(heroine->alive);
}

// The values sit on both sides of the limit: -0.89 does not start a fall, while -0.9 itself does.
INSTANTIATE_TEST_SUITE_P(Heights, FallStartTest,
                         ::testing::Values(FallStartCase{-0.89f, false}, FallStartCase{-0.9f, true},
                                           FallStartCase{-5.0f, true}));

TEST_F(PlayerTest, AFallKillsOnlyBelowMinusSix) {
  Player* heroine = scene.MakeHeroine();
  LetFall(heroine);
  // Called directly, so that the slowed time and the 2.5 times stronger gravity can be checked
  // before any frame runs.
  heroine->fallDown(0.0f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), heroine->DieTimeScale);
  EXPECT_FLOAT_EQ(heroine->basicMovement->GetGravity(), heroine->basicMovement->GetNormalGravity() * 2.5f);
  // Without gravity she stays at the height set below. Otherwise the fall itself could carry her
  // past the limit under test.
  heroine->basicMovement->SetGravity(0.0f);
  // Exactly -6 must leave her alive, as the limit is strict; -6.01 then kills her.
  SetRootHeight(heroine, -6.0f);
  Step();
  EXPECT_TRUE(heroine->alive);
  SetRootHeight(heroine, -6.01f);
  Step();
  EXPECT_FALSE(heroine->alive);
  EXPECT_TRUE(heroine->crashDie);
  EXPECT_TRUE(heroine->diePost);
}

TEST_F(PlayerTest, FallingUnderGravityWithoutGroundEndsInDeath) {
  Player* heroine = scene.MakeHeroine();
  LetFall(heroine);
  heroine->basicMovement->SetGravityToNormal();
  Step(120);
  EXPECT_TRUE(heroine->fallDie);
  EXPECT_FALSE(heroine->alive);
}

TEST_F(PlayerTest, JustReturnedToRoadIsClearedInTheFifthFrame) {
  Player* heroine = scene.MakeHeroine();
  heroine->justReturnedToRoad = true;
  // Four frames keep the flag and the fifth clears it, so the count is in frames and not in
  // seconds.
  Step(4);
  EXPECT_TRUE(heroine->justReturnedToRoad);
  Step();
  EXPECT_FALSE(heroine->justReturnedToRoad);
}

TEST_F(PlayerTest, TimedInvincibilityEndsInTheFrameItsTimeIsReached) {
  Player* heroine = scene.MakeHeroine();
  heroine->InvincibleStart(0.25f, true);
  // Steps of 0.0625 add up without rounding: 0.1875 after three, and exactly 0.25 after the
  // fourth, where the invincibility must end.
  Step(3, 0.0625f);
  EXPECT_TRUE(heroine->GetIsInvincible());
  Step(1, 0.0625f);
  EXPECT_FALSE(heroine->GetIsInvincible());
}

TEST_F(PlayerTest, OnlyAClockScaleOfExactlyZeroRefusesInputAndLife) {
  Player* heroine = scene.MakeHeroine();
  heroine->isControl = true;
  // Almost stopped still counts as running, so the check has to compare with 0 itself and not with
  // a small tolerance.
  heroine->clockScale = 0.000001f;
  EXPECT_TRUE(heroine->isCanDoUserInput(2));
  EXPECT_TRUE(heroine->isRealLive());
  heroine->clockScale = 0.0f;
  EXPECT_FALSE(heroine->isCanDoUserInput(2));
  EXPECT_FALSE(heroine->isRealLive());
  heroine->clockScale = 1.0f;
  heroine->isControl = false;
  // With control taken away, an intro type of 2 lets input 2 through while input 3 stays refused.
  heroine->SetIntroType(2.0f);
  EXPECT_TRUE(heroine->isCanDoUserInput(2));
  EXPECT_FALSE(heroine->isCanDoUserInput(3));
}

TEST_F(PlayerTest, SheRunsAlongTheRoadAndCountsHerDistance) {
  Player* heroine = scene.MakeHeroine();
  // Thirty points 4 apart make a road 29 * 4 = 116 long, the length used in the position check
  // below.
  Path* road = scene.MakeRoad("road-vvv", 0.0f, 30, 4.0f);
  RoadFollower* follower = heroine->roadFollower.Get();
  follower->OnSwitchRoad("RoadTrigger", road);
  // The run start: the start speed, the first road re-timed from 0.01, and off she goes.
  follower->SetSpeedBackUp(Player::normalSpeed);
  // Init leaves the follower at speed 0, so it has to be given the backed-up speed before she can
  // move.
  follower->speed = follower->GetSpeedBackUp();
  follower->setCurrentProportion(0.01f);
  heroine->basicMovement->StartMove(follower->GetSpeedBackUp(), false);
  Step(60);
  EXPECT_NEAR(heroine->totalDist, 24.0f, 1e-3f);
  // She starts at one hundredth of the road, 1.16, and runs 24 in the 60 frames, so she should
  // stand near 25.16. The distance count leaves the starting offset out.
  EXPECT_NEAR(heroine->transform()->position().z, 0.01f * 116.0f + 24.0f, 0.05f);
  EXPECT_FLOAT_EQ(heroine->transform()->localPosition().y, 1.0f);
}

}  // namespace

namespace {

// Enlarged and invincible with blood left, she breaks through an obstacle: the moving obstacle's
// road follower (anywhere under its topmost object) stops and she lives on; without blood, or
// jumping over it by herself, the obstacle is left alone.
TEST_F(PlayerTest, AnEnlargedInvincibleHeroineBreaksThroughAMovingObstacle) {
  struct Case {
    int blood;
    bool autopilot;
    bool survives;
    bool obstacleStops;
  };
  // With blood 2 she lives in both rows, but only the row without autopilot stops the obstacle.
  // With blood 0 she dies and the obstacle runs on.
  for (const Case c : {Case{2, false, true, true}, Case{2, true, true, false}, Case{0, false, false, false}}) {
    Player* heroine = scene.MakeHeroine();
    heroine->SetEnlargeInvincible(true);
    heroine->ingamedatamanager->blood = c.blood;
    heroine->isJumpingByAutoPilot = c.autopilot;
    engine::GameObject* mover = scene.MakeMover("MovingObstacle", "root");
    engine::GameObject* body = engine::GameObject::Create("body");
    // The struck body hangs below a child of the mover, so Die has to climb to the topmost object
    // before it can find the follower.
    body->transform()->SetParent(mover->transform()->GetChild(0), false);
    auto* follower = mover->GetComponentInChildren<RoadFollower>();

    heroine->Die(body, false);
    EXPECT_EQ(heroine->alive, c.survives) << "blood " << c.blood;
    EXPECT_EQ(heroine->crashDie, !c.survives);
    EXPECT_EQ(!follower->enabled(), c.obstacleStops) << "blood " << c.blood << ", autopilot " << c.autopilot;
    // Each pass makes a new heroine, so the old one and her obstacle are destroyed, and a frame
    // run, before the next pass begins.
    engine::Object::Destroy(heroine->transform()->parent()->gameObject());
    engine::Object::Destroy(mover);
    Step();
  }
}

// An event run: the newest started event is 7, with an attack limit.
class EventRunWithLimit : public ZorvEventService {
 public:
  bool GetEventModeStatus() override { return eventRun; }
  int GetNewStartEventId() override { return 7; }
  std::optional<ZorvEventInfo> GetZorvEventInfoById(int eventId) override {
    // Only event 7 has information, so asking with another id would find no limit and the capped
    // row would fail.
    if (eventId != 7) return std::nullopt;
    ZorvEventInfo info;
    info.limit_atk = limit;
    return info;
  }
  bool eventRun = true;
  int limit = 0;
};

class WeaponLevelTest : public engine::testing::OwnDataFolderTest {
 protected:
  WeaponLevelTest() {
    // The call hands back the creators it replaces. They are kept for the destructor, and the copy
    // made from them differs only in its event service.
    creators = ZorvServiceFactory::SetServiceCreators(std::nullopt);
    ZorvServiceCreators mine = *creators;
    mine.eventService = [this] { return &events; };
    ZorvServiceFactory::SetServiceCreators(mine);
  }
  // Runs before the members are destroyed, so the creator that points at the events member is
  // replaced while that member still exists.
  ~WeaponLevelTest() override { ZorvServiceFactory::SetServiceCreators(creators); }

  EventRunWithLimit events;
  std::optional<ZorvServiceCreators> creators;
  engine::testing::MoverScene scene;
};

// The life bars read the run weapon's level; before the run start hands her one, the equipped
// weapon's, which an event run holds to its attack limit (a limit of 0 holds nothing).
TEST_F(WeaponLevelTest, TheLevelIsTheRunWeaponsOrTheEquippedOneHeldToTheEventsLimit) {
  Player* heroine = scene.MakeHeroine();
  WeaponService* weapons = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService();
  weapons->SetWeaponLevel(weapons->GetDefaultWeaponId(), 9);
  struct Case {
    bool eventRun;
    int limit, level;
  };
  // The equipped level is 9: a limit of 4 lowers it to 4, a limit of 12 leaves it at 9, and
  // outside an event run the limit of 4 does not count.
  for (const Case c : {Case{false, 4, 9}, Case{true, 4, 4}, Case{true, 12, 9}, Case{true, 0, 9}}) {
    SCOPED_TRACE(testing::Message() << c.eventRun << " " << c.limit);
    events.eventRun = c.eventRun;
    events.limit = c.limit;
    EXPECT_EQ(heroine->GetCurrentWeaponLevel(), c.level);
  }
  // The run weapon's level counts as it is, limit or not, and follows the weapon's upgrades.
  heroine->InitCurrentWeapon();
  // The same settings gave 4 before the run weapon was set; now they must give 9.
  events.eventRun = true;
  events.limit = 4;
  EXPECT_EQ(heroine->GetCurrentWeaponLevel(), 9);
  weapons->SetWeaponLevel(weapons->GetDefaultWeaponId(), 10);
  EXPECT_EQ(heroine->GetCurrentWeaponLevel(), 10);
}

}  // namespace
