#include "visuals/camera/CameraManager.h"
#include "visuals/camera/CameraHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "level/road/Path.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "testing/EngineTest.h"
#include "visuals/FollowCamera.h"

namespace {

// StandHeroineUnder: the heroine's root "Player" at local height 1 under her carrier `momo`,
// beside its road and fever followers, with her movement, camera manager and player started, on
// ground level 1; her camera manager.
CameraManager* StandHeroineUnder(engine::GameObject* momo) {
  engine::GameObject* root = engine::GameObject::Create("Player");
  root->transform()->SetParent(momo->transform(), false);
  root->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
  for (const char* follower : {"RoadFollowerTrigger", "FeverFollowerTrigger"}) {
    engine::GameObject* node = engine::GameObject::Create(follower);
    node->transform()->SetParent(momo->transform(), false);
    node->AddComponent<RoadFollower>();
  }
  root->AddComponent<BasicMovement>();
  auto* camera = root->AddComponent<CameraManager>();
  root->AddComponent<Player>()->Init();
  camera->SetCameraGroundLevel(1.0f);
  return camera;
}

// The heroine's carrier "Momo" with its camera target and the heroine's root, standing at
// local height 1 on ground level 1; the clock is stepped by hand through Player::dt.
class CameraManagerTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    engine::EngineTest::SetUp();
    engine::GameObject* momo = engine::GameObject::Create("Momo");
    target = engine::GameObject::Create("cameraTarget")->transform();
    target->SetParent(momo->transform(), false);
    camera = StandHeroineUnder(momo);
    movement = camera->GetComponent<BasicMovement>();
    heroine = camera->GetComponent<Player>();
  }

  // Tick: one hand-stepped frame of the manager.
  void Tick(float dt, int frames = 1) {
    Player::dt = dt;
    for (int i = 0; i < frames; ++i) camera->Update();
  }
  void StandAt(float y) { heroine->transform()->SetLocalPosition({0.0f, y, 0.0f}); }

  engine::Transform* target = nullptr;
  BasicMovement* movement = nullptr;
  CameraManager* camera = nullptr;
  Player* heroine = nullptr;
};

TEST_F(CameraManagerTest, YawWithReturnGoesOutAndBackLinearlyAndWithoutReturnStays) {
  camera->StartTweenYaw(10.0f, 0.2f);
  const float out[] = {2.5f, 5.0f, 7.5f, 10.0f};
  for (float expected : out) {
    Tick(0.05f);
    EXPECT_NEAR(camera->GetYaw(), expected, 1e-4f);
  }
  // The return starts on the frame the yaw arrived and takes yawBackTwennCameraOffsetTime.
  Tick(0.1f);
  EXPECT_NEAR(camera->GetYaw(), 5.0f, 1e-4f);
  Tick(0.1f);
  EXPECT_EQ(camera->GetYaw(), 0.0f);
  EXPECT_FALSE(camera->yawTween.running());

  camera->StaertTweenYawWithOutBack(-35.0f, 0.2f);
  Tick(0.1f, 6);
  EXPECT_EQ(camera->GetYaw(), -35.0f);
  // A yaw with return to 0 ends there, with no second tween.
  camera->StartTweenYaw(0.0f, 0.1f);
  Tick(0.1f);
  EXPECT_EQ(camera->GetYaw(), 0.0f);
  EXPECT_FALSE(camera->yawTween.running());
}

TEST_F(CameraManagerTest, AZeroTimeTweenWaitsForAPositiveStepAndNeverGoesNaN) {
  FollowCameraValues& follow = *camera->followCamera;
  follow.heigthOffset = 1.5f;
  camera->StartTweenHeigthOffset(4.0f, 0.0f);
  camera->StartTweenBackWard(-2.0f, 0.0f);
  EXPECT_TRUE(camera->GetIsCanReset());
  Tick(0.0f);
  EXPECT_EQ(follow.heigthOffset, 1.5f);
  EXPECT_FALSE(std::isnan(follow.backward));
  Tick(0.02f);
  EXPECT_EQ(follow.heigthOffset, 4.0f);
  EXPECT_EQ(follow.backward, -2.0f);
  EXPECT_FALSE(camera->GetIsCanReset());
  // One of the two running is not enough for a reset.
  camera->StartTweenBackWard(0.0f, 1.0f);
  EXPECT_FALSE(camera->GetIsCanReset());
}

