#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Road pieces, pickups and monsters are a few units across and lanes 3 apart: cells of 8 keep
// most volumes within one to eight cells.
constexpr float kCellSize = 8.0f;
// A volume covering more cells than this is cheaper to pair with every trigger directly.
constexpr double kMaxCells = 64.0;
// Far past any level, and well inside the int range of a cell coordinate.
constexpr double kMaxCellCoordinate = 1e9;
// The bucket table grows with the trigger cells it holds, up to this; a small scene then clears
// and sums a small table at every step.
constexpr std::uint32_t kMaxBuckets = 4096;
constexpr std::uint32_t kMinBuckets = 64;

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

BroadPhase::Span BroadPhase::SpanOf(const Bounds& b) {
  Span span;
  double lo[3] = {};
  double hi[3] = {};
  double cells = 1.0;
  for (int i = 0; i < 3; ++i) {
    lo[i] = std::floor(static_cast<double>(b.min[i]) / kCellSize);
    hi[i] = std::floor(static_cast<double>(b.max[i]) / kCellSize);
    if (std::fabs(lo[i]) > kMaxCellCoordinate || std::fabs(hi[i]) > kMaxCellCoordinate) span.large = true;
    cells *= hi[i] - lo[i] + 1.0;
  }
  if (cells > kMaxCells) span.large = true;
  if (!span.large) {
    span.lo = {static_cast<std::int32_t>(lo[0]), static_cast<std::int32_t>(lo[1]), static_cast<std::int32_t>(lo[2])};
    span.hi = {static_cast<std::int32_t>(hi[0]), static_cast<std::int32_t>(hi[1]), static_cast<std::int32_t>(hi[2])};
  }
  return span;
}

std::uint32_t BroadPhase::Bucket(const Cell& c) const {
  const std::uint32_t h = static_cast<std::uint32_t>(c.x) * 73856093u ^ static_cast<std::uint32_t>(c.y) * 19349663u ^
                          static_cast<std::uint32_t>(c.z) * 83492791u;
  return h & (buckets_ - 1);
}

void BroadPhase::Consider(const std::vector<BroadPhaseProxy>& proxies, int a, int b) {
  if (a == b || !proxies[a].bounds.Intersects(proxies[b].bounds)) return;
  pairs_.emplace_back(std::min(a, b), std::max(a, b));
}

const std::vector<std::pair<int, int>>& BroadPhase::FindPairs(const std::vector<BroadPhaseProxy>& proxies) {
  const int count = static_cast<int>(proxies.size());
  pairs_.clear();
  triggers_.clear();
  largeTriggers_.clear();
  valid_.assign(proxies.size(), false);
  spans_.resize(proxies.size());
  for (int i = 0; i < count; ++i) {
    if (!Finite(proxies[i].bounds.min) || !Finite(proxies[i].bounds.max)) continue;
    valid_[i] = true;
    spans_[i] = SpanOf(proxies[i].bounds);
    if (proxies[i].isTrigger) (spans_[i].large ? largeTriggers_ : triggers_).push_back(i);
  }

  // Counting sort of the grid triggers by bucket; afterwards bucket b holds
  // entries_[bucketStart_[b] .. bucketStart_[b + 1]).
  auto forEachCell = [this](int proxy, auto&& visit) {
    const Span& s = spans_[proxy];
    for (std::int32_t x = s.lo.x; x <= s.hi.x; ++x) {
      for (std::int32_t y = s.lo.y; y <= s.hi.y; ++y) {
        for (std::int32_t z = s.lo.z; z <= s.hi.z; ++z) visit(Cell{x, y, z});
      }
    }
  };
  std::uint32_t cells = 0;
  for (int t : triggers_) forEachCell(t, [&cells](const Cell&) { ++cells; });
  buckets_ = kMinBuckets;
  while (buckets_ < kMaxBuckets && buckets_ < 2 * cells) buckets_ *= 2;
  bucketStart_.assign(buckets_ + 1, 0);
  for (int t : triggers_) forEachCell(t, [this](const Cell& c) { ++bucketStart_[Bucket(c)]; });
  for (std::uint32_t b = 1; b < buckets_; ++b) bucketStart_[b] += bucketStart_[b - 1];
  bucketStart_[buckets_] = bucketStart_[buckets_ - 1];
  entries_.resize(bucketStart_[buckets_]);
  for (int t : triggers_) {
    forEachCell(t, [this, t](const Cell& c) { entries_[--bucketStart_[Bucket(c)]] = Entry{c, t}; });
  }

  for (int i = 0; i < count; ++i) {
    if (!valid_[i]) continue;
    if (spans_[i].large) {
      for (int t : triggers_) Consider(proxies, i, t);
    } else {
      forEachCell(i, [&](const Cell& c) {
        const std::uint32_t b = Bucket(c);
        for (std::uint32_t e = bucketStart_[b]; e < bucketStart_[b + 1]; ++e) {
          if (entries_[e].cell == c) Consider(proxies, i, entries_[e].proxy);
        }
      });
    }
    for (int t : largeTriggers_) Consider(proxies, i, t);
  }
  // A pair seen from both sides or through several shared cells is kept once.
  std::sort(pairs_.begin(), pairs_.end());
  pairs_.erase(std::unique(pairs_.begin(), pairs_.end()), pairs_.end());
  return pairs_;
}

}  // namespace engine
