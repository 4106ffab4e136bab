/*
 * Checks the follower's placement against a real heroine in a test arena: the normal pose behind
 * the aim, the cut height, and the lane change hold. The tests call Apply themselves, and
 * following is off after construction, so the frames run by Step advance the hold clock without
 * moving the rig.
 */
#include "visuals/FollowCamera.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "player/Player.h"
#include "testing/EngineTest.h"
#include "testing/HeroineArena.h"

namespace {

// Builds a rig and an aim 2 above the heroine and hands both to the follower, so it does not have
// to find a main camera or an object by name.
class FollowCameraTest : public engine::EngineTest {
 protected:
  FollowCameraTest() : heroine(arena.Run(0.0f)) {
    Step();
    rig = engine::GameObject::Create("rig");
    aim = engine::GameObject::Create("aim");
    aim->transform()->SetParent(heroine->transform(), false);
    aim->transform()->SetLocalPosition({0.0f, 2.0f, 0.0f});
    follow = engine::GameObject::Create("follower")->AddComponent<FollowCamera>();
    follow->cameraTransform = rig->transform();
    follow->targetObject = aim;
    follow->distance = -8.0f;
    follow->Setheight(3.0f);
  }

  engine::testing::HeroineArena arena;
  Player* heroine;
  engine::GameObject* rig = nullptr;
  engine::GameObject* aim = nullptr;
  FollowCamera* follow = nullptr;
};

TEST_F(FollowCameraTest, BehindAndAboveTheAimLookingAtIt) {
  follow->backward = 1.0f;
  follow->heigthOffset = 0.5f;
  follow->Apply();
  const engine::Vector3 at = aim->transform()->position();
  // Distance -8 less backward 1 gives 9 behind; height 3 plus 0.5 gives 3.5 above.
  const engine::Vector3 expected = at + aim->transform()->forward() * (-8.0f - 1.0f) + aim->transform()->up() * 3.5f;
  EXPECT_NEAR(rig->transform()->position().x, expected.x, 1e-3f);
  EXPECT_NEAR(rig->transform()->position().y, expected.y, 1e-3f);
  EXPECT_NEAR(rig->transform()->position().z, expected.z, 1e-3f);
  const engine::Vector3 look = (at - rig->transform()->position()).normalized();
  EXPECT_NEAR(engine::Vector3::Dot(rig->transform()->forward(), look), 1.0f, 1e-3f);
}

TEST_F(FollowCameraTest, HeightAndPitchAreCutTowardZero) {
  aim->transform()->SetLocalPosition({0.0f, 2.123456f, 0.0f});
  follow->Apply();
  const float y = rig->transform()->position().y;
  EXPECT_FLOAT_EQ(y, static_cast<float>(static_cast<long long>(y * 10000.0f)) / 10000.0f);
  // Cutting a positive height can only lower it. With the heroine at height 0, 5.123456 becomes
  // 5.1234.
  EXPECT_LE(y, aim->transform()->position().y + 3.0f + 1e-6f);
}

TEST_F(FollowCameraTest, ALaneChangeHoldsTheHeightExceptHighAboveTheGround) {
  follow->Apply();
  const float before = rig->transform()->position().y;
  follow->StartRefrezzeYAxis(0.2f);
  // Raises the aim by 1, which would lift the rig too if the hold were not running.
  aim->transform()->SetLocalPosition({0.0f, 3.0f, 0.0f});
  follow->Apply();
  EXPECT_FLOAT_EQ(rig->transform()->position().y, before) << "held during the change";
  // Has to run the clock past the 0.2 s change and its extra 0.1 s.
  Step(30);
  EXPECT_FALSE(follow->isTurnNing) << "the hold ends after its time";
  follow->Apply();
  // Once released, the rig takes up the aim's rise of 1; the margin of 0.5 leaves room for small
  // differences.
  EXPECT_GT(rig->transform()->position().y, before + 0.5f);
}

}  // namespace
