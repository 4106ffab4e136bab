// Weapon fixtures for the benchmarks that need a large weapon table: kWeapons rows in the weapon
// table's layout.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace bench {

inline constexpr int kWeapons = 200;

// WeaponText: kWeapons weapon rows, every one with the buff type `buffType`.
inline std::string WeaponText(std::string_view buffType) {
  std::string text = "header\n";
  char row[256];
  for (int id = 0; id < kWeapons; ++id) {
    std::snprintf(row, sizeof row,
                  "w%03d\t%d\tName_%d\t%d\t12\t0.5\t1.0\t%d\t100\t%d\t%d\t0\t0\ttrail\thit\tshow\t0.8\t%.*s\t3\t"
                  "skill\tintro\tnormal\t7\n",
                  id, id, id, 1 + id % 10, id % 5, id % 5, id % 7, static_cast<int>(buffType.size()), buffType.data());
    text += row;
  }
  return text;
}

// UpgradeText: twenty upgrade rows; level l costs 100 l coins and adds 5 %.
inline std::string UpgradeText() {
  std::string text = "header\n";
  for (int l = 1; l <= 20; ++l) text += std::to_string(l) + "\tq000\t" + std::to_string(100 * l) + "\tq001\t5\t0\t0.05\n";
  return text;
}

// QualityText: the same rows for each of the five qualities.
inline std::string QualityText() {
  std::string text = "header\n";
  for (int l = 1; l <= 20; ++l) {
    for (int q = 0; q < 5; ++q) text += std::to_string(q) + "\t" + std::to_string(l) + "\tq000\t10\tq001\t5\t0\t0.05\n";
  }
  return text;
}

}  // namespace bench
