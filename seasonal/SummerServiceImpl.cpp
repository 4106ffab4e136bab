/*
 * Keeps the summer market's player values in PlayerPrefs and works out from them what the market
 * may offer right now. Three facts drive the answers: the default character's level, the stored
 * end of the player's own run, and one fixed close date. GetIsUnlockSummerShop starts the run, so
 * the end time, the timeout and the grace mean nothing until it has been called for a player of
 * sufficient level. Timeout and grace meet in CanBuySaleAndWatchAD, which gates the daily counters
 * and, after the close date, the entrance. Owning each exchange reward finishes the market early,
 * whatever the clock says.
 */
#include "seasonal/SummerServiceImpl.h"

#include <algorithm>

#include "analytics/FlurryStatisticsGame.h"
#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITimeService.h"
#include "core/services/RoleService.h"
#include "core/tables/DownLoadServer.h"
#include "core/tables/SeasonShopRows.h"
#include "engine/log/Log.h"

using Quillon::PlayerPrefs;

namespace {

// Gives empty text when there is no download server, so the table readers must cope with an empty
// string.
std::string LoadTable(std::string_view name) {
  DownLoadServer* server = DownLoadServer::GetInstance();
  return server ? server->Load(name, true) : std::string();
}

// The saved count of an ice lives under this prefix plus the ice's name; changing either one
// orphans counts already saved.
std::string IceKey(std::string_view ice) { return std::string(GMKeys::K_S_IC_) + std::string(ice); }
std::string ChestKey(std::string_view chest) { return std::string(GMKeys::K_S_CC) + std::string(chest); }

// Reads, adds and stores, so a negative add spends. No floor is applied here.
void AddInt(const std::string& key, int add) { PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key) + add, true); }

// Ticks are 100 ns: 24 * 3600 * 10,000,000.
constexpr std::int64_t kTicksPerDay = 864000000000LL;

}  // namespace

SummerServiceImpl::SummerServiceImpl() { InitSummerService(); }

void SummerServiceImpl::InitSummerService() {
  Log("Init");
  InitSummerMarketDuiHuanData();
  InitSummerMarketSaleData();
  InitCloseTime();
}

void SummerServiceImpl::InitSummerMarketDuiHuanData() {
  // The known ice names go to the reader as the allowed set; a row that costs any other ice is
  // dropped.
  const std::vector<std::string_view> ices(std::begin(kIces), std::end(kIces));
  duiHuan_ = SeasonShopRows::ReadRedeemRows(kDuiHuanTable, LoadTable(kDuiHuanTable), ices);
}

void SummerServiceImpl::InitSummerMarketSaleData() {
  sale_ = SeasonShopRows::ReadSaleRows(kSaleTable, LoadTable(kSaleTable));
}

// Replaces both lists, so references and row pointers obtained earlier from the getters must not
// be used afterwards.
void SummerServiceImpl::ReadTables(std::string_view duiHuan, std::string_view sale) {
  const std::vector<std::string_view> ices(std::begin(kIces), std::end(kIces));
  duiHuan_ = SeasonShopRows::ReadRedeemRows(kDuiHuanTable, duiHuan, ices);
  sale_ = SeasonShopRows::ReadSaleRows(kSaleTable, sale);
}

void SummerServiceImpl::InitCloseTime() {
  const std::optional<engine::DateTime> parsed = engine::DateTime::ParseExact(kCloseTime, "yyyy-MM-dd HH:mm:ss");
  if (!parsed) {
    engine::Log::Error("summer market: the close date does not parse; the market closes now");
    // With the close time set to this moment, SummerIsClosed holds from here on: no new run can
    // start, while a run already stored still plays out to its own end.
    closeTime_ = Now();
    return;
  }
  closeTime_ = *parsed;
}

// Without a shared server clock the device's UTC time is used, and the deadlines here then follow
// the device.
engine::DateTime SummerServiceImpl::Now() {
  if (ZorvServerTimeService* clock = ZorvServerTimeService::Shared()) return clock->GetCurSvDateTime();
  return engine::DateTime::utcNow();
}

void SummerServiceImpl::Log(std::string_view text) {
  if (IsOpenDebug) engine::Log::Info("SummerService===Log===" + std::string(text));
}

