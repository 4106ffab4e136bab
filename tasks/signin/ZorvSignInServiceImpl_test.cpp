// The sign-in service as the game composes it, on the real save store and a stepped server clock.
#include "tasks/signin/ZorvSignInServiceImpl.h"

#include <gtest/gtest.h>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITimeService.h"
#include "core/statistics/GameStatisticsServiceImpl.h"
#include "core/tables/ZorvGameDataService.h"
#include "testing/ServerClientFixture.h"

using Quillon::PlayerPrefs;

namespace {

// StreakTokens: the attribution events the statistics neighbours were handed.
struct StreakTokens : StatisticsNeighbours {
  // Holds only a reference, so the vector must stay alive as long as this object is installed as
  // the neighbour.
  explicit StreakTokens(std::vector<std::string>& into) : into(into) {}
  void LogAdjustEvent(std::string_view token) override { into.emplace_back(token); }
  std::vector<std::string>& into;
};

// Looks the tokens up by their position beside the thresholds, so the tests need not repeat them;
// a number that is no threshold adds nothing.
std::vector<std::string> TokensFor(std::initializer_list<int> thresholds) {
  std::vector<std::string> tokens;
  for (int n : thresholds) {
    for (std::size_t i = 0; i < ZorvSignInServiceImpl::kStreakThresholds.size(); ++i) {
      if (ZorvSignInServiceImpl::kStreakThresholds[i] == n) tokens.emplace_back(ZorvSignInServiceImpl::kStreakTokens[i]);
    }
  }
  return tokens;
}

class SignInTest : public ServerClientFixture {
 protected:
  ZorvSignInServiceImpl signIn;
  void NextDay() { Advance(24 * 3600); }
  // A complete sign-in takes two steps, because AddNewSignInTotalDays leaves the day mark alone.
  void Sign() {
    signIn.AddNewSignInTotalDays();
    ZorvServiceFactory::SharedZorvServiceFactory()->GetTimeService()->SetLastDateTime(GMKeys::K_T_SI_DATA);
  }
};

TEST_F(SignInTest, ASignInFallsDueOncePerServerDayWhileRowsAreLeft) {
  const int rows = static_cast<int>(ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetZorvSignInDataList().size());
  // With a single row the check after NextDay would fail for want of rows and say nothing about
  // the day.
  ASSERT_GT(rows, 1);
  EXPECT_TRUE(signIn.CanSigUp()) << "never signed";
  Sign();
  EXPECT_FALSE(signIn.CanSigUp()) << "signed today";
  NextDay();
  EXPECT_TRUE(signIn.CanSigUp());
  // The day is still due here, so only the row limit can turn the answer to false.
  PlayerPrefs::SetInt(GMKeys::K_S_TOT_D_N, rows, false);
  EXPECT_FALSE(signIn.CanSigUp()) << "every row signed";
}

TEST_F(SignInTest, TheLoginStreakStartsAtTwoMovesOncePerDayAndRestartsAfterAGap) {
  // The streak reads as 1 before anything is stored, which is why the first call gives 2.
  signIn.AddLianXuLogInDays();
  EXPECT_EQ(signIn.GetLianXuLogInDays(), 2);
  EXPECT_EQ(signIn.GetHistoryBestLianxuLoginDay(), 2);
  signIn.AddLianXuLogInDays();
  EXPECT_EQ(signIn.GetLianXuLogInDays(), 2) << "the same day";
  NextDay();
  signIn.AddLianXuLogInDays();
  EXPECT_EQ(signIn.GetLianXuLogInDays(), 3);
  // Two steps make the gap 2, the smallest one that restarts the streak; the best of 3 stays.
  NextDay();
  NextDay();
  signIn.AddLianXuLogInDays();
  EXPECT_EQ(signIn.GetLianXuLogInDays(), 1) << "a day skipped";
  EXPECT_EQ(signIn.GetHistoryBestLianxuLoginDay(), 3);
}

TEST_F(SignInTest, StreakMilestonesReportTheirTokensOnce) {
  std::vector<std::string> tokens;
  GameStatisticsServiceImpl::SetNeighbours(std::make_unique<StreakTokens>(tokens));
  signIn.AddLianXuLogInDays();
  EXPECT_TRUE(tokens.empty()) << "the first streak, 2, passes no threshold";
  NextDay();
  signIn.AddLianXuLogInDays();
  EXPECT_EQ(tokens, TokensFor({2}));
  tokens.clear();
  // With its key deleted the best reads as 1 again, so the step from 7 to 8 passes every threshold
  // in a single call.
  PlayerPrefs::SetInt(GMKeys::K_L_LG_TOT_D, 7, false);
  PlayerPrefs::DeleteKey(GMKeys::K_H_L_LG_BD);
  NextDay();
  signIn.AddLianXuLogInDays();
  // The collector refers to the local vector, so it is taken out before the vector goes out of
  // scope.
  GameStatisticsServiceImpl::SetNeighbours(nullptr);
  EXPECT_EQ(signIn.GetLianXuLogInDays(), 8);
  EXPECT_EQ(signIn.GetHistoryBestLianxuLoginDay(), 8);
  EXPECT_EQ(tokens, TokensFor({2, 3, 5, 7}));
}

TEST_F(SignInTest, WeaponCountersRiseOnceADayAndLapseAfterAGap) {
  EXPECT_EQ(ZorvSignInServiceImpl::LIANXU_SIGNIN_TOTAL_DAY(3), "K_S_L_TOT_D");
  EXPECT_EQ(ZorvSignInServiceImpl::LIANXU_SIGNIN_TOTAL_DAY(12), "K_S_L_TOT_D12");
  for (int day = 0; day < 3; ++day) {
    signIn.AddLianxuSigninDays(12);
    signIn.AddLianxuSigninDays(12);
    // The clock stays on the third day after the last round, so the count is read on the day it
    // was made.
    if (day < 2) NextDay();
  }
  EXPECT_EQ(signIn.GetLianxuSigninDays(12), 3) << "two adds a day count once";
  NextDay();
  NextDay();
  // The last count was on day 3, so the gap is 2 and reading alone sets the counter to 0.
  EXPECT_EQ(signIn.GetLianxuSigninDays(12), 0) << "read on day 5";
}

TEST_F(SignInTest, AnOlderBuildsWeaponRunIsCarriedOnceAndItsKeysGo) {
  // The old mark was a number of whole days; a day has 864,000,000,000 ticks of 100 nanoseconds.
  const std::int64_t today = ZorvServerTimeService::Shared()->GetCurSvDateTime().ticks() / 864'000'000'000LL;
  PlayerPrefs::SetInt("K_SI_LXTS", 2, false);
  PlayerPrefs::SetLong("K_SI_LXTD", today - 1, false);
  signIn.LoadSignInPrize();
  EXPECT_FALSE(PlayerPrefs::HasKey("K_SI_LXTS"));
  EXPECT_FALSE(PlayerPrefs::HasKey("K_SI_LXTD"));
  // The carried mark is yesterday's, so today's count continues the run from 2 to 3. The old keys
  // have no number after them, which stands for weapon 3.
  signIn.AddLianxuSigninDays(3);
  EXPECT_EQ(signIn.GetLianxuSigninDays(3), 3);
}

TEST_F(SignInTest, TheCalendarModesKeepMonthBitsAndSevenDayGroups) {
  signIn.LoadSignInPrize();
  ASSERT_EQ(signIn.GetAllSignInPrize().size(), 31u);
  // Bits 0 and 30 stand for days 1 and 31, the two ends of the longest month.
  PlayerPrefs::SetInt(GMKeys::K_S_MTH_R(), (1 << 0) | (1 << 30), false);
  EXPECT_TRUE(signIn.GetMonthModeTargetDayIsSignIn(1));
  EXPECT_TRUE(signIn.GetMonthModeTargetDayIsSignIn(31));
  EXPECT_FALSE(signIn.GetMonthModeTargetDayIsSignIn(2));
  PlayerPrefs::SetInt(GMKeys::K_S_PRIZE(), 2, false);
  const std::vector<SignInPrize> week = signIn.GetCurrentSevenDaysModeSignPrize();
  ASSERT_EQ(week.size(), 7u);
  // Group 2 starts at row 2 * 7 = 14.
  EXPECT_EQ(week[0].count, signIn.GetAllSignInPrize()[14].count);
  PlayerPrefs::SetInt(GMKeys::K_S_PRIZE(), 3, false);
  signIn.ChangeSevenDaysModePrizeGroup();
  EXPECT_EQ(signIn.GetSevenDaysModePrizeGroup(), 0);
}

}  // namespace
