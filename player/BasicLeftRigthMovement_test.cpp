/*
 * Drives the lane movement by hand, one frame step at a time, and checks position, lane indices
 * and events. Lanes lie 3 units apart, with lane 0 at x 0 and left negative. A turn changes the
 * lane index at once, while x gets there over the following steps, so the tests read the index
 * right after the call and x only after Step. The fixture shares one mover, one event counter and
 * one settable strategy within a test.
 */
#include "player/BasicLeftRigthMovement.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/slope/SideWallRoadIndex.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "testing/EngineTest.h"
#include "testing/MovementTestKit.h"
#include "testing/MoverScene.h"

namespace {

class LaneTest : public engine::EngineTest {
 protected:
  // Player::dt is static and some tests change it, so it is set again for each test. The listener
  // and the strategy are wired before the first Step, so that step already runs with both.
  LaneTest() {
    Player::dt = kFrame;
    root = scene.MakeMover("Mover", "Root")->transform()->GetChild(0)->gameObject();
    lanes = root->AddComponent<BasicLeftRigthMovement>();
    events = root->AddComponent<EventCounter>();
    root->GetComponent<BasicMovement>()->AddBaisicMovementListener(events);
    root->GetComponent<BasicMovement>()->SetBasicMovementStrategy(&strategy);
    Step();  // the lane movement finds its BasicMovement before its first step
  }

  float x() const { return lanes->PositionX(); }

  engine::testing::MoverScene scene;
  engine::GameObject* root = nullptr;
  BasicLeftRigthMovement* lanes = nullptr;
  EventCounter* events = nullptr;
  SettableStrategy strategy;
};

TEST_F(LaneTest, OneLaneLeftIsALinearMoveOfItsDefaultTime) {
  lanes->TurnLeft(0.0f);
  EXPECT_EQ(lanes->GetNowRoadIndex(), -1);
  Step(6);  // 0.1 s of 0.18
  EXPECT_NEAR(x(), -3.0f * 0.1f / 0.18f, 1e-4f);
  EXPECT_TRUE(lanes->isTurnning);
  // Eleven frames make about 0.183 s, just past 0.18, and x must be exactly -3 with no overshoot.
  // The ten frames after that show the end is told once.
  Step(5);
  EXPECT_FLOAT_EQ(x(), -3.0f);
  EXPECT_EQ(events->turnOver, 1);
  EXPECT_FALSE(lanes->isTurnning);
  EXPECT_EQ(lanes->GetLastRoadIndex(), -1);
  Step(10);
  EXPECT_EQ(events->turnOver, 1);
}

TEST_F(LaneTest, ASecondTurnHeadsOnFromWhereTheMoverIs) {
  lanes->TurnRigth(0.0f);
  Step(6);
  const float between = x();
  // The first move is cut off at about x 1.67. The second starts there and not at lane 1, takes a
  // full move time to reach x 6, and only its own end is told.
  lanes->TurnRigth(0.0f);
  EXPECT_EQ(lanes->GetNowRoadIndex(), 2);
  EXPECT_EQ(lanes->GetLastRoadIndex(), 1);
  EXPECT_FLOAT_EQ(lanes->leftRightXStart, between);
  Step(11);
  EXPECT_FLOAT_EQ(x(), 6.0f);
  EXPECT_EQ(events->turnOver, 1);
}

TEST_F(LaneTest, OuterLanesRefuseOneLaneTurnsAndFeverNarrowsThem) {
  lanes->SetToMiddleWithIndex(-3);
  lanes->TurnLeft(0.0f);
  EXPECT_EQ(lanes->GetNowRoadIndex(), -3);
  // A negative duration means no move is running, so the refused turn did not even start one.
  EXPECT_LT(lanes->leftRightDuration, 0.0f);

  Player* heroine = scene.MakeHeroine();
  heroine->isFever = true;
  lanes->SetToMiddleWithIndex(-2);
  lanes->TurnLeft(0.0f);
  EXPECT_EQ(lanes->GetNowRoadIndex(), -2);
  lanes->SetToMiddleWithIndex(2);
  lanes->TurnRigth(0.0f);
  EXPECT_EQ(lanes->GetNowRoadIndex(), 2);
}

// One turn over several lanes. `time` is per lane, with 0 standing for the default 0.18, and
// expectedLength is the whole move's time, or -1 when the turn is refused.
struct SeveralLanesCase {
  int from;
  bool fever;
  bool right;
  float time;
  int lanes;
  int expectedLane;
  float expectedLength;
};

class SeveralLanesTest : public LaneTest, public ::testing::WithParamInterface<SeveralLanesCase> {};

TEST_P(SeveralLanesTest, StopAtTheNormalBound) {
  const SeveralLanesCase c = GetParam();
  Player* heroine = scene.MakeHeroine();
  heroine->isFever = c.fever;
  lanes->SetToMiddleWithIndex(c.from);
  const float length = c.right ? lanes->TurnRightNIndex(c.time, c.lanes) : lanes->TurnLeftNIndex(c.time, c.lanes);
  EXPECT_FLOAT_EQ(length, c.expectedLength);
  EXPECT_EQ(lanes->GetNowRoadIndex(), c.expectedLane);
  if (length > 0.0f) {
    // A move of 0.36 s is 21.6 frames, so it gets 22, and one more to be past the end despite
    // rounding.
    Step(static_cast<int>(std::ceil(length * 60.0f)) + 1);
    EXPECT_FLOAT_EQ(x(), 3.0f * static_cast<float>(c.expectedLane));
  }
}

// From lane 1, five lanes right stop at lane 3: two lanes at 0.2 s give 0.4 s. Fever refuses a
// start from lane 2 but does not shorten the turn from lane 1.
INSTANTIATE_TEST_SUITE_P(Lanes, SeveralLanesTest,
                         ::testing::Values(SeveralLanesCase{1, false, true, 0.2f, 5, 3, 0.4f},
                                           SeveralLanesCase{2, true, true, 0.2f, 1, 2, -1.0f},
                                           SeveralLanesCase{1, true, true, 0.2f, 5, 3, 0.4f},
                                           SeveralLanesCase{0, false, false, 0.0f, 2, -2, 0.36f},
                                           SeveralLanesCase{-1, false, false, 0.1f, 5, -3, 0.2f},
                                           SeveralLanesCase{-3, false, false, 0.1f, 1, -3, -1.0f}));

TEST_F(LaneTest, ASideWallSendsTheMoverBackAtTheSameLateralSpeed) {
  engine::GameObject* wall = engine::GameObject::Create("sideWall");
  wall->transform()->SetPosition({4.0f, 1.0f, 0.0f});
  wall->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 2.0f, 2.0f});

  // With 0.015 s a frame the 0.18 s move is twelve whole steps, so four steps land on x 1.
  Player::dt = 0.015f;
  lanes->TurnRigth(0.0f);
  Step(4);  // 0.06 s into the 0.18 s move, at x 1
  EXPECT_NEAR(x(), 1.0f, 1e-4f);
  lanes->moveBackLeftRight({2.0f, 0.0f, 0.0f}, wall);
  EXPECT_EQ(lanes->GetNowRoadIndex(), 0);
  EXPECT_EQ(lanes->GetLastRoadIndex(), 1);
  EXPECT_TRUE(lanes->isBouncingFromSide);
  EXPECT_NEAR(x(), 1.0f, 1e-4f);  // it turns round on the spot

  lanes->TurnLeft(0.0f);
  lanes->TurnRigth(0.0f);
  EXPECT_EQ(lanes->GetNowRoadIndex(), 0);
  // The way back is 1 unit, and at the same speed it takes the same four steps as the way out.
  Step(4);
  EXPECT_FLOAT_EQ(x(), 0.0f);
  EXPECT_EQ(events->turnOver, 1);
  EXPECT_FALSE(lanes->isBouncingFromSide);
}

