#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Another axis takes over the sweep only when the centres spread this much further along it.
constexpr double kAxisSwitchRatio = 2.0;

}  // namespace

int BroadPhase::SweepAxis(const std::vector<BroadPhaseProxy>& proxies) const {
  double sum[3] = {};
  double sumOfSquares[3] = {};
  double count = 0.0;
  for (std::size_t i = 0; i < proxies.size(); ++i) {
    if (valid_[i] == 0) continue;
    const Bounds& b = proxies[i].bounds;
    for (int k = 0; k < 3; ++k) {
      const double centre = 0.5 * (static_cast<double>(b.min[k]) + static_cast<double>(b.max[k]));
      sum[k] += centre;
      sumOfSquares[k] += centre * centre;
    }
    count += 1.0;
  }
  if (count < 2.0) return axis_;
  double spread[3] = {};
  for (int k = 0; k < 3; ++k) spread[k] = sumOfSquares[k] - sum[k] * sum[k] / count;
  int widest = axis_;
  for (int k = 0; k < 3; ++k) {
    if (spread[k] > spread[widest]) widest = k;
  }
  return spread[widest] > kAxisSwitchRatio * spread[axis_] ? widest : axis_;
}

bool BroadPhase::Refresh(const std::vector<BroadPhaseProxy>& proxies, int axis) {
  std::size_t validCount = 0;
  for (unsigned char v : valid_) validCount += v;
  if (axis != axis_ || entries_.size() != validCount) return false;
  // The kept entries name distinct proxies; as many as there are valid ones, all valid, they are
  // exactly the valid ones.
  for (Entry& entry : entries_) {
    if (static_cast<std::size_t>(entry.proxy) >= proxies.size() || valid_[static_cast<std::size_t>(entry.proxy)] == 0) {
      return false;
    }
    const BroadPhaseProxy& proxy = proxies[static_cast<std::size_t>(entry.proxy)];
    entry.bounds = proxy.bounds;
    entry.isTrigger = proxy.isTrigger;
    entry.begin = proxy.bounds.min[axis];
    entry.end = proxy.bounds.max[axis];
  }
  // Insertion sort: nearly sorted after a step's small moves.
  for (std::size_t i = 1; i < entries_.size(); ++i) {
    if (entries_[i - 1].begin <= entries_[i].begin) continue;
    const Entry moving = entries_[i];
    std::size_t j = i;
    while (j > 0 && entries_[j - 1].begin > moving.begin) {
      entries_[j] = entries_[j - 1];
      --j;
    }
    entries_[j] = moving;
  }
  return true;
}

const std::vector<std::pair<int, int>>& BroadPhase::FindPairs(const std::vector<BroadPhaseProxy>& proxies) {
  pairs_.clear();
  valid_.resize(proxies.size());
  for (std::size_t i = 0; i < proxies.size(); ++i) {
    valid_[i] = Finite(proxies[i].bounds.min) && Finite(proxies[i].bounds.max) ? 1 : 0;
  }
  const int axis = SweepAxis(proxies);
  if (!Refresh(proxies, axis)) {
    axis_ = axis;
    entries_.clear();
    for (std::size_t i = 0; i < proxies.size(); ++i) {
      if (valid_[i] == 0) continue;
      const Bounds& b = proxies[i].bounds;
      entries_.push_back({b.min[axis], b.max[axis], static_cast<int>(i), proxies[i].isTrigger, b});
    }
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.begin < b.begin; });
  }

  // A later entry begins at or after this one: the two touch along the axis while it begins
  // before this one ends, and no later entry can touch once one begins after.
  const std::size_t count = entries_.size();
  for (std::size_t a = 0; a < count; ++a) {
    const Entry& first = entries_[a];
    for (std::size_t b = a + 1; b < count && entries_[b].begin <= first.end; ++b) {
      const Entry& second = entries_[b];
      if (!(first.isTrigger || second.isTrigger) || !first.bounds.Intersects(second.bounds)) continue;
      pairs_.emplace_back(std::min(first.proxy, second.proxy), std::max(first.proxy, second.proxy));
    }
  }
  std::sort(pairs_.begin(), pairs_.end());
  return pairs_;
}

}  // namespace engine
