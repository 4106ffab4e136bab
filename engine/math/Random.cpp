#include "engine/math/Random.h"

namespace engine {

void Random::Seed(std::uint32_t seed) {
  // Xorshift128 seeded by a linear congruential spread, so nearby seeds give unrelated streams.
  s_[0] = seed;
  s_[1] = s_[0] * 1812433253u + 1u;
  s_[2] = s_[1] * 1812433253u + 1u;
  s_[3] = s_[2] * 1812433253u + 1u;
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

std::uint32_t Random::NextUInt() {
  std::uint32_t t = s_[0] ^ (s_[0] << 11);
  s_[0] = s_[1];
  s_[1] = s_[2];
  s_[2] = s_[3];
  s_[3] = s_[3] ^ (s_[3] >> 19) ^ t ^ (t >> 8);
  return s_[3];
}

float Random::NextFloat() {
  // 23 bits over 2^23 - 1 so that both 0 and 1 can come out.
  return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

int Random::NextRange(int min, int max) {
  if (min == max) return min;
  const bool reversed = max < min;
  const std::int64_t span = reversed ? static_cast<std::int64_t>(min) - max : static_cast<std::int64_t>(max) - min;
  const auto offset = static_cast<std::int64_t>(NextUInt() % static_cast<std::uint64_t>(span));
  return static_cast<int>(reversed ? min - offset : min + offset);
}

float Random::NextRange(float min, float max) { return min + (max - min) * NextFloat(); }

Random& Random::Shared() {
  static Random shared;
  return shared;
}

}  // namespace engine
