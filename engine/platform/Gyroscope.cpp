#include "engine/platform/Gyroscope.h"

#include "engine/scene/World.h"

namespace engine {
namespace {
struct State {
  bool present = false;
  bool on = false;
  Quaternion attitude;
};
State& TheState() {
  static State state;
  static const bool resetWithTheWorld = [] {
    World::AddResetListener([] { TheState() = State{}; });
    return true;
  }();
  (void)resetWithTheWorld;
  return state;
}
}  // namespace

bool Gyroscope::supported() { return TheState().present; }
bool Gyroscope::enabled() { return TheState().on; }
void Gyroscope::SetEnabled(bool on) { TheState().on = on && TheState().present; }
Quaternion Gyroscope::attitude() {
  const State& state = TheState();
  return state.on ? state.attitude : Quaternion{};
}
void Gyroscope::Pose(bool present, Quaternion attitude) { TheState() = State{present, false, attitude}; }
void Gyroscope::Reset() { TheState() = State{}; }

}  // namespace engine
