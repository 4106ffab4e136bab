/*
 * Drives one mover through jumps, timed height moves, landings, climbs, rolls and special roads,
 * and checks the heights, gravity and listener counts that follow. The fixture builds a new scene
 * for each test, registers an event counter as listener and hands the movement a strategy whose
 * switches the tests flip. A test sets height, velocity or gravity directly or calls a movement
 * method, then advances time with Step, so expectations placed before a Step check what the call
 * did by itself.
 */
#include "player/BasicMovement.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/SpecialRoadPath.h"
#include "player/Player.h"
#include "testing/EngineTest.h"
#include "testing/MovementTestKit.h"
#include "testing/MoverScene.h"

namespace {

// A special road whose ground the test sets.
class FlatSpecialRoad : public SpecialRoadPath {
 public:
  float ground = 0.0f;
  // Ignores both arguments, so the road is equally high everywhere and for every follower;
  // changing `ground` changes it at once.
  float GetYHeigthOffset(RoadFollower*, float) override { return ground; }
  std::unique_ptr<engine::Component> CloneComponent() const override { return std::make_unique<FlatSpecialRoad>(*this); }
};

// The scene is a member, so it exists before the constructor body looks up the mover in it.
class BasicMovementTest : public engine::EngineTest {
 protected:
  BasicMovementTest() {
    Player::dt = kFrame;
    // The movement sits on the mover's first child, and that child's local y is the height the
    // tests set.
    root = scene.MakeMover("Mover", "Root")->transform()->GetChild(0)->gameObject();
    movement = root->GetComponent<BasicMovement>();
    events = root->AddComponent<EventCounter>();
    movement->AddBaisicMovementListener(events);
    // Handed over by address, so a switch flipped in the middle of a test reaches the movement
    // without setting the strategy again.
    movement->SetBasicMovementStrategy(&strategy);
  }

  float height() const { return movement->height(); }
  void SetHeight(float y) { root->transform()->SetLocalPosition({0.0f, y, 0.0f}); }
  // The new road has no effect on the mover until a test passes it to EnterSpecialRoadTrigger.
  FlatSpecialRoad* MakeSpecialRoad(float ground, bool slopeUp = false) {
    engine::GameObject* pattern = engine::GameObject::Create("pattern");
    engine::GameObject* object = engine::GameObject::Create("special");
    object->transform()->SetParent(pattern->transform(), false);
    auto* road = object->AddComponent<FlatSpecialRoad>();
    road->ground = ground;
    road->isSlowpUp = slopeUp;
    return road;
  }

