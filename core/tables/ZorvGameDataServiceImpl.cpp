/*
 * Keeps the parsed configuration tables in memory and answers lookups from them. The reads made by
 * this class funnel through Read, which loads a table's text, passes it to a parser of the member
 * that holds the data, and records the outcome in loadedTables_. InitData does the start-up reads.
 * Many lookups repeat their own Init step, which does nothing once the table is in, while others
 * return a member as it stands and so depend on InitData having run. The red-point flags are apart
 * from the tables and are recomputed from IRedPointSources.
 */
#include "core/tables/ZorvGameDataServiceImpl.h"

#include "core/SharedObject.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/RedPointSources.h"
#include "core/statistics/GameStatisticsServiceImpl.h"
#include "core/tables/DownLoadServer.h"
#include "core/tables/TableReader.h"
#include "engine/log/Log.h"

engine::Ref<ZorvGameDataServiceImpl> ZorvGameDataServiceImpl::_sharedInstance;
engine::Ref<engine::GameObject> ZorvGameDataServiceImpl::gameDataServiceObject;

namespace {

// Returns the same map it was given, by reference, so it must be called with a map that outlives
// the call, such as a member; a temporary would leave the caller with a dangling reference.
template <class Map>
const Map& ReportIfEmpty(const Map& map) {
  if (map.empty()) engine::Log::Error("Null");
  return map;
}

}  // namespace

// The lambda sets up a newly made service: it notes the game object, then runs InitData. The
// caller that triggers the creation therefore waits for all the start-up reads, and later callers
// get the live service without them.
ZorvGameDataServiceImpl* ZorvGameDataServiceImpl::SharedGameDataService() {
  return SharedObject(_sharedInstance, kObjectName, [](ZorvGameDataServiceImpl& service) {
    gameDataServiceObject = service.gameObject();
    service.InitData();
  });
}

// The meta tables do their own reading, so the TableRead link is what brings their results into
// loadedTables_ beside those of Read. The link captures this service and must not be called after
// the service is gone.
MetaTables& ZorvGameDataServiceImpl::Meta() {
  return *meta_.GetOrCreate<MetaTables>([this](MetaTables& meta) {
    meta.links.TableRead = [this](std::string_view table, const TableReadResult& read) {
      loadedTables_.push_back({std::string(table), read});
    };
  });
}

// The view given to the parser points into the local text and ends with this call, so a parser has
// to copy whatever it keeps. The result is noted only after parsing, and a table read twice gets
// two entries. The push_back may move the list, so do not hold a reference to an entry of
// LoadedTables across another read.
template <class Parse>
void ZorvGameDataServiceImpl::Read(std::string_view table, Parse&& parse) {
  const std::string text = DownLoadServer::GetInstance()->Load(table, true);
  const TableReadResult read = parse(std::string_view(text));
  loadedTables_.push_back({std::string(table), read});
}

// The flag is set before the read, not after it, so a table that turns out empty or full of bad
// rows is not tried again by every later lookup. It is a plain bool, so two threads must not ask
// for the same table at once.
template <class Parse>
void ZorvGameDataServiceImpl::ReadOnce(bool& loaded, std::string_view table, Parse&& parse) {
  if (loaded) return;
  loaded = true;
  Read(table, std::forward<Parse>(parse));
}

// The texts come first because the tips are translated from them. GetLevelSpeed, GetWeaponLocate,
// GetEquipmentLocate, getMaxLevelUp and the four chest map getters do not load anything
// themselves, so dropping a step here would leave them with empty or default data. On a second
// call the steps guarded by a flag do nothing.
void ZorvGameDataServiceImpl::InitData() {
  InitLanguage();
  InitChestProbability();
  InitLevelSpeed();
  InitAllGoods();
  InitWeaponLocate();
  InitTipsData();
  InitEquipmentLocate();
  InitCharacterLevelUpConfiguredData();
  InitFreeChestConfigData();
  InitGameParticalInfoData();
  // This step and its gold-city twin have no loaded check, so each run of InitData reads the
  // levels again; WithRewards does check and reads its table only if it is not in yet.
  InitZorvDarkModeLevelModeData();
  WithRewards(dark_);
  InitZorvGoldCityLevelModeData();
  WithRewards(goldCity_);
}