void SummerServiceImpl::LogError(std::string_view text, const std::exception& error) {
  if (IsOpenDebug) engine::Log::Error("SummerService===LogError===" + std::string(text) + "\nError: " + error.what());
}

const std::vector<SummerMarketDuiHuanData>& SummerServiceImpl::GetSummerMarketDuiHuanDatas() {
  if (!duiHuan_) InitSummerMarketDuiHuanData();
  return *duiHuan_;
}

const std::vector<SummerMarketSaleData>& SummerServiceImpl::GetSummerMarketSaleData() {
  if (!sale_) InitSummerMarketSaleData();
  return *sale_;
}

int SummerServiceImpl::GetSummerMarketIceCount(std::string_view IceName) { return PlayerPrefs::GetInt(IceKey(IceName)); }
void SummerServiceImpl::AddSummerMarketIceCount(std::string_view IceName, int AddCount) { AddInt(IceKey(IceName), AddCount); }
int SummerServiceImpl::GetSummerMarketOpenAllChestCount() { return PlayerPrefs::GetInt(GMKeys::K_S_OC); }
void SummerServiceImpl::AddSummerMarketOpenAllChestCount(int AddCount) { AddInt(std::string(GMKeys::K_S_OC), AddCount); }
int SummerServiceImpl::GetSummerMarketChestCount() { return PlayerPrefs::GetInt(ChestKey(NormalChestName)); }
void SummerServiceImpl::AddSummerMarketChestCount(int AddCount) { AddInt(ChestKey(NormalChestName), AddCount); }
int SummerServiceImpl::GetSummerMarketRMBChestCount() { return PlayerPrefs::GetInt(ChestKey(RmbChestName)); }
void SummerServiceImpl::AddSummerMarketRMBChestCount(int AddCount) { AddInt(ChestKey(RmbChestName), AddCount); }

// A key never written reads as startNum, so a fresh save starts with the full allowance.
int SummerServiceImpl::GetHaveMaxTimeCount(std::string_view key, int startNum) {
  return PlayerPrefs::HasKey(key) ? PlayerPrefs::GetInt(key) : startNum;
}

// Caps from above only: with maxNum 1, num 5 stores 1 and num 0 stores 0.
void SummerServiceImpl::SetHaveMaxTimeCount(std::string_view key, int maxNum, int num) {
  PlayerPrefs::SetInt(key, std::min(num, maxNum), true);
}

// Refills lazily: the first read of a new day stores the maximum and then marks the day, without
// which each later read would refill again. The sales check comes first, so once sales are over
// the store is left untouched.
int SummerServiceImpl::DailyCounter(std::string_view key, int maximum) {
  if (!CanBuySaleAndWatchAD()) return 0;
  ITimeService* time = Factory()->GetTimeService();
  if (time->IsAfterLastTime(key)) {
    SetHaveMaxTimeCount(key, maximum, maximum);
    time->SetLastDateTime(key);
  }
  return GetHaveMaxTimeCount(key, maximum);
}

int SummerServiceImpl::GetCanWatchADGetGoldIceTimes() { return DailyCounter(GMKeys::K_S_FT, WatchADGetItemMaxTimesOneDay); }
void SummerServiceImpl::SetCanWatchADGetGoldIceTimes(int num) {
  SetHaveMaxTimeCount(GMKeys::K_S_FT, WatchADGetItemMaxTimesOneDay, num);
}
int SummerServiceImpl::GetSummerFreeChestCount() { return DailyCounter(GMKeys::K_S_FC, SummerFreeChestCountOneDay); }
void SummerServiceImpl::SetSummerFreeChestCount(int num) { SetHaveMaxTimeCount(GMKeys::K_S_FC, SummerFreeChestCountOneDay, num); }

bool SummerServiceImpl::GetItemIsOwn(std::string_view rewardType) { return SeasonShopRows::OwnsReward(rewardType); }

bool SummerServiceImpl::CheckConditionIsComplete(const std::optional<std::vector<std::string>>& Conditions) {
  return SeasonShopRows::ConditionsOwned(Conditions);
}

