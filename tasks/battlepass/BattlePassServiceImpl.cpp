/*
 * Keeps the player's season pass: level, experience, mission progress, claimed rewards and the
 * pass itself. The state lives in PlayerPrefs under the K_BP keys, and the lists and the progress
 * table are parsed on first use and then served from memory. Game events enter through
 * AddBattlePassMissionJinDu, which updates the matching missions, saves and posts a red-point
 * notification; experience goes through AddPlayerBattlePassExperience, which raises the level. The
 * current day and week are worked out from the shop's end time and the server clock, and they
 * choose which missions count. Setup has to check the season before anything reads the stored
 * keys.
 */
#include "tasks/battlepass/BattlePassServiceImpl.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "core/GMKeys.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/SharedObject.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/AnalyticsEvent.h"
#include "core/services/EquipmentService.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/HairService.h"
#include "core/services/Market_Data.h"
#include "core/services/WeaponService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/statistics/StatisticsNeighbours.h"
#include "core/tables/TableReader.h"
#include "engine/date/TimeSpan.h"
#include "engine/log/Log.h"

using Quillon::PlayerPrefs;

namespace {

// All that CleanSeasonKey erases when the season changes. A new per-season key has to be added
// here, or its value carries over into the next season. The season name K_BP_S is in the list too,
// which is why CheckSeasonKeys writes it again afterwards.
constexpr std::string_view kAllKeys[] = {GMKeys::K_BP_PE, GMKeys::K_BP_PL, GMKeys::K_BP_MJ, GMKeys::K_BP_C,
                                         GMKeys::K_BP_MD, GMKeys::K_BP_MW, GMKeys::K_BP_GR, GMKeys::K_BP_S,
                                         GMKeys::K_BP_SP, GMKeys::K_BP_GPR, GMKeys::K_BP_FE};

Market_Data& Market() { return *Factory()->MarketData(); }
StatisticsNeighbours& Neighbours() { return GameStatisticsService::Neighbours(); }

bool Contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

}  // namespace

engine::Ref<BattlePassService>& BattlePassService::Instance() {
  static engine::Ref<BattlePassService> instance;
  return instance;
}

BattlePassService* BattlePassService::InstanceBattlePassService() {
  return SharedObject(Instance(), kObjectName, [](BattlePassService& service) { service.InitBattlePassService(); });
}

void BattlePassService::InitBattlePassService() { InitBattlePassService(BattlePass_Data::LoadAsset()); }

void BattlePassService::InitBattlePassService(BattlePass_Data data) {
  // Both texts are fetched while data still holds the table names; the call below moves it away.
  // The two locals outlive that call, which takes them as views.
  const std::string levels = data.LevelTableText();
  const std::string missions = data.MissionTableText();
  InitBattlePassServiceFromTexts(std::move(data), levels, missions);
}

// The order matters. The season check needs the new asset's season name, and it may erase the
// stored day and week, which the mission setup then reads and writes. InitInfo comes last because
// the level table's size gives it the top level.
void BattlePassService::InitBattlePassServiceFromTexts(BattlePass_Data data, std::string_view levelTable,
                                                       std::string_view missionTable) {
  _battlePassData = std::move(data);
  // Lets a newly loaded asset log a bad upgradeNeedExperience once more.
  experienceRefused_ = false;
  CheckSeasonKeys();
  InitBattlePassMissionData(missionTable);
  m_battlePassLevelDataDic = BattlePass_Data::ReadLevelTable(levelTable);
  InitInfo();
}

// The top level is the row count less one, as for a table whose levels start at 0: 31 rows give
// 30. An empty table gives -1.
void BattlePassService::InitInfo() {
  PlayerBattlePassLevelInfo::InitInfo(GetPlayerBattlePassLevel(), GetPlayerBattlePassExperience(),
                                      static_cast<int>(m_battlePassLevelDataDic.size()) - 1);
}