// ---- texts ------------------------------------------------------------------------------------

void ZorvGameDataServiceImpl::InitLanguage() {
  ReadOnce(languageLoaded_, LocalizationTables::kLocalizationTable,
           [this](std::string_view text) { return texts_.ReadLocalization(text); });
}

std::string ZorvGameDataServiceImpl::GetLanguage(std::string_view key, std::string_view language) {
  InitLanguage();
  return texts_.GetLanguage(key, language);
}

void ZorvGameDataServiceImpl::AppendLanguage(std::string& into, std::string_view key) {
  InitLanguage();
  texts_.AppendLanguage(into, key, _sysLanguage());
}

const std::vector<LanguageData>& ZorvGameDataServiceImpl::GetLanguageDataList() {
  ReadOnce(languageDataLoaded_, LocalizationTables::kLanguageTable,
           [this](std::string_view text) { return texts_.ReadLanguageData(text); });
  return texts_.ZorvLanguageData;
}

void ZorvGameDataServiceImpl::InitTipsData() {
  // This test looks redundant next to ReadOnce but guards the Translate at the end. Without it
  // each GetTipsData would translate the tips again and they would follow later language changes,
  // against the rule kept in SetSysLanguage.
  if (tipsLoaded_) return;
  InitLanguage();
  ReadOnce(tipsLoaded_, LocalizationTables::kTipsTable, [this](std::string_view text) {
    return texts_.ReadTipKeys(LocalizationTables::kTipsTable, text, texts_.tipKeys);
  });
  // The keys stay in tipKeys beside the translated tips, so that SetSysLanguage can translate them
  // again without reading the table.
  texts_.tipsData = texts_.Translate(texts_.tipKeys, _sysLanguage());
}

void ZorvGameDataServiceImpl::SetSysLanguage(std::string language) {
  // Taken before the flag is raised, or it would always be false. For example, with the tips read
  // in English, a first call with "Chinese" translates them to Chinese, and a second with "Arabic"
  // changes sysLanguage_ but leaves the tips in Chinese.
  const bool firstTold = !languageTold_;
  languageTold_ = true;
  sysLanguage_ = std::move(language);
  // The start-up reads the tips before the launch tells the player's language, so they take the
  // first language told; without this every player would read them in English. A later change
  // leaves them as they are.
  if (firstTold && tipsLoaded_) texts_.tipsData = texts_.Translate(texts_.tipKeys, sysLanguage_);
}

const std::vector<std::string>& ZorvGameDataServiceImpl::GetTipsData() {
  InitTipsData();
  return texts_.tipsData;
}

// Calls Read directly, with no flag, so each call reads the table afresh. The tips are gathered in
// a local list and then moved over the old one, so a repeat replaces them instead of appending.
// References to single tips from an earlier GetDownLoadTipsData do not survive this.
void ZorvGameDataServiceImpl::RealInitDownLoadingTipsData() {
  InitLanguage();
  std::vector<std::string> tips;
  Read(LocalizationTables::kDownLoadingTipsTable, [&](std::string_view text) {
    return texts_.ReadTips(LocalizationTables::kDownLoadingTipsTable, text, _sysLanguage(), tips);
  });
  texts_.downLoadingTipsData = std::move(tips);
}

void ZorvGameDataServiceImpl::InitDownLoadingTipsData() {
  // An empty list serves as the "not read yet" mark, so a read that yields no tips is tried again
  // on the next call.
  if (texts_.downLoadingTipsData.empty()) RealInitDownLoadingTipsData();
}

const std::vector<std::string>& ZorvGameDataServiceImpl::GetDownLoadTipsData() {
  InitDownLoadingTipsData();
  return texts_.downLoadingTipsData;
}

