/*
 * Drives the heroine's movement, counting, alley, auto-jump, wall-run and whale triggers by
 * calling their enter and exit handlers directly with her body collider. The effect of a trigger
 * is then read off the heroine, the static Player flags, the calls recorded by the neighbours or
 * the log. Steps within a test build on one another: the heroine and the recorded lists carry over
 * from one trigger to the next, so moving a block can change what a later expectation sees.
 */
#include "level/triggers/PlayerActionTriggers.h"

#include <gtest/gtest.h>

#include "level/road/Path.h"
#include "level/slope/LocalYRecorder.h"
#include "player/BasicMovement.h"
#include "testing/LevelTriggerTest.h"

namespace {

// Adds only placement and a shortcut to her collider; the heroine, neighbours, scene and log used
// by the tests are inherited from LevelTriggerTest.
class PlayerActionTriggerTest : public LevelTriggerTest {
 protected:
  // Place: a trigger object `name` under a fresh parent `parentName`, carrying T.
  template <class T>
  T* Place(const char* parentName = "Piece", const char* name = "Trigger") {
    engine::GameObject* parent = engine::GameObject::Create(parentName);
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetParent(parent->transform(), false);
    return object->AddComponent<T>();
  }
  engine::Collider* Body() const { return body->GetComponent<engine::Collider>(); }
};

TEST_F(PlayerActionTriggerTest, VerticalPullsLanesDivingAndFlight) {
  heroine->SetVelocityY(8.0f);
  Place<PlayerUpEnd>()->OnTriggerEnter(Body());
  EXPECT_FLOAT_EQ(heroine->velocityY(), 0.0f);
  EXPECT_FLOAT_EQ(heroine->gravity(), -14.0f);
  Place<PlayerDownEnd>()->OnTriggerEnter(Body());
  EXPECT_FLOAT_EQ(heroine->gravity(), 14.0f);

  // A quarter turn and the raised static flag put her in a climbing state without a climb. The
  // exit must undo the flag, the gravity and the rotation together.
  heroine->transform()->SetLocalRotation(engine::Quaternion::Euler({0.0f, 0.0f, 90.0f}));
  Player::ClimbingWall = true;
  Place<ClimbWallTrigger>()->OnTriggerExit(Body());  // she never climbed: reset all the same
  EXPECT_FALSE(Player::ClimbingWall);
  EXPECT_FLOAT_EQ(heroine->gravity(), heroine->normalGravity());
  EXPECT_NEAR(engine::Quaternion::Angle(heroine->transform()->localRotation(), engine::Quaternion::identity()), 0.0f, 1e-3f);

  Place<LeftRightFreezer>()->OnTriggerEnter(Body());
  EXPECT_TRUE(heroine->isFreezeLeftRight());
  Place<LeftRightDefreezer>()->OnTriggerEnter(Body());
  EXPECT_FALSE(heroine->isFreezeLeftRight());
  // One instance takes both calls because enter and exit form a pair: the first bars diving, the
  // second allows it again.
  auto* noDive = Place<SwimDownForbidder>();
  noDive->OnTriggerEnter(Body());
  EXPECT_FALSE(heroine->canSwimDown);
  noDive->OnTriggerExit(Body());
  EXPECT_TRUE(heroine->canSwimDown);

  // canFly is static, so it outlasts this heroine. It is lowered first so that the trigger has to
  // raise it, and again at the end so that the raised value is not left behind.
  Player::canFly = false;
  Place<FlyTrigger>()->OnTriggerEnter(Body());
  EXPECT_TRUE(Player::canFly);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "can fly"));
  Player::canFly = false;
}