TEST_F(LaneTest, AWallThatKnowsItsLaneSetsTheLanesItself) {
  engine::GameObject* wall = engine::GameObject::Create("sideWall");
  wall->AddComponent<SideWallRoadIndex>();  // at local x 0: lane 0
  Player::dt = 0.015f;
  lanes->TurnRigth(0.0f);
  Step(4);
  lanes->moveBackLeftRight({2.0f, 0.0f, 0.0f}, wall);
  EXPECT_EQ(lanes->GetNowRoadIndex(), 0);
  // The wall's own index gives the last lane as -1, where the wall without one left it at the lane
  // being turned to, 1.
  EXPECT_EQ(lanes->GetLastRoadIndex(), -1);
  Step(4);
  EXPECT_FLOAT_EQ(x(), 0.0f);
}

TEST_F(LaneTest, TheHeroineIsMarkedNotToBounceAndAWallBehindTheMoveIsIgnored) {
  engine::GameObject* wall = engine::GameObject::Create("sideWall");
  wall->AddComponent<engine::BoxCollider>();
  Player* heroine = scene.MakeHeroine();
  strategy.movementType = true;

  lanes->TurnRigth(0.0f);
  Step(2);
  lanes->moveBackLeftRight({-1.0f, 0.0f, 0.0f}, wall);  // behind where the move started
  EXPECT_FALSE(lanes->isBouncingFromSide);
  // The move started at x 0 and heads right, so a contact at x 2 lies ahead of it and counts.
  lanes->moveBackLeftRight({2.0f, 0.0f, 0.0f}, wall);
  EXPECT_TRUE(lanes->isBouncingFromSide);
  EXPECT_TRUE(heroine->shouldNotBounce);
}

TEST_F(LaneTest, BandsOfThreeUnitsClosedOnTheirOuterSide) {
  // A value on a border belongs to the lower lane: 1.5 is lane 0 and -1.5 is lane -1. Far values
  // stop at 4 and -4, and NaN gives lane 0.
  const std::pair<float, int> cases[] = {{0.0f, 0},   {1.5f, 0},   {1.5001f, 1}, {-1.5f, -1}, {-1.4999f, 0},
                                         {4.5f, 1},   {7.5f, 2},   {10.5f, 3},   {11.0f, 4},  {-10.5f, -4},
                                         {-10.4f, -3}, {-20.0f, -4}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const auto& [x, lane] : cases) EXPECT_EQ(BasicLeftRigthMovement::GetFixIndex(x), lane) << "x " << x;
}

TEST_F(LaneTest, AZeroMoveTimeStopsAllLaneStepping) {
  lanes->TurnLeft(0.0f);
  Step(2);
  const float at = x();
  lanes->leftRightTotalTime = 0.0f;
  Step(30);
  EXPECT_FLOAT_EQ(x(), at);
  EXPECT_EQ(events->turnOver, 0);
}

}  // namespace