// ---- chests -----------------------------------------------------------------------------------

void ZorvGameDataServiceImpl::InitChestProbability() {
  // Each of the three tables has its own flag, so each is read and recorded on its own.
  ReadOnce(chestProbabilityLoaded_, ChestTables::kChestProbabilityTable,
           [this](std::string_view text) { return chests_.ReadChestProbability(text); });
  ReadOnce(chestGroupsLoaded_, ChestTables::kChestProbabilityGroupsTable,
           [this](std::string_view text) { return chests_.ReadChestProbabilityGroups(text); });
  ReadOnce(levelChestLoaded_, ChestTables::kLevelChestConfigurationTable,
           [this](std::string_view text) { return chests_.ReadLevelChestConfiguration(text); });
}

const TableMap<std::vector<std::string>>& ZorvGameDataServiceImpl::GetChestProbability() {
  return ReportIfEmpty(chests_.chestProbability);
}

const TableMap<std::vector<ZorvReward>>& ZorvGameDataServiceImpl::GetChestProbabilityGroups() {
  return ReportIfEmpty(chests_.chestProbabilityGroups);
}

const TableMap<std::vector<ZorvReward>>&
ZorvGameDataServiceImpl::GetChestProbabilityGroupsNotIncludeEquipment() {
  return ReportIfEmpty(chests_.chestProbabilityGroupsNotIncludeEquipment);
}

const TableMap<std::vector<std::string>>& ZorvGameDataServiceImpl::GetLevelChestConfiguration() {
  return ReportIfEmpty(chests_.levelChestConfiguration);
}

void ZorvGameDataServiceImpl::InitFreeChestConfigData() {
  ReadOnce(freeChestLoaded_, ChestTables::kFreeChestConfigTable,
           [this](std::string_view text) { return chests_.ReadFreeChestConfig(text); });
}

ZorvFreeChestData ZorvGameDataServiceImpl::GetFreeChestConfig(int _WeaponATK) {
  InitFreeChestConfigData();
  return chests_.FreeChestFor(_WeaponATK);
}

// ---- goods, placement, particles, speeds, monsters, topography --------------------------------

void ZorvGameDataServiceImpl::InitLevelSpeed() {
  ReadOnce(levelSpeedLoaded_, SceneTables::kLevelSpeedTable,
           [this](std::string_view text) { return scene_.ReadLevelSpeed(text); });
}

void ZorvGameDataServiceImpl::InitAllGoods() {
  ReadOnce(goodsLoaded_, SceneTables::kGoodsTable, [this](std::string_view text) { return scene_.ReadGoods(text); });
}

const TableMap<GoodsInfo>& ZorvGameDataServiceImpl::GetGoodsData() {
  InitAllGoods();
  return scene_.AllGoodsInfo;
}

const GoodsInfo* ZorvGameDataServiceImpl::GetGoodsInfo(std::string_view idKey) {
  InitAllGoods();
  return scene_.FindGoods(idKey);
}

void ZorvGameDataServiceImpl::InitWeaponLocate() {
  ReadOnce(weaponLocateLoaded_, SceneTables::kWeaponLocateTable,
           [this](std::string_view text) { return scene_.ReadWeaponLocate(text); });
}

void ZorvGameDataServiceImpl::InitEquipmentLocate() {
  ReadOnce(equipmentLocateLoaded_, SceneTables::kEquipmentLocateTable,
           [this](std::string_view text) { return scene_.ReadEquipmentLocate(text); });
}

void ZorvGameDataServiceImpl::InitGameParticalInfoData() {
  ReadOnce(particalLoaded_, SceneTables::kParticalTable,
           [this](std::string_view text) { return scene_.ReadPartical(text); });
}

const GameParticalInfo* ZorvGameDataServiceImpl::GetGameParticalInfoFromGobjName(std::string_view name) {
  InitGameParticalInfoData();
  return scene_.FindPartical(name);
}

