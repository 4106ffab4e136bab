// DrawFromEveryStream: one draw from the shared generator and one from each of the game's random
// streams. Two such lists taken after the same seeding are equal exactly when whatever ran in
// between drew from none of them.
//
// Example:
//   engine::Random::InitState(5);
//   const std::vector<std::uint32_t> plain = DrawFromEveryStream();
//   engine::Random::InitState(5);
//   Subscribe();
//   EXPECT_EQ(DrawFromEveryStream(), plain);
#pragma once

#include <cstdint>
#include <vector>

#include "core/RandomStreams.h"
#include "engine/math/Random.h"

inline std::vector<std::uint32_t> DrawFromEveryStream() {
  std::vector<std::uint32_t> drawn{engine::Random::Shared().NextUInt()};
  for (const engine::RandomStreamName& stream : RandomStreams::kAll) {
    drawn.push_back(engine::Random::Stream(stream).NextUInt());
  }
  return drawn;
}
