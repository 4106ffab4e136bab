// SimulatedDisplay: the simulated device's Android display, the one ScreenInfo asks through
// engine::DisplayMetrics: a device model's real size in pixels and its dots per inch (the density
// is dots per inch / 160), as a phone's display services report them. Like the device's bridge it
// can fail: each of the next `throwsLeft` queries throws, and a display that reports nothing
// answers a size of 0 x 0 and dots per inch of -1.
//
// Example:
//   auto display = std::make_shared<SimulatedDisplay>(SimulatedDisplay::Size{1080, 2340}, 400.0f);
//   engine::DisplayMetrics::Use(display);          // ScreenInfo::ppi() is 400 now
//   display->throwsLeft = 1;                        // the next query fails, the one after answers
#pragma once

#include "engine/platform/DisplayMetrics.h"

class SimulatedDisplay : public engine::DisplayMetrics {
 public:
  SimulatedDisplay(Size size, float dpi) : size_(size), dpi_(dpi) {}

  float xdpi() const override;
  float ydpi() const override;
  float density() const override;
  Size realSize() const override;

  // throwsLeft: how many of the next queries throw; reportsNothing: the display answers no size
  // and no density.
  mutable int throwsLeft = 0;
  bool reportsNothing = false;

 private:
  void MayThrow() const;
  Size size_;
  float dpi_;
};