TEST_F(CameraManagerTest, TheAimOffsetAlwaysReturnsToZero) {
  FollowCameraValues& follow = *camera->followCamera;
  camera->StartTweenCameraOffset({0.0f, 1.0f, 2.0f}, 0.2f);
  Tick(0.1f, 2);
  EXPECT_EQ(follow.localOffsetAfterAiming, engine::Vector3(0.0f, 1.0f, 2.0f));
  Tick(0.15f);
  EXPECT_NEAR(follow.localOffsetAfterAiming.z, 1.0f, 1e-4f);
  Tick(0.15f);
  EXPECT_EQ(follow.localOffsetAfterAiming, engine::Vector3::zero());
  EXPECT_FALSE(camera->camreaOffsetTween.running());
}

TEST_F(CameraManagerTest, TheGroundLevelFallsAtTenPerSecondAndRisesByAFifthOfASecond) {
  // A drop of 3: 10 units per second, so 0.3 s, from the frame after the one that saw it.
  movement->SetCurrentGroundLevel(-2.0f);
  for (float expected : {1.0f, 0.5f, 0.0f, -0.5f, -1.0f, -1.5f, -2.0f}) {
    Tick(0.05f);
    EXPECT_NEAR(camera->cameraGroundLevel(), expected, 1e-4f);
  }
  // A rise: each frame closes dt / 0.2 of the gap that is left.
  movement->SetCurrentGroundLevel(2.0f);
  Tick(0.05f, 2);
  EXPECT_NEAR(camera->cameraGroundLevel(), -1.0f, 1e-4f);
  Tick(0.05f);
  EXPECT_NEAR(camera->cameraGroundLevel(), -0.25f, 1e-4f);
  Tick(0.2f);
  EXPECT_EQ(camera->cameraGroundLevel(), 2.0f);
}

TEST_F(CameraManagerTest, TheTargetAndHeightFollowTheCountedHeightWithinItsBounds) {
  const FollowCameraValues& follow = *camera->followCamera;
  struct Case {
    float heroineY, groundLevel, targetY, height;
  };
  // h = y - level, held between -5 and the limit 6; target y = y - h × 0.5; height = 3 - h × 0.15.
  const Case cases[] = {
      {1.0f, 1.0f, 1.0f, 3.0f},
      {3.0f, 1.0f, 2.0f, 2.7f},
      {20.0f, 1.0f, 17.0f, 2.1f},
  };
  for (const Case& c : cases) {
    StandAt(c.heroineY);
    camera->SetCameraGroundLevel(c.groundLevel);
    Tick(0.02f);
    EXPECT_NEAR(target->localPosition().y, c.targetY, 1e-4f) << c.heroineY;
    EXPECT_NEAR(follow.height, c.height, 1e-4f) << c.heroineY;
  }
  // 8 below the level outside fever: h is -5 and the level first snaps to 5 above her.
  StandAt(2.0f);
  camera->SetCameraGroundLevel(10.0f);
  Tick(0.05f);
  EXPECT_NEAR(target->localPosition().y, 4.5f, 1e-4f);
  EXPECT_NEAR(camera->cameraGroundLevel(), 7.0f, 1e-4f);  // its fall starts next frame
  Tick(0.05f);
  EXPECT_NEAR(camera->cameraGroundLevel(), 6.5f, 1e-4f);
}