// Not a pure question: with no season stored it records the current one and answers true, so a
// first start erases nothing.
bool BattlePassService::GetSaveSeasonIsCurSeason() {
  const std::optional<std::string> stored = PlayerPrefs::GetString(GMKeys::K_BP_S);
  if (!stored) {
    PlayerPrefs::SetString(GMKeys::K_BP_S, _battlePassData.BattlePassSeason, true);
    return true;
  }
  return *stored == _battlePassData.BattlePassSeason;
}

void BattlePassService::CleanSeasonKey() {
  for (std::string_view key : kAllKeys) {
    if (PlayerPrefs::HasKey(key)) PlayerPrefs::DeleteKey(key);
  }
}

// The season name is written after the cleaning, which removes it as well. The caches go last;
// otherwise the old season's progress and claims would still be served from memory and saved
// again.
void BattlePassService::CheckSeasonKeys() {
  if (GetSaveSeasonIsCurSeason()) return;
  CleanSeasonKey();
  PlayerPrefs::SetString(GMKeys::K_BP_S, _battlePassData.BattlePassSeason, true);
  RefreshBattlePassServiceData();
}

// An empty optional means "not read yet", so the next use of each list parses PlayerPrefs anew.
// References handed out by RewardList or CompleteMissionList do not survive this call.
void BattlePassService::RefreshBattlePassServiceData() {
  _completeMissionList.reset();
  _battlePassMissionJinDuDic.reset();
  _isGotRewardLevels.reset();
  _isGotPassRewardLevels.reset();
  InitInfo();
}

// Takes the unlock state, the end and the present in one go, so that day, week and the in-pass
// test of one operation are judged at the same moment. Both times are in ticks.
BattlePassService::SeasonClock BattlePassService::Clock() {
  SeasonClock clock;
  clock.unlocked = Market().IsUnlockShop();
  clock.end = EndTime();
  clock.now = ZorvServerTimeService::Shared()->GetCurSvDateTime().ticks();
  return clock;
}

bool BattlePassService::IsUnlockBattlePass() { return Market().IsUnlockShop(); }
std::int64_t BattlePassService::EndTime() { return Market().GetShopEndTime(); }
bool BattlePassService::BattlePassIsEnd() { return EndTime() < ZorvServerTimeService::Shared()->GetCurSvDateTime().ticks(); }

int BattlePassService::GetPlayerBattlePassLevel() { return PlayerPrefs::GetInt(GMKeys::K_BP_PL); }
int BattlePassService::GetPlayerBattlePassExperience() { return PlayerPrefs::GetInt(GMKeys::K_BP_PE); }

// Experience beyond a level's need carries over. With a need of 100, level 3 and 40 in hand,
// adding 270 makes 310: level 6 with 10 left. If MaxLevel were 5, the player would stop at 5 with
// 0 left.
void BattlePassService::AddPlayerBattlePassExperience(int experience) {
  if (!IsUnlockBattlePass() || PlayerBattlePassLevelInfo::IsMaxLevel()) return;
  const int need = upgradeNeedExperience();
  if (need < 1) {
    // The flag keeps the log to one line per loaded asset, however often experience arrives.
    if (!experienceRefused_) engine::Log::Error("BattlePassService: upgradeNeedExperience is below 1; experience is ignored");
    experienceRefused_ = true;
    return;
  }
  int total = SaturatingAdd(experience, PlayerBattlePassLevelInfo::curLevelExperience);
  if (total >= need) {
    const int before = PlayerBattlePassLevelInfo::level;
    // Computed in 64 bits, because with a small need the sum of level and gained levels could pass
    // the range of int before it is cut to MaxLevel.
    const std::int64_t reached = static_cast<std::int64_t>(before) + total / need;
    // Past the last level there is nothing to earn: the level stops there and the rest goes.
    const int after = static_cast<int>(std::min<std::int64_t>(reached, PlayerBattlePassLevelInfo::MaxLevel));
    total = after < reached ? 0 : total % need;
    UpgradeLevelUpdataAdjust(before, after);
    Neighbours().LogStatisticsEvent(AnalyticsEvent::BattlePass_FreeUnlockLevel, after);
    PlayerBattlePassLevelInfo::level = after;
    // Stored without a flush, since the experience is written right below with one.
    PlayerPrefs::SetInt(GMKeys::K_BP_PL, after, false);
  }
  PlayerBattlePassLevelInfo::curLevelExperience = total;
  PlayerPrefs::SetInt(GMKeys::K_BP_PE, total, true);
}

