#include "engine/physics/BroadPhase.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/math/Random.h"

namespace engine {
namespace {

std::vector<std::pair<int, int>> BruteForce(const std::vector<BroadPhaseProxy>& proxies) {
  std::vector<std::pair<int, int>> pairs;
  for (int i = 0; i < static_cast<int>(proxies.size()); ++i) {
    for (int j = i + 1; j < static_cast<int>(proxies.size()); ++j) {
      if ((proxies[i].isTrigger || proxies[j].isTrigger) && proxies[i].bounds.Intersects(proxies[j].bounds)) {
        pairs.emplace_back(i, j);
      }
    }
  }
  return pairs;
}

// Scenes of small volumes along a long road, a few huge ones, some far off to the side (where the
// second road set lies) and some with cells at negative coordinates, against the all-pairs answer.
TEST(BroadPhase, FindsExactlyTheTouchingPairsWithATrigger) {
  BroadPhase broad;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    Random random(seed);
    std::vector<BroadPhaseProxy> proxies;
    const int count = random.NextRange(1, 400);
    for (int i = 0; i < count; ++i) {
      const float side = random.NextRange(0, 10) == 0 ? 4000.0f : 0.0f;
      const Vector3 centre{side + random.NextRange(-6.0f, 6.0f), random.NextRange(-3.0f, 6.0f),
                           random.NextRange(-50.0f, 400.0f)};
      const float reach = random.NextRange(0, 30) == 0 ? random.NextRange(20.0f, 300.0f) : random.NextRange(0.0f, 4.0f);
      const Vector3 extent{random.NextRange(0.0f, reach), random.NextRange(0.0f, reach), random.NextRange(0.0f, reach)};
      proxies.push_back({{centre - extent, centre + extent}, random.NextRange(0, 3) == 0});
    }
    ASSERT_EQ(broad.FindPairs(proxies), BruteForce(proxies)) << "seed " << seed;
  }
}

TEST(BroadPhase, VolumesWithBrokenBoundsPairWithNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  std::vector<BroadPhaseProxy> proxies = {
      {{{0, 0, 0}, {1, 1, 1}}, true},
      {{{nan, 0, 0}, {1, 1, 1}}, false},
      {{{-inf, -inf, -inf}, {inf, inf, inf}}, true},
      {{{-1e30f, 0, 0}, {1e30f, 1, 1}}, false},  // huge but finite: still paired
  };
  BroadPhase broad;
  const std::vector<std::pair<int, int>> expected = {{0, 3}};
  EXPECT_EQ(broad.FindPairs(proxies), expected);
}

}  // namespace
}  // namespace engine
