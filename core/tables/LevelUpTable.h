// LevelUpTable: the heroine's character levels (experience to the next level, score multiplier,
// level-up costs, the function each unlocks, diamonds, free coins and gift box) and the list of
// gift levels from which the level-gift window picks the next gift.
//
// Levels are expected in rising order; a later row of the same level replaces the earlier one.
// A level above the highest is read as the highest; below the first it has no record.
//
// Example:
//   LevelUpTable levels;
//   levels.Read(text);
//   bool canGet = false;
//   int next = levels.GetCurrGiveLvl(12, 5, canGet);   // gifts at 5, 10, 20: 10, canGet true
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableReader.h"

struct ZorvLevelUpConfiguredData {
  int level = 0;
  int upGradeExp = 0;
  float scoreMultiper = 0.0f;
  int upGradeCostDiamondCount = 0;
  int upGradeCostCoinCount = 0;
  std::string upgradeUnlockFunctionId;
  int diamondCount = 0;
  // rwd_box_id: the gift box of this level; nothing when the level has no gift.
  std::optional<std::string> rwd_box_id;
  int freeCoin = 0;
};

class LevelUpTable {
 public:
  static constexpr std::string_view kTable = "CharacterLevelUpConfiguredDataNeiGou";

  TableReadResult Read(std::string_view text);
  bool loaded() const { return loaded_; }

  // Find: the record of the smaller of `level` and the highest level, or null.
  const ZorvLevelUpConfiguredData* Find(int level) const;
  // GetCurrGiveLvl: the next gift level after `lastLvfGift`, or -1; `isCanGet` tells whether
  // `curLvl` has reached it.
  int GetCurrGiveLvl(int curLvl, int lastLvfGift, bool& isCanGet) const;
  // GetLevelGiftCount: the gift levels above `lastLvfGift` and at most `curLvl`.
  int GetLevelGiftCount(int curLvl, int lastLvfGift) const;
  // GetUnlockSystemFunctionLevel: the first level in table order that unlocks the function; 0.
  int GetUnlockSystemFunctionLevel(std::string_view systemFunctionId) const;

  std::map<int, ZorvLevelUpConfiguredData> dicLevelUpConfiguredData;
  int maxLevelUpLevel = 0;
  std::vector<int> listLvlGives;
  int maxLevelGive = -1;

 private:
  bool loaded_ = false;
  // The levels in the order their first row came, for the lookups that go in table order.
  std::vector<int> tableOrder_;
};
