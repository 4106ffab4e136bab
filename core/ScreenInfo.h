// ScreenInfo: the physical screen as the device's display metrics report it (pixel size, dots
// per inch, diagonal in inches, pixels per inch, density conversions). Each value is asked for
// at its first read and kept for the process; only a sane answer is kept (a positive, finite
// number), so a failed or absurd read is asked again at the next one instead of fixing a wrong
// value for good. The run's touch input turns the player's swipe setting into pixels with ppi().
//
// Example:
//   const float minSwipe = ScreenInfo::ppi() * 0.18157224f;
#pragma once

#include <exception>
#include <string_view>

// ScreenSize: a pixel size.
struct ScreenSize {
  ScreenSize() = default;
  ScreenSize(int width, int height) : Width(width), Height(height) {}
  int Width = 0;
  int Height = 0;
};

class ScreenInfo {
 public:
  // The unset marker the getters answer while the device gives no usable value.
  static constexpr float kUnset = -1.0f;

  static float x_dpi();
  static float y_dpi();
  static int widthPixels();
  static int heightPixels();
  static ScreenSize ScreenRealSize();
  static float ScreenInch();
  static float ppi();
  static float convertDpToPixel(int dp);
  static float convertPixelToDp(int pixel);

  // The diagnostic lines, written only while IsOpenDebug is on (nothing turns it on).
  static inline bool IsOpenDebug = false;
  static void DebugLog(std::string_view message);
  static void LogError(std::string_view message, const std::exception& error);

  // ResetForTesting: every value unset again.
  static void ResetForTesting();
};
