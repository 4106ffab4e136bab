/*
 * Checks how long the jumps after a blow on a flyer last, and when the heroine's model may be
 * moved. The tests place a monster, put it into beCrashObj_1 by hand as the struck target, and
 * call the moves directly instead of going through a swipe. They then read the jump's total time,
 * the tweeners and the local positions of the model holder and mount. Frames are stepped where a
 * tween has to run its course.
 */
#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "monsters/Monster.h"
#include "pickups/FeverModeManager.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RayCastManager.h"
#include "player/RoadFollower.h"
#include "testing/EngineTest.h"
#include "testing/HeroineArena.h"

namespace {

class FlyMonsterJumpTest : public engine::EngineTest {
 protected:
  FlyMonsterJumpTest() : heroine(arena.Run(24.0f)) { Step(); }

  engine::testing::HeroineArena arena;
  Player* heroine;
};

TEST_F(FlyMonsterJumpTest, AJumpAfterAFlyerTakesAtLeastItsShortestTimeAndAlwaysRises) {
  Monster* flyer = arena.PlaceMonster("E_F_N00", 0, 0.0f, -4.0f);
  heroine->rayCastManager->beCrashObj_1 = flyer->gameObject();
  // Outside fever the time comes from speedBackup, not from the running speed of 24, which would
  // give 6 / 24 = 0.25 s and pass the floor unnoticed.
  heroine->roadFollower->speedBackup = 40.0f;
  heroine->AttackFlyMonsterJump();
  BasicMovement* movement = heroine->basicMovement;
  EXPECT_FLOAT_EQ(movement->jumpTotalTime, 0.21f) << "(0 + 6) / 40 is below the shortest 0.21 s";
  EXPECT_GT(movement->jumpTargetHeight, heroine->transform()->localPosition().y) << "a flyer far below still lifts her";

  heroine->rayCastManager->beCrashObj_1 = nullptr;
  // Cleared by hand, because the first jump left 0.21 here and a skipped jump would not change it.
  movement->jumpTotalTime = 0.0f;
  heroine->AttackFlyMonsterJump();
  EXPECT_FLOAT_EQ(movement->jumpTotalTime, 0.0f) << "no target: no jump";
}

TEST_F(FlyMonsterJumpTest, InFeverTheJumpTimeIsTheDistanceOverTheCurrentSpeed) {
  Monster* flyer = arena.PlaceMonster("E_F_F00", 0, 0.0f, 6.0f);
  heroine->rayCastManager->beCrashObj_1 = flyer->gameObject();
  heroine->isFever = true;
  // isFever alone stops this call, since the target is set and no camera flight is on.
  heroine->AttackFlyMonsterJump();
  EXPECT_FLOAT_EQ(heroine->basicMovement->jumpTotalTime, 0.0f) << "the guarded jump waits outside fever";
  heroine->AttackFeverFlyMonster();
  EXPECT_FLOAT_EQ(heroine->basicMovement->jumpTotalTime, 6.0f / 24.0f);
}

// While the fever's entry camera flies, neither the dive offsets nor the fly attack move her model:
// the flight frames a model at rest.
TEST_F(FlyMonsterJumpTest, TheFeverCameraFlightKeepsTheModelStill) {
  Monster* flyer = arena.PlaceMonster("E_F_N00", 0, 0.0f, 6.0f);
  heroine->rayCastManager->beCrashObj_1 = flyer->gameObject();
  engine::Transform* holder = heroine->avatar();
  ASSERT_NE(holder, nullptr);
  for (bool flying : {true, false}) {
    SCOPED_TRACE(flying ? "camera flight" : "no flight");
    heroine->feverModeManager->isPlayInCameraAnimation = flying;
    heroine->basicMovement->jumpTotalTime = 0.0f;
    heroine->upTweener.Kill();
    heroine->AttackFlyMonsterJump();
    EXPECT_EQ(heroine->basicMovement->jumpTotalTime > 0.0f, !flying);
    heroine->upTweener.Kill();
    // Called directly, because during a flight AttackFlyMonsterJump returns before it reaches this
    // move and would hide the move's own check.
    heroine->AttackFlyMonsterMove(0.5f);
    EXPECT_EQ(heroine->upTweener.IsActive(), !flying);
    heroine->upTweener.Kill();

    holder->SetLocalPosition({0.0f, 0.0f, -2.0f});
    heroine->SetLocalPostionToORiginal(true);
    // Enough frames for the glide back to end: z goes from -2 to 0 without a flight and stays at
    // exactly -2 with one.
    Step(60);
    EXPECT_EQ(holder->localPosition().z == -2.0f, flying) << holder->localPosition().z;
  }
  heroine->feverModeManager->isPlayInCameraAnimation = true;
  holder->SetLocalPosition({0.0f, 0.0f, -2.0f});
  heroine->SetPosition(true);
  EXPECT_FLOAT_EQ(holder->localPosition().z, -2.0f);
}

// The fever's entry ends every model tween and sets the model at rest, so an offset of a dive or
// a fly attack is not carried into the fever.
TEST_F(FlyMonsterJumpTest, TheFeverEntryPutsTheModelAtRest) {
  engine::Transform* holder = heroine->avatar();
  engine::Transform* mount = heroine->avatarMount();
  ASSERT_NE(holder, nullptr);
  ASSERT_NE(mount, nullptr);
  holder->SetLocalPosition({0.0f, 0.5f, -2.0f});
  heroine->AttackFlyMonsterMove(1.0f);
  // With the rise started above, this puts all three tweeners to work: rise, holder glide and
  // mount scale.
  heroine->SetLocalPostionToORiginal(false);
  Step(3);
  mount->SetLocalScale({1.0f, 1.0f, 1.0f});
  heroine->ResetAllCameraTweener();
  EXPECT_FALSE(heroine->upTweener.IsActive());
  EXPECT_FALSE(heroine->modelPostionTweener.IsActive());
  EXPECT_FALSE(heroine->modelScaleTweener.IsActive());
  // The rest pose has to hold over further frames, which a tween left running would disturb.
  Step(30);
  EXPECT_EQ(holder->localPosition(), engine::Vector3::zero());
  EXPECT_FLOAT_EQ(mount->localScale().x, 1.8f);
  EXPECT_FLOAT_EQ(mount->localPosition().y, -1.3f);
  EXPECT_FLOAT_EQ(mount->localPosition().z, -0.4f);
}

}  // namespace
