#include "engine/physics/BroadPhase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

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

// Found: the pairs the broad phase finds, in the brute force's order.
std::vector<std::pair<int, int>> Found(BroadPhase& broad, const std::vector<BroadPhaseProxy>& proxies) {
  std::vector<std::pair<int, int>> pairs = broad.FindPairs(proxies);
  std::sort(pairs.begin(), pairs.end());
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
    ASSERT_EQ(Found(broad, proxies), BruteForce(proxies)) << "seed " << seed;
  }
}

// The order kept from the step before must never hide a pair: volumes that drift, jump, come,
// go, break and trade places between steps, and a scene that turns from spreading along z to
// spreading along x (the sweep axis changes), each step against the all-pairs answer.
TEST(BroadPhase, KeptOrderFindsThePairsAsVolumesMoveComeAndGo) {
  BroadPhase broad;
  Random random(7);
  std::vector<BroadPhaseProxy> proxies;
  // Each volume placed is named anew; one taken out shifts the later ones' places.
  std::uint32_t nextId = 0;
  auto place = [&random, &nextId](float along, bool alongX) {
    const float side = random.NextRange(-6.0f, 6.0f);
    const Vector3 centre = alongX ? Vector3{along, random.NextRange(0.0f, 3.0f), side}
                                  : Vector3{side, random.NextRange(0.0f, 3.0f), along};
    const Vector3 extent{random.NextRange(0.1f, 2.0f), random.NextRange(0.1f, 2.0f), random.NextRange(0.1f, 2.0f)};
    return BroadPhaseProxy{{centre - extent, centre + extent}, random.NextRange(0, 2) == 0, ++nextId};
  };
  for (int i = 0; i < 120; ++i) proxies.push_back(place(random.NextRange(0.0f, 200.0f), false));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (int step = 0; step < 60; ++step) {
    const bool alongX = step >= 40;
    // Most steps keep the same volumes (the kept order is sorted again); every fifth one brings
    // in, takes out, breaks or mends some (the order is built afresh).
    const bool changeSet = step % 5 == 4;
    for (BroadPhaseProxy& proxy : proxies) {
      const int roll = random.NextRange(0, 20);
      if (std::isnan(proxy.bounds.min.x)) {
        if (changeSet) proxy = place(random.NextRange(0.0f, 200.0f), alongX);
      } else if (roll == 0 || (alongX && step == 40)) {
        proxy = place(random.NextRange(0.0f, 200.0f), alongX);  // jumps elsewhere
      } else if (roll == 1 && changeSet) {
        proxy.bounds.min.x = nan;
      } else {
        const Vector3 drift{random.NextRange(-0.5f, 0.5f), 0.0f, random.NextRange(-0.5f, 0.5f)};
        proxy.bounds = {proxy.bounds.min + drift, proxy.bounds.max + drift};
      }
    }
    if (changeSet) {
      proxies.push_back(place(random.NextRange(0.0f, 200.0f), alongX));
      if (step % 10 == 9) proxies.erase(proxies.begin() + random.NextRange(0, static_cast<int>(proxies.size())));
    }
    if (step % 13 == 6) std::swap(proxies.front(), proxies.back());  // same volumes, other places
    ASSERT_EQ(Found(broad, proxies), BruteForce(proxies)) << "step " << step;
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
