#include "level/road/PathAwareObject.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "monsters/Monster.h"
#include "player/BasicLeftRigthMovement.h"
#include "testing/EngineTest.h"
#include "testing/MoverScene.h"

namespace {

class MonsterPlacementTest : public engine::EngineTest {
 protected:
  engine::testing::MoverScene scene;
};

// A monster laid by a pattern stands on the lane of its pattern offset: its lane mover (the mover's
// root, the first child) must say so, or its first lane change starts from the middle lane.
TEST_F(MonsterPlacementTest, APlacedMonsterIsOnTheLaneOfItsOffset) {
  Path* road = scene.MakeRoad("road-a", 0.0f, 11, 5.0f);
  struct Case {
    float x;
    int lane;
  };
  for (const Case c : {Case{-3.0f, -1}, Case{0.0f, 0}, Case{3.0f, 1}, Case{-4.5f, -1}, Case{2.9f, 0}}) {
    engine::GameObject* mover = scene.MakeMover("BaseE_N_C", "model");
    mover->AddComponent<Monster>();
    mover->transform()->GetChild(0)->gameObject()->AddComponent<BasicLeftRigthMovement>();
    auto* placed = mover->AddComponent<PathAwareObjectChildForMonster>();
    placed->setBornPosition(road, 0.5f, {c.x, 0.0f, 25.0f});
    const auto* lanes = mover->transform()->GetChild(0)->gameObject()->GetComponent<BasicLeftRigthMovement>();
    ASSERT_NE(lanes, nullptr);
    EXPECT_EQ(lanes->GetNowRoadIndex(), c.lane) << "offset " << c.x;
    EXPECT_FLOAT_EQ(mover->transform()->GetChild(0)->localPosition().x, c.x);
  }
}

}  // namespace
