/*
 * Keeps the player's sign-in and login progress as counters in the save store, most of them paired
 * with a day mark held by the time service under the same key. The streak methods first compare
 * the mark with today, then change the counter, and write the new mark last, because the old mark
 * tells whether the run continues. The prize rows are the only state held in memory; the monthly
 * mode picks a row by the day of the month and the seven-day mode takes a block of seven.
 * LoadSignInPrize has to run before either of them can find a prize.
 */
#include "tasks/signin/ZorvSignInServiceImpl.h"

#include <optional>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITimeService.h"
#include "core/services/Purse.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/statistics/StatisticsNeighbours.h"
#include "core/tables/DownLoadServer.h"
#include "core/tables/TableReader.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/date/DateTime.h"
#include "engine/date/TimeSpan.h"
#include "engine/log/Log.h"

using Quillon::PlayerPrefs;

namespace {


// The pointer is dereferenced here, so the factory must already supply a time service when a day
// test runs.
ITimeService& SignInServiceImplTime() { return *Factory()->GetTimeService(); }
engine::DateTime LocalToday() { return ZorvServerTimeService::LocalNow(); }
// CarryOldWeaponRuns writes a mark directly through this key, so the prefix and the date format
// used there must stay what the time service reads.
std::string DateMarkKey(std::string_view key) { return std::string(GMKeys::K_T_DLAST_()) + std::string(key); }

}  // namespace

// The returned string names the counter and, passed to the time service, its day mark too.
// Changing it would orphan stored runs.
std::string ZorvSignInServiceImpl::LIANXU_SIGNIN_TOTAL_DAY(int WeaponID) {
  std::string key(GMKeys::K_S_L_TOT_D);
  if (WeaponID != 3) key += std::to_string(WeaponID);
  return key;
}

void ZorvSignInServiceImpl::LoadSignInPrize() {
  DownLoadServer* server = DownLoadServer::GetInstance();
  // Without a download server the text is empty and so is the prize list, but the old weapon runs
  // are still carried over.
  LoadSignInPrizeText(server != nullptr ? server->Load(kPrizeTable, true) : std::string());
  CarryOldWeaponRuns();
}

void ZorvSignInServiceImpl::LoadSignInPrizeText(std::string_view text) {
  // A reload replaces the rows instead of appending to them, which keeps row numbers equal to day
  // and group positions.
  allSignInPrize.clear();
  TableReader::Read(kPrizeTable, text, {}, [&](const TableRow& row) {
    row.Require(4);
    allSignInPrize.push_back(SignInPrize{std::string(row.Text(0)), row.Int(1), std::string(row.Text(2)), row.Int(3)});
  });
}

void ZorvSignInServiceImpl::CarryOldWeaponRuns() {
  std::vector<std::string> runs;
  // The keys are collected first because the loop below deletes entries from the store being
  // walked here.
  for (const Quillon::PrefsEntry& entry : PlayerPrefs::Entries()) {
    if (entry.key.starts_with(kOldRunKey)) runs.push_back(entry.key);
  }
  for (const std::string& runKey : runs) {
    // The rest of the key is the weapon number, or nothing for weapon 3. "K_SI_LXTS12" gives "12"
    // and so leads to "K_SI_LXTD12" and "K_S_L_TOT_D12".
    const std::string suffix = runKey.substr(kOldRunKey.size());
    const std::string lastDayKey = std::string(kOldLastDayKey) + suffix;
    const std::string key = std::string(GMKeys::K_S_L_TOT_D) + suffix;
    // A counter that already exists wins; the old run is then dropped without overwriting newer
    // progress.
    if (!PlayerPrefs::HasKey(key)) {
      PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(runKey), false);
      if (PlayerPrefs::HasKey(lastDayKey)) {
        // The old mark counts whole days, so multiplying by the ticks of a day gives midnight of
        // that date.
        const engine::DateTime lastDay(PlayerPrefs::GetLong(lastDayKey) * engine::TimeSpan::kTicksPerDay);
        PlayerPrefs::SetString(DateMarkKey(key), lastDay.ToString("yyyy-MM-dd"), false);
      }
    }
    // Deleted whether or not the run was taken over, so the next load finds nothing to carry.
    PlayerPrefs::DeleteKey(runKey);
    if (PlayerPrefs::HasKey(lastDayKey)) PlayerPrefs::DeleteKey(lastDayKey);
  }
}

