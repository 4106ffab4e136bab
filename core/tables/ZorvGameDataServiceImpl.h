// ZorvGameDataServiceImpl: the one owner of the configuration tables ("Default GameDataService").
//
// The shared accessor makes the persistent object "Default GameDataService" on first use (and
// again once it is gone) and reads the start-up tables in a fixed order: texts, chests, level
// speeds, goods, weapon placement, tips, equipment placement, level-up steps, free chests,
// particles, then the dark-mode and gold-city levels and rewards. Every other table is read by
// its first lookup. A table is read once and kept; the level-mode levels are read again by each
// start-up load, and the download tips whenever they are asked to be. A bad row is logged and
// left out, so every table after it still loads. `LoadedTables` lists what was read.
//
// Example:
//   ZorvGameDataServiceImpl* data = ZorvGameDataServiceImpl::SharedGameDataService();
//   bool canGet = false;
//   int giftLevel = data->GetCurrGiveLvl(level, lastGift, canGet);
//   for (const ZorvGameDataServiceImpl::TableLoad& table : data->LoadedTables()) Print(table.name);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/OwnedService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class ZorvGameDataServiceImpl : public engine::ComponentOf<ZorvGameDataServiceImpl>, public ZorvGameDataService {
 public:
  static constexpr std::string_view kObjectName = "Default GameDataService";

  // TableLoad: one table read, with its kept and skipped rows.
  struct TableLoad {
    std::string name;
    TableReadResult read;
  };

  // SharedGameDataService: the live service; a new one reads its start-up tables first.
  static ZorvGameDataServiceImpl* SharedGameDataService();

  void InitData() override;

  const TableMap<std::vector<std::string>>& GetChestProbability() override;
  const TableMap<std::vector<ZorvReward>>& GetChestProbabilityGroups() override;
  const TableMap<std::vector<ZorvReward>>& GetChestProbabilityGroupsNotIncludeEquipment() override;
  const TableMap<std::vector<std::string>>& GetLevelChestConfiguration() override;
  ZorvFreeChestData GetFreeChestConfig(int _WeaponATK) override;

  const TableMap<MonsterParameter>& GetMonsterParameter() override;
  const TableMap<TopographyParameter>& GetTopographyParameter() override;
  // IniteMonsterParameter: the monster table loads on its first use; nothing to do ahead of it.
  void IniteMonsterParameter() {}
  // GetVector3FromStringArray: a vector cell's pieces as x, y, z (en-US reals); the zero vector,
  // with an error line, when there are fewer than three or one does not parse.
  static engine::Vector3 GetVector3FromStringArray(const std::vector<std::string_view>& pieces);

  const ZorvLevelUpConfiguredData* GetCharacterLevelUpData(int level) override;
  int GetUnlockSystemFunctionLevel(std::string_view systemFunctionId) override;
  int getMaxLevelUp() override { return levelUp_.maxLevelUpLevel; }
  // GetCurrGiveLvl, GetLevelGiftCount: the level gifts, on the level-up table as it stands.
  int GetCurrGiveLvl(int curLvl, int lastLvfGift, bool& isCanGet) const override;
  int GetLevelGiftCount(int curLvl, int lastLvfGift) const override;

  const std::map<int, float>& GetLevelSpeed() override { return scene_.LevelIndexToSpeed; }
  // GetGoodsData: the whole goods map.
  const TableMap<GoodsInfo>& GetGoodsData();
  const GoodsInfo* GetGoodsInfo(std::string_view idKey) override;
  std::vector<FunctionLevel>& GetFunctionLevelDic() override;
  const std::map<int, WeaponLocate>& GetWeaponLocate() override { return scene_.weaponLocateDic; }
  const TableMap<EquipmentLocate>& GetEquipmentLocate() override { return scene_.equipmentLocateDic; }
  const GameParticalInfo* GetGameParticalInfoFromGobjName(std::string_view name) override;

  void SetRedPoint(RED_POINT point) override;
  bool GetRedPoint(RED_POINT point) override;
  void RefreshAllRedPoint() override;
  void RefreshHairPoint(bool refresh) override;
  void RefreshWeaponPoint(bool refresh) override;
  void RefreshEquipPoint(bool refresh) override;
  void RefreshskinRedPoint(bool refresh) override;

  std::string GetLanguage(std::string_view key) override { return GetLanguage(key, _sysLanguage()); }
  std::string GetLanguage(std::string_view key, std::string_view language) override;
  void AppendLanguage(std::string& into, std::string_view key) override;
  const std::vector<LanguageData>& GetLanguageDataList() override;
  const std::vector<std::string>& GetTipsData() override;
  const std::vector<std::string>& GetDownLoadTipsData() override;
  void RealInitDownLoadingTipsData() override;
  void InitDownLoadingTipsData();

  // _sysLanguage: the player's language name ("English", "Chinese", "Arabic", ...); the launch
  // sets it from the player's display language at every start.
  const std::string& _sysLanguage() const override { return sysLanguage_; }
  // SetSysLanguage: the first language told also translates the loading tips read at start-up.
  void SetSysLanguage(std::string language) override;

  const ZorvLevelModeData* GetCurZorvLevelModeData() override;
  const ZorvLevelModeRewardData* GetZorvCurLevelRewardData(int LevelNumb) override;
  const ZorvLevelModeTravelRewardDataList* GetDarkModeTravelRewardDataList(int Travel) override;
  std::vector<int> CurLevelList() override;
  const ZorvLevelModeData* GetCurGoldCityZorvLevelModeData() override;
  const ZorvLevelModeRewardData* GetZorvGoldCityCurLevelRewardData(int LevelNumb) override;
  const ZorvLevelModeTravelRewardDataList* GetGoldCityTravelRewardDataByTravel(int Travel) override;
  std::vector<int> CurGoldCityLevelList() override;
  const std::map<int, ZorvLevelModeRewardData>& GetDicZorvDarkLevelModeRewardDataByLevelIndex() override;
  const std::map<int, ZorvLevelModeRewardData>& GetDicZorvGoldCityLevelModeRewardDataByLevelIndex() override;
  const std::map<int, ZorvLevelModeTravelRewardDataList>& GetDicDrakTravelRewardDataListByTrvael() override;
  const std::map<int, ZorvLevelModeTravelRewardDataList>& GetDicGoldCityTravelRewardDataListByTravel() override;
  GameLevelModeStatisticsService* m_GameLevelModeStatisticsService() override;
  GameStatisticsService* m_GameStatistics() override;
  void InitZorvDarkModeLevelModeData();
  void InitZorvGoldCityLevelModeData();

  // LoadedTables: every table read so far, in reading order.
  const std::vector<TableLoad>& LoadedTables() const { return loadedTables_; }

  // Meta: the meta game's tables, made on first use with links to the live services.
  MetaTables& Meta() override;

 private:
  // Read: loads the deciphered text of `table` and hands it to `parse`, noting what it read.
  template <class Parse>
  void Read(std::string_view table, Parse&& parse);
  // ReadOnce: Read, unless `loaded` says the table was read before.
  template <class Parse>
  void ReadOnce(bool& loaded, std::string_view table, Parse&& parse);
  void InitLanguage();
  void InitChestProbability();
  void InitLevelSpeed();
  void InitAllGoods();
  void InitWeaponLocate();
  void InitTipsData();
  void InitEquipmentLocate();
  void InitCharacterLevelUpConfiguredData();
  void InitFreeChestConfigData();
  void InitGameParticalInfoData();
  void InitLevelModeData(LevelModeTables& mode);
  LevelModeTables& WithLevels(LevelModeTables& mode);
  LevelModeTables& WithRewards(LevelModeTables& mode);
  LevelModeTables& WithTravels(LevelModeTables& mode);

  static engine::Ref<ZorvGameDataServiceImpl> _sharedInstance;
  static engine::Ref<engine::GameObject> gameDataServiceObject;

  std::string sysLanguage_ = "English";
  // languageTold_: the launch has told the player's language (SetSysLanguage).
  bool languageTold_ = false;
  LocalizationTables texts_;
  bool languageLoaded_ = false;
  bool languageDataLoaded_ = false;
  bool tipsLoaded_ = false;
  ChestTables chests_;
  bool chestProbabilityLoaded_ = false;
  bool chestGroupsLoaded_ = false;
  bool levelChestLoaded_ = false;
  bool freeChestLoaded_ = false;
  SceneTables scene_;
  bool levelSpeedLoaded_ = false;
  bool goodsLoaded_ = false;
  bool weaponLocateLoaded_ = false;
  bool equipmentLocateLoaded_ = false;
  bool particalLoaded_ = false;
  bool monsterLoaded_ = false;
  bool topographyLoaded_ = false;
  LevelUpTable levelUp_;
  LevelModeTables dark_ = LevelModeTables::DarkMode();
  LevelModeTables goldCity_ = LevelModeTables::GoldCity();
  std::optional<std::vector<FunctionLevel>> functionList_;
  bool hairRedPoint = false;
  bool weaponRedPoint = false;
  bool equipRedPoint = false;
  bool skinRedPoint = false;
  std::vector<TableLoad> loadedTables_;
  OwnedService<MetaTables> meta_;
};
