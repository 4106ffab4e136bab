// ZorvSignInService: the daily sign-in and the day streaks: whether a sign-in is due (once per
// server day, while rows of "ZorvSignInListNew" are left), the days signed, the consecutive login
// streak the home screen advances with its best, and the per-weapon consecutive-day counters the
// weapon trial offers count on; and the calendar modes over "SignInList" (monthly and seven-day),
// which no page uses. The game's service is ZorvSignInServiceImpl (tasks/signin/), made by
// ZorvServiceFactory::GetZorvSignInService, which runs LoadSignInPrize.
//
// Example:
//   ZorvSignInService* signIn = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvSignInService();
//   if (signIn->CanSigUp()) OpenSignInPage();
#pragma once

#include <string>
#include <vector>

// SignInPrize: one row of "SignInList".
struct SignInPrize {
  std::string prizeTypeNumber;
  int count = 0;
  std::string WatchADRewardType;
  int WatchADRewardCount = 0;
};

class ZorvSignInService {
 public:
  virtual ~ZorvSignInService() = default;
  virtual void LoadSignInPrize() = 0;
  virtual const std::vector<SignInPrize>& GetAllSignInPrize() = 0;
  virtual std::vector<SignInPrize> GetCurrentSevenDaysModeSignPrize() = 0;
  virtual bool GetSevenDaysModeTodayIsCanSignIn() = 0;
  virtual int GetSevenDaysModeSignInTotalDays() = 0;
  virtual void SetSevenDaysModeSignIn() = 0;
  virtual int GetDaysOfCurrentMounth() = 0;
  virtual int GetSignInTotalDay() = 0;
  virtual int GetTodayDate() = 0;
  virtual bool GetMonthModeTodayIsCanSignIn() = 0;
  virtual bool GetMonthModeTargetDayIsSignIn(int targetDay) = 0;
  virtual void SetMonthlyModeSignIn() = 0;
  virtual void CheckMonthChange() = 0;
  virtual int GetNewSignInTotalDays() = 0;
  virtual void AddNewSignInTotalDays() = 0;
  // CanSigUp: a sign-in is due today.
  virtual bool CanSigUp() = 0;
  virtual void AddLianxuSigninDays(int WeaponID) = 0;
  virtual int GetLianxuSigninDays(int WeaponID) = 0;
  // AddLianXuLogInDays: the home screen shows; the login streak moves once per server day.
  virtual void AddLianXuLogInDays() = 0;
  virtual int GetLianXuLogInDays() = 0;
  virtual int GetHistoryBestLianxuLoginDay() = 0;
  // LianxuSigninLastDayIsToday: the weapon's counter already counted today.
  virtual bool LianxuSigninLastDayIsToday(int WeaponID) = 0;
};