// Running sign-in.

int ZorvSignInServiceImpl::GetNewSignInTotalDays() { return PlayerPrefs::GetInt(GMKeys::K_S_TOT_D_N); }
// Raises the count only. The caller must also set the K_T_SI_DATA mark, or CanSigUp stays true for
// the same day.
void ZorvSignInServiceImpl::AddNewSignInTotalDays() {
  PlayerPrefs::SetInt(GMKeys::K_S_TOT_D_N, GetNewSignInTotalDays() + 1, true);
}

bool ZorvSignInServiceImpl::CanSigUp() {
  if (!SignInServiceImplTime().IsAfterLastTime(GMKeys::K_T_SI_DATA)) return false;
  ZorvGameDataService* data = Factory()->GetZorvGameDataService();
  // Without game data there are 0 rows, so no sign-in is offered.
  const int rows = data != nullptr ? static_cast<int>(data->GetZorvSignInDataList().size()) : 0;
  return GetNewSignInTotalDays() < rows;
}

// Streaks.

int ZorvSignInServiceImpl::GetLianXuLogInDays() { return PlayerPrefs::GetInt(GMKeys::K_L_LG_TOT_D, 1); }
int ZorvSignInServiceImpl::GetHistoryBestLianxuLoginDay() { return PlayerPrefs::GetInt(GMKeys::K_H_L_LG_BD, 1); }
void ZorvSignInServiceImpl::SetHistoryBestLianxuLoginDay(int days) { PlayerPrefs::SetInt(GMKeys::K_H_L_LG_BD, days, true); }

void ZorvSignInServiceImpl::AddLianXuLogInDays() {
  ITimeService& time = SignInServiceImplTime();
  if (!time.IsAfterLastTime(GMKeys::K_L_LG_TOT_D)) return;
  // The gap has to be read before the mark is renewed at the end. A gap of 1 extends the streak, 2
  // or more restart it at 1.
  const int gap = time.DistanceDayLastTime(GMKeys::K_L_LG_TOT_D);
  const int streak = gap < 2 ? GetLianXuLogInDays() + 1 : 1;
  PlayerPrefs::SetInt(GMKeys::K_L_LG_TOT_D, streak, true);
  const int best = GetHistoryBestLianxuLoginDay();
  if (streak > best) {
    SetHistoryBestLianxuLoginDay(streak);
    for (std::size_t i = 0; i < kStreakThresholds.size(); ++i) {
      const int n = kStreakThresholds[i];
      // Reports the thresholds that the best streak passes for the first time. Going from 2 to 3
      // reports only 2, while going from 1 to 8 reports 2, 3, 5 and 7. As the best has risen by
      // then, a later streak does not report them again.
      if (best <= n && n < streak) GameStatisticsService::Neighbours().LogAdjustEvent(kStreakTokens[i]);
    }
  }
  time.SetLastDateTime(GMKeys::K_L_LG_TOT_D);
}

int ZorvSignInServiceImpl::GetLianxuSigninDays(int WeaponID) {
  const std::string key = LIANXU_SIGNIN_TOTAL_DAY(WeaponID);
  // Reading also writes: after more than one day without a count the run is stored as 0. A gap of
  // exactly one day is kept, since today can still continue it.
  if (SignInServiceImplTime().DistanceDayLastTime(key) > 1) PlayerPrefs::SetInt(key, 0, true);
  return PlayerPrefs::GetInt(key);
}

bool ZorvSignInServiceImpl::LianxuSigninLastDayIsToday(int WeaponID) {
  const std::string key = LIANXU_SIGNIN_TOTAL_DAY(WeaponID);
  return PlayerPrefs::GetInt(key) > 0 && SignInServiceImplTime().HasLastDateTime(key) && !SignInServiceImplTime().IsAfterLastTime(key);
}