  engine::testing::MoverScene scene;
  engine::GameObject* root = nullptr;
  BasicMovement* movement = nullptr;
  EventCounter* events = nullptr;
  SettableStrategy strategy;
};

TEST_F(BasicMovementTest, NormalJumpValuesAreDerivedFromItsHeightAndTime) {
  EXPECT_NEAR(movement->GetNormalGravity(), -59.669418f, 1e-4f);
  EXPECT_NEAR(movement->GetNomalVlocity(), 32.81818f, 1e-4f);
  EXPECT_FLOAT_EQ(height(), 1.0f);
}

// Speed over gravity, 22.90909 / 41.65289, gives the asked 0.55 s of rise. That arc alone would
// climb 22.90909² / (2 × 41.65289) = 6.3, yet the climax must be reported at 1 + 6 = 7, so the
// peak is held to the asked height.
TEST_F(BasicMovementTest, JumpPeaksAtExactlyItsHeightOnceAndLandsBack) {
  movement->Jump(6.0f, 0.55f, false);
  EXPECT_NEAR(movement->GetGravity(), -41.65289f, 1e-4f);
  EXPECT_NEAR(movement->GetVelocityY(), 22.90909f, 1e-4f);
  Step(120);
  EXPECT_EQ(events->jumpClimax, 1);
  EXPECT_FLOAT_EQ(events->heightAtClimax, 7.0f);
  EXPECT_EQ(events->fallOver, 1);
  EXPECT_FLOAT_EQ(height(), 1.0f);
  EXPECT_FALSE(movement->isJumping);
}

// The move runs from 5 to 3 in 0.3 s, which is 18 frames. After 14 frames the straight line is at
// 5 - 2 × 14/18 = 3.44, near enough to the end for the move to finish early and snap to 3.
TEST_F(BasicMovementTest, DropIsALinearTimedMoveThatEndsNearItsEnd) {
  SetHeight(5.0f);
  movement->Jump(-2.0f, 0.3f, true);
  EXPECT_TRUE(movement->isTweenY());
  Step(6);  // 0.1 s: a third of the way, still more than 0.5 from the end
  EXPECT_NEAR(height(), 5.0f - 2.0f / 3.0f, 1e-4f);
  EXPECT_TRUE(movement->isTweenY());
  Step(8);  // within max(0.5 × offset, 0.5) of 3 before 0.3 s: done early, at 3
  EXPECT_FALSE(movement->isTweenY());
  EXPECT_EQ(events->treadOver, 1);
  EXPECT_FLOAT_EQ(movement->GetGravity(), -20.0f);
}

// A requested end of 0.5 is raised to 1 while the ground is elsewhere, but kept once the ground
// level itself is 0.5.
TEST_F(BasicMovementTest, TimedMoveDoesNotEndBelowOneExceptOnTheGround) {
  SetHeight(4.0f);
  movement->startTweenLocalY(0.5f, 0.2f, true, false);
  EXPECT_FLOAT_EQ(movement->localYEnd, 1.0f);
  Step(20);
  EXPECT_FLOAT_EQ(height(), 1.0f);

  movement->SetOriginalCurrentGroundLevel(0.5f);
  Step();
  SetHeight(4.0f);
  movement->startTweenLocalY(0.5f, 0.2f, true, false);
  EXPECT_FLOAT_EQ(movement->localYEnd, 0.5f);
}

// No Step follows the calls, so the height must change inside them. The third argument decides the
// report: true counts one landing, false leaves the count at 1.
TEST_F(BasicMovementTest, ZeroLengthTimedMoveSetsTheHeightAndReportsALanding) {
  movement->startTweenLocalY(3.0f, 0.0f, true, false);
  EXPECT_FLOAT_EQ(height(), 3.0f);
  EXPECT_EQ(events->landOver, 1);
  movement->startTweenLocalY(4.0f, 0.0f, false, false);
  EXPECT_EQ(events->landOver, 1);
}

struct LandingCase {
  float gravity;
  float velocity;
  // Copied to jumpFallNotifiIsOn before the frame that lands.
  bool askedForFallOver;
  int expectedFallOver;
};

class LandingTest : public BasicMovementTest, public ::testing::WithParamInterface<LandingCase> {};

// The mover starts 0.5 above the ground. At -60 it would move a whole unit in one frame and end
// near 0.5, so the landing has to pull it back up to 1 in that same frame.
TEST_P(LandingTest, FallingPastTheGroundLandsInTheSameFrame) {
  const LandingCase c = GetParam();
  SetHeight(1.5f);
  movement->SetVelocityY(c.velocity);
  movement->SetGravity(c.gravity);
  movement->jumpFallNotifiIsOn = c.askedForFallOver;
  Step();
  EXPECT_FLOAT_EQ(height(), 1.0f);
  EXPECT_EQ(events->fallOver, c.expectedFallOver);
  EXPECT_TRUE(movement->isInMiddleLayer());
  EXPECT_FLOAT_EQ(movement->GetGravity(), 0.0f);
  // Landing also refills the settle time, besides clearing gravity.
  EXPECT_FLOAT_EQ(movement->constraintTime, BasicMovement::kSettleTime);
}

// With downward gravity the landing is reported unasked; with gravity pointing up, as in the two
// 800 cases, only when it was asked for.
INSTANTIATE_TEST_SUITE_P(Landings, LandingTest,
                         ::testing::Values(LandingCase{-30.0f, -60.0f, false, 1},
                                           LandingCase{800.0f, -100.0f, false, 0},
                                           LandingCase{800.0f, -100.0f, true, 1}));

// Height, speed and gravity match the first landing case; only the strategy's answer differs, so
// the missing fallOver is due to it.
TEST_F(BasicMovementTest, NoLandingInsideTheSettleWindowNorWhenTheStrategyRefuses) {
  strategy.lerpToGround = false;
  SetHeight(1.5f);
  movement->SetVelocityY(-60.0f);
  movement->SetGravity(-30.0f);
  Step();
  EXPECT_FLOAT_EQ(height(), 0.8f);  // put 0.2 below the ground, not onto it
  EXPECT_EQ(events->fallOver, 0);
}

// StopMove(false) in the air must not act at once. From rest, the 2 units down to the ground take
// √(2 × 2 / 30) = 0.37 s, about 22 frames, so 30 more frames include the landing that carries out
// the stop.
TEST_F(BasicMovementTest, DeferredStopWaitsForTheGround) {
  movement->StartMove(10.0f, false);
  SetHeight(3.0f);
  movement->SetGravity(-30.0f);
  movement->StopMove(false);
  Step();
  EXPECT_TRUE(movement->GetIsMove());
  Step(30);
  EXPECT_FALSE(movement->GetIsMove());
  EXPECT_FLOAT_EQ(movement->GetvelocityZ(), 0.0f);
}

// A third argument of -1 starts no climb, while 0 does. The 6 is the height reached, not a
// distance added to the starting 1. After 45 + 18 = 63 frames, 1.05 s, the climb time is over and
// the jump adds 0.8 × 6 = 4.8, so its climax is at 10.8.
TEST_F(BasicMovementTest, ClimbRisesSticksToTheTopAndJumpsOffAfterItsTime) {
  movement->ClimbWall(6.0f, 1.0f, -1);
  EXPECT_FALSE(movement->isClimbing);

  movement->ClimbWall(6.0f, 1.0f, 0);
  EXPECT_TRUE(movement->isClimbing);
  Step(45);  // 0.75 s: long at the top
  EXPECT_NEAR(height(), 6.0f, 1e-4f);
  EXPECT_EQ(events->climbOver, 0);
  Step(18);  // past 1 s: the jump off the top
  EXPECT_EQ(events->climbOver, 1);
  EXPECT_FALSE(movement->isClimbing);
  EXPECT_TRUE(movement->isJumping);
  Step(20);
  EXPECT_EQ(events->jumpClimax, 1);
  EXPECT_NEAR(events->heightAtClimax, 6.0f + 0.8f * 6.0f, 1e-3f);
}

// Only the first argument differs between the two calls: false keeps the wall status at 1, true
// resets it to -1. Both report the default climb status, and neither reports a finished climb, as
// none was running.
TEST_F(BasicMovementTest, StopClimbOnAMoverThatIsNotClimbing) {
  movement->SetLeftRightWallStatue(1);
  movement->StopClimb(false, true, true, true);
  EXPECT_EQ(movement->GetLeftRightWallStatue(), 1);
  EXPECT_EQ(events->climbStatusDefeult, 1);
  EXPECT_EQ(events->climbOver, 0);
  movement->StopClimb(true, true, true, true);
  EXPECT_EQ(movement->GetLeftRightWallStatue(), -1);
  EXPECT_EQ(events->climbStatusDefeult, 2);
}

// Half a second is 30 frames. Checking at 29 and 31 keeps the test clear of rounding on the frame
// where the time runs out.
TEST_F(BasicMovementTest, RollEndsAfterItsTimeAndRestoresTheRollLength) {
  movement->Roll(0.5f);
  Step(29);
  EXPECT_TRUE(movement->isRoll);
  Step(2);
  EXPECT_FALSE(movement->isRoll);
  EXPECT_EQ(events->rollOver, 1);
  EXPECT_FLOAT_EQ(movement->downTotalTime, 1.0f);
}

// Entering lifts the mover from 1 to 4 within a frame, but leaving does not drop it at once: the
// ground level returns to 1 and an ordinary fall starts, which ends with its own fallOver.
TEST_F(BasicMovementTest, TheGroundFollowsTheSpecialRoadAndDropsWhenItIsLeft) {
  FlatSpecialRoad* ramp = MakeSpecialRoad(4.0f);
  movement->EnterSpecialRoadTrigger(ramp);
  Step();
  EXPECT_FLOAT_EQ(movement->GetCurrentGroundLevel(), 4.0f);
  EXPECT_FLOAT_EQ(height(), 4.0f);
  EXPECT_EQ(movement->GetNowSpecialRoadPath(), ramp);

  movement->ExitSpecialRoadTrigger(ramp);
  Step();
  EXPECT_FLOAT_EQ(movement->GetCurrentGroundLevel(), 1.0f);
  EXPECT_EQ(events->fallStart, 1);
  EXPECT_LT(movement->GetGravity(), 0.0f);
  Step(60);
  EXPECT_FLOAT_EQ(height(), 1.0f);
  EXPECT_EQ(events->fallOver, 1);
}

// The stretches differ by 9.6 - 2 = 7.6, just over the limit, so the pool keeps its single entry.
// With enterChildRoad set, the strategy lets the same road in.
TEST_F(BasicMovementTest, AStretchMoreThanSevenAndAHalfAboveTheCurrentOneIsIgnored) {
  FlatSpecialRoad* low = MakeSpecialRoad(2.0f);
  FlatSpecialRoad* high = MakeSpecialRoad(9.6f);
  movement->EnterSpecialRoadTrigger(low);
  Step();
  movement->EnterSpecialRoadTrigger(high);
  EXPECT_EQ(movement->specialRoadPool.size(), 1u);

  strategy.enterChildRoad = true;
  movement->EnterSpecialRoadTrigger(high);
  EXPECT_EQ(movement->specialRoadPool.size(), 2u);
}

// The lower road goes to the front of the pool while the slope still sets the ground at 5. Leaving
// the slope makes the lower road current at once, without a frame in between.
TEST_F(BasicMovementTest, ALowerRoadMetOnASlopeUpWaitsBehindIt) {
  FlatSpecialRoad* slope = MakeSpecialRoad(5.0f, true);
  FlatSpecialRoad* lower = MakeSpecialRoad(3.0f);
  movement->EnterSpecialRoadTrigger(slope);
  movement->EnterSpecialRoadTrigger(lower);
  ASSERT_EQ(movement->specialRoadPool.size(), 2u);
  EXPECT_EQ(movement->specialRoadPool.front().Get(), lower);
  Step();
  EXPECT_FLOAT_EQ(movement->GetCurrentGroundLevel(), 5.0f);
  movement->ExitSpecialRoadTrigger(slope);
  EXPECT_EQ(movement->GetNowSpecialRoadPath(), lower);
}

TEST_F(BasicMovementTest, AFrozenMoverOnFlatGroundDoesNotEvenMoveForward) {
  Path* road = scene.MakeRoad("road-vvv", 0.0f, 11, 5.0f);
  RoadFollower* follower = movement->roadFollower.Get();
  movement->StartMove(24.0f, false);
  follower->setPath(road);
  follower->setCurrentProportion(0.0f);
  // Set after StartMove, so the mover is moving and only the strategy holds it; switching it back
  // resumes the move without a second StartMove.
  strategy.updatePosition = false;
  Step(10);
  EXPECT_FLOAT_EQ(follower->getCurrentProportion(), 0.0f);
  strategy.updatePosition = true;
  Step(10);
  EXPECT_GT(follower->getCurrentProportion(), 0.0f);
}

TEST_F(BasicMovementTest, ASwitchedOffFollowerStaysWhereItIs) {
  Path* road = scene.MakeRoad("road-vvv", 0.0f, 11, 5.0f);
  RoadFollower* follower = movement->roadFollower.Get();
  movement->StartMove(24.0f, false);
  follower->setPath(road);
  follower->setCurrentProportion(0.0f);
  Step(10);
  const float at = follower->getCurrentProportion();
  EXPECT_GT(at, 0.0f);
  follower->SetEnabled(false);
  Step(10);
  EXPECT_FLOAT_EQ(follower->getCurrentProportion(), at);
  // Nothing in the test enables the follower again, so StartMove itself has to switch it on.
  movement->StartMove(24.0f, false);
  Step(10);
  EXPECT_GT(follower->getCurrentProportion(), at);
}

TEST_F(BasicMovementTest, TheRayFindsTheSpecialRoadBelowOnItsLayer) {
  EXPECT_FLOAT_EQ(movement->GetCurrentGroudLevelByRay(), 1.0f);
  FlatSpecialRoad* ramp = MakeSpecialRoad(2.5f);
  engine::GameObject* ground = ramp->gameObject();
  // Centred at y 2 and 4 high, the box has its top at 4. The expected 2.5 is therefore the road's
  // own height, not the point where the ray hits.
  ground->AddComponent<engine::BoxCollider>()->SetSize({10.0f, 4.0f, 10.0f});
  ground->transform()->SetPosition({0.0f, 2.0f, 0.0f});
  Step();  // the special road moves itself to its layer when it starts
  EXPECT_EQ(ground->layer(), SpecialRoadPath::kLayer);
  EXPECT_FLOAT_EQ(movement->GetCurrentGroudLevelByRay(), 2.5f);
}

}  // namespace
