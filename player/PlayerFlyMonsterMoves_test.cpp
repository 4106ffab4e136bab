#include <gtest/gtest.h>

#include "monsters/Monster.h"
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
  heroine->roadFollower->speedBackup = 40.0f;
  heroine->AttackFlyMonsterJump();
  BasicMovement* movement = heroine->basicMovement;
  EXPECT_FLOAT_EQ(movement->jumpTotalTime, 0.21f) << "(0 + 6) / 40 is below the shortest 0.21 s";
  EXPECT_GT(movement->jumpTargetHeight, heroine->transform()->localPosition().y) << "a flyer far below still lifts her";

  heroine->rayCastManager->beCrashObj_1 = nullptr;
  movement->jumpTotalTime = 0.0f;
  heroine->AttackFlyMonsterJump();
  EXPECT_FLOAT_EQ(movement->jumpTotalTime, 0.0f) << "no target: no jump";
}

TEST_F(FlyMonsterJumpTest, InFeverTheJumpTimeIsTheDistanceOverTheCurrentSpeed) {
  Monster* flyer = arena.PlaceMonster("E_F_F00", 0, 0.0f, 6.0f);
  heroine->rayCastManager->beCrashObj_1 = flyer->gameObject();
  heroine->isFever = true;
  heroine->AttackFlyMonsterJump();
  EXPECT_FLOAT_EQ(heroine->basicMovement->jumpTotalTime, 0.0f) << "the guarded jump waits outside fever";
  heroine->AttackFeverFlyMonster();
  EXPECT_FLOAT_EQ(heroine->basicMovement->jumpTotalTime, 6.0f / 24.0f);
}

}  // namespace
