#include "engine/platform/Screen.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"

namespace engine {
namespace {

struct State {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  float dpi = Screen::kDefaultDpi;
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  int sleepTimeout = Screen::kSystemSetting;
};

State& TheState() {
  static State state;
  return state;
}

}  // namespace

int Screen::width() { return TheState().width; }
int Screen::height() { return TheState().height; }
float Screen::dpi() { return TheState().dpi; }

void Screen::SetResolution(int width, int height) {
  if (width < 1 || height < 1) {
    Log::Warning("Screen resolution " + std::to_string(width) + " x " + std::to_string(height) +
                 " ignored: both sides must be at least 1 pixel");
    return;
  }
  TheState().width = width;
  TheState().height = height;
}

void Screen::SetDpi(float dpi) {
  if (!(dpi > 0.0f) || !std::isfinite(dpi)) {
    Log::Warning("Screen dpi " + std::to_string(dpi) + " ignored: it must be positive");
    return;
  }
  TheState().dpi = dpi;
}

ScreenOrientation Screen::orientation() { return TheState().orientation; }
void Screen::SetOrientation(ScreenOrientation orientation) { TheState().orientation = orientation; }
int Screen::sleepTimeout() { return TheState().sleepTimeout; }
void Screen::SetSleepTimeout(int seconds) { TheState().sleepTimeout = seconds; }

void Screen::Reset() { TheState() = State{}; }

}  // namespace engine
