// What the presentation modules keep across world resets, and what they get back after one.
//
// WorldScopedState<T>(): one process-wide T that goes back to a fresh T on every world reset,
// for the global settings and pools (render settings, the temporary render textures,
// recordings), so that each test starts from the defaults. KeepLoopHook: a loop hook that is
// added again after every world reset (a reset drops the loop's hooks), for the systems that
// step their components each frame.
//
// Example:
//   struct Settings { bool fog = false; };
//   engine::WorldScopedState<Settings>().fog = true;
//   engine::KeepLoopHook(engine::LoopPhase::EndOfFrame, [] { RenderEverything(); });
#pragma once

#include <functional>
#include <utility>

#include "engine/scene/World.h"
#include "engine/time/Loop.h"

namespace engine {

template <class T>
T& WorldScopedState() {
  static T& state = []() -> T& {
    static T made;
    World::AddResetListener([] { made = T{}; });
    return made;
  }();
  return state;
}

inline void KeepLoopHook(LoopPhase phase, std::function<void()> hook) {
  Loop::AddHook(phase, hook);
  World::AddResetListener([phase, hook = std::move(hook)] { Loop::AddHook(phase, hook); });
}

}  // namespace engine