void ZorvSignInServiceImpl::AddLianxuSigninDays(int WeaponID) {
  // A counter of consecutive days counts a day once, however many ads are watched on it.
  if (LianxuSigninLastDayIsToday(WeaponID)) return;
  const std::string key = LIANXU_SIGNIN_TOTAL_DAY(WeaponID);
  // A run of 2 last counted yesterday becomes 3; one last counted three days ago becomes 1.
  const int days = SignInServiceImplTime().DistanceDayLastTime(key) < 2 ? GetLianxuSigninDays(WeaponID) + 1 : 1;
  PlayerPrefs::SetInt(key, days, true);
  SignInServiceImplTime().SetLastDateTime(key);
}

// Monthly mode.

int ZorvSignInServiceImpl::GetTodayDate() { return LocalToday().day(); }
int ZorvSignInServiceImpl::GetDaysOfCurrentMounth() {
  const engine::DateTime today = LocalToday();
  return engine::DateTime::DaysInMonth(today.year(), today.month());
}
int ZorvSignInServiceImpl::GetSignInTotalDay() { return PlayerPrefs::GetInt(GMKeys::K_S_TOT_D(), 0); }
bool ZorvSignInServiceImpl::GetMonthModeTodayIsCanSignIn() { return SignInServiceImplTime().GetDailyAmountOffSet(GMKeys::K_S_IC()) > 0; }
int ZorvSignInServiceImpl::GetSignInRecordOfThisMonth() {
  if (!PlayerPrefs::HasKey(GMKeys::K_S_MTH_R())) PlayerPrefs::SetInt(GMKeys::K_S_MTH_R(), 0, false);
  return PlayerPrefs::GetInt(GMKeys::K_S_MTH_R());
}
bool ZorvSignInServiceImpl::GetMonthModeTargetDayIsSignIn(int targetDay) {
  // Day 1 maps to bit 0 and day 31 to bit 30. Adding 32 before the second remainder keeps the
  // shift between 0 and 31 even for a negative day; day 0 falls on bit 31, which signing does not
  // set.
  const unsigned bit = static_cast<unsigned>(((targetDay + 31) % 32 + 32) % 32);
  return (static_cast<std::uint32_t>(GetSignInRecordOfThisMonth()) >> bit & 1u) != 0;
}
void ZorvSignInServiceImpl::SetTodaySignInToRecordOfThisMonth() {
  const std::uint32_t record = static_cast<std::uint32_t>(GetSignInRecordOfThisMonth()) | (1u << ((GetTodayDate() - 1) & 31));
  PlayerPrefs::SetInt(GMKeys::K_S_MTH_R(), static_cast<std::int32_t>(record), false);
}
void ZorvSignInServiceImpl::ResetSignInRecordOfThisMonth() { PlayerPrefs::SetInt(GMKeys::K_S_MTH_R(), 0, false); }
void ZorvSignInServiceImpl::CollectMonthlyModeSignPrize() {
  // The prize follows the date, not the number of days signed: a first sign-in on the 20th takes
  // row 19. A date beyond the table or a missing purse grants nothing, yet the day still counts as
  // signed.
  const int row = GetTodayDate() - 1;
  Purse* purse = Factory()->GetPurse();
  if (row >= 0 && row < static_cast<int>(allSignInPrize.size()) && purse != nullptr) purse->Grant(Currency::Coins, allSignInPrize[row].count);
}
void ZorvSignInServiceImpl::SetMonthlyModeSignIn() {
  if (!GetMonthModeTodayIsCanSignIn()) return;
  PlayerPrefs::SetInt(GMKeys::K_S_TOT_D(), GetSignInTotalDay() + 1, true);
  SetTodaySignInToRecordOfThisMonth();
  CollectMonthlyModeSignPrize();
  // Using up the day's amount is what makes a second call return at the first line.
  SignInServiceImplTime().UseDailyAmountCountOffSet(GMKeys::K_S_IC());
}
void ZorvSignInServiceImpl::CheckMonthChange() {
  const int month = LocalToday().month();
  // The first run only records the month, so progress is not reset then.
  if (!PlayerPrefs::HasKey(GMKeys::K_SIGN_M())) PlayerPrefs::SetInt(GMKeys::K_SIGN_M(), month, true);
  if (PlayerPrefs::GetInt(GMKeys::K_SIGN_M()) == month) return;
  // Signing does not check the month itself, so this must run first in a new month; otherwise the
  // old day bits and total would carry on.
  ResetSignInRecordOfThisMonth();
  PlayerPrefs::SetInt(GMKeys::K_SIGN_M(), month, true);
  PlayerPrefs::SetInt(GMKeys::K_S_TOT_D(), 0, true);
}