// Reports each band the player climbs into, also when one gain skips several: from 4 to 12 sends
// the events of 6 to 10 and 11 to 15. A start below level 1 sends the 0 to 5 event as well, so 0
// to 7 sends two.
void BattlePassService::UpgradeLevelUpdataAdjust(int befor_lv, int after_lv) {
  const BattlePass_Data& d = _battlePassData;
  struct Band {
    int top;
    const std::string* token;
  };
  if (befor_lv < 1) Neighbours().LogAdjustEvent(d.adjust_level_0_5);
  for (const Band band : {Band{5, &d.adjust_level_6_10}, Band{10, &d.adjust_level_11_15}, Band{15, &d.adjust_level_16_20},
                          Band{20, &d.adjust_level_21_25}, Band{25, &d.adjust_level_26_30}}) {
    if (befor_lv <= band.top && after_lv > band.top) Neighbours().LogAdjustEvent(*band.token);
  }
}

// Reads what SaveList writes. A piece must be a number from end to end, so "3,7a,9," gives 3 and
// 9; the empty piece after the last comma and any other odd piece are dropped without a log line.
std::vector<int> BattlePassService::ParseList(std::string_view text) {
  std::vector<int> list;
  for (std::string_view piece : TableReader::Split(text, ',')) {
    int value = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (!piece.empty() && error == std::errc() && end == piece.data() + piece.size()) list.push_back(value);
  }
  return list;
}

// Reads what SaveJinDu writes: "12,5;13,200;" gives 5 for mission 12 and 200 for mission 13. If an
// index appears twice, the later value stands.
std::map<int, int> BattlePassService::ParseJinDu(std::string_view text) {
  std::map<int, int> table;
  for (std::string_view piece : TableReader::Split(text, ';')) {
    if (piece.empty()) continue;
    const std::vector<std::string_view> pair = TableReader::Split(piece, ',');
    int index = 0;
    long long value = 0;
    const bool good = pair.size() == 2 &&
                      std::from_chars(pair[0].data(), pair[0].data() + pair[0].size(), index).ec == std::errc();
    // The second half is touched only when the pair is good, as a piece without a comma has no
    // second half.
    const auto parsed = good ? std::from_chars(pair[1].data(), pair[1].data() + pair[1].size(), value)
                             : std::from_chars_result{nullptr, std::errc::invalid_argument};
    if (!good || (parsed.ec != std::errc() && parsed.ec != std::errc::result_out_of_range)) {
      engine::Log::Error("BattlePassService: \"" + std::string(piece) + "\" of K_BP_MJ is no index,value; left out");
      continue;
    }
    // On a range error from_chars leaves value at 0, so the error code has to be tested beside the
    // size. Both 99999999999 and a number too long for long long end as INT_MAX.
    if (parsed.ec == std::errc::result_out_of_range || value > INT_MAX) value = INT_MAX;
    table[index] = static_cast<int>(std::max<long long>(value, INT_MIN));
  }
  return table;
}

// Parses the stored text on the first call only. The reference is to the cache itself, so a caller
// that changes it must also call SaveList.
std::vector<int>& BattlePassService::RewardList(std::optional<std::vector<int>>& list, std::string_view key) {
  if (!list) list = ParseList(PlayerPrefs::GetString(key).value_or(std::string()));
  return *list;
}

// Each value is followed by a comma, the last one too: 3 and 9 become "3,9,".
void BattlePassService::SaveList(std::string_view key, const std::vector<int>& list, bool flush) {
  std::string text;
  for (int value : list) text += std::to_string(value) + ",";
  PlayerPrefs::SetString(key, text, flush);
}

