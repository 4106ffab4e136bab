// Broad phase of the trigger step: which pairs of volumes are worth an exact overlap test.
//
// Trigger volumes go into a hashed uniform grid; every volume then looks up the cells its bounds
// cover and pairs with the triggers stored there. Volumes too big for the grid are paired with
// every candidate directly. Only pairs with at least one trigger come out, since other pairs raise
// no events. All buffers are kept between steps, so a steady scene allocates nothing.
//
// Example:
//   engine::BroadPhase broad;
//   std::vector<engine::BroadPhaseProxy> proxies = {{box.bounds(), true}, {ball.bounds(), false}};
//   for (auto [i, j] : broad.FindPairs(proxies)) { /* exact test of proxies i and j */ }
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/WorldShape.h"

namespace engine {

struct BroadPhaseProxy {
  Bounds bounds;
  bool isTrigger = false;
};

class BroadPhase {
 public:
  // FindPairs: each pair (i, j), i < j, of proxies whose bounds touch and of which at least one is a
  // trigger, once, in ascending order. Proxies with non-finite bounds pair with nothing. The result
  // stays valid until the next call.
  const std::vector<std::pair<int, int>>& FindPairs(const std::vector<BroadPhaseProxy>& proxies);

 private:
  struct Cell {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
    bool operator==(const Cell& o) const { return x == o.x && y == o.y && z == o.z; }
  };
  struct Entry {
    Cell cell;
    int proxy = 0;
  };
  struct Span {
    Cell lo;
    Cell hi;
    bool large = false;
  };

  static Span SpanOf(const Bounds& b);
  std::uint32_t Bucket(const Cell& c) const;
  void Consider(const std::vector<BroadPhaseProxy>& proxies, int a, int b);

  std::vector<Span> spans_;
  std::vector<bool> valid_;
  std::vector<int> triggers_;
  std::vector<int> largeTriggers_;
  std::uint32_t buckets_ = 64;
  std::vector<std::uint32_t> bucketStart_;
  std::vector<Entry> entries_;
  std::vector<std::pair<int, int>> pairs_;
};

}  // namespace engine
