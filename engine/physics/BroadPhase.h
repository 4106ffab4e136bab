// Broad phase of the trigger step: which pairs of volumes are worth an exact overlap test.
//
// Sweep and prune: the volumes are kept sorted by where their bounds begin along one axis (the
// one along which they spread most, in a run the road's), and each volume is tested only against
// those that begin before it ends there. The order is kept between steps, volume by volume (a
// proxy's `id` tells it again after the list was reordered), so that the sort of a scene that
// moves a little from step to step, or gains a few volumes, is a pass of insertion sort; a scene
// of volumes strung along a road then costs about one test per volume and neighbour. The axis is
// reviewed every few dozen steps, since a scene turns slowly. Only pairs with at least one
// trigger come out, since other pairs raise no events. All buffers are kept between steps, so a
// steady scene allocates nothing.
//
// Example:
//   engine::BroadPhase broad;
//   std::vector<engine::BroadPhaseProxy> proxies = {{box.bounds(), true, 1}, {ball.bounds(), false, 2}};
//   for (auto [i, j] : broad.FindPairs(proxies)) { /* exact test of proxies i and j */ }
#pragma once

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/WorldShape.h"

namespace engine {

struct BroadPhaseProxy {
  Bounds bounds;
  bool isTrigger = false;
  // id: names the volume from call to call, so that its place in the kept order survives the
  // list being reordered. Only speed depends on it: equal ids are told apart by their places.
  std::uint32_t id = 0;
};

class BroadPhase {
 public:
  // FindPairs: each pair (i, j), i < j, of proxies whose bounds touch and of which at least one is a
  // trigger, once, in no set order. Proxies with non-finite bounds pair with nothing. The result
  // stays valid until the next call.
  const std::vector<std::pair<int, int>>& FindPairs(const std::vector<BroadPhaseProxy>& proxies);
  // Reserve: room for that many proxies and pairs, so that a scene within it never grows the
  // kept lists.
  void Reserve(std::size_t proxies, std::size_t pairs);
  // pairCount: how many pairs the last call found.
  std::size_t pairCount() const { return pairs_.size(); }
  // Pairable: whether the proxy's bounds are finite, as a proxy's must be to pair at all.
  static bool Pairable(const BroadPhaseProxy& proxy) {
    const auto finite = [](Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    return finite(proxy.bounds.min) && finite(proxy.bounds.max);
  }

 private:
  // Entry: one volume in sweep order, with its bounds copied so that the sweep reads one array.
  struct Entry {
    float begin = 0.0f;  // the bounds along the sweep axis
    float end = 0.0f;
    int proxy = 0;
    std::uint32_t id = 0;
    bool isTrigger = false;
    Bounds bounds;
  };
  enum class Place : unsigned char { Invalid, Waiting, Placed };

  // SweepAxis: the axis along which the volumes' centres spread most; the current one is kept
  // unless another spreads clearly further, so that the kept order is not thrown away for a tie.
  int SweepAxis(const std::vector<BroadPhaseProxy>& proxies) const;
  // Refresh: the kept entries of volumes still there brought up to date and the new ones added,
  // in order again.
  void Refresh(const std::vector<BroadPhaseProxy>& proxies);

  int axis_ = 2;
  int stepsToReview_ = 0;
  std::vector<Entry> entries_;
  std::vector<Place> places_;
  std::vector<std::pair<int, int>> pairs_;
};

}  // namespace engine
