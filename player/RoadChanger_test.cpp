/*
 * Tests the separate lane controller on a live heroine: its own lane bounds, the swipes an intro
 * turns away, and the side ray's reach. The fixture attaches the controller, steps once so that
 * its Start has found the heroine, and counts the left and right switch notices, which show
 * whether a turn really went through.
 */
#include "player/RoadChanger.h"

#include <gtest/gtest.h>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "player/Player.h"
#include "testing/EngineTest.h"
#include "testing/HeroineArena.h"

namespace {

class RoadChangerTest : public engine::EngineTest {
 protected:
  RoadChangerTest() : heroine(arena.Run(24.0f)) {
    changer = heroine->gameObject()->AddComponent<RoadChanger>();
    // Without this step playerScript would still be empty and each swipe would return at once.
    Step();
    const auto id = NotificationCenter::DefaultCenter()->AddObserver(NotificationConstant::INGAME_ON_SWITCH_LEFT,
                                                                    [this] { ++lefts; });
    ids[0] = id;
    ids[1] = NotificationCenter::DefaultCenter()->AddObserver(NotificationConstant::INGAME_ON_SWITCH_RIGHT,
                                                             [this] { ++rights; });
  }
  ~RoadChangerTest() override {
    // The observers capture the fixture, so they must be gone before it is.
    for (auto id : ids) NotificationCenter::DefaultCenter()->RemoveObserver(id);
  }

  engine::testing::HeroineArena arena;
  Player* heroine;
  RoadChanger* changer = nullptr;
  int lefts = 0;
  int rights = 0;
  std::uint64_t ids[2] = {};
};

TEST_F(RoadChangerTest, CountsItsOwnLaneBetweenItsBounds) {
  // The count is set by hand; her real lane does not matter to the bound check.
  changer->currentLeftRightIndex = -3;
  changer->TurnLeftRight(0);
  EXPECT_EQ(lefts, 0) << "at the left bound a left swipe does nothing";
  changer->currentLeftRightIndex = 3;
  changer->TurnLeftRight(1);
  EXPECT_EQ(rights, 0);
  changer->currentLeftRightIndex = 0;
  changer->TurnLeftRight(1);
  EXPECT_EQ(rights, 1);
  EXPECT_EQ(changer->currentLeftRightIndex, 1);
}

TEST_F(RoadChangerTest, ASwipeTheIntroDoesNotAcceptDoesNothing) {
  // Type 1 accepts only a right swipe, so the left one must change neither the intro nor the
  // count.
  heroine->SetIntroType(1.0f);
  changer->TurnLeftRight(0);
  EXPECT_EQ(lefts, 0);
  EXPECT_FLOAT_EQ(heroine->GetIntroType(), 1.0f) << "the intro goes on";
  EXPECT_EQ(changer->currentLeftRightIndex, 0);
}

TEST_F(RoadChangerTest, SideRayFindsObstaclesWithinTheRoadWidth) {
  EXPECT_TRUE(changer->CheckLeftIsSafe());
  engine::GameObject* block = engine::GameObject::Create("IO_block");
  // Layer 20 is the one layer in kObstacleMask.
  block->SetLayer(20);
  // The centre is 2.5 to her left and the box's half width 0.5, so its face is 2 away, inside the
  // ray's 2.9.
  block->transform()->SetPosition(heroine->PlayerNoumenon()->position() + engine::Vector3{-2.5f, 0.0f, 0.0f});
  block->AddComponent<engine::BoxCollider>();
  EXPECT_FALSE(changer->CheckLeftIsSafe()) << "its face 2 to her left";
  EXPECT_TRUE(changer->CheckRightIsSafe());
}

}  // namespace
