/*
 * Checks the heroine's transfer to the fever road and back: the lane, height and road follower she
 * leaves with are the ones she must return to. TransmitToFever chooses and stores the return lane,
 * and FeverToRoad uses it. The parameterised test covers a transfer in mid lane change, where side
 * walls decide that lane.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/slope/SideWallRoadIndex.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "testing/EngineTest.h"
#include "testing/HeroineArena.h"

namespace {

class TransferTest : public engine::EngineTest {
 protected:
  TransferTest() : heroine(arena.Run(24.0f)) { Step(); }

  // Moves her without a lane change. Index and x must agree, at 3 units a lane: lane 1 is x = 3,
  // lane -1 is x = -3.
  void PutInLane(int lane) {
    heroine->basicLeftRigthMovement->SetCurrentLeftRigthIndex(lane);
    const engine::Vector3 at = heroine->transform()->localPosition();
    heroine->transform()->SetLocalPosition({3.0f * static_cast<float>(lane), at.y, at.z});
  }

  // Wall: a side wall with its lane marker, centred at world x.
  void Wall(float x) {
    engine::GameObject* wall = engine::GameObject::Create("LM_Wall");
    wall->SetLayer(25);
    const engine::Vector3 body = heroine->PlayerNoumenon()->position();
    // Body height and a 4-unit length centred 1.5 ahead put the wall beside her, from 0.5 behind
    // to 3.5 in front.
    wall->transform()->SetPosition({x, body.y, heroine->transform()->position().z + 1.5f});
    wall->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.4f, 4.0f});
    wall->AddComponent<SideWallRoadIndex>();
  }

  engine::testing::HeroineArena arena;
  Player* heroine;
};

TEST_F(TransferTest, FeverRoadAndBackToTheSavedLaneHeightAndFollower) {
  PutInLane(1);
  heroine->transform()->SetLocalPosition({3.0f, 2.5f, 0.0f});
  // Held locally because roadFollower is switched during fever, and the return must bring back
  // this same object.
  RoadFollower* under = heroine->underRoadFollower;
  ASSERT_NE(under, nullptr);
  ASSERT_NE(heroine->feverRoadFollower.Get(), nullptr);

  heroine->TransmitToFever();
  EXPECT_EQ(heroine->transTofeverRoadIndex, 1);
  EXPECT_EQ(heroine->roadFollower.Get(), heroine->feverRoadFollower.Get());
  // The movement component has its own reference, which has to switch together with the player's.
  EXPECT_EQ(heroine->basicMovement->roadFollower.Get(), heroine->feverRoadFollower.Get());
  EXPECT_FLOAT_EQ(heroine->roadFollower->speed, 25.0f);
  EXPECT_EQ(heroine->transform()->parent()->position(), (engine::Vector3{4000.0f, 4000.0f, 0.0f}));
  EXPECT_FLOAT_EQ(heroine->transform()->localPosition().y, 1.0f);
  EXPECT_FALSE(under->gameObject()->activeSelf());
  // The road height is stored separately, as her local height becomes 1 on the fever road.
  EXPECT_FLOAT_EQ(heroine->playerGroundLevelHeigth, 2.5f);

  heroine->FeverToRoad();
  EXPECT_EQ(heroine->basicLeftRigthMovement->GetNowRoadIndex(), 1) << "back in the lane she had";
  EXPECT_FLOAT_EQ(heroine->transform()->localPosition().y, 2.5f);
  EXPECT_EQ(heroine->roadFollower.Get(), under);
  EXPECT_FLOAT_EQ(under->speed, under->speedBackup);
  EXPECT_TRUE(under->gameObject()->activeSelf());
  EXPECT_FALSE(heroine->feverRoadFollower->gameObject()->activeSelf());
  EXPECT_TRUE(heroine->justReturnedToRoad);
}

struct FeverWallCase {
  const char* name;
  bool leftWall;
  bool rightWall;
  // Expected return lane from lane 1: a left wall gives 1 + 1 = 2, a right wall 1 - 1 = 0, no wall
  // the last lane, -1. With both walls, 2 shows that the left one wins.
  int lane;
};

class FeverLaneTest : public TransferTest, public ::testing::WithParamInterface<FeverWallCase> {};

// Caught between lanes at lane 1 (last lane -1): beside the wall she was moving from, the left
// one first; without walls, the lane she left.
TEST_P(FeverLaneTest, FeverStartDuringALaneChangeReturnsBesideTheWall) {
  PutInLane(1);
  // These two fields imitate a lane change from -1 to 1 that has not ended.
  heroine->basicLeftRigthMovement->lastLeftRightIndex = -1;
  heroine->basicLeftRigthMovement->isTurnning = true;
  // The walls stand 1.4 to either side of her x = 3 and must exist before the transfer, which
  // picks the lane at once.
  if (GetParam().leftWall) Wall(1.6f);
  if (GetParam().rightWall) Wall(4.4f);
  heroine->TransmitToFever();
  EXPECT_EQ(heroine->transTofeverRoadIndex, GetParam().lane);
}

INSTANTIATE_TEST_SUITE_P(Walls, FeverLaneTest,
                         ::testing::Values(FeverWallCase{"both", true, true, 2}, FeverWallCase{"right", false, true, 0},
                                           FeverWallCase{"none", false, false, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
