// ZorvGameDataService: the configuration-data service as other subsystems see it: localised
// texts, chests, level speeds, goods, display placement, level-up steps, particles, level-mode
// levels and rewards, and function levels.
//
// Lookups hand out the service's own records and maps (they live as long as the service);
// "or null" lookups give null for a key the table lacks. Reach it through
// `ZorvGameDataServiceImpl::SharedGameDataService()` (the service factory forwards there).
//
// Example:
//   ZorvGameDataService* data = ZorvGameDataServiceImpl::SharedGameDataService();
//   std::string title = data->GetLanguage("COINS");
//   const std::map<int, float>& speeds = data->GetLevelSpeed();
//   if (const ZorvLevelUpConfiguredData* next = data->GetCharacterLevelUpData(level + 1)) Show(*next);
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/ChestTables.h"
#include "core/tables/LevelModeTables.h"
#include "core/tables/LevelUpTable.h"
#include "core/tables/LocalizationTables.h"
#include "core/tables/SceneTables.h"
#include "core/tables/meta/MetaDataLookups.h"

class GameLevelModeStatisticsService;
class GameStatisticsService;

enum class RED_POINT { HAIR = 0, WEAPON = 1, EQUIPMENT = 2, SKIN = 3 };

// The meta game's tables (icons, shop, sales, event shops) come with MetaDataLookups.
class ZorvGameDataService : public MetaDataLookups {
 public:
  virtual ~ZorvGameDataService() = default;

  // InitData: reads the start-up tables, in their fixed order.
  virtual void InitData() = 0;

  // Chests: the maps read at start-up (an empty one is logged as "Null" on every read).
  virtual const TableMap<std::vector<std::string>>& GetChestProbability() = 0;
  virtual const TableMap<std::vector<ZorvReward>>& GetChestProbabilityGroups() = 0;
  virtual const TableMap<std::vector<ZorvReward>>& GetChestProbabilityGroupsNotIncludeEquipment() = 0;
  virtual const TableMap<std::vector<std::string>>& GetLevelChestConfiguration() = 0;
  // GetFreeChestConfig: the free chest of the smaller of `_WeaponATK` and the highest level.
  virtual ZorvFreeChestData GetFreeChestConfig(int _WeaponATK) = 0;

  virtual const TableMap<MonsterParameter>& GetMonsterParameter() = 0;
  virtual const TableMap<TopographyParameter>& GetTopographyParameter() = 0;

  // GetCharacterLevelUpData: the level's record (levels above the highest read as the highest).
  virtual const ZorvLevelUpConfiguredData* GetCharacterLevelUpData(int level) = 0;
  virtual int GetUnlockSystemFunctionLevel(std::string_view systemFunctionId) = 0;
  virtual int getMaxLevelUp() = 0;

  // GetLevelSpeed: stage (from 1) to run speed; callers clamp the stage themselves.
  virtual const std::map<int, float>& GetLevelSpeed() = 0;
  virtual const GoodsInfo* GetGoodsInfo(std::string_view idKey) = 0;
  // GetFunctionLevelDic: the one cached list; a change by one caller is seen by all.
  virtual std::vector<FunctionLevel>& GetFunctionLevelDic() = 0;
  virtual const std::map<int, WeaponLocate>& GetWeaponLocate() = 0;
  virtual const TableMap<EquipmentLocate>& GetEquipmentLocate() = 0;
  virtual const GameParticalInfo* GetGameParticalInfoFromGobjName(std::string_view name) = 0;

  // Red points: new, unseen items of the hair, weapon, outfit and skin screens.
  virtual void SetRedPoint(RED_POINT point) = 0;
  virtual bool GetRedPoint(RED_POINT point) = 0;
  // RefreshAllRedPoint: the four refreshes below, hair, weapon, outfit, skin, with no check posted.
  virtual void RefreshAllRedPoint() = 0;
  // Refresh...: recompute one flag; with `refresh` the home scene's player holder then posts the
  // red-point check, also when the flag did not change.
  virtual void RefreshHairPoint(bool refresh) = 0;
  virtual void RefreshWeaponPoint(bool refresh) = 0;
  virtual void RefreshEquipPoint(bool refresh) = 0;
  virtual void RefreshskinRedPoint(bool refresh) = 0;

  // Texts: the key's text in the player's language, or in `language`; the key when absent.
  virtual std::string GetLanguage(std::string_view key) = 0;
  virtual std::string GetLanguage(std::string_view key, std::string_view language) = 0;
  // AppendLanguage: the key's text in the player's language added to the end of `into`.
  virtual void AppendLanguage(std::string& into, std::string_view key) = 0;
  virtual const std::vector<LanguageData>& GetLanguageDataList() = 0;
  virtual const std::vector<std::string>& GetTipsData() = 0;
  virtual const std::vector<std::string>& GetDownLoadTipsData() = 0;
  // RealInitDownLoadingTipsData: reads the download tips again, in the current language.
  virtual void RealInitDownLoadingTipsData() = 0;

  // Level modes. GetCurZorvLevelModeData, GetCurGoldCityZorvLevelModeData: the level the current
  // run of the mode plays, as the level-mode progress names it (GetDarkModeIndex,
  // GetGoldCityModeIndex); null when the table has no such level.
  virtual const ZorvLevelModeData* GetCurZorvLevelModeData() = 0;
  virtual const ZorvLevelModeRewardData* GetZorvCurLevelRewardData(int LevelNumb) = 0;
  virtual const ZorvLevelModeTravelRewardDataList* GetDarkModeTravelRewardDataList(int Travel) = 0;
  virtual std::vector<int> CurLevelList() = 0;
  virtual const ZorvLevelModeData* GetCurGoldCityZorvLevelModeData() = 0;
  virtual const ZorvLevelModeRewardData* GetZorvGoldCityCurLevelRewardData(int LevelNumb) = 0;
  virtual const ZorvLevelModeTravelRewardDataList* GetGoldCityTravelRewardDataByTravel(int Travel) = 0;
  virtual std::vector<int> CurGoldCityLevelList() = 0;
  // The reward maps by level and the travel maps, each read or built on first use.
  virtual const std::map<int, ZorvLevelModeRewardData>& GetDicZorvDarkLevelModeRewardDataByLevelIndex() = 0;
  virtual const std::map<int, ZorvLevelModeRewardData>& GetDicZorvGoldCityLevelModeRewardDataByLevelIndex() = 0;
  virtual const std::map<int, ZorvLevelModeTravelRewardDataList>& GetDicDrakTravelRewardDataListByTrvael() = 0;
  virtual const std::map<int, ZorvLevelModeTravelRewardDataList>& GetDicGoldCityTravelRewardDataListByTravel() = 0;
  // m_GameLevelModeStatisticsService, m_GameStatistics: the level-mode progress and the
  // player-statistics store, only forwarded.
  virtual GameLevelModeStatisticsService* m_GameLevelModeStatisticsService() = 0;
  virtual GameStatisticsService* m_GameStatistics() = 0;
  // GetCurrGiveLvl, GetLevelGiftCount: the level gifts, on the level-up table as it stands.
  virtual int GetCurrGiveLvl(int curLvl, int lastLvfGift, bool& isCanGet) const = 0;
  virtual int GetLevelGiftCount(int curLvl, int lastLvfGift) const = 0;
  // _sysLanguage: the player's language name ("English", "Chinese", ...), set by the launch.
  virtual const std::string& _sysLanguage() const = 0;
  virtual void SetSysLanguage(std::string language) = 0;
};