bool BattlePassService::GetLevelRewardIsGet(int level) { return Contains(RewardList(_isGotRewardLevels, GMKeys::K_BP_GR), level); }
bool BattlePassService::GetLevelPassRewardIsGet(int level) {
  return Contains(RewardList(_isGotPassRewardLevels, GMKeys::K_BP_GPR), level);
}
// Claims only go one way: false changes nothing, and a claimed level cannot be given back here. A
// level already in the list is not added twice.
void BattlePassService::SetLevelRewardIsGet(int level, bool isGet) {
  std::vector<int>& list = RewardList(_isGotRewardLevels, GMKeys::K_BP_GR);
  if (!isGet) return;
  if (!Contains(list, level)) list.push_back(level);
  SaveList(GMKeys::K_BP_GR, list, true);
}
void BattlePassService::SetLevelPassRewardIsGet(int level, bool isGet) {
  std::vector<int>& list = RewardList(_isGotPassRewardLevels, GMKeys::K_BP_GPR);
  if (!isGet) return;
  if (!Contains(list, level)) list.push_back(level);
  SaveList(GMKeys::K_BP_GPR, list, true);
}

// Levels above the player's are skipped. For the others an unclaimed free reward is enough for
// anyone, while an unclaimed pass reward counts only once the season pass is owned.
bool BattlePassService::PassHaveRewardCanGet() {
  const bool pass = IsGotSeasonPass();
  for (const BattlePassLevelData& level : m_battlePassLevelDataDic) {
    if (level.level > PlayerBattlePassLevelInfo::level) continue;
    if ((pass && !GetLevelPassRewardIsGet(level.level)) || !GetLevelRewardIsGet(level.level)) return true;
  }
  return false;
}

// The stored number can rise but not fall: with 5 stored, a computed 3 still gives 5, so a clock
// set back or a later end does not return the player to past days. Only erasing the key, as
// CleanSeasonKey does, starts the count afresh.
int BattlePassService::Times(std::string_view key, int computed) {
  if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, computed, true);
  const int stored = PlayerPrefs::GetInt(key);
  if (computed > stored) {
    PlayerPrefs::SetInt(key, computed, true);
    return computed;
  }
  return stored;
}

int BattlePassService::CurDailyMissionTimes() { return DayOf(Clock()); }
int BattlePassService::CurWeeklyMissionTimes() { return WeekOf(Clock()); }

// Subtracts the whole days left from the season's length. With HuoDongDays at 30 and nine and a
// half days left, d is 9 and the day is 21. After the end d stays 0, so the day stays 30. While
// locked the answer is 1 and nothing is stored.
int BattlePassService::DayOf(const SeasonClock& clock) {
  if (!clock.unlocked) return 1;
  const std::int64_t d = std::max<std::int64_t>(0, (clock.end - clock.now) / engine::TimeSpan::kTicksPerDay);
  // At the very moment of the unlock the whole season lies ahead: that is day 1 too.
  return Times(GMKeys::K_BP_MD, std::max(1, Market().HuoDongDays - static_cast<int>(d)));
}

// Day numbers are cut into blocks of seven: days 1 to 7 are week 1 and day 8 opens week 2. With 30
// days and d at 9, 20 / 7 + 1 gives week 3. The inner max covers the moment of the unlock, when d
// equals the full 30.
int BattlePassService::WeekOf(const SeasonClock& clock) {
  if (!clock.unlocked) return 1;
  const std::int64_t d = std::max<std::int64_t>(0, (clock.end - clock.now) / engine::TimeSpan::kTicksPerDay);
  return Times(GMKeys::K_BP_MW, std::max(0, Market().HuoDongDays - static_cast<int>(d) - 1) / 7 + 1);
}