// A cell that really holds 0, 0, 0 gives the same result as one that does not parse; only the
// error line tells them apart. Two pieces such as "1" and "2" log a count of 2 and return the zero
// vector.
engine::Vector3 ZorvGameDataServiceImpl::GetVector3FromStringArray(const std::vector<std::string_view>& pieces) {
  if (const std::optional<engine::Vector3> vector = TableReader::ParseVector3(pieces)) return *vector;
  engine::Log::Error("========= a vector cell of " + std::to_string(pieces.size()) +
                     " pieces is not three real numbers; the zero vector stands in =========");
  return engine::Vector3::zero();
}

const TableMap<MonsterParameter>& ZorvGameDataServiceImpl::GetMonsterParameter() {
  // The monster and topography tables are not part of InitData; the first call of their getter
  // pays for the read.
  ReadOnce(monsterLoaded_, SceneTables::kMonsterTable,
           [this](std::string_view text) { return scene_.ReadMonsterParameter(text); });
  return scene_.monsterNameToParameter;
}

const TableMap<TopographyParameter>& ZorvGameDataServiceImpl::GetTopographyParameter() {
  ReadOnce(topographyLoaded_, SceneTables::kTopographyTable,
           [this](std::string_view text) { return scene_.ReadTopographyParameter(text); });
  return scene_.topographyNameToParameter;
}

std::vector<FunctionLevel>& ZorvGameDataServiceImpl::GetFunctionLevelDic() {
  // The optional itself is the loaded mark. It is filled with an empty list before the read
  // because the parser writes straight into it, and a table without usable rows still counts as
  // read. Callers get the cached list, not a copy, so their changes stay until the service goes.
  if (!functionList_) {
    functionList_.emplace();
    Read(FunctionLevelTable::kTable,
         [this](std::string_view text) { return FunctionLevelTable::Read(text, *functionList_); });
  }
  return *functionList_;
}

// ---- level-up steps ---------------------------------------------------------------------------

void ZorvGameDataServiceImpl::InitCharacterLevelUpConfiguredData() {
  // The level-up table keeps its own loaded state, so there is no flag for it among the members
  // here.
  if (levelUp_.loaded()) return;
  Read(LevelUpTable::kTable, [this](std::string_view text) { return levelUp_.Read(text); });
}

const ZorvLevelUpConfiguredData* ZorvGameDataServiceImpl::GetCharacterLevelUpData(int level) {
  InitCharacterLevelUpConfiguredData();
  return levelUp_.Find(level);
}

int ZorvGameDataServiceImpl::GetUnlockSystemFunctionLevel(std::string_view systemFunctionId) {
  InitCharacterLevelUpConfiguredData();
  return levelUp_.GetUnlockSystemFunctionLevel(systemFunctionId);
}

int ZorvGameDataServiceImpl::GetCurrGiveLvl(int curLvl, int lastLvfGift, bool& isCanGet) const {
  // Being const, this cannot trigger the read as GetCharacterLevelUpData does; it relies on
  // InitData having filled the table. The same holds for GetLevelGiftCount.
  return levelUp_.GetCurrGiveLvl(curLvl, lastLvfGift, isCanGet);
}

int ZorvGameDataServiceImpl::GetLevelGiftCount(int curLvl, int lastLvfGift) const {
  return levelUp_.GetLevelGiftCount(curLvl, lastLvfGift);
}

// ---- red points -------------------------------------------------------------------------------

void ZorvGameDataServiceImpl::SetRedPoint(RED_POINT point) {
  // This can only raise a flag. Lowering one takes the matching Refresh method, which overwrites
  // it with a newly computed value.
  switch (point) {
    case RED_POINT::HAIR: hairRedPoint = true; break;
    case RED_POINT::WEAPON: weaponRedPoint = true; break;
    case RED_POINT::EQUIPMENT: equipRedPoint = true; break;
    case RED_POINT::SKIN: skinRedPoint = true; break;
  }
}

