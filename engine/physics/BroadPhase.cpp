#include "engine/physics/BroadPhase.h"

#include <algorithm>

namespace engine {
namespace {

// Another axis takes over the sweep only when the centres spread this much further along it.
constexpr double kAxisSwitchRatio = 2.0;
// How often the axis is reviewed: its measure reads every volume, and a scene turns slowly.
constexpr int kStepsBetweenAxisReviews = 32;
// More volumes new to the list than this are sorted in rather than inserted one by one.
constexpr std::size_t kMostInserted = 32;

}  // namespace

void BroadPhase::Reserve(std::size_t proxies, std::size_t pairs) {
  entries_.reserve(proxies);
  places_.reserve(proxies);
  pairs_.reserve(pairs);
}

int BroadPhase::SweepAxis(const std::vector<BroadPhaseProxy>& proxies) const {
  double sum[3] = {};
  double sumOfSquares[3] = {};
  double count = 0.0;
  for (std::size_t i = 0; i < proxies.size(); ++i) {
    if (places_[i] == Place::Invalid) continue;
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

void BroadPhase::Refresh(const std::vector<BroadPhaseProxy>& proxies) {
  std::size_t kept = 0;
  for (const Entry& entry : entries_) {
    const std::size_t index = static_cast<std::size_t>(entry.proxy);
    if (index >= proxies.size() || places_[index] != Place::Waiting || proxies[index].id != entry.id) continue;
    places_[index] = Place::Placed;
    const BroadPhaseProxy& proxy = proxies[index];
    entries_[kept++] = {proxy.bounds.min[axis_], proxy.bounds.max[axis_], entry.proxy, proxy.id, proxy.isTrigger,
                        proxy.bounds};
  }
  entries_.resize(kept);
  // Volumes new to the list, and those that moved to another place in it, join at its end.
  for (std::size_t i = 0; i < proxies.size(); ++i) {
    if (places_[i] != Place::Waiting) continue;
    const BroadPhaseProxy& proxy = proxies[i];
    entries_.push_back(
        {proxy.bounds.min[axis_], proxy.bounds.max[axis_], static_cast<int>(i), proxy.id, proxy.isTrigger, proxy.bounds});
  }
  const auto earlier = [](const Entry& a, const Entry& b) { return a.begin < b.begin; };
  if (entries_.size() - kept > kMostInserted) {
    std::sort(entries_.begin(), entries_.end(), earlier);
    return;
  }
  // Insertion sort: nearly sorted after a step's small moves.
  for (std::size_t i = 1; i < entries_.size(); ++i) {
    if (!earlier(entries_[i], entries_[i - 1])) continue;
    const Entry moving = entries_[i];
    std::size_t j = i;
    while (j > 0 && earlier(moving, entries_[j - 1])) {
      entries_[j] = entries_[j - 1];
      --j;
    }
    entries_[j] = moving;
  }
}

const std::vector<std::pair<int, int>>& BroadPhase::FindPairs(const std::vector<BroadPhaseProxy>& proxies) {
  pairs_.clear();
  places_.resize(proxies.size());
  for (std::size_t i = 0; i < proxies.size(); ++i) {
    places_[i] = Pairable(proxies[i]) ? Place::Waiting : Place::Invalid;
  }
  if (--stepsToReview_ < 0) {
    stepsToReview_ = kStepsBetweenAxisReviews;
    const int axis = SweepAxis(proxies);
    if (axis != axis_) {
      axis_ = axis;
      entries_.clear();
    }
  }
  Refresh(proxies);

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
  return pairs_;
}

}  // namespace engine
