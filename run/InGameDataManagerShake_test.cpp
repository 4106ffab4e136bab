/*
 * Plays the run state's screen shakes on a main camera and measures how far it moves from its rest
 * position, frame by frame. The fixture places the camera at rest and gives the heroine's camera
 * manager the same position; a test then starts a shake, steps the time and reads the camera. The
 * offsets of the single kinds are checked from a table without any scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "testing/EngineTest.h"
#include "testing/MoverScene.h"
#include "visuals/camera/CameraManager.h"

namespace {

class ScreenShakeTest : public engine::EngineTest {
 protected:
  ScreenShakeTest() : heroine(scene.MakeHeroine()), run(heroine->ingamedatamanager) {
    engine::GameObject* rig = engine::GameObject::Create("CameraRig");
    engine::GameObject* main = engine::GameObject::Create("Main Camera");
    main->SetTag("MainCamera");
    main->transform()->SetParent(rig->transform(), false);
    main->AddComponent<engine::Camera>();
    view = main->transform();
    // Shake puts the camera back to this stored position first; it has to equal the view's own
    // rest, or the measured offsets would start from another point.
    heroine->cameraManager->maiCameraOriginPostion = rest;
    view->SetLocalPosition(rest);
    Step();
  }

  // Extremes: the camera's x (or y) at each turn of its path, frame by frame.
  std::vector<float> Turns(bool alongX, int frames, float frameSeconds) {
    std::vector<float> turns;
    float last = 0.0f;
    float slope = 0.0f;
    for (int k = 0; k < frames; ++k) {
      Step(1, frameSeconds);
      const engine::Vector3 at = view->localPosition() - rest;
      const float v = alongX ? at.x : at.y;
      const float d = v - last;
      // A turn is a change of sign between two moves: -0.30, -0.45, -0.20 records -0.45. Frames
      // without movement keep the old slope, so a pause does not hide a turn.
      if (d * slope < 0.0f) turns.push_back(last);
      if (d != 0.0f) slope = d;
      last = v;
    }
    turns.push_back(last);
    return turns;
  }

  const engine::Vector3 rest{0.0f, 5.0f, -8.0f};
  // Must stay declared before heroine and run, which the constructor initialises from it.
  engine::testing::MoverScene scene;
  Player* heroine;
  InGameDataManager* run;
  engine::Transform* view = nullptr;
};

struct OffsetCase {
  ScreeShakeType type;
  float x;
  float y;
};

class ShakeOffsetTest : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(ShakeOffsetTest, EachKindOfBlowPushesItsOwnWay) {
  const engine::Vector3 o = InGameDataManager::ShakeOffset(GetParam().type);
  EXPECT_FLOAT_EQ(o.x, GetParam().x);
  EXPECT_FLOAT_EQ(o.y, GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShakeOffsetTest,
    ::testing::Values(OffsetCase{ScreeShakeType::UpAttact, 0.0f, 0.45f},
                      OffsetCase{ScreeShakeType::UpAttactFlyMonster, 0.0f, 0.45f},
                      OffsetCase{ScreeShakeType::LeftAttact, -0.45f, 0.0f},
                      OffsetCase{ScreeShakeType::RightAttact, 0.45f, 0.0f}, OffsetCase{ScreeShakeType::AOE, 0.0f, -1.2f},
                      OffsetCase{ScreeShakeType::Caitou, 0.0f, -0.45f}, OffsetCase{ScreeShakeType::DownAttact, 0.0f, -0.45f},
                      OffsetCase{ScreeShakeType::Normal, 0.0f, -1.2f},
                      OffsetCase{static_cast<ScreeShakeType>(42), 0.0f, -1.2f}));

TEST_F(ScreenShakeTest, LeftShakeGoesLeftRightLeftAndHomeInSixteenHundredths) {
  run->ScreenShakeEffect(ScreeShakeType::LeftAttact);
  // Fine frames; the back ease overshoots each target a little on its way.
  const std::vector<float> turns = Turns(true, 200, 0.001f);
  // The targets are -0.45, then 0.36, -0.225 and 0; the bounds are one-sided because of the
  // overshoot. The 200 ms watched outlast the steps' 0.04 + 0.064 + 0.04 + 0.016 = 0.16 s.
  ASSERT_GE(turns.size(), 4u);
  EXPECT_LT(turns[0], -0.45f + 1e-3f);
  EXPECT_GT(turns[1], 0.36f - 1e-3f);
  EXPECT_LT(turns[2], -0.225f + 1e-3f);
  EXPECT_NEAR(turns.back(), 0.0f, 1e-5f) << "back at rest after 0.16 s";
  EXPECT_NEAR(view->localPosition().y, rest.y, 1e-5f);
}

TEST_F(ScreenShakeTest, ANewShakeFirstPutsTheCameraBackAtRest) {
  run->ScreenShakeEffect(ScreeShakeType::AOE);
  Step(3);
  ASSERT_NE(view->localPosition().y, rest.y);
  run->ScreenShakeEffect(ScreeShakeType::RightAttact);
  // Read before any frame passes, so the reset must happen within the call. The first shake moves
  // only y and the second only x, which keeps the two apart.
  EXPECT_FLOAT_EQ(view->localPosition().y, rest.y);
  Step(30);
  EXPECT_NEAR(view->localPosition().x, rest.x, 1e-5f);
  EXPECT_NEAR(view->localPosition().y, rest.y, 1e-5f);
}

TEST_F(ScreenShakeTest, AttackShakeOutsideFeverLastsFourFifthsOfTheGeneralOne) {
  run->AttackScreenShake();
  // The five steps last about 1.291 times CAMERA_SHAKE_TIME, and 0.8 of that is the 0.207 s; 0.2 s
  // falls just inside it and 0.208 s just after.
  Step(1, 0.2f);
  EXPECT_NE(view->localPosition(), rest) << "still shaking at 0.2 s";
  Step(1, 0.008f);
  EXPECT_NEAR(view->localPosition().x, rest.x, 1e-5f) << "done by about 0.207 s";
  EXPECT_NEAR(view->localPosition().y, rest.y, 1e-5f);
}

}  // namespace
