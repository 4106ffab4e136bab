// Seedable pseudo-random numbers with the engine's range rules.
//
// Integer ranges exclude the maximum, float ranges include both ends. Reversed integer bounds
// draw from (max, min], mirrored; reversed float bounds draw between them. Equal bounds give min.
// `Random::Shared()` is the game-wide generator; tests seed it with InitState for repeatable runs.
//
// Example:
//   engine::Random::InitState(42);
//   int lane = engine::Random::Range(0, 3);          // 0, 1 or 2
//   float jitter = engine::Random::Range(-0.5f, 0.5f);
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint32_t seed = 0x2545F491u) { Seed(seed); }

  void Seed(std::uint32_t seed);
  // NextUInt: a full 32-bit draw.
  std::uint32_t NextUInt();
  // NextFloat: uniform in [0, 1].
  float NextFloat();
  int NextRange(int min, int max);
  float NextRange(float min, float max);

  // The shared generator and its static shorthands.
  static Random& Shared();
  static void InitState(std::uint32_t seed) { Shared().Seed(seed); }
  static int Range(int min, int max) { return Shared().NextRange(min, max); }
  static float Range(float min, float max) { return Shared().NextRange(min, max); }
  static float value() { return Shared().NextFloat(); }

 private:
  std::uint32_t s_[4];
};

}  // namespace engine
