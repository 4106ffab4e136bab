/*
 * Checks that a screenshot appears when the frame ends rather than when it is asked for, with the
 * screen's size and the camera's colour, and that a failed write is logged.
 */
#include "engine/render/ScreenCapture.h"

#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "testing/EngineTest.h"
#include "testing/TempFolder.h"

namespace engine {
namespace {

class ScreenCaptureTest : public EngineTest {
 protected:
  ScreenCaptureTest() {
    Application::SetPersistentDataPath(folder.Path().string());
    Screen::SetResolution(64, 114);
  }
  ~ScreenCaptureTest() override {
    // The resolution and data path are static settings, so without these resets they would carry
    // over into later tests.
    Screen::Reset();
    Application::Reset();
  }
  testing::TempFolder folder;
};

TEST_F(ScreenCaptureTest, AScreenshotIsAScreenSizedPngWrittenAtTheEndOfTheFrame) {
  GameObject* rig = GameObject::Create("Main Camera");
  rig->SetTag("MainCamera");
  // Alpha is 0 here while the pixel expected below has 255, which shows that the colour is made
  // opaque.
  rig->AddComponent<Camera>()->SetBackgroundColor(Color(1.0f, 0.0f, 0.0f, 0.0f));
  ScreenCapture::CaptureScreenshot("photo.png");
  const std::filesystem::path photo = folder.Path() / "photo.png";
  EXPECT_FALSE(Files::Exists(photo));
  Step(1);
  ASSERT_TRUE(Files::Exists(photo));
  const auto bytes = Files::ReadAllBytes(photo);
  ASSERT_TRUE(bytes);
  // Starting at 1 x 1 means the size checked below can only come from the file.
  Texture2D picture(1, 1);
  ASSERT_TRUE(picture.LoadImage(*bytes));
  EXPECT_EQ(picture.width(), 64);
  EXPECT_EQ(picture.height(), 114);
  EXPECT_EQ(picture.GetPixel32(10, 100), (Color32{255, 0, 0, 255}));

  LogCapture capture(true);
  // photo.png is a file by now, so nothing can be created beneath it and the write must fail.
  ScreenCapture::CaptureScreenshot((photo / "inside-a-file.png").string());
  Step(1);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "could not be written"));
}

}  // namespace
}  // namespace engine