TEST_F(PlayerActionTriggerTest, CountsForTasksAndTheAlley) {
  Place<InGameActionTrigger>("T_Gear_l")->OnTriggerEnter(Body());
  auto* slide = Place<InGameActionTrigger>("OncomingFish01");
  // The species has to be set before the enter call, which does the counting.
  slide->througthbosSpecies = JumpOrSlideObstacles::SLIDEOVER;
  slide->OnTriggerEnter(Body());
  Place<JumpCliffControll>()->OnTriggerEnter(Body());
  heroine->isSuccessMode = true;
  Place<JumpCliffControll>()->OnTriggerEnter(Body());
  // The whole list is compared, so order matters as well as content. The cliff trigger was entered
  // twice, before and after isSuccessMode went up, yet 00088 may appear only once.
  EXPECT_EQ(neighbours->stats, (std::vector<std::string>{"00084 1", "0008 1",
                                                          "00085 1", "0009 1",
                                                          "00088 1"}));
  Place<XiangEnd>()->OnTriggerEnter(Body());
  EXPECT_EQ(neighbours->kpis, (std::vector<std::string>{"00083 1"}));

  Path* alley = scene.MakeRoad("road-xiang-left", 0.0f, 5, 10.0f);
  // The gate hangs under the same parent as the road, and entering it must leave that road in
  // xiangPath.
  engine::GameObject* gate = engine::GameObject::Create("XiangGate");
  gate->transform()->SetParent(alley->transform()->parent(), false);
  auto* trigger = gate->AddComponent<XiangTrigger>();
  trigger->xiangLevelName = "lv_alley_1";
  trigger->OnTriggerEnter(Body());
  EXPECT_EQ(heroine->xiangLevelName, "lv_alley_1");
  EXPECT_EQ(heroine->xiangPath.Get(), alley);
  // Raised by hand, so that the exit has something to clear.
  heroine->hasSwitchedToXiang = true;
  trigger->OnTriggerExit(Body());
  EXPECT_FALSE(heroine->hasSwitchedToXiang);

  auto* transfer = Place<TransferToXiang>();
  // Two enters, one with the rebirth flag up and one with it down, must leave a single recorded
  // call.
  heroine->rebirthSwitchingToXiang = true;
  transfer->OnTriggerEnter(Body());
  heroine->rebirthSwitchingToXiang = false;
  transfer->OnTriggerEnter(Body());
  EXPECT_EQ(neighbours->calls, (std::vector<std::string>{"to the alley"}));
}

TEST_F(PlayerActionTriggerTest, AutoJumpOntoHigherGroundAndTheEndOfAWallRun) {
  engine::GameObject* block = engine::GameObject::Create("LVL_block");
  block->transform()->SetLocalPosition({0.0f, 2.0f, 0.0f});
  block->AddComponent<LocalYRecorder>();  // records its local y, 2
  engine::GameObject* step = engine::GameObject::Create("Step");
  step->transform()->SetParent(block->transform(), false);
  step->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
  engine::GameObject* object = engine::GameObject::Create("AutoJump");
  object->transform()->SetParent(step->transform(), false);
  auto* jump = object->AddComponent<InvincibleAutoJump>();

  jump->OnTriggerEnter(Body());  // not invincible: the ground is noted, no jump
  // The block's recorded 2 plus the step's local 1 gives 3; the trigger object stays at its
  // parent's origin and adds nothing.
  EXPECT_FLOAT_EQ(heroine->nextGroundLevel, 3.0f);
  EXPECT_FALSE(heroine->isJumpingByAutoPilot);
  heroine->enlargeInvincible = true;
  // Invincibility alone does not suffice: noResponseToEnlarge holds the jump back, and the same
  // trigger starts one as soon as it is lowered.
  jump->noResponseToEnlarge = true;
  jump->OnTriggerEnter(Body());
  EXPECT_FALSE(heroine->isJumpingByAutoPilot);
  jump->noResponseToEnlarge = false;
  jump->OnTriggerEnter(Body());
  EXPECT_TRUE(heroine->isJumpingByAutoPilot);

  heroine->basicMovement->isClimbing = true;
  heroine->basicMovement->SetClimbTotalTime(2.0f);
  Place<FeiYanZouBiEndTrigger>("LM_W_w1")->OnTriggerExit(Body());  // no piece follows: the run ends
  EXPECT_FLOAT_EQ(heroine->basicMovement->climbTotalTime, 0.0f);

  auto* whale = Place<WhaleTrigger>();
  // Taken before the enter because the whale pointer must not be used once its object is gone; the
  // Ref then tests false. The frame run by Step comes before that check.
  engine::Ref<engine::GameObject> whaleObject = whale->gameObject();
  whale->OnTriggerEnter(Body());
  Step();
  EXPECT_FALSE(whaleObject);
}

}  // namespace
