/*
 * Checks the heroine's automatic turning by standing boxes in and between her lanes and reading
 * what comes of it. The fixture starts a run and puts the ray turner on her. Tests that need a
 * decision call it directly in place of waiting for the timer, and count the notifications posted
 * meanwhile. The lane trigger and the clear-lane search are tried on the same heroine, through her
 * freeze state and the lanes returned.
 */
#include "player/AutoTurning.h"

#include <gtest/gtest.h>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "testing/EngineTest.h"
#include "testing/HeroineArena.h"

namespace {

class AutoTurningTest : public engine::EngineTest {
 protected:
  AutoTurningTest() : heroine(arena.Run(25.0f)) {
    Step();
    turner = heroine->gameObject()->AddComponent<RaycastAutoTurner>();
    Step();
  }

  // Block: an obstacle (layer 20) in `lane`, `ahead` of her, spanning local heights [low, high].
  engine::GameObject* Block(int lane, float ahead, float low, float high) {
    // The position is the middle of the box: with `ahead` 5 and a depth of 1 it reaches from 4.5
    // to 5.5 in front of her.
    engine::GameObject* block = engine::GameObject::Create("IO_block");
    block->SetLayer(20);
    const engine::Vector3 her = heroine->transform()->position();
    block->transform()->SetPosition({3.0f * static_cast<float>(lane), 0.5f * (low + high), her.z + ahead});
    block->AddComponent<engine::BoxCollider>()->SetSize({2.0f, high - low, 1.0f});
    return block;
  }

  void PutInLane(int lane) {
    // Index and x are set together without starting a move, so she stands in the lane at once and
    // no step carries her there.
    heroine->basicLeftRigthMovement->SetCurrentLeftRigthIndex(lane);
    const engine::Vector3 at = heroine->transform()->localPosition();
    heroine->transform()->SetLocalPosition({3.0f * static_cast<float>(lane), at.y, at.z});
  }

  int Count(std::string_view name, auto act) {
    int count = 0;
    // The observer exists only while `act` runs, so the count covers posts made during the call,
    // and the captured local is not used after it is gone.
    const auto id = NotificationCenter::DefaultCenter()->AddObserver(name, [&] { ++count; });
    act();
    NotificationCenter::DefaultCenter()->RemoveObserver(id);
    return count;
  }

  // Declared before `heroine`: members are built in declaration order, and `heroine` is
  // initialised from arena.Run.
  engine::testing::HeroineArena arena;
  Player* heroine;
  RaycastAutoTurner* turner = nullptr;
};

TEST_F(AutoTurningTest, WithoutInvincibilityTheTurnerCastsNothing) {
  Block(0, 5.0f, 0.0f, 10.0f);
  Step(30);
  EXPECT_TRUE(turner->canGoMidStright) << "no pass ran";
  EXPECT_EQ(heroine->basicLeftRigthMovement->GetNowRoadIndex(), 0);
}

TEST_F(AutoTurningTest, BlockedLaneWithRoomBelowIsRolledUnderWhateverTheSidesHold) {
  heroine->invincibleBuff = true;
  const float body = heroine->PlayerNoumenon()->position().y + 0.3f;
  // The box begins 0.2 below body height, so the straight ray meets it while the low ray passes
  // beneath.
  Block(0, 5.0f, body - 0.2f, body + 10.0f);
  EXPECT_EQ(Count(NotificationConstant::INGAME_ON_SWIMDOWN_START, [&] { turner->LaunchRay(); }), 1);
  EXPECT_FALSE(turner->canGoMidStright);
  EXPECT_TRUE(turner->canGoMidSlip);
}

TEST_F(AutoTurningTest, FromTheLeftWithHerLaneAndTheRightBlockedSheTurnsRight) {
  heroine->invincibleBuff = true;
  PutInLane(-1);
  heroine->leftRightStatus = LeftRightStatus::LEFT;
  Block(-1, 5.0f, -5.0f, 20.0f);
  Block(0, 5.0f, -5.0f, 20.0f);
  EXPECT_EQ(Count(NotificationConstant::INGAME_ON_SWITCH_RIGHT, [&] { turner->LaunchRay(); }), 1);
  EXPECT_TRUE(heroine->IsAutoTurning());
}

TEST_F(AutoTurningTest, LaneTriggerAsksForEveryLaneBetweenAtOnceAndFreezesWhileInside) {
  PutInLane(-1);
  auto* trigger = engine::GameObject::Create("Trigger_AutoTurner")->AddComponent<AutoTurner>();
  trigger->givenPos = 1;
  trigger->freezeLeftRight = true;
  // From lane -1 to lane 1 is two lanes, hence two posts from one entry.
  EXPECT_EQ(Count(NotificationConstant::INGAME_ON_SWITCH_RIGHT, [&] { trigger->OnHeroineEnter(*heroine); }), 2);
  EXPECT_TRUE(heroine->isFreezeLeftRight());
  trigger->OnHeroineExit(*heroine);
  EXPECT_FALSE(heroine->isFreezeLeftRight());
}

TEST_F(AutoTurningTest, ClearLaneSearchStopsAtTheEdgeOrTheWall) {
  auto* search = heroine->gameObject()->AddComponent<AutoTurnerRayCast>();
  engine::GameObject* momo = heroine->transform()->parent()->gameObject();
  heroine->basicLeftRigthMovement->SetLeftRigthBund(1);
  PutInLane(-1);
  EXPECT_EQ(search->GetClearRoadIndex(momo), 0) << "no lane left of -1: the right search finds 0";
  Block(0, 8.0f, -5.0f, 20.0f);
  EXPECT_EQ(search->GetClearRoadIndex(momo), 1) << "0 is blocked ahead: 1";
  PutInLane(1);
  EXPECT_EQ(search->GetRigthClearRoadIndex(momo), 0) << "no lane right of the edge";

  EXPECT_EQ(search->GetLeftClearRoadIndex(momo), -1) << "past the blocked 0";

  engine::GameObject* wall = engine::GameObject::Create("LM_Wall");
  wall->SetLayer(25);
  wall->transform()->SetPosition({-1.5f, heroine->transform()->position().y, heroine->transform()->position().z});
  wall->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 4.0f, 4.0f});
  EXPECT_EQ(AutoTurnerRayCast::GetlittleWallSideRoadIndex(wall, true), -1);
  wall->transform()->SetPosition({1.5f, wall->transform()->position().y, wall->transform()->position().z});
  EXPECT_EQ(AutoTurnerRayCast::GetlittleWallSideRoadIndex(wall, true), 0);
  // This 0 is the fallback of value_or(0), not a lane found: the wall spans x 0.5 to 2.5, between
  // her at x 3 and lane 0.
  EXPECT_EQ(search->GetLeftClearRoadIndex(momo), 0) << "the wall stands in lane n - 1: no candidate";
}

}  // namespace
