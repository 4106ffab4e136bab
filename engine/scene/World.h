// World: the engine's global state as one resettable unit.
//
// The loaded scenes with their objects, the clock, the loop's hooks and the routines together
// form the world. `Reset` ends it (every object gets OnDisable and OnDestroy, as at quit) and
// starts a fresh one with an empty active scene; tests do this per test through the
// `engine::EngineTest` fixture. Engine modules that keep state of their own (tweens, physics,
// input) register a reset listener once: it runs after every reset, so the module can drop its
// state and add its loop hooks again.
//
// Example:
//   static const bool registered = (engine::World::AddResetListener([] { TweenRunner::Clear(); }), true);
//   engine::World::Reset();
//   EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Untitled");
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class World {
 public:
  static void Reset();
  // AddResetListener: `listener` runs after every later Reset, for the life of the process.
  static void AddResetListener(std::function<void()> listener);
  // generation: counts resets; a module can compare it to notice that a reset happened.
  static std::uint64_t generation();
};

}  // namespace engine
