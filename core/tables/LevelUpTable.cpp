/*
 * Parses level rows into a map by level and, in the same pass, gathers the gift levels, the
 * highest level, the highest gift level and the order of the rows. The lookups work from these
 * alone. The gift search takes the first match in list order, so it depends on rows that come in
 * rising order.
 */
#include "core/tables/LevelUpTable.h"

#include <algorithm>

TableReadResult LevelUpTable::Read(std::string_view text) {
  // Set before parsing, so it tells that a read was made, not that a row was accepted.
  loaded_ = true;
  return TableReader::Read(kTable, text, {}, [this](const TableRow& row) {
    row.Require(9);
    ZorvLevelUpConfiguredData data;
    data.level = row.Int(0);
    data.upGradeExp = row.Int(1);
    data.scoreMultiper = row.Float(2);
    data.upGradeCostDiamondCount = row.Int(3);
    data.upGradeCostCoinCount = row.Int(4);
    data.upgradeUnlockFunctionId = std::string(row.Text(5));
    data.diamondCount = row.Int(6);
    const std::string_view box = row.Text(7);
    // The last cell is read before any list, maximum or map entry changes, so a row given up at a
    // cell leaves nothing half entered.
    data.freeCoin = row.Int(8);
    if (box != "-1") {
      data.rwd_box_id = std::string(box);
      listLvlGives.push_back(data.level);
      maxLevelGive = std::max(maxLevelGive, data.level);
    }
    maxLevelUpLevel = std::max(maxLevelUpLevel, data.level);
    // This test must come before the insert, which would make it false for new levels. A repeated
    // level keeps its first place in the order although its record is replaced.
    if (!dicLevelUpConfiguredData.contains(data.level)) tableOrder_.push_back(data.level);
    dicLevelUpConfiguredData.insert_or_assign(data.level, std::move(data));
  });
}

const ZorvLevelUpConfiguredData* LevelUpTable::Find(int level) const {
  // Only levels above the highest are clamped: with levels 1, 5 and 20, level 99 reads 20, but 7
  // finds nothing.
  const auto found = dicLevelUpConfiguredData.find(std::min(level, maxLevelUpLevel));
  return found != dicLevelUpConfiguredData.end() ? &found->second : nullptr;
}

int LevelUpTable::GetCurrGiveLvl(int curLvl, int lastLvfGift, bool& isCanGet) const {
  isCanGet = false;
  // The empty test guards front() below: without gifts the maximum is -1, and a last gift of -5
  // would pass the first test.
  if (lastLvfGift >= maxLevelGive || listLvlGives.empty()) return -1;
  int candidate = -1;
  if (lastLvfGift <= 0) {
    candidate = listLvlGives.front();
  } else {
    const auto next = std::find_if(listLvlGives.begin(), listLvlGives.end(), [&](int g) { return g > lastLvfGift; });
    if (next == listLvlGives.end()) return -1;
    candidate = *next;
  }
  isCanGet = curLvl >= candidate;
  return candidate;
}

int LevelUpTable::GetLevelGiftCount(int curLvl, int lastLvfGift) const {
  if (lastLvfGift >= maxLevelGive) return 0;
  return static_cast<int>(
      std::count_if(listLvlGives.begin(), listLvlGives.end(), [&](int g) { return lastLvfGift < g && g <= curLvl; }));
}

int LevelUpTable::GetUnlockSystemFunctionLevel(std::string_view systemFunctionId) const {
  // Goes by table order rather than map order, so the earliest row naming the function decides.
  for (int level : tableOrder_) {
    const ZorvLevelUpConfiguredData& data = dicLevelUpConfiguredData.at(level);
    if (data.upgradeUnlockFunctionId == systemFunctionId) return data.level;
  }
  return 0;
}
