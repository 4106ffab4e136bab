// TrophyData: one loot record of a run: coins, diamonds, the event currency's coins, nurse
// chests, sale nurse chests, holiday chests and the ids of the in-run trophy chests in the order
// gained (each id one letter and the chest's level, "b101").
//
// Example:
//   TrophyData loot = tallies->GetFinalTrophyData();      // a copy
//   if (loot.coinCount > 0 || !loot.trophyTreasureChest.empty()) { /* something to settle */ }
#pragma once

#include <string>
#include <vector>

struct TrophyData {
  int coinCount = 0;
  int diamondCount = 0;
  int YuRenCount = 0;
  int HushiChestCount = 0;
  int HushiSaleChestCount = 0;
  int ChristmasChestCount = 0;
  std::vector<std::string> trophyTreasureChest;

  // Copy: the five counts and the chest list; the sale nurse chests stay 0 in a copy.
  TrophyData Copy() const {
    TrophyData copy;
    CopyInto(copy);
    return copy;
  }
  // CopyInto: the same copy written over `into`, whose chest list keeps its storage.
  void CopyInto(TrophyData& into) const {
    into.coinCount = coinCount;
    into.diamondCount = diamondCount;
    into.YuRenCount = YuRenCount;
    into.HushiChestCount = HushiChestCount;
    into.HushiSaleChestCount = 0;
    into.ChristmasChestCount = ChristmasChestCount;
    into.trophyTreasureChest.assign(trophyTreasureChest.begin(), trophyTreasureChest.end());
  }
  // Clear: every count 0 and no chest, the list's storage kept for the next level's chests.
  void Clear() {
    coinCount = diamondCount = YuRenCount = HushiChestCount = HushiSaleChestCount = ChristmasChestCount = 0;
    trophyTreasureChest.clear();
  }
  bool HoldsAnything() const {
    return coinCount != 0 || diamondCount != 0 || YuRenCount != 0 || HushiChestCount != 0 || ChristmasChestCount != 0 ||
           !trophyTreasureChest.empty();
  }
};
