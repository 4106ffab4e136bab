// The run scene drawn offscreen at 540 x 960: what a player sees in its first frames, checked
// by what must be where and against a stored reference picture (with a tolerance: the software
// rasteriser's rounding may move a pixel's value by a step).
#include <gtest/gtest.h>

#if defined(ZORV_HAS_GPU)

#include <cstdlib>

#include "engine/gpu/GpuModule.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/templates/SceneFiles.h"
#include "player/Player.h"
#include "services/scenes/ObjectPreloader.h"
#include "testing/EngineTest.h"
#include "testing/FirstLevel.h"
#include "testing/ScenePicture.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
using engine::testing::Distance;

class RunScenePictureTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    if (!engine::gpu::GpuModule::StartOffscreen(kWidth, kHeight)) GTEST_SKIP() << "no offscreen OpenGL here";
  }
  void TearDown() override {
    engine::gpu::GpuModule::Stop();
    engine::Screen::Reset();
  }
  // StartRun: the run scene through preloading, then its start sequence and half a second of
  // running from the preload's end.
  Player* StartRun() {
    // The opening level, unguided: the first battle would stop the world at its first talk.
    engine::testing::PlayFirstLevel("lv_start_1");
    engine::SceneFiles::Use();
    if (!engine::SceneManager::LoadScene("SC_Game")) return nullptr;
    Step();
    const engine::GameObject* scene = engine::GameObject::Find("RunScene");
    const ObjectPreloader* preloader = scene != nullptr ? scene->GetComponent<ObjectPreloader>() : nullptr;
    for (int frame = 0; preloader != nullptr && !preloader->done && frame < 600; ++frame) Step();
    Step(309);
    return Player::sharedPlayer();
  }
};

// The road: asphalt grey in the lower middle (rows count from the bottom).
::testing::AssertionResult RoadInTheLowerMiddle(const engine::Texture2D& frame) {
  const engine::Color32 road = frame.GetPixel32(kWidth / 2, kHeight / 12);
  if (Distance(road, {80, 84, 100, 255}) < 40) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no road in the lower middle: " << int(road.r) << "," << int(road.g) << "," << int(road.b);
}

TEST_F(RunScenePictureTest, TheFirstFramesShowTheRoadTheHeroineAndTheFoggedHorizon) {
  const Player* heroine = StartRun();
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(heroine, nullptr);
  ASSERT_NE(camera, nullptr);
  const std::shared_ptr<engine::Texture2D> frame = engine::ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_EQ(frame->width(), kWidth);
  ASSERT_EQ(frame->height(), kHeight);

  EXPECT_TRUE(RoadInTheLowerMiddle(*frame));

  // The heroine where her top projects, in its pink stripes.
  const engine::Vector3 top = heroine->transform()->position() + engine::Vector3{0, 1.2f, 0};
  const engine::Vector3 seen = camera->WorldToScreenPoint(top);
  const engine::Color32 her = frame->GetPixel32(static_cast<int>(seen.x), static_cast<int>(seen.y));
  EXPECT_GT(her.r, 170);
  EXPECT_GT(her.r, her.g + 30);
  EXPECT_GT(her.b, her.g);

  // The horizon: going up the left edge from the near sea, the first pixel in the fog colour,
  // in the upper middle of the picture, with the deeper sky above it.
  const engine::Color32 fog = engine::RenderSettings::fogColor().ToColor32();
  EXPECT_GT(Distance(frame->GetPixel32(8, kHeight / 10), fog), 60) << "the near sea is fogged";
  int row = 0;
  while (row < kHeight && Distance(frame->GetPixel32(8, row), fog) > 12) ++row;
  EXPECT_GT(row, kHeight / 2) << "the horizon is too low";
  EXPECT_LT(row, kHeight - kHeight / 8) << "the horizon is too high";
  EXPECT_GT(Distance(frame->GetPixel32(8, kHeight - 1), fog), 30) << "no sky above the horizon";

  // And the whole picture as stored, within a tolerance.
  EXPECT_TRUE(engine::testing::MatchesReference(*frame, "run_scene_start.png"));
}

// The sea lies under the roads wherever the heroine is: a jump lifts her, not the sea, so the
// road and what stands on it stay in sight below her.
TEST_F(RunScenePictureTest, TheSeaStaysUnderTheRoadWhileTheHeroineIsInTheAir) {
  Player* heroine = StartRun();
  ASSERT_NE(heroine, nullptr);
  engine::Transform* body = heroine->transform();
  body->SetPosition(body->position() + engine::Vector3{0, 4.2f, 0});
  engine::RenderSystem::Shared().RenderFrame();
  EXPECT_TRUE(RoadInTheLowerMiddle(*engine::ScreenCapture::CaptureScreenshotAsTexture()));
}

}  // namespace

#endif  // ZORV_HAS_GPU