TEST_F(CameraManagerTest, TheFeverAbortHoldsTheLevelAtOneAndTheLaneXFollowsHer) {
  movement->SetCurrentGroundLevel(5.0f);
  Tick(0.05f);
  camera->AbortTweenCameraGroundLevel();
  EXPECT_EQ(camera->cameraGroundLevel(), 1.0f);
  EXPECT_FALSE(camera->cameraGroundLevelTween.running());
  heroine->transform()->SetLocalPosition({2.5f, 1.0f, 4.0f});
  Tick(0.02f);
  EXPECT_EQ(target->localPosition().x, 2.5f);
  EXPECT_EQ(target->localPosition().z, 4.0f);
}

TEST_F(CameraManagerTest, WithoutAFollowerTheTargetStaysAndTheFrameIsLogged) {
  camera->followCamera = nullptr;
  target->SetLocalPosition({0.0f, 9.0f, 0.0f});
  StandAt(3.0f);
  camera->StartTweenYaw(10.0f, 0.1f);
  Tick(0.05f);
  EXPECT_EQ(target->localPosition().y, 9.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "road follower follow camera is NULL"));
  EXPECT_EQ(camera->GetYaw(), 0.0f);
}

TEST_F(CameraManagerTest, TheNonTweenModeReturnsItsOffsetAndTheTweenModeIgnoresIt) {
  camera->SetOrigin();  // usedTween: nothing to return
  EXPECT_FALSE(camera->heigthOffsetTween.running());
  camera->usedTween = false;
  camera->swimDownCameraHeightOffset = 1.2f;
  camera->playerYMove = 0.2f;
  camera->SetOrigin();
  EXPECT_EQ(camera->followCamera->heigthOffset, 1.0f);
  EXPECT_TRUE(camera->heigthOffsetTween.running());
  EXPECT_EQ(camera->swimDownCameraHeightOffset, 0.0f);
}

TEST_F(CameraManagerTest, AHandOverToAHigherOrLowerRoadShiftsHerAndTheGroundLevelByTheRoadStep) {
  engine::GameObject* road = engine::GameObject::Create("road");
  auto* path = road->AddComponent<Path>();
  heroine->roadFollower->SetPathScript(path);
  struct Case {
    int height;
    bool up;
    float shift;
  };
  for (const Case& c : {Case{2, true, -5.6f}, Case{-1, false, 2.8f}, Case{0, true, 0.0f}}) {
    path->height = c.height;
    StandAt(3.0f);
    camera->SetCameraGroundLevel(1.0f);
    c.up ? heroine->AdjustHeightUp() : heroine->AdjustHeightDown();
    EXPECT_NEAR(heroine->transform()->localPosition().y, 3.0f + c.shift, 1e-4f) << c.height;
    EXPECT_NEAR(camera->cameraGroundLevel(), 1.0f + c.shift, 1e-4f) << c.height;
  }
}

TEST_F(CameraManagerTest, TheCameraIndicatorRisesAboveTheMainCameraAndKeepsHerXAndZ) {
  auto* runCamera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  runCamera->transform()->SetPosition({0.0f, 6.0f, -8.0f});
  engine::GameObject* marker = engine::GameObject::Create("CameraChangeIndicator");
  marker->SetActive(false);
  marker->transform()->SetParent(heroine->transform()->parent(), false);
  auto* indicator = marker->AddComponent<CameraChangeIndicator>();
  marker->SetActive(true);  // the trigger's activation: awake, it sleeps again
  EXPECT_FALSE(marker->activeSelf());
  marker->SetActive(true);
  indicator->tweenUpStart();
  EXPECT_TRUE(marker->activeSelf());
  heroine->transform()->SetPosition({1.5f, 1.0f, 20.0f});
  Step(70);  // a little over the 1 s tween
  EXPECT_NEAR(marker->transform()->position().y, 6.0f + Player::HEIGHT_UP, 1e-3f);
  EXPECT_NEAR(marker->transform()->position().x, heroine->transform()->position().x, 1e-3f);
  EXPECT_NEAR(marker->transform()->position().z, heroine->transform()->position().z, 1e-3f);
}