// Rebuilds the mission groups from the table. Clearing them invalidates each mission pointer and
// group reference handed out before, and the progress cache is dropped so that it is filtered
// again by the new index list.
void BattlePassService::InitBattlePassMissionData(std::string_view missionTable) {
  _DailyMissions.clear();
  _WeeklyMissions.clear();
  _AllLiftTimeMissions.clear();
  _indexList.clear();
  _battlePassMissionJinDuDic.reset();
  measured_.reset();
  const SeasonClock clock = Clock();
  const int day = DayOf(clock);
  const int week = WeekOf(clock);
  for (BattlePassMissionData& mission : BattlePass_Data::ReadMissionTable(missionTable)) {
    // Marks the types that some counted mission uses, on any day or week, so that
    // AddBattlePassMissionJinDu can turn other events away early.
    if (mission.CountingRules != MissionCountingRules::None) measured_.set(static_cast<std::size_t>(mission.missionType));
    switch (mission.RefreshType) {
      case BattlePassMissionRefreshType::Daily:
        // The index list takes only the missions that count now; JinDu uses it to drop older
        // progress. The index is read here, before the mission is moved into its group.
        if (mission.times == day) _indexList.push_back(mission.index);
        _DailyMissions[mission.times].push_back(std::move(mission));
        break;
      case BattlePassMissionRefreshType::Weekly:
        if (mission.times == week) _indexList.push_back(mission.index);
        _WeeklyMissions[mission.times].push_back(std::move(mission));
        break;
      case BattlePassMissionRefreshType::Monthly:
        _indexList.push_back(mission.index);
        _AllLiftTimeMissions.push_back(std::move(mission));
        break;
    }
  }
}

// A day or week without missions gives the shared empty list, so callers can loop without a test.
// The set of logged numbers keeps each gap to one log line.
const std::vector<BattlePassMissionData>& BattlePassService::Group(
    const std::map<int, std::vector<BattlePassMissionData>>& groups, int times, std::set<int>& logged, const char* what) {
  auto found = groups.find(times);
  if (found != groups.end()) return found->second;
  if (logged.insert(times).second) {
    engine::Log::Error(std::string("BattlePassService: the mission table has no ") + what + " " + std::to_string(times) +
                       "; it has no missions");
  }
  return none_;
}

const std::vector<BattlePassMissionData>& BattlePassService::CurDailyMissions() { return DailyMissionsOf(CurDailyMissionTimes()); }
const std::vector<BattlePassMissionData>& BattlePassService::CurWeeklyMissions() { return WeeklyMissionsOf(CurWeeklyMissionTimes()); }
const std::vector<BattlePassMissionData>& BattlePassService::DailyMissionsOf(int times) {
  return Group(_DailyMissions, times, loggedDays_, "day");
}
const std::vector<BattlePassMissionData>& BattlePassService::WeeklyMissionsOf(int times) {
  return Group(_WeeklyMissions, times, loggedWeeks_, "week");
}
int BattlePassService::SeasonDays() { return Market().HuoDongDays; }

// Null means that progress does not count at present, either outside the pass or at the top level.
// The first successful call loads the table and throws out missions no longer current:
// "12,5;40,2;" keeps only 12 if 40 is not in the index list.
std::map<int, int>* BattlePassService::JinDu(const SeasonClock& clock) {
  if (!clock.InPass() || PlayerBattlePassLevelInfo::IsMaxLevel()) return nullptr;
  if (!_battlePassMissionJinDuDic) {
    _battlePassMissionJinDuDic = ParseJinDu(PlayerPrefs::GetString(GMKeys::K_BP_MJ).value_or(std::string()));
    const std::size_t before = _battlePassMissionJinDuDic->size();
    std::erase_if(*_battlePassMissionJinDuDic, [&](const auto& entry) { return !Contains(_indexList, entry.first); });
    if (_battlePassMissionJinDuDic->size() != before) {
      // SaveJinDu puts its flush off to the end of the frame; the line after it asks for that
      // flush at once.
      SaveJinDu();
      (void)PlayerPrefs::FlushDeferred();
    }
  }
  return &*_battlePassMissionJinDuDic;
}

// Needs a loaded table, as the optional is read without a test; callers come here through JinDu.
// The flush waits for the end of the frame, so several updates in one frame need not each force a
// write.
void BattlePassService::SaveJinDu() {
  std::string text;
  for (const auto& [index, value] : *_battlePassMissionJinDuDic) text += std::to_string(index) + "," + std::to_string(value) + ";";
  PlayerPrefs::SetString(GMKeys::K_BP_MJ, text, false);
  PlayerPrefs::FlushAtEndOfFrame();
}

