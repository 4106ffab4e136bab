// ZorvSignInServiceImpl: the game's ZorvSignInService (core/services/), made by the locator, which
// runs LoadSignInPrize ("SignInList"). Its state lives in the save store: the days signed and the
// day of the last sign-in (a date mark), the login streak with its day mark and its best, each
// weapon's consecutive-day counter with its day mark, and the calendar modes' records. Day tests
// run on the server clock; the monthly mode on the device clock the game keeps. A weapon's
// counter rises at most once a server day. The weapon trial runs an older build kept under
// "K_SI_LXTS"/"K_SI_LXTD" are carried into the counters once and their keys deleted.
//
// Example:
//   ZorvSignInService* signIn = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvSignInService();
//   signIn->AddLianXuLogInDays();
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/ZorvSignInService.h"

class ZorvSignInServiceImpl : public ZorvSignInService {
 public:
  static constexpr std::string_view kPrizeTable = "SignInList";
  // The older build's weapon trial runs (run length; last day as whole days since 0001-01-01).
  static constexpr std::string_view kOldRunKey = "K_SI_LXTS";
  static constexpr std::string_view kOldLastDayKey = "K_SI_LXTD";
  // kStreakThresholds and kStreakTokens: the login streaks past which an attribution event goes,
  // and its token (a setting of this build).
  static constexpr std::array<int, 4> kStreakThresholds{2, 3, 5, 7};
  static constexpr std::array<std::string_view, 4> kStreakTokens{"q4lx2d", "q4lx3d", "q4lx5d", "q4lx7d"};

  void LoadSignInPrize() override;
  // LoadSignInPrizeText: the rows of a "SignInList" text (tests and tools).
  void LoadSignInPrizeText(std::string_view text);
  const std::vector<SignInPrize>& GetAllSignInPrize() override { return allSignInPrize; }
  std::vector<SignInPrize> GetCurrentSevenDaysModeSignPrize() override;
  bool GetSevenDaysModeTodayIsCanSignIn() override;
  int GetSevenDaysModeSignInTotalDays() override;
  void SetSevenDaysModeSignIn() override;
  int GetSevenDaysModePrizeGroup();
  void ChangeSevenDaysModePrizeGroup();
  bool GetSevenDayIsCanReset();
  void AddSevenDaysModeSignInTotalDays();
  void ResetSevenDaysModeSignInTotalDays();
  void CollectSevenDaysModeSignPrize() {}
  int GetDaysOfCurrentMounth() override;
  int GetSignInTotalDay() override;
  int GetTodayDate() override;
  bool GetMonthModeTodayIsCanSignIn() override;
  bool GetMonthModeTargetDayIsSignIn(int targetDay) override;
  void SetMonthlyModeSignIn() override;
  void CollectMonthlyModeSignPrize();
  void CheckMonthChange() override;
  void ResetSignInRecordOfThisMonth();
  void SetTodaySignInToRecordOfThisMonth();
  int GetSignInRecordOfThisMonth();

  int GetNewSignInTotalDays() override;
  void AddNewSignInTotalDays() override;
  bool CanSigUp() override;
  void AddLianxuSigninDays(int WeaponID) override;
  int GetLianxuSigninDays(int WeaponID) override;
  bool LianxuSigninLastDayIsToday(int WeaponID) override;
  void AddLianXuLogInDays() override;
  int GetLianXuLogInDays() override;
  int GetHistoryBestLianxuLoginDay() override;
  void SetHistoryBestLianxuLoginDay(int days);

  // LIANXU_SIGNIN_TOTAL_DAY: weapon `WeaponID`'s counter key ("K_S_L_TOT_D", followed by the
  // number for every weapon but 3).
  static std::string LIANXU_SIGNIN_TOTAL_DAY(int WeaponID);

 private:
  void CarryOldWeaponRuns();

  std::vector<SignInPrize> allSignInPrize;
};
