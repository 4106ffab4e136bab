/*
 * Holds the screen's values in one process-wide state that the static accessors read and the
 * setters change. Size and density are checked before they are stored, while orientation and sleep
 * time-out are kept as given.
 */
#include "engine/platform/Screen.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"

namespace engine {
namespace {

struct ScreenState {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  float dpi = Screen::kDefaultDpi;
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  int sleepTimeout = Screen::kSystemSetting;
};

// Built on the first call, so the accessors work even during another file's static initialisation.
ScreenState& TheScreenState() {
  static ScreenState state;
  return state;
}

}  // namespace

int Screen::width() { return TheScreenState().width; }
int Screen::height() { return TheScreenState().height; }
float Screen::dpi() { return TheScreenState().dpi; }

void Screen::SetResolution(int width, int height) {
  // Checked before either side is stored, so a bad pair such as 0 x 1920 leaves the old size
  // whole.
  if (width < 1 || height < 1) {
    Log::Warning("Screen resolution " + std::to_string(width) + " x " + std::to_string(height) +
                 " ignored: both sides must be at least 1 pixel");
    return;
  }
  TheScreenState().width = width;
  TheScreenState().height = height;
}

void Screen::SetDpi(float dpi) {
  // The negated comparison also catches NaN; infinity passes it and needs isfinite.
  if (!(dpi > 0.0f) || !std::isfinite(dpi)) {
    Log::Warning("Screen dpi " + std::to_string(dpi) + " ignored: it must be positive");
    return;
  }
  TheScreenState().dpi = dpi;
}

ScreenOrientation Screen::orientation() { return TheScreenState().orientation; }
void Screen::SetOrientation(ScreenOrientation orientation) { TheScreenState().orientation = orientation; }
int Screen::sleepTimeout() { return TheScreenState().sleepTimeout; }
void Screen::SetSleepTimeout(int seconds) { TheScreenState().sleepTimeout = seconds; }

void Screen::Reset() { TheScreenState() = ScreenState{}; }

}  // namespace engine
