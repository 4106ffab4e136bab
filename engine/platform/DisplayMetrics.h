// DisplayMetrics: the physical display as the device reports it: dots per inch both ways, the
// density factor (dots per inch / 160) and the display's full size in pixels.
//
// On Linux the answers come from engine::Screen (the window's size, or the headless screen's);
// a simulated device may pose another display, one that throws or reports nothing.
//
// Example:
//   const engine::DisplayMetrics::Reading dpi = engine::DisplayMetrics::Current().ydpi();
//   if (dpi.value) Use(*dpi.value);
#pragma once

#include <memory>

namespace engine {

class DisplayMetrics {
 public:
  virtual ~DisplayMetrics() = default;

  // Each query may throw, as a device bridge does; callers guard.
  virtual float xdpi() const;
  virtual float ydpi() const;
  virtual float density() const;
  struct Size {
    int width = 0;
    int height = 0;
  };
  // realSize: width and height in pixels, system bars included.
  virtual Size realSize() const;

  // Current: the posed provider, else the screen's.
  static const DisplayMetrics& Current();
  // Use: `metrics` answers from now on (null: the screen's again); returns the one it replaces.
  static std::shared_ptr<const DisplayMetrics> Use(std::shared_ptr<const DisplayMetrics> metrics);
};

}  // namespace engine
