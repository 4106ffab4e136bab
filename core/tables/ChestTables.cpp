/*
 * Parses four tables into maps that callers read directly. Two of them share one helper for rows
 * made of a key and a list of names; the weighted groups and the free chests have row handlers of
 * their own. A handler that calls Fail gives up its row before storing anything, so one bad row
 * does not disturb the others. FreeChestFor relies on the highest level noted while the free
 * chests were read, so that table has to be read before the lookup is useful.
 */
#include "core/tables/ChestTables.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// CellsFrom: the row's cells from `first` on, as texts.
std::vector<std::string> CellsFrom(const TableRow& row, std::size_t first) {
  // The cells are copied into strings, so the lists do not depend on the table text staying alive.
  // A row that ends before `first` gives an empty list.
  std::vector<std::string> cells;
  for (std::size_t i = first; i < row.size(); ++i) cells.emplace_back(row.cells[i]);
  return cells;
}

// ReadKeyedLists: rows of a key (cell 0) and a list of names from cell `first` on.
TableReadResult ReadKeyedLists(std::string_view table, std::string_view text, std::size_t first,
                               TableMap<std::vector<std::string>>& into) {
  return TableReader::Read(table, text, {}, [&](const TableRow& row) {
    const std::string key(row.Text(0));
    // The first row with a key wins, and a later one is reported against cell 0.
    if (into.contains(key)) TableRow::Fail(0, "\"" + key + "\" is given by an earlier row");
    into.emplace(key, CellsFrom(row, first));
  });
}

}  // namespace

void ChestTables::CheckGroupsTextIsRight(std::string_view rewardType, std::size_t cell) {
  bool right = true;
  // Each size test stands before the characters it protects, so a short code fails instead of
  // being read past its end. "e10_0" passes by '1', '0' and the final '0'; "e12" passes too, its
  // last character being also its third; "w01" fails because a weapon code needs four characters.
  if (rewardType.starts_with('e')) {
    right = rewardType.size() >= 3 && IsDigit(rewardType[1]) && IsDigit(rewardType[2]) && IsDigit(rewardType.back());
  } else if (rewardType.starts_with('w')) {
    right = rewardType.size() >= 4 && IsDigit(rewardType[1]) && IsDigit(rewardType[2]) && IsDigit(rewardType[3]);
  }
  if (!right) TableRow::Fail(cell, "\"" + std::string(rewardType) + "\" is not a well-formed reward code");
}

TableReadResult ChestTables::ReadChestProbability(std::string_view text) {
  // The groups start at cell 2; cell 1 is not kept.
  return ReadKeyedLists(kChestProbabilityTable, text, 2, chestProbability);
}

TableReadResult ChestTables::ReadChestProbabilityGroups(std::string_view text) {
  return TableReader::Read(kChestProbabilityGroupsTable, text, {.header = false}, [this](const TableRow& row) {
    const std::string key(row.Text(1));
    if (chestProbabilityGroups.contains(key)) TableRow::Fail(1, "\"" + key + "\" is given by an earlier row");
    // After the two leading cells each reward takes three. A row of 11 cells leaves 9 and passes;
    // a row of 4 leaves 2 and is given up.
    if ((row.size() - 2) % 3 != 0) TableRow::Fail(row.size(), "the rewards do not come in threes (code, count, weight)");
    std::vector<ZorvReward> all;
    std::vector<ZorvReward> withoutEquipment;
    for (std::size_t i = 2; i < row.size(); i += 3) {
      ZorvReward reward{std::string(row.Text(i)), row.Int(i + 1)};
      CheckGroupsTextIsRight(reward.rewardType, i);
      const int weight = row.Int(i + 2);
      const bool equipment = reward.rewardType.starts_with('e');
      // A weight of 3 adds three equal entries, while 0 or a negative weight adds none. The lists
      // therefore grow with the sum of the weights, not with the number of rewards.
      for (int w = 0; w < weight; ++w) {
        all.push_back(reward);
        if (!equipment) withoutEquipment.push_back(reward);
      }
    }
    // Both maps are filled only after the whole row has been read, so they hold the same keys.
    // Either list can still be empty, for example the second one when a group gives equipment
    // only, so test for that before drawing.
    chestProbabilityGroups.emplace(key, std::move(all));
    chestProbabilityGroupsNotIncludeEquipment.emplace(key, std::move(withoutEquipment));
  });
}

TableReadResult ChestTables::ReadLevelChestConfiguration(std::string_view text) {
  return ReadKeyedLists(kLevelChestConfigurationTable, text, 1, levelChestConfiguration);
}

TableReadResult ChestTables::ReadFreeChestConfig(std::string_view text) {
  return TableReader::Read(kFreeChestConfigTable, text, {.cells = TableCells::Commas}, [this](const TableRow& row) {
    ZorvFreeChestData chest;
    chest.WeaponATK = row.Int(0);
    if (const std::string_view id = row.Text(1); id != "-1") chest.ChestID = std::string(id);
    maxWeaponATK = std::max(maxWeaponATK, chest.WeaponATK);
    // A later row for the same level replaces the earlier record here, unlike in the keyed tables
    // above.
    FreeChestConfig.insert_or_assign(chest.WeaponATK, std::move(chest));
  });
}

ZorvFreeChestData ChestTables::FreeChestFor(int weaponLevel) const {
  // With 4 as the highest level, 99 is looked up as 4. Only levels above the highest are moved; a
  // gap below it, such as 3 between 2 and 4, ends in the warning, and the record returned carries
  // the level looked up.
  const int level = std::min(weaponLevel, maxWeaponATK);
  if (const auto found = FreeChestConfig.find(level); found != FreeChestConfig.end()) return found->second;
  engine::Log::Warning("========= FreeChestConfig has no row for weapon level " + std::to_string(level) +
                       "; no free chest =========");
  return {level, std::nullopt};
}
