// The run as a player sees it, drawn offscreen at the screen's own size: the recorded run 5, 20
// and 40 s into its replay and the fever 12 s after its tap, each against a stored reference
// picture with a tolerance (the software rasteriser's rounding may move a pixel's value by a
// step). What the pictures show changes whenever a shape, a clip or an effect of the run does:
// scripts/record-pictures.sh records them anew.
#include <gtest/gtest.h>

#if defined(ZORV_HAS_GPU)

#include <string>

#include "app/stages/FeverRun.h"
#include "app/stages/RecordedRun.h"
#include "app/stages/StagePictures.h"
#include "core/PlayerPrefs.h"
#include "engine/gpu/GpuModule.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/FrameDrawer.h"
#include "engine/resources/Resources.h"
#include "testing/OwnDataFolderTest.h"
#include "testing/ScenePicture.h"
#include "testing/TempFolder.h"

namespace {

using engine::testing::Distance;

class RunStagePicturesTest : public engine::testing::OwnDataFolderTest {
 protected:
  void TearDown() override {
    engine::gpu::GpuModule::Stop();
    engine::Screen::Reset();
  }
  // Drawn: the picture is more than the sky's one colour (a frame was drawn into it).
  static bool Drawn(const engine::Texture2D& picture) {
    const engine::Color32 corner = picture.GetPixel32(0, 0);
    int other = 0;
    for (int y = 0; y < picture.height(); y += 16) {
      for (int x = 0; x < picture.width(); x += 16) other += Distance(picture.GetPixel32(x, y), corner) > 24 ? 1 : 0;
    }
    return other > 50;
  }
};

TEST_F(RunStagePicturesTest, TheRecordedRunAtFiveTwentyAndFortySecondsLooksAsRecorded) {
  if (!engine::gpu::GpuModule::StartOffscreen()) GTEST_SKIP() << "no offscreen OpenGL here";
  engine::FrameDrawer::Install(nullptr);  // drawn only for the pictures
  StagePictures pictures({5, 20, 40}, [] { return engine::gpu::GpuModule::StartOffscreen(); });
  const auto run = RecordedRun::Play(engine::Resources::root() / "input/FirstLevel.input", [&] { pictures.StartCounting(); });
  pictures.Finish();
  ASSERT_TRUE(run.has_value());
  ASSERT_TRUE(pictures.complete()) << "the run ended before 40 s";
  const char* names[] = {"run_at_05s.png", "run_at_20s.png", "run_at_40s.png"};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_TRUE(Drawn(*pictures.pictures()[i]));
    EXPECT_TRUE(engine::testing::MatchesReference(*pictures.pictures()[i], names[i]));
  }
}

TEST_F(RunStagePicturesTest, TheFeverTwelveSecondsAfterItsTapLooksAsRecorded) {
  if (!engine::gpu::GpuModule::StartOffscreen()) GTEST_SKIP() << "no offscreen OpenGL here";
  engine::FrameDrawer::Install(nullptr);
  StagePictures pictures({12}, [] { return engine::gpu::GpuModule::StartOffscreen(); });
  const auto fever = FeverRun::Play([&] { pictures.StartCounting(); });
  pictures.Finish();
  ASSERT_TRUE(fever.has_value());
  ASSERT_TRUE(pictures.complete());
  EXPECT_TRUE(Drawn(*pictures.pictures().front()));
  EXPECT_TRUE(engine::testing::MatchesReference(*pictures.pictures().front(), "fever_at_12s.png"));
}

}  // namespace

#endif  // ZORV_HAS_GPU
