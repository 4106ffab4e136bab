/*
 * Keeps one simulated sensor in a static state that Pose replaces whole, SetEnabled switches and
 * attitude reads, and that a world reset puts back to no sensor.
 */
#include "engine/platform/Gyroscope.h"

#include "engine/scene/World.h"

namespace engine {
namespace {
struct GyroscopeState {
  bool present = false;
  bool on = false;
  Quaternion attitude;
};
GyroscopeState& TheGyroscopeState() {
  static GyroscopeState state;
  // A static initializer runs once, so the listener is added on first use and not again at each
  // call.
  static const bool resetWithTheWorld = [] {
    World::AddResetListener([] { TheGyroscopeState() = GyroscopeState{}; });
    return true;
  }();
  (void)resetWithTheWorld;
  return state;
}
}  // namespace

bool Gyroscope::supported() { return TheGyroscopeState().present; }
bool Gyroscope::enabled() { return TheGyroscopeState().on; }
// Without a posed sensor the request is dropped.
void Gyroscope::SetEnabled(bool on) { TheGyroscopeState().on = on && TheGyroscopeState().present; }
Quaternion Gyroscope::attitude() {
  const GyroscopeState& state = TheGyroscopeState();
  return state.on ? state.attitude : Quaternion{};
}
void Gyroscope::Pose(bool present, Quaternion attitude) { TheGyroscopeState() = GyroscopeState{present, false, attitude}; }
void Gyroscope::Reset() { TheGyroscopeState() = GyroscopeState{}; }

}  // namespace engine
