// KillTally: one kind of monster's kills in a run, by the key they are tallied under (the way
// they were made) and by the save-point difficulty level they were made at.
//
// A run's level only rises, one save point at a time, and a run revived at every death has no
// last level. So the counts are rows, one a level from the lowest level with a kill, in pages
// reserved for a very long run and made by the system as a level's row is first written: a kill
// at a new level never moves what is counted and never asks the heap. A run past that room moves
// the reservation whole (the pages, still not the heap); a kill below the lowest level moves the
// rows up in place.
//
// Example:
//   KillTally tally;
//   tally.Reserve();                                   // at the run's preload
//   tally.Add(AttactMonsterType::Left, 3);
//   tally.ForEachLevel(AttactMonsterType::Left, [](int level, int kills) { /* (3, 1) */ });
//   tally.Clear();                                     // reported: the pages stay
#pragma once

#include <cstddef>

#include "engine/platform/ReservedPages.h"

// AttactMonsterType: the key a kill is tallied under, by the way it was made.
enum class AttactMonsterType { Up = 0, Left = 1, Right = 2, Down = 3, AOE = 4, CaiTou = 5, All = 6 };

class KillTally {
 public:
  static constexpr int kKeys = static_cast<int>(AttactMonsterType::All) + 1;
  // kLevelRoom: levels reserved at first, a little under 2 MB of address space: a run revived at
  // every death passes a level in about a second and a half, so this is more than a day of one.
  static constexpr std::size_t kLevelRoom = std::size_t{1} << 16;
  // kMostLevels: the widest a tally grows; a kill further from the lowest level is a fault, logged
  // and not counted.
  static constexpr std::size_t kMostLevels = std::size_t{1} << 22;

  explicit KillTally(std::size_t levelRoom = kLevelRoom) : levelRoom_(levelRoom) {}
  // A copy (a cloned run) counts what the original counted, in pages of its own.
  KillTally(const KillTally& other);
  KillTally& operator=(const KillTally& other);
  ~KillTally() = default;

  // Reserve: the tally's pages, once; the run's preload calls it so that no kill makes them.
  void Reserve();
  // Add: `kills` (at least one) under `key` at `level`.
  void Add(AttactMonsterType key, int level, int kills = 1);
  int Count(AttactMonsterType key, int level) const;
  // Has: whether any kill is tallied under `key`.
  bool Has(AttactMonsterType key) const { return (keys_ & Bit(key)) != 0; }
  bool empty() const { return keys_ == 0; }
  // Clear: no kills; the pages stay for the next run's.
  void Clear();
  // ForEachLevel: fn(level, kills) for every level with kills under `key`, lowest first.
  template <class Fn>
  void ForEachLevel(AttactMonsterType key, Fn&& fn) const {
    if (!Has(key)) return;
    const int* counts = Counts();
    for (std::size_t row = 0; row < rows_; ++row) {
      const int kills = counts[row * kKeys + static_cast<std::size_t>(key)];
      if (kills > 0) fn(lowest_ + static_cast<int>(row), kills);
    }
  }

 private:
  static unsigned Bit(AttactMonsterType key) { return 1u << static_cast<unsigned>(key); }
  int* Counts() const { return static_cast<int*>(pages_.data()); }
  // MakeRoom: pages for `rows` rows; false, logged, when there can be none.
  bool MakeRoom(std::size_t rows);

  std::size_t levelRoom_;
  engine::ReservedPages pages_;
  int lowest_ = 0;
  // rows_: rows in use, from `lowest_`; every count past them reads zero.
  std::size_t rows_ = 0;
  unsigned keys_ = 0;
};
