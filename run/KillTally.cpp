/*
 * Keeps the counts as one flat table, a row per level from lowest_ and an int per key in each row.
 * Add and copying get their pages through MakeRoom before they write, so a refused kill leaves the
 * table as it was.
 */
#include "run/KillTally.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/log/Log.h"

namespace {

constexpr std::size_t kRowBytes = KillTally::kKeys * sizeof(int);

}  // namespace

KillTally::KillTally(const KillTally& other) : levelRoom_(other.levelRoom_) { *this = other; }

// Clearing first zeroes this tally's own rows, so a shorter copy leaves nothing stale past its
// end. If no room can be made, the result is empty.
KillTally& KillTally::operator=(const KillTally& other) {
  if (this == &other) return *this;
  Clear();
  levelRoom_ = other.levelRoom_;
  if (other.rows_ == 0 || !MakeRoom(other.rows_)) return *this;
  std::memcpy(Counts(), other.Counts(), other.rows_ * kRowBytes);
  lowest_ = other.lowest_;
  rows_ = other.rows_;
  keys_ = other.keys_;
  return *this;
}

void KillTally::Reserve() { MakeRoom(1); }

bool KillTally::MakeRoom(std::size_t rows) {
  if (rows > kMostLevels) {
    engine::Log::Error("KillTally: a kill " + std::to_string(rows) + " levels from the lowest one is beyond any run; not counted");
    return false;
  }
  if (pages_.IsValid() && rows * kRowBytes <= pages_.size()) return true;
  // The first reservation is the whole room; a run past it doubles it.
  const std::size_t levels = std::min(kMostLevels, std::max({rows, levelRoom_, 2 * pages_.size() / kRowBytes}));
  // levels is never less than rows, which passed the kMostLevels check above.
  if (pages_.Grow(levels * kRowBytes)) return true;
  engine::Log::Error("KillTally: no room for " + std::to_string(levels) + " levels of kills; the kill is not counted");
  return false;
}

void KillTally::Add(AttactMonsterType key, int level, int kills) {
  if (kills <= 0) return;
  if (rows_ == 0) {
    if (!MakeRoom(1)) return;
    lowest_ = level;
    rows_ = 1;
  } else if (level < lowest_) {
    // Taken in 64 bits, as the difference of two ints can overflow an int.
    const auto below = static_cast<std::size_t>(static_cast<std::int64_t>(lowest_) - level);
    if (!MakeRoom(rows_ + below)) return;
    // With rows for 10 to 12 and a kill at 7, below is 3: rows 0-2 move to 3-5, and 0-2 are then
    // zeroed because they still hold the old counts.
    std::memmove(Counts() + below * kKeys, Counts(), rows_ * kRowBytes);
    std::memset(Counts(), 0, below * kRowBytes);
    lowest_ = level;
    rows_ += below;
  }
  const auto row = static_cast<std::size_t>(static_cast<std::int64_t>(level) - lowest_);
  if (row >= rows_) {
    if (!MakeRoom(row + 1)) return;
    // The new rows need no clearing, since everything past rows_ is kept zero.
    rows_ = row + 1;
  }
  Counts()[row * kKeys + static_cast<std::size_t>(key)] += kills;
  keys_ |= Bit(key);
}

int KillTally::Count(AttactMonsterType key, int level) const {
  if (rows_ == 0 || level < lowest_) return 0;
  const auto row = static_cast<std::size_t>(static_cast<std::int64_t>(level) - lowest_);
  return row < rows_ ? Counts()[row * kKeys + static_cast<std::size_t>(key)] : 0;
}

void KillTally::Clear() {
  // Only rows in use can be nonzero. With none, the pages may not exist yet and are not touched.
  if (rows_ > 0) std::memset(Counts(), 0, rows_ * kRowBytes);
  rows_ = 0;
  keys_ = 0;
}
