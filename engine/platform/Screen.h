// The screen the game draws to: size in pixels and density in dots per inch.
//
// A headless run has no display, so the values are set rather than measured: a tall phone
// screen (1080 x 1920 at 420 dpi) unless a run or a test picks another shape. Layout code
// sorts devices by the height-to-width ratio and turns inches of finger travel into pixels
// with dpi(). The orientation and the sleep time-out are the game's requests to the device; a
// headless run keeps them as set (the size does not turn with the orientation). Main thread only.
//
// Example:
//   engine::Screen::SetResolution(1125, 2436);
//   const float ratio = float(engine::Screen::height()) / float(engine::Screen::width());
//   const float minSwipe = engine::Screen::dpi() * 0.18157224f;
#pragma once

namespace engine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

class Screen {
 public:
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;
  static constexpr float kDefaultDpi = 420.0f;

  static int width();
  static int height();
  static float dpi();

  // SetResolution: a size below 1 pixel is logged and ignored.
  static void SetResolution(int width, int height);
  // SetDpi: a density that is not positive and finite is logged and ignored.
  static void SetDpi(float dpi);

  static ScreenOrientation orientation();
  static void SetOrientation(ScreenOrientation orientation);
  // sleepTimeout: seconds without input before the screen dims, or kNeverSleep, or
  // kSystemSetting (the default: the device's own setting).
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;
  static int sleepTimeout();
  static void SetSleepTimeout(int seconds);

  static void Reset();
};

}  // namespace engine
