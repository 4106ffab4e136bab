/*
 * Drives the slope triggers and the side wall lane lookup by calling their methods directly. The
 * fixture builds a heroine with a body collider, a collider that is not hers, and one piece
 * holding both slope kinds under a shared resetter; the tests then read the state the calls leave
 * on the player, the resetter and the wall.
 */
#include "level/slope/Slope.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "level/slope/LocalYRecorder.h"
#include "level/slope/SideWallRoadIndex.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "testing/EngineTest.h"

namespace {

class SlopeTest : public engine::EngineTest {
 protected:
  SlopeTest() {
    engine::GameObject* heroine = engine::GameObject::Create("Player");
    heroine->AddComponent<BasicMovement>();
    player = heroine->AddComponent<Player>();
    // The slopes recognise her by this exact object name, not by a component, so the body must
    // carry it.
    engine::GameObject* bodyObject = engine::GameObject::Create("PlayerNoumenon");
    bodyObject->transform()->SetParent(heroine->transform());
    body = bodyObject->AddComponent<engine::BoxCollider>();
    engine::GameObject* fish = engine::GameObject::Create("RoadFollowerFish");
    other = fish->AddComponent<engine::BoxCollider>();

    engine::GameObject* root = engine::GameObject::Create("slopePiece");
    // The piece stays inactive until its height, resetter and slopes are in place, since each
    // slope looks up its parent's resetter when it awakes.
    root->SetActive(false);
    root->transform()->SetPosition({0.0f, 2.0f, 0.0f});
    resetter = root->AddComponent<SlopeResetter>();
    up = Child(root, "up")->AddComponent<Slope>();
    down = Child(root, "down")->AddComponent<SlopeDown>();
    root->SetActive(true);
  }
  static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
  }

  Player* player = nullptr;
  engine::BoxCollider* body = nullptr;
  engine::BoxCollider* other = nullptr;
  SlopeResetter* resetter = nullptr;
  Slope* up = nullptr;
  SlopeDown* down = nullptr;
};

TEST_F(SlopeTest, SlopesLiftAndLowerTheHeroineFromTheirRecordedHeight) {
  EXPECT_FLOAT_EQ(resetter->GetLocalY(), 2.0f);
  EXPECT_FALSE(resetter->hasEntered);
  up->OnTriggerEnter(other);
  EXPECT_EQ(player->slopeEntries, 0) << "only the heroine's body counts";
  up->OnTriggerEnter(body);
  up->OnTriggerEnter(body);
  EXPECT_EQ(player->slopeEntries, 2) << "every entry counts";
  // The recorded 2 plus the default offset of 5.3.
  EXPECT_FLOAT_EQ(player->slopeTopY, 7.3f);
  EXPECT_TRUE(player->slopeFallsOnTurn);
  EXPECT_TRUE(resetter->hasEntered);
  up->OnTriggerExit(body);
  EXPECT_FALSE(player->onSlope);

  // Given a speed first, so that the zero read below shows the slope-down cleared it.
  player->SetVelocityY(4.0f);
  down->shouldFallUponLeftRightTurn = false;
  down->OnTriggerEnter(body);
  EXPECT_FLOAT_EQ(player->slopeTopY, 3.0f);
  EXPECT_FLOAT_EQ(player->gravity(), 0.0f);
  EXPECT_FLOAT_EQ(player->velocityY(), 0.0f);
  EXPECT_FALSE(player->slopeFallsOnTurn);
}

TEST_F(SlopeTest, SideWallLanesAreThreeUnitsWideAroundBothWorlds) {
  // A boundary value belongs to the lane on its lower side: 1.5 is still lane 0, and -1.5 is
  // already lane -1.
  const std::vector<std::pair<float, int>> cases = {{1.5f, 0},   {1.6f, 1},  {-1.5f, -1}, {-1.4f, 0}, {-4.6f, -2},
                                                     {-10.5f, -4}, {-20.0f, -4}, {10.5f, 3}, {11.0f, 4}, {4003.0f, 1}};
  for (const auto& [x, lane] : cases) EXPECT_EQ(SideWallRoadIndex::GetBound(x), lane) << x;

  engine::GameObject* wall = engine::GameObject::Create("LM_W_w1_wall");
  wall->transform()->SetPosition({-3.0f, 0.0f, 40.0f});
  wall->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 4.0f, 12.0f});
  auto* index = wall->AddComponent<SideWallRoadIndex>();
  EXPECT_EQ(index->CurrrentRoadIndex(), -1);
  // The edges are -3 + 1 = -2 and -3 - 1 = -4, both above -4.5 and not above -1.5, so both give
  // lane -1.
  EXPECT_EQ(index->lrBound(), (std::array<int, 2>{-1, -1}));
  wall->transform()->SetPosition({-2.0f, 0.0f, 40.0f});
  // No reset call is needed after the move, as lrBound measures again: the edges -1 and -3 fall in
  // lanes 0 and -1.
  EXPECT_EQ(index->lrBound(), (std::array<int, 2>{0, -1})) << "a wall spanning two lanes";
}

}  // namespace