// The pointers lead into the service's own groups and hold until InitBattlePassMissionData
// rebuilds them.
std::vector<const BattlePassMissionData*> BattlePassService::GetCurMissionListFromMissionType(MissionType type) {
  std::vector<const BattlePassMissionData*> missions;
  const std::vector<BattlePassMissionData>* groups[] = {&CurDailyMissions(), &CurWeeklyMissions(), &_AllLiftTimeMissions};
  for (const std::vector<BattlePassMissionData>* group : groups) {
    for (const BattlePassMissionData& mission : *group) {
      if (mission.missionType == type) missions.push_back(&mission);
    }
  }
  return missions;
}

void BattlePassService::AddBattlePassMissionJinDu(MissionType type, int jindu) {
  const auto measure = static_cast<std::size_t>(type);
  // The cheap tests stand first, so an event no counted mission measures costs no clock or storage
  // access. The size test must precede test(), which throws on a position out of range.
  if (jindu < 1 || measure >= measured_.size() || !measured_.test(measure)) return;
  const SeasonClock clock = Clock();
  std::map<int, int>* table = JinDu(clock);
  if (table == nullptr) return;
  const std::vector<BattlePassMissionData>* groups[] = {&Group(_DailyMissions, DayOf(clock), loggedDays_, "day"),
                                                        &Group(_WeeklyMissions, WeekOf(clock), loggedWeeks_, "week"),
                                                        &_AllLiftTimeMissions};
  for (const std::vector<BattlePassMissionData>* group : groups) {
    for (const BattlePassMissionData& mission : *group) {
      // Missions with the rule None are passed over: GetBattlePassMissionJinDu reads their
      // progress from the game's state, not from this table.
      if (mission.missionType == type && mission.CountingRules != MissionCountingRules::None) AddToMission(*table, mission, jindu);
    }
  }
}

// For a caller that already has the mission: the amount, the type and the counting rule are not
// tested here, only whether progress counts now.
void BattlePassService::AddBattlePassMissionJinDu(const BattlePassMissionData& data, int jindu) {
  if (std::map<int, int>* table = JinDu()) AddToMission(*table, data, jindu);
}

// With 50 stored, a new 30 leaves 50 under the two best rules and makes 80 under the others; a
// mission not seen before starts at 0. The table passed in has to be the cached one, since
// SaveJinDu writes the member and not this argument.
void BattlePassService::AddToMission(std::map<int, int>& table, const BattlePassMissionData& data, int jindu) {
  int& entry = table[data.index];
  const bool best = data.CountingRules == MissionCountingRules::Best || data.CountingRules == MissionCountingRules::InGameBest;
  entry = best ? std::max(entry, jindu) : SaturatingAdd(entry, jindu);
  SaveJinDu();
  NotificationCenter::DefaultCenter()->PostNotification(this, ZorVNotificationConstant::ZORV_HOME_BATTLEPASS_CHECKREDPOINT);
}

// Answers from what the player owns or has reached at this moment, so nothing is stored and
// progress can exist before the mission appears. Types without a case give 0.
int BattlePassService::GetNoneMissionCountingRulesMissionJinDu(const BattlePassMissionData& data) {
  ZorvServiceFactory* factory = Factory();
  WeaponService* weapons = factory->GetWeaponService();
  using M = MissionType;
  switch (data.missionType) {
    case M::GetWeapon: return weapons != nullptr ? weapons->getWeaponCount() : 0;
    case M::GetEquipment: return factory->GetEquipmentService()->GetOwnEquipmentPartCount();
    case M::GetHair: return factory->GetHairService()->getHairCount();
    case M::GetWhiteWeapon: case M::GetGreenWeapon: case M::GetBlueWeapon: case M::GetPurpleWeapon: case M::GetGoldWeapon:
      // The quality is the distance from GetWhiteWeapon, so white asks for 0. The colour values in
      // MissionType must keep their order and stay adjacent for this to hold.
      return weapons != nullptr
                 ? weapons->GetSpecQualityOwnWeaponCount(static_cast<int>(data.missionType) - static_cast<int>(M::GetWhiteWeapon))
                 : 0;
    case M::DarkMaxLevel:
      // All or nothing: a finished level reports the full target and so meets it, anything else
      // reports 0. For a target of 20 the answer is 20 or 0.
      return Factory()->GetGameLevelModeStatisticsService()->GetDarkModeLevelisCompelet(data.target) ? data.target : 0;
    case M::GoldCityMaxLevel:
      return Factory()->GetGameLevelModeStatisticsService()->GetGoldCityModeLevelisCompelet(data.target) ? data.target : 0;
    case M::WeaponAtk: return weapons != nullptr ? weapons->getOwnWeaponmaxlevel() : 0;
    case M::WeaponBorken: return weapons != nullptr ? weapons->GetHuanHuaWeaponCount() : 0;
    case M::WatchAD: return factory->GetGameStatisticsService()->GetWatchADLeijiTimes();
    // Being asked at all is the login, so a target of 1 is met at once.
    case M::DailyLogin: return 1;
    default: return 0;
  }
}

