// ChestTables: what a chest gives, as three linked tables, and the free chest per weapon level.
//
// A chest lists its reward groups in order ("ChestProbability"); a group lists weighted rewards
// ("ChestProbabilityGroups", which has no header row) and is kept with each reward repeated as
// often as its weight, so one uniform draw from the list honours the weights; a second list
// leaves out the equipment rewards for players who have not opened equipment yet. The chests a
// run may offer depend on its fever count ("LevelChestConfiguration"); the shop's free chest
// depends on the weapon level ("FreeChestConfig", cut at commas).
//
// Example:
//   ChestTables chests;
//   chests.ReadChestProbabilityGroups(groupsText);
//   const std::vector<ZorvReward>& pool = chests.chestProbabilityGroups.at("g_b000_1");
//   ZorvReward drawn = pool[random.Range(0, static_cast<int>(pool.size()))];
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableReader.h"
#include "core/tables/ZorvReward.h"

struct ZorvFreeChestData {
  int WeaponATK = 0;
  // ChestID: the chest offered; nothing when the row says "-1".
  std::optional<std::string> ChestID;
};

class ZorvItemIdConstant {
 public:
  // INGAME_CHEST_LEVEL_0: the chest picked up in a run.
  static constexpr std::string_view INGAME_CHEST_LEVEL_0 = "b100";
};

class ChestTables {
 public:
  static constexpr std::string_view kChestProbabilityTable = "ChestProbability";
  static constexpr std::string_view kChestProbabilityGroupsTable = "ChestProbabilityGroups";
  static constexpr std::string_view kLevelChestConfigurationTable = "LevelChestConfiguration";
  static constexpr std::string_view kFreeChestConfigTable = "FreeChestConfig";

  // Each reader skips a row whose key an earlier row already gave (logged).
  TableReadResult ReadChestProbability(std::string_view text);
  TableReadResult ReadChestProbabilityGroups(std::string_view text);
  TableReadResult ReadLevelChestConfiguration(std::string_view text);
  TableReadResult ReadFreeChestConfig(std::string_view text);

  // CheckGroupsTextIsRight: equipment codes need digits as characters 2, 3 and the last, weapon
  // codes as characters 2 to 4; a TableError about `cell` otherwise. Other codes pass.
  static void CheckGroupsTextIsRight(std::string_view rewardType, std::size_t cell);

  // FreeChestFor: the row of the smaller of `weaponLevel` and the highest level; a level without
  // a row gives a record without chest (logged as a warning).
  ZorvFreeChestData FreeChestFor(int weaponLevel) const;

  TableMap<std::vector<std::string>> chestProbability;
  TableMap<std::vector<ZorvReward>> chestProbabilityGroups;
  TableMap<std::vector<ZorvReward>> chestProbabilityGroupsNotIncludeEquipment;
  TableMap<std::vector<std::string>> levelChestConfiguration;
  std::map<int, ZorvFreeChestData> FreeChestConfig;
  int maxWeaponATK = 0;
};