// True when at least one row is unlocked, not yet owned and covered by the ices held. A cost of 0
// is met by holding none, so costs 0, 1, 1, 1 are covered by 0, 1, 1, 1.
bool SummerServiceImpl::HaveCanExchangeReward() {
  for (const SummerMarketDuiHuanData& row : GetSummerMarketDuiHuanDatas()) {
    if (!CheckConditionIsComplete(row.DuiHuanCondition) || GetItemIsOwn(row.DuiHuanReward.rewardType)) continue;
    bool covered = true;
    for (const auto* cost : {&row.GoldIceCostInfo, &row.PinkIceCostInfo, &row.GreenIceCostInfo, &row.WhiteIceCostInfo}) {
      if (GetSummerMarketIceCount(cost->ItemName) < cost->DuiHuanCost) covered = false;
    }
    if (covered) return true;
  }
  return false;
}

// A table without rows counts as complete, which ends sales and chest drops.
bool SummerServiceImpl::GetIsCompleteSummerShop() {
  for (const SummerMarketDuiHuanData& row : GetSummerMarketDuiHuanDatas()) {
    if (!GetItemIsOwn(row.DuiHuanReward.rewardType)) return false;
  }
  return true;
}

bool SummerServiceImpl::GetSummerShopIsSetEndTime() { return PlayerPrefs::HasKey(GMKeys::K_S_IS); }
void SummerServiceImpl::SetSummerShopIsSetEndTime() { PlayerPrefs::SetBool(GMKeys::K_S_IS, true, true); }
void SummerServiceImpl::SetSummerShopEndTime(std::int64_t ticks) { PlayerPrefs::SetLong(GMKeys::K_S_ET, ticks, true); }

// -1 stands for no run and lies before any real time, so callers must check the run flag before
// comparing it with the clock.
std::int64_t SummerServiceImpl::GetSummerShopEndTime() {
  return PlayerPrefs::HasKey(GMKeys::K_S_ET) ? PlayerPrefs::GetLong(GMKeys::K_S_ET) : -1;
}

bool SummerServiceImpl::PlayerReachesLevel() {
  RoleService* roles = Factory()->GetZorvRoleService();
  const RoleDetailData* role = roles ? roles->GetDefaultCharacter() : nullptr;
  return role != nullptr && role->level >= LimitSummerLevel;
}

// A query with a side effect: the first call at the required level before the close date fixes the
// end 14 days ahead. The result is the level test alone, so it stays true after the run ends or
// the market closes.
bool SummerServiceImpl::GetIsUnlockSummerShop() {
  const bool unlocked = PlayerReachesLevel();
  if (unlocked && !GetSummerShopIsSetEndTime() && !SummerIsClosed()) {
    FlurryStatisticsGame::SummerEvent_UnlockSummerEvent();
    // Flag and end are stored as one write. The flag alone would pair with an end of -1 and read
    // as a run long over.
    PlayerPrefs::OneWrite together;
    SetSummerShopIsSetEndTime();
    SetSummerShopEndTime(Now().ticks() + RunDays * kTicksPerDay);
  }
  return unlocked;
}

bool SummerServiceImpl::SummerIsClosed() { return Now().ticks() >= closeTime_.ticks(); }

bool SummerServiceImpl::SummerShopIsTimeOut() {
  return PlayerReachesLevel() && GetSummerShopIsSetEndTime() && GetSummerShopEndTime() - Now().ticks() < 0;
}

std::int64_t SummerServiceImpl::GetKeepTime() { return GetSummerShopEndTime() + KeepSaleDays * kTicksPerDay; }

// A run started on 1 September at noon ends on the 15th and sells until the 17th at noon; from
// that tick on this is false.
bool SummerServiceImpl::CanBuySaleAndWatchAD() {
  if (GetIsCompleteSummerShop()) return false;
  return !(SummerShopIsTimeOut() && Now().ticks() >= GetKeepTime());
}

// The close date does not cut a started run short. One begun on 22 September keeps its entrance
// through its 14 days and the 2 days of grace, unless all rewards are owned sooner.
bool SummerServiceImpl::NeedHideEntrance() {
  if (!SummerIsClosed()) return false;
  if (!GetSummerShopIsSetEndTime()) return true;
  return !CanBuySaleAndWatchAD();
}

// Unlike sales, chests stop at the run's end with no grace. Below the level they keep coming until
// the close date.
bool SummerServiceImpl::IsStopGetChestFromMonster() {
  if (GetIsCompleteSummerShop() || SummerShopIsTimeOut()) return true;
  return SummerIsClosed() && !GetSummerShopIsSetEndTime();
}
