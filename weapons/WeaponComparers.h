// The weapon list's orders. WeaponIndexComparerByQualityAndOwn is the one the service sorts with:
// lower quality first, owned before not owned, then lower sort index, then lower id.
// WeaponIndexComparer offers two more: by sort index alone, and best quality first.
//
// Example:
//   std::stable_sort(list.begin(), list.end(), [](const Weapon* a, const Weapon* b) {
//     return WeaponIndexComparerByQualityAndOwn::Compare(*a, *b) < 0;
//   });
#pragma once

#include "core/services/WeaponService.h"

struct WeaponIndexComparerByQualityAndOwn {
  // Compare: below 0 when `x` comes first, 0 when the two are alike, above 0 otherwise.
  static int Compare(const Weapon& x, const Weapon& y) {
    if (x.quality != y.quality) return x.quality < y.quality ? -1 : 1;
    if (x.isOwned != y.isOwned) return x.isOwned ? -1 : 1;
    if (x.sortIndex != y.sortIndex) return x.sortIndex < y.sortIndex ? -1 : 1;
    if (x.locUniqueId != y.locUniqueId) return x.locUniqueId < y.locUniqueId ? -1 : 1;
    return 0;
  }
};

struct WeaponIndexComparer {
  static int Compare(const Weapon& x, const Weapon& y) {
    if (x.sortIndex == y.sortIndex) return 0;
    return x.sortIndex < y.sortIndex ? -1 : 1;
  }
  static int Compare2(const Weapon& x, const Weapon& y) {
    if (x.quality != y.quality) return x.quality > y.quality ? -1 : 1;
    if (x.isOwned != y.isOwned) return x.isOwned ? -1 : 1;
    if (x.sortIndex != y.sortIndex) return x.sortIndex < y.sortIndex ? -1 : 1;
    if (x.locUniqueId != y.locUniqueId) return x.locUniqueId < y.locUniqueId ? -1 : 1;
    return 0;
  }
};
