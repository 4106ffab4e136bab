// The start's camera flight as the run scene carries it: the rig of the heroine's template plays
// its authored "StartCamera" clip from where the start places it, and lands where the follow
// camera then takes it, so the hand-over does not jolt the picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "player/Player.h"
#include "run/InitGameData.h"
#include "testing/EngineTest.h"
#include "visuals/FollowCamera.h"

namespace {

class StartCameraTest : public engine::EngineTest {};

TEST_F(StartCameraTest, TheFlightMovesTheRigFromItsPlacementIntoTheFollowCamerasPlace) {
  auto loaded = engine::Resources::LoadTemplate("Player/Momo");
  ASSERT_TRUE(loaded) << loaded.error();
  engine::GameObject* carrier = loaded->Instantiate();
  for (engine::Transform* child : std::vector<engine::Transform*>(carrier->transform()->children())) {
    child->gameObject()->SetActive(true);
  }
  ASSERT_NE(Player::sharedPlayer(), nullptr);
  Player::sharedPlayer()->Init();
  auto* follow = carrier->GetComponent<FollowCamera>();
  engine::Transform* rig = carrier->transform()->Find("CameraRig");
  ASSERT_NE(follow, nullptr);
  ASSERT_NE(rig, nullptr);
  auto* flight = rig->gameObject()->GetComponent<engine::Animation>();
  ASSERT_NE(flight, nullptr);
  ASSERT_NE(flight->GetClip(InitGameData::kCameraClip), nullptr);
  EXPECT_FALSE(flight->GetClip(InitGameData::kCameraClip)->curves().empty()) << "the flight is authored, not a still clip";

  follow->SetshouldFollowCamera(false);
  rig->SetLocalPosition(InitGameData::kCameraRigPosition);
  rig->SetLocalEulerAngles(InitGameData::kCameraRigEuler);
  ASSERT_TRUE(flight->Play(InitGameData::kCameraClip));
  Step(1);
  EXPECT_LT((rig->localPosition() - InitGameData::kCameraRigPosition).magnitude(), 0.2f)
      << "the flight starts where the start placed the rig";
  Step(59);  // a second in: on its way
  EXPECT_GT((rig->localPosition() - InitGameData::kCameraRigPosition).magnitude(), 2.0f);
  Step(150);  // 3.5 s: landed
  ASSERT_FALSE(flight->isPlaying());
  const engine::Vector3 landed = rig->localPosition();
  const engine::Quaternion turned = rig->localRotation();

  follow->SetshouldFollowCamera(true);
  Step(1);
  EXPECT_LT((rig->localPosition() - landed).magnitude(), 0.05f) << "where the follow camera takes the rig";
  EXPECT_LT(engine::Quaternion::Angle(rig->localRotation(), turned), 0.5f);
}

}  // namespace
