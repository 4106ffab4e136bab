// The sign-in service as the game composes it, on the real save store and a stepped server clock.
#include "tasks/signin/ZorvSignInServiceImpl.h"

#include <gtest/gtest.h>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITimeService.h"
#include "core/tables/ZorvGameDataService.h"
#include "testing/ServerClientFixture.h"

using Quillon::PlayerPrefs;

namespace {

class SignInTest : public ServerClientFixture {
 protected:
  ZorvSignInServiceImpl signIn;
  void NextDay() { Advance(24 * 3600); }
  void Sign() {
    signIn.AddNewSignInTotalDays();
    ZorvServiceFactory::SharedZorvServiceFactory()->GetTimeService()->SetLastDateTime(GMKeys::K_T_SI_DATA);
  }
};

TEST_F(SignInTest, ASignInFallsDueOncePerServerDayWhileRowsAreLeft) {
  const int rows = static_cast<int>(ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetZorvSignInDataList().size());
  ASSERT_GT(rows, 1);
  EXPECT_TRUE(signIn.CanSigUp()) << "never signed";
  Sign();
  EXPECT_FALSE(signIn.CanSigUp()) << "signed today";
  NextDay();
  EXPECT_TRUE(signIn.CanSigUp());
  PlayerPrefs::SetInt(GMKeys::K_S_TOT_D_N, rows, false);
  EXPECT_FALSE(signIn.CanSigUp()) << "every row signed";
}

TEST_F(SignInTest, TheLoginStreakStartsAtTwoMovesOncePerDayAndRestartsAfterAGap) {
  signIn.AddLianXuLogInDays();
  EXPECT_EQ(signIn.GetLianXuLogInDays(), 2);
  EXPECT_EQ(signIn.GetHistoryBestLianxuLoginDay(), 2);
  signIn.AddLianXuLogInDays();
  EXPECT_EQ(signIn.GetLianXuLogInDays(), 2) << "the same day";
  NextDay();
  signIn.AddLianXuLogInDays();
  EXPECT_EQ(signIn.GetLianXuLogInDays(), 3);
  NextDay();
  NextDay();
  signIn.AddLianXuLogInDays();
  EXPECT_EQ(signIn.GetLianXuLogInDays(), 1) << "a day skipped";
  EXPECT_EQ(signIn.GetHistoryBestLianxuLoginDay(), 3);
}

TEST_F(SignInTest, WeaponCountersRiseOnceADayAndLapseAfterAGap) {
  EXPECT_EQ(ZorvSignInServiceImpl::LIANXU_SIGNIN_TOTAL_DAY(3), "K_S_L_TOT_D");
  EXPECT_EQ(ZorvSignInServiceImpl::LIANXU_SIGNIN_TOTAL_DAY(12), "K_S_L_TOT_D12");
  for (int day = 0; day < 3; ++day) {
    signIn.AddLianxuSigninDays(12);
    signIn.AddLianxuSigninDays(12);
    if (day < 2) NextDay();
  }
  EXPECT_EQ(signIn.GetLianxuSigninDays(12), 3) << "two adds a day count once";
  NextDay();
  NextDay();
  EXPECT_EQ(signIn.GetLianxuSigninDays(12), 0) << "read on day 5";
}

TEST_F(SignInTest, AnOlderBuildsWeaponRunIsCarriedOnceAndItsKeysGo) {
  const std::int64_t today = ZorvServerTimeService::Shared()->GetCurSvDateTime().ticks() / 864'000'000'000LL;
  PlayerPrefs::SetInt("K_SI_LXTS", 2, false);
  PlayerPrefs::SetLong("K_SI_LXTD", today - 1, false);
  signIn.LoadSignInPrize();
  EXPECT_FALSE(PlayerPrefs::HasKey("K_SI_LXTS"));
  EXPECT_FALSE(PlayerPrefs::HasKey("K_SI_LXTD"));
  signIn.AddLianxuSigninDays(3);
  EXPECT_EQ(signIn.GetLianxuSigninDays(3), 3);
}

TEST_F(SignInTest, TheCalendarModesKeepMonthBitsAndSevenDayGroups) {
  signIn.LoadSignInPrize();
  ASSERT_EQ(signIn.GetAllSignInPrize().size(), 31u);
  PlayerPrefs::SetInt(GMKeys::K_S_MTH_R(), (1 << 0) | (1 << 30), false);
  EXPECT_TRUE(signIn.GetMonthModeTargetDayIsSignIn(1));
  EXPECT_TRUE(signIn.GetMonthModeTargetDayIsSignIn(31));
  EXPECT_FALSE(signIn.GetMonthModeTargetDayIsSignIn(2));
  PlayerPrefs::SetInt(GMKeys::K_S_PRIZE(), 2, false);
  const std::vector<SignInPrize> week = signIn.GetCurrentSevenDaysModeSignPrize();
  ASSERT_EQ(week.size(), 7u);
  EXPECT_EQ(week[0].count, signIn.GetAllSignInPrize()[14].count);
  PlayerPrefs::SetInt(GMKeys::K_S_PRIZE(), 3, false);
  signIn.ChangeSevenDaysModePrizeGroup();
  EXPECT_EQ(signIn.GetSevenDaysModePrizeGroup(), 0);
}

}  // namespace