// At the top level and outside the pass each mission shows 0. The lookup uses find, so asking
// about an untouched mission adds no entry to the table that is later saved.
int BattlePassService::GetBattlePassMissionJinDu(const BattlePassMissionData& data) {
  if (!_IsInBattlePass() || PlayerBattlePassLevelInfo::IsMaxLevel()) return 0;
  if (data.CountingRules == MissionCountingRules::None) return GetNoneMissionCountingRulesMissionJinDu(data);
  std::map<int, int>* table = JinDu();
  if (table == nullptr) return 0;
  auto found = table->find(data.index);
  return found != table->end() ? found->second : 0;
}

std::vector<int>& BattlePassService::CompleteMissionList() {
  if (!_completeMissionList) _completeMissionList = ParseList(PlayerPrefs::GetString(GMKeys::K_BP_C).value_or(std::string()));
  return *_completeMissionList;
}

bool BattlePassService::GetBattlePassMissionIsComplete(int missionIndex) { return Contains(CompleteMissionList(), missionIndex); }

// The mark is made in memory in any case, but it is stored only while the pass runs.
void BattlePassService::SetBattlePassMissionIsComplete(int missionIndex) {
  std::vector<int>& list = CompleteMissionList();
  if (!Contains(list, missionIndex)) list.push_back(missionIndex);
  if (_IsInBattlePass()) SaveList(GMKeys::K_BP_C, list, true);
}

bool BattlePassService::CheckHaveCanGetExpMission(const std::vector<BattlePassMissionData>& missions) {
  if (!_IsInBattlePass() || PlayerBattlePassLevelInfo::IsMaxLevel()) return false;
  for (const BattlePassMissionData& mission : missions) {
    // Reaching the target exactly is enough. The completion mark is what ends the claim, as
    // progress itself stays at or above the target.
    if (GetBattlePassMissionJinDu(mission) >= mission.target && !GetBattlePassMissionIsComplete(mission.index)) return true;
  }
  return false;
}

// The mission checks answer false outside the pass and at the top level, but PassHaveRewardCanGet
// has no such test, so unclaimed rewards can still show the red point then.
bool BattlePassService::HaveRedPoint() {
  return CheckHaveCanGetExpMission(CurDailyMissions()) || CheckHaveCanGetExpMission(_AllLiftTimeMissions) ||
         CheckHaveCanGetExpMission(CurWeeklyMissions()) || PassHaveRewardCanGet();
}

bool BattlePassService::IsGotSeasonPass() { return PlayerPrefs::GetBool(GMKeys::K_BP_SP); }
void BattlePassService::GetSeasonPass() { PlayerPrefs::SetBool(GMKeys::K_BP_SP, true, true); }

// Asking uses the answer up: the first call stores false and returns true, later ones return the
// stored false. Callers should ask once per visit and keep the result. The key is erased with the
// season, so a new season starts with true again.
bool BattlePassService::IsFristEnterBattlePassPage() {
  if (PlayerPrefs::HasKey(GMKeys::K_BP_FE)) return PlayerPrefs::GetBool(GMKeys::K_BP_FE);
  PlayerPrefs::SetBool(GMKeys::K_BP_FE, false, true);
  return true;
}