// With a follower on her parent the manager holds no values of its own: what it tweens and the
// height it counts are the follower's, and the rig is placed from them.
class CameraManagerWithFollowerTest : public engine::EngineTest {};

TEST_F(CameraManagerWithFollowerTest, TheManagerDrivesTheFollowerOnHerParent) {
  engine::GameObject* momo = engine::GameObject::Create("Momo");
  auto* follow = momo->AddComponent<FollowCamera>();
  follow->distance = -8.0f;
  follow->heightBackUp = 3.0f;
  follow->cameraBaseHeight = 2.0f;
  follow->SetshouldFollowCamera(true);
  engine::GameObject* target = engine::GameObject::Create("cameraTarget");
  target->transform()->SetParent(momo->transform(), false);
  engine::GameObject* rig = engine::GameObject::Create("rig");
  rig->transform()->SetParent(momo->transform(), false);
  follow->cameraTransform = rig->transform();
  follow->targetObject = target;
  CameraManager* camera = StandHeroineUnder(momo);
  ASSERT_EQ(camera->followCamera, static_cast<FollowCameraValues*>(follow));

  Player::dt = 0.05f;
  camera->StartTweenYaw(10.0f, 0.1f);
  camera->Update();
  EXPECT_NEAR(follow->yaw, 5.0f, 1e-4f);
  // Standing on her ground: the target 2 above her, the follower's height its backup.
  EXPECT_NEAR(target->transform()->localPosition().y, 3.0f, 1e-4f);
  EXPECT_NEAR(follow->height(), 3.0f, 1e-4f);
  follow->yaw = 0.0f;
  camera->yawTween.Stop();
  follow->Apply();
  EXPECT_NEAR(rig->transform()->position().y, 6.0f, 1e-3f);
  EXPECT_NEAR(rig->transform()->position().z, -8.0f, 1e-3f);
  // The manager's switch is the follower's.
  camera->SetShouldFollowCamera(false);
  EXPECT_FALSE(follow->shouldFollowCamera());
}

TEST_F(CameraManagerTest, TheTunnelSideViewSwingsOverItsTimeAndOnlyOnce) {
  auto* runCamera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  runCamera->gameObject()->SetTag(engine::Camera::kMainCameraTag);
  runCamera->SetFarClipPlane(220.0f);
  auto* side = heroine->gameObject()->AddComponent<TunnelSideGameManager>();
  heroine->roadFollower->speed = 50.0f;
  EXPECT_FLOAT_EQ(side->TransitionTime(), 0.4f);
  FollowCameraValues& follow = *camera->followCamera;

  side->EndTunnelSideGame();  // an end without a start keeps everything
  EXPECT_EQ(runCamera->farClipPlane(), 220.0f);

  side->StartTunnelSideGame();
  EXPECT_EQ(runCamera->farClipPlane(), 400.0f);  // at once
  follow.distance = 9.0f;                        // a second start keeps the first backups
  side->StartTunnelSideGame();
  EXPECT_EQ(side->distanceBackup, 7.0f);
  Step(30);  // 0.5 s
  EXPECT_FLOAT_EQ(follow.yaw, -35.0f);
  EXPECT_FLOAT_EQ(follow.distance, -25.5f);
  EXPECT_FLOAT_EQ(follow.heightBackUp, 0.0f);
  EXPECT_EQ(follow.localOffsetAfterAiming, engine::Vector3(0.0f, 0.0f, 5.0f));

  side->EndTunnelSideGame();
  EXPECT_EQ(runCamera->farClipPlane(), 220.0f);
  Step(30);
  EXPECT_FLOAT_EQ(follow.yaw, 0.0f);
  EXPECT_FLOAT_EQ(follow.distance, 7.0f);
  EXPECT_FLOAT_EQ(follow.heightBackUp, 3.0f);
}

}  // namespace