bool ZorvGameDataServiceImpl::GetRedPoint(RED_POINT point) {
  switch (point) {
    case RED_POINT::HAIR: return hairRedPoint;
    case RED_POINT::WEAPON: return weaponRedPoint;
    case RED_POINT::EQUIPMENT: return equipRedPoint;
    case RED_POINT::SKIN: return skinRedPoint;
  }
  // Reached only by a value outside the four enumerators, such as one cast from an integer. With
  // no default case, a compiler can warn when a new enumerator is not handled.
  return false;
}

void ZorvGameDataServiceImpl::RefreshAllRedPoint() {
  RefreshHairPoint(false);
  RefreshWeaponPoint(false);
  RefreshEquipPoint(false);
  RefreshskinRedPoint(false);
}

namespace {

// The flag is stored before CheckRedPoint runs, so that a check reading it through GetRedPoint
// sees the new value, not the old one.
void Refreshed(bool& flag, bool value, bool refresh) {
  flag = value;
  if (refresh) IRedPointSources::Current().CheckRedPoint();
}

// SkinReady: a skin the player may take now and has not got yet.
bool SkinReady(const IRedPointSources& sources, const RedPointSkin& skin) {
  if (skin.got) return false;
  // One costValue serves three conditions: for the two mode names it is a level, with any fraction
  // cut off, so 12.0 asks whether level 12 is complete.
  const int level = static_cast<int>(skin.costValue);
  if (skin.costType == "levelmode") return sources.DarkLevelComplete(level);
  if (skin.costType == "goldcitymode") return sources.GoldCityLevelComplete(level);
  // A costType other than the two mode names lands here and is measured in login days: with a
  // costValue of 7, six days give false and seven give true.
  return static_cast<float>(sources.TotalLoginDays()) >= skin.costValue;
}

}  // namespace

void ZorvGameDataServiceImpl::RefreshHairPoint(bool refresh) {
  Refreshed(hairRedPoint, IRedPointSources::Current().AnyNewHair(), refresh);
}

void ZorvGameDataServiceImpl::RefreshWeaponPoint(bool refresh) {
  Refreshed(weaponRedPoint, IRedPointSources::Current().AnyNewOwnedWeapon(), refresh);
}

void ZorvGameDataServiceImpl::RefreshEquipPoint(bool refresh) {
  Refreshed(equipRedPoint, IRedPointSources::Current().AnyNewOwnedOutfitPart(), refresh);
}

void ZorvGameDataServiceImpl::RefreshskinRedPoint(bool refresh) {
  const IRedPointSources& sources = IRedPointSources::Current();
  bool ready = false;
  for (const RedPointSkin& skin : sources.HeroineSkins()) {
    // The single "=" is intended: it stores the result and tests it, so the loop stops at the
    // first ready skin. With no skins, or none ready, the value stays false and the flag is
    // cleared.
    if ((ready = SkinReady(sources, skin))) break;
  }
  Refreshed(skinRedPoint, ready, refresh);
}

// ---- level modes ------------------------------------------------------------------------------

void ZorvGameDataServiceImpl::InitLevelModeData(LevelModeTables& mode) {
  // Reads every time it is called; WithLevels adds the check for lookups. Capturing mode by
  // reference is sound because Read runs the parser before it returns.
  Read(mode.levelTable(), [&](std::string_view text) { return mode.InitLevelModeDataListTongYong(text); });
}

void ZorvGameDataServiceImpl::InitZorvDarkModeLevelModeData() { InitLevelModeData(dark_); }
void ZorvGameDataServiceImpl::InitZorvGoldCityLevelModeData() { InitLevelModeData(goldCity_); }

LevelModeTables& ZorvGameDataServiceImpl::WithLevels(LevelModeTables& mode) {
  // Returns the mode it was given, as the other two With helpers do, so that a lookup can load and
  // query in one expression.
  if (!mode.levelsLoaded()) InitLevelModeData(mode);
  return mode;
}