// Seven-day mode.

int ZorvSignInServiceImpl::GetSevenDaysModeSignInTotalDays() {
  // The stored number is the day to be signed next: 1 means nothing signed yet, and 8 means the
  // week is finished.
  if (!PlayerPrefs::HasKey(GMKeys::K_SIGN_D7())) PlayerPrefs::SetInt(GMKeys::K_SIGN_D7(), 1, false);
  return PlayerPrefs::GetInt(GMKeys::K_SIGN_D7());
}
bool ZorvSignInServiceImpl::GetSevenDaysModeTodayIsCanSignIn() {
  if (GetSevenDaysModeSignInTotalDays() > 7) return false;
  if (SignInServiceImplTime().GetDailyAmountOffSet(GMKeys::K_S_CU_D7()) <= 0) return false;
  return SignInServiceImplTime().IsAfterLastTime(GMKeys::K_S_CU_D7());
}
void ZorvSignInServiceImpl::AddSevenDaysModeSignInTotalDays() {
  PlayerPrefs::SetInt(GMKeys::K_SIGN_D7(), GetSevenDaysModeSignInTotalDays() + 1, false);
}
void ZorvSignInServiceImpl::SetSevenDaysModeSignIn() {
  if (!GetSevenDaysModeTodayIsCanSignIn()) return;
  AddSevenDaysModeSignInTotalDays();
  SignInServiceImplTime().UseDailyAmountCountOffSet(GMKeys::K_S_CU_D7());
}
int ZorvSignInServiceImpl::GetSevenDaysModePrizeGroup() {
  if (!PlayerPrefs::HasKey(GMKeys::K_S_PRIZE())) PlayerPrefs::SetInt(GMKeys::K_S_PRIZE(), 0, false);
  return PlayerPrefs::GetInt(GMKeys::K_S_PRIZE());
}
void ZorvSignInServiceImpl::ChangeSevenDaysModePrizeGroup() {
  const int group = GetSevenDaysModePrizeGroup();
  // The groups go round 0, 1, 2, 3 and back to 0; a stored value above 3 also returns to 0.
  PlayerPrefs::SetInt(GMKeys::K_S_PRIZE(), group >= 3 ? 0 : group + 1, false);
}
bool ZorvSignInServiceImpl::GetSevenDayIsCanReset() { return SignInServiceImplTime().GetLastDailyToNowTime(GMKeys::K_S_CU_D7()) > 1; }
void ZorvSignInServiceImpl::ResetSevenDaysModeSignInTotalDays() { PlayerPrefs::SetInt(GMKeys::K_SIGN_D7(), 1, false); }
std::vector<SignInPrize> ZorvSignInServiceImpl::GetCurrentSevenDaysModeSignPrize() {
  const int group = GetSevenDaysModePrizeGroup();
  if (group < 0 || group > 3) return {};
  std::vector<SignInPrize> week;
  // Group 2 covers rows 14 to 20. A table that ends early gives a shorter week, and a group
  // outside 0 to 3 an empty one.
  for (int row = 7 * group; row < 7 * group + 7 && row < static_cast<int>(allSignInPrize.size()); ++row) {
    week.push_back(allSignInPrize[row]);
  }
  return week;
}
