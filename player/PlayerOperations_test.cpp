/*
 * Checks the heroine's small operations on a bare mover scene: the lane gate, automatic turns,
 * climb tries, super jump flags, guide arrows, guide level names and the event multiple. The
 * fixture records the wall bumps and the jump rise in the order they are posted, so a test can
 * check both the result of a call and what it announced. Some tests call an operation directly and
 * read the flags at once; those on turns and climbs step frames until the movement arrives.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/LittleObstacleSide.h"
#include "pickups/FeverModeManager.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "testing/EngineTest.h"
#include "testing/MoverScene.h"
#include "testing/TestEvents.h"

namespace {

class PlayerOperationsTest : public engine::EngineTest {
 protected:
  PlayerOperationsTest() {
    heroine = scene.MakeHeroine();
    lanes = heroine->basicLeftRigthMovement;
    for (std::string_view name : {NotificationConstant::INGAME_WALL_BUMPER_LEFT, NotificationConstant::INGAME_WALL_BUMPER_RIGHT, NotificationConstant::INGAME_ON_SWIMUP_RISE}) {
      // The name is captured by value, since the observer runs long after the loop variable is
      // gone.
      NotificationCenter::DefaultCenter()->AddObserver(name, [this, name] { posted.emplace_back(name); });
    }
    Step();
  }

  // A wall on the climbing layer whose near face is 2 units to her left.
  engine::GameObject* MakeWallOnTheLeft(bool climbable) {
    engine::GameObject* wall = engine::GameObject::Create("sideWall");
    wall->SetLayer(25);
    // With a width of 1 around x -2.5 the near face lies at x -2.
    wall->transform()->SetPosition({-2.5f, 1.0f, 1.5f});
    wall->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 4.0f, 4.0f});
    wall->AddComponent<LittleObstacleSide>()->canClimb = climbable;
    return wall;
  }

  engine::testing::MoverScene scene;
  Player* heroine = nullptr;
  BasicLeftRigthMovement* lanes = nullptr;
  std::vector<std::string> posted;
};

TEST_F(PlayerOperationsTest, TheLaneGateRefusesAtTheOuterLanesWithAWallBump) {
  const struct {
    int swipe;
    int lane;
    bool allowed;
    const char* bump;
  } cases[] = {{0, -3, false, "WallBumperLeft"}, {1, 3, false, "WallBumperRigth"}, {0, -2, true, nullptr},
               {1, -3, true, nullptr},           {-1, 3, true, nullptr}};
  for (const auto& c : cases) {
    // The record is emptied for each case, so a bump from the case before cannot pass for this
    // one.
    posted.clear();
    heroine->userInputLeftRigth = c.swipe;
    lanes->SetToMiddleWithIndex(c.lane);
    EXPECT_EQ(heroine->canTurnLeftRight(), c.allowed) << c.swipe << " " << c.lane;
    EXPECT_EQ(posted, c.bump != nullptr ? std::vector<std::string>{c.bump} : std::vector<std::string>{});
  }
  lanes->SetToMiddleWithIndex(0);
  heroine->setFreezeLeftRight(true);
  EXPECT_FALSE(heroine->canTurnLeftRight());
  heroine->setFreezeLeftRight(false);
  // The freeze is lifted and the last swipe code is -1, so the automatic turn is the only thing
  // left that can refuse.
  heroine->autoTurnMiddle();
  EXPECT_FALSE(heroine->canTurnLeftRight());
}

TEST_F(PlayerOperationsTest, ALeftSwipeInTheLeftmostLaneChangesNothing) {
  lanes->SetToMiddleWithIndex(-3);
  heroine->userInputLeftRigth = 0;
  heroine->turnLeft(false);
  Step(20);
  EXPECT_EQ(lanes->GetNowRoadIndex(), -3);
  // Lanes are 3 units wide: -3 * 3 = -9.
  EXPECT_FLOAT_EQ(lanes->PositionX(), -9.0f);
}

TEST_F(PlayerOperationsTest, AnAutomaticTurnGoesThroughAFreezeAndKeepsIt) {
  heroine->setFreezeLeftRight(true);
  heroine->autoTurnLeft();
  EXPECT_EQ(lanes->GetNowRoadIndex(), -1);
  EXPECT_TRUE(heroine->IsAutoTurning());
  EXPECT_TRUE(heroine->isFreezeLeftRight());
  // An ordinary turn is refused here by the kept freeze and by the automatic turn, so she stays in
  // lane -1.
  heroine->turnRight(false);
  EXPECT_EQ(lanes->GetNowRoadIndex(), -1);
}

TEST_F(PlayerOperationsTest, AfterATurnSheTriesTheClimbableWallBesideHer) {
  MakeWallOnTheLeft(true);
  // 0 asks for a left climb and 1 for a right one, as AirLaneChange sets it. The try clears it to
  // -1.
  heroine->readyTryClimb = 0;
  lanes->TurnRigth(0.0f);
  lanes->TurnLeft(0.0f);  // back to the middle lane, with a climb asked for on arrival
  Step(15);
  EXPECT_EQ(heroine->readyTryClimb, -1);
  EXPECT_TRUE(heroine->basicMovement->isClimbing);
  EXPECT_EQ(heroine->basicMovement->GetLeftRightWallStatue(), 0);
}

TEST_F(PlayerOperationsTest, NoClimbOnAPlainWallInFeverOrWhileFalling) {
  MakeWallOnTheLeft(false);
  heroine->TryClimbLeft();
  EXPECT_FALSE(heroine->basicMovement->isClimbing);
  // The plain wall is still remembered: the try looks it up before it asks whether it can be
  // climbed.
  EXPECT_TRUE(heroine->wallGameObject);

  engine::GameObject* climbable = MakeWallOnTheLeft(true);
  // Its near face is now at x -1.9, in front of the plain wall's at -2, so the ray meets the
  // climbable one first.
  climbable->transform()->SetPosition({-2.4f, 1.0f, 1.5f});
  heroine->feverModeManager->isInFever = true;
  heroine->readyTryClimb = 0;
  heroine->TryClimbLeft();
  // The request is used up even though fever stopped the climb.
  EXPECT_EQ(heroine->readyTryClimb, -1);
  EXPECT_FALSE(heroine->basicMovement->isClimbing);
  heroine->feverModeManager->isInFever = false;
  heroine->fallDie = true;
  heroine->TryClimbLeft();
  EXPECT_FALSE(heroine->basicMovement->isClimbing);
  heroine->fallDie = false;
  // With fever and the fall both switched off, the same call on the same wall succeeds, which
  // shows that those two flags were what stopped it.
  heroine->TryClimbLeft();
  EXPECT_TRUE(heroine->basicMovement->isClimbing);
  EXPECT_EQ(heroine->wallGameObject.Get(), climbable);
}

TEST_F(PlayerOperationsTest, AWallFarterThanTheLaneWidthIsNotFound) {
  engine::GameObject* wall = MakeWallOnTheLeft(true);
  wall->transform()->SetPosition({-3.5f, 1.0f, 1.5f});  // near face at x -3
  Step();
  EXPECT_EQ(heroine->GetLeftWall(), nullptr);
  EXPECT_EQ(heroine->GetRightWall(), nullptr);
}

TEST_F(PlayerOperationsTest, SuperJumpFlags) {
  heroine->AnyHeigthSuperJump(-30.0f, 20.0f, 12.0f);
  EXPECT_TRUE(heroine->IsSuperJumping());
  EXPECT_FLOAT_EQ(heroine->basicMovement->GetGravity(), -30.0f);
  EXPECT_FLOAT_EQ(heroine->basicMovement->GetVelocityY(), 20.0f);
  EXPECT_FLOAT_EQ(heroine->basicMovement->jumpTargetHeight, 12.0f);
  EXPECT_EQ(posted, std::vector<std::string>{"onSwimupRise"});
  heroine->isReadyForSuperJump = true;
  // Both flags are up before this call, so it has to take back the readiness and the running jump.
  heroine->CancelSuperJumpZhuangtai();
  EXPECT_FALSE(heroine->IsSuperJumping());
  EXPECT_FALSE(heroine->isReadyForSuperJump);
}

TEST_F(PlayerOperationsTest, GuideArrowsPointAtTheNearestMonster) {
  // No monster stands yet, so the nearest one reads as the zero point: at x 2.5 the sideways limit
  // is not passed and height 1 gives Down, at 2.6 it gives Left.
  const struct {
    float x, y;
    GuideContralTips tip;
  } alone[] = {{2.5f, 1.0f, GuideContralTips::Down},
               {2.6f, 1.0f, GuideContralTips::Left},
               {-2.6f, 1.0f, GuideContralTips::Right},
               {0.0f, 0.0f, GuideContralTips::Up}};
  for (const auto& c : alone) {
    heroine->transform()->SetLocalPosition({c.x, c.y, 0.0f});
    EXPECT_EQ(heroine->GetRealContralTips(), c.tip) << c.x << " " << c.y;
  }

  // Monsters: the body (child 2) gives x and y, the monster itself z; equals go to the first.
  engine::Transform* monsters = heroine->gobjRootMonster()->transform();
  // The first two mirror each other at about 11.7 units from z 0 and tie; the third is straight
  // ahead but 40 away.
  const float placed[][3] = {{6.0f, 1.0f, 10.0f}, {-6.0f, 1.0f, 10.0f}, {0.0f, 1.0f, 40.0f}};
  for (const auto& p : placed) {
    engine::GameObject* monster = engine::GameObject::Create("E_monster");
    monster->transform()->SetParent(monsters, false);
    monster->transform()->SetLocalPosition({0.0f, 0.0f, p[2]});
    // Three parts are the least a monster needs to be counted, because its body is child 2.
    for (int i = 0; i < 3; ++i) engine::GameObject::Create("part")->transform()->SetParent(monster->transform(), false);
    monster->transform()->GetChild(2)->SetLocalPosition({p[0], p[1], 0.0f});
  }
  heroine->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
  EXPECT_EQ(heroine->FindeNestMonsterVector3(), (engine::Vector3{6.0f, 1.0f, 0.0f}));
  // 0 - 6 = -6 is below -2.5, hence Right.
  EXPECT_EQ(heroine->GetRealContralTips(), GuideContralTips::Right);
}

TEST_F(PlayerOperationsTest, GuideLevelsByName) {
  const std::pair<const char*, bool> cases[] = {{"lv_Tutorial_01", true},      {"lv_TutorialFinal_01", true},
                                                {"lv_preLevel_fever_2", true}, {"lv_preLevel_07", true},
                                                {"lv_normal_01", false},       {"", false}};
  for (const auto& [name, guide] : cases) {
    heroine->RealCurrectLevelName = name;
    EXPECT_EQ(heroine->isGuide(), guide) << name;
  }
}

TEST_F(PlayerOperationsTest, TheEventAdditionMultipleIsTakenOnceForTheRun) {
  TestEvents events;
  events.Enter(TestEvents::kMultiplyingEvent, 2);  // the page's bonus total 2 multiplies by 3
  EXPECT_EQ(heroine->GetAddtionMutiple(), 3);
  events.Enter(TestEvents::kAddingEvent, 2);
  EXPECT_EQ(heroine->GetAddtionMutiple(), 3) << "kept for the rest of the run";
  // Puts back the mark for "not taken", so the next call reads the event now running.
  heroine->addtionMutiple = -1;
  EXPECT_EQ(heroine->GetAddtionMutiple(), 1) << "an event that adds by percent multiplies by 1";
}

}  // namespace