LevelModeTables& ZorvGameDataServiceImpl::WithRewards(LevelModeTables& mode) {
  if (!mode.rewardsLoaded()) {
    Read(mode.rewardTable(),
         [&](std::string_view text) { return mode.GetDicLevelModeRewardDataByLevelIndexTongYong(text); });
  }
  return mode;
}

LevelModeTables& ZorvGameDataServiceImpl::WithTravels(LevelModeTables& mode) {
  // Travels are built from the rewards and have no table of their own, so the rewards must be in
  // first. When they already are, only the grouping is done and loadedTables_ gains no entry.
  if (!mode.travelsBuilt()) WithRewards(mode).GetDicLevelModeTravelRewardDataListTongYongByTravel();
  return mode;
}

GameLevelModeStatisticsService* ZorvGameDataServiceImpl::m_GameLevelModeStatisticsService() {
  // The factory is asked on each call and nothing is cached here, so a replaced statistics service
  // is picked up at once.
  return Factory()->GetGameLevelModeStatisticsService();
}

GameStatisticsService* ZorvGameDataServiceImpl::m_GameStatistics() {
  return GameStatisticsServiceImpl::SharedGameStatisticsService();
}

const ZorvLevelModeData* ZorvGameDataServiceImpl::GetCurZorvLevelModeData() {
  // The index is fetched on every call, so the answer follows the player's progress. The
  // statistics service is used without a null check and must exist by then; the gold-city lookup
  // has the same precondition.
  return WithLevels(dark_).Level(m_GameLevelModeStatisticsService()->GetDarkModeIndex());
}

const ZorvLevelModeRewardData* ZorvGameDataServiceImpl::GetZorvCurLevelRewardData(int LevelNumb) {
  return WithRewards(dark_).Reward(LevelNumb);
}

const ZorvLevelModeTravelRewardDataList* ZorvGameDataServiceImpl::GetDarkModeTravelRewardDataList(int Travel) {
  return WithTravels(dark_).Travel(Travel);
}

// The list comes back by value, so a caller may sort or trim it without touching the tables.
std::vector<int> ZorvGameDataServiceImpl::CurLevelList() { return WithLevels(dark_).LevelList(); }

const ZorvLevelModeData* ZorvGameDataServiceImpl::GetCurGoldCityZorvLevelModeData() {
  return WithLevels(goldCity_).Level(m_GameLevelModeStatisticsService()->GetGoldCityModeIndex());
}

const ZorvLevelModeRewardData* ZorvGameDataServiceImpl::GetZorvGoldCityCurLevelRewardData(int LevelNumb) {
  return WithRewards(goldCity_).Reward(LevelNumb);
}

const ZorvLevelModeTravelRewardDataList* ZorvGameDataServiceImpl::GetGoldCityTravelRewardDataByTravel(int Travel) {
  return WithTravels(goldCity_).Travel(Travel);
}

const std::map<int, ZorvLevelModeRewardData>& ZorvGameDataServiceImpl::GetDicZorvDarkLevelModeRewardDataByLevelIndex() {
  // This hands out the mode's own map, loaded on demand, so even the first call sees the rewards
  // without InitData.
  return WithRewards(dark_).rewardsByLevel();
}

const std::map<int, ZorvLevelModeRewardData>& ZorvGameDataServiceImpl::GetDicZorvGoldCityLevelModeRewardDataByLevelIndex() {
  return WithRewards(goldCity_).rewardsByLevel();
}

const std::map<int, ZorvLevelModeTravelRewardDataList>& ZorvGameDataServiceImpl::GetDicDrakTravelRewardDataListByTrvael() {
  return WithTravels(dark_).travels();
}

const std::map<int, ZorvLevelModeTravelRewardDataList>& ZorvGameDataServiceImpl::GetDicGoldCityTravelRewardDataListByTravel() {
  return WithTravels(goldCity_).travels();
}

std::vector<int> ZorvGameDataServiceImpl::CurGoldCityLevelList() { return WithLevels(goldCity_).LevelList(); }
