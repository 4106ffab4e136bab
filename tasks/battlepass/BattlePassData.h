// BattlePass_Data: the season asset "BattlePass/BattlePass_Data_Christmas" (a JSON data asset;
// members named as the asset names them, each missing member keeps the class's value), and the
// records built from its two tables: the level rewards (BattlePassLevelData) and the missions
// (BattlePassMissionData). Both tables are resources the asset names, enciphered, read through
// the loader's text-asset form; a row that does not parse is logged and left out.
//
// Example:
//   BattlePass_Data data = BattlePass_Data::LoadAsset();
//   std::vector<BattlePassLevelData> levels = BattlePass_Data::ReadLevelTable(data.LevelTableText());
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/MissionType.h"
#include "core/tables/ZorvReward.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

enum class BattlePassMissionRefreshType { Daily = 0, Weekly = 1, Monthly = 2 };

struct BattlePassLevelData {
  int level = 0;
  bool isBigReward = false;
  ZorvReward freeReward;
  ZorvReward passReward;
  void SetReward(const ZorvReward& free, const ZorvReward& pass) {
    freeReward = free;
    passReward = pass;
  }
};

struct BattlePassMissionData : MissionDataBase {
  int times = 0;
  BattlePassMissionRefreshType RefreshType = BattlePassMissionRefreshType::Monthly;
  int experience = 0;
  std::string neiRong2;
  void SetMissionExp(int amount) { experience = amount; }
};

// PassReward: a reward pair of the season-pass buy window.
struct PassReward {
  std::string rewardType;
  int rewardCount = 0;
};

struct BattlePass_Data {
  static constexpr std::string_view kAssetPath = "BattlePass/BattlePass_Data_Christmas";

  std::string BattlePassSeason = "Christmas";
  std::string BattlePassPageTemplateName = "BattlePass_20_12";
  std::string BattlePassMoneyID;
  // The two tables' resource names.
  std::string PassReward_Level_Data_txt;
  std::string Mission_Data_txt;
  engine::Color32 MarkBgColor_Choose{}, MarkBgColor_NotChoose{}, MarkBgColor_Finish{};
  engine::Color32 MarkRimColor_Choose{}, MarkRimColor_NotChoose{}, MarkRimColor_Finish{};
  engine::Color32 MarkLabColor_Choose{}, MarkLabColor_NotChoose{}, MarkLabColor_Finish{};
  std::string PassGiftPrePath;
  int WrapContentitemSize = 0;
  float ListTopOffset = 152;
  float second_last_offset = 92;
  float last_one_offset = 2;
  std::string SkipCostType;
  int SkipCostCount = 0;
  std::string MissionPrePath;
  int DefaultValue = 5;
  int IpxValue = 6;
  int SonyX_Value = 8;
  int MissionItemHeight = 0;
  int MissionItemPosOffset = 0;
  engine::Vector3 DefaultSprPanelVector3{};
  std::string EquipmentID, HairID, WeaponID;
  engine::Color32 MaxLevelExpColor{}, NotMaxLevelExpColor{};
  int upgradeNeedExperience = 0;
  std::string UpgradeExpPlaytAudioName;
  float UpgradeExpPlaytAudioVolume = 0;
  std::string UpgradeLevelAnimotionClipName;
  std::string UpgradeLevelStartPlaytAudioName;
  float UpgradeLevelStartPlaytAudioVolume = 0;
  std::string UpgradeLevelEndPlaytAudioName;
  float UpgradeLevelEndPlaytAudioVolume = 0;
  std::string adjust_unlock, adjust_enter, adjust_buy_pass, adjust_buy_level;
  std::string adjust_level_0_5, adjust_level_6_10, adjust_level_11_15, adjust_level_16_20, adjust_level_21_25,
      adjust_level_26_30;

  // enabledUIScrollViewValue: the mission rows that fit without scrolling on a screen class
  // (ResolutionTypeName's text).
  int enabledUIScrollViewValue(std::string_view screenClass) const;

  // LoadAsset: the shipped asset (the class's values, logged, when it is missing or broken).
  static BattlePass_Data LoadAsset();
  // ApplyJson: the asset's members over the class's values; false (logged) when not an object.
  bool ApplyJson(std::string_view text);
  // The deciphered tables the asset names; empty (logged) when one is missing.
  std::string LevelTableText() const;
  std::string MissionTableText() const;

  static std::vector<BattlePassLevelData> ReadLevelTable(std::string_view text);
  static std::vector<BattlePassMissionData> ReadMissionTable(std::string_view text);
  static BattlePassMissionRefreshType GetRefreshType(std::string_view text);
};
