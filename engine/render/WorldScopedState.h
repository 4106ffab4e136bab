// WorldScopedState<T>(): one process-wide T that goes back to a fresh T on every world reset,
// for the global settings and pools of the presentation modules (render settings, the temporary
// render textures, recordings), so that each test starts from the defaults.
//
// Example:
//   struct Settings { bool fog = false; };
//   engine::WorldScopedState<Settings>().fog = true;
#pragma once

#include "engine/scene/World.h"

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

}  // namespace engine
