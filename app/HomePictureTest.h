// HomePictureTest: the fixture of the tests that draw the home scene offscreen at 540 x 960, as a
// fresh player first meets it: the offscreen drawing started (the test is skipped without
// OpenGL), the channel device of the launch's sign-in in place, and `Arrive` playing home through
// its preload until its loading cover has opened. Header-only; only tests include it.
//
// Example:
//   class HomePageTest : public HomePictureTest {};
//   TEST_F(HomePageTest, X) { ASSERT_TRUE(Arrive()); auto frame = engine::ScreenCapture::CaptureScreenshotAsTexture(); }
#pragma once

#if defined(ZORV_HAS_GPU)

#include <memory>

#include "app/HomeSceneArrival.h"
#include "engine/gpu/GpuModule.h"
#include "engine/platform/PluginBridge.h"
#include "engine/platform/Screen.h"
#include "services/payment/device/SimulatedChannelDevice.h"
#include "testing/EngineTest.h"

class HomePictureTest : public engine::EngineTest {
 public:
  static constexpr int kShotWidth = 540;
  static constexpr int kShotHeight = 960;

 protected:
  void SetUp() override {
    if (!engine::gpu::GpuModule::StartOffscreen(kShotWidth, kShotHeight)) GTEST_SKIP() << "no offscreen OpenGL here";
    // As after the launch's channel sign-in: the real-name entry's marker comes from its answer.
    previousPlugin_ = engine::PluginBridge::Use(std::make_shared<SimulatedChannelDevice>());
  }
  void TearDown() override {
    engine::PluginBridge::Use(previousPlugin_);
    engine::gpu::GpuModule::Stop();
    engine::Screen::Reset();
  }
  // Arrive: the home scene through its preload, then a second for the cover to open.
  bool Arrive() {
    if (!ArriveInTheHomeScene([this](int frames) { Step(frames); })) return false;
    Step(50);
    return true;
  }

 private:
  std::shared_ptr<engine::PluginBridge::Plugin> previousPlugin_;
};

#endif  // ZORV_HAS_GPU
