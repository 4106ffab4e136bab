/*
 * Checks the store's rules for sale offers, home banners, real-money payments, minors' spending
 * limits, gender and the follow-us flag. The fixture supplies the store as `stats`; the tests feed
 * it through `neighbours` and the clock `now`, then compare its answers with what lies in
 * PlayerPrefs. Key texts and stored formats are therefore part of what is checked. Steps inside a
 * test build on the state left by the steps before them, so their order matters.
 */
#include "core/statistics/GameStatisticsServiceImpl.h"

#include <gtest/gtest.h>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "testing/StatisticsFixture.h"

namespace {

using Quillon::PlayerPrefs;

using SalesTest = StatisticsFixture;

// The refusals before the first show differ in one condition at a time: items without the level,
// or the level without items. Both must hold before the window opens.
TEST_F(SalesTest, HomeSaleWindowFirstShowsAtLevelFiveAtMostThreeTimes) {
  stats->SetMaxTravel(5);
  EXPECT_FALSE(stats->IsNeedShowSaleInHome());  // no carousel
  neighbours.homeSaleItems = 0;
  EXPECT_FALSE(stats->IsNeedShowSaleInHome());
  neighbours.homeSaleItems = 2;
  stats->SetMaxTravel(4);
  EXPECT_FALSE(stats->IsNeedShowSaleInHome());
  stats->SetMaxTravel(5);
  EXPECT_TRUE(stats->IsNeedShowSaleInHome());
  // Records the first show. From here the play count since that show matters as well: with this
  // guide list 3 and 0 refuse, while 1 accepts.
  stats->SetSaleShownInHomeTimes();
  neighbours.guides = {20002};
  stats->SetPlayTimesFromShowmSale(3);
  EXPECT_FALSE(stats->IsNeedShowSaleInHome());
  stats->SetPlayTimesFromShowmSale(1);
  EXPECT_TRUE(stats->IsNeedShowSaleInHome());
  stats->SetPlayTimesFromShowmSale(0);
  EXPECT_FALSE(stats->IsNeedShowSaleInHome());
  // Two more shows raise the count from one to three. By then the window stays shut after 9 plays
  // and all shows are reported as used up.
  stats->SetSaleShownInHomeTimes();
  stats->SetSaleShownInHomeTimes();
  stats->SetPlayTimesFromShowmSale(9);
  EXPECT_FALSE(stats->IsNeedShowSaleInHome());
  EXPECT_TRUE(stats->IsAllSaleShownInHome());
}

TEST_F(SalesTest, LimitedSalesKeepTheirOrderAndEndTimes) {
  neighbours.saleSeconds = {{"S1", 3600}, {"S2", 7200}};
  // No list yet gives nullopt, whereas the end of this test expects an empty vector once the
  // pushed sales are gone.
  EXPECT_EQ(stats->GetPushLimitSpecailPriceSaleIDS(), std::nullopt);
  stats->AddPushLimitSpecailPriceSaleIDS("S1");
  // Taken before the clock moves. If the second push of S1 restarted its timer, the stored end
  // would be 10 seconds later than this.
  const std::int64_t s1End = now.AddSeconds(3600).ticks();
  Advance(10);
  stats->AddPushLimitSpecailPriceSaleIDS("S2");
  stats->AddPushLimitSpecailPriceSaleIDS("S1");  // already pushed: its timer keeps running
  // An empty id must not join the list, or the stored text would differ from "S1;S2".
  stats->AddPushLimitSpecailPriceSaleIDS("");
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_S_LSID), "S1;S2");
  EXPECT_EQ(stats->GetSaleEndTime("S1"), s1End);
  EXPECT_EQ(stats->GetSaleEndTime("S2"), now.AddSeconds(7200).ticks());
  stats->RemovePushLimitSpecailPriceSaleIDS("S1");
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_S_LSID), "S2");
  // Removing a sale takes its end-time entry along, so pushing the same id later starts from a
  // clean timer.
  EXPECT_FALSE(PlayerPrefs::HasKey("K_BS_ET_S1"));
  stats->RemovePushLimitSpecailPriceSaleIDS("S2");
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_S_LSID), "");
  EXPECT_EQ(stats->GetPushLimitSpecailPriceSaleIDS(), std::vector<std::string>());
}

TEST_F(SalesTest, StoredSaleListsSplitAtSemicolonsAndBlanks) {
  PlayerPrefs::SetString(GMKeys::K_S_LSID, "S1;S2 S3;;S4", false);
  EXPECT_EQ(stats->GetPushLimitSpecailPriceSaleIDS(), (Lines{"S1", "S2", "S3", "", "S4"}));
  // S3 is found although a blank precedes it, so nothing is added and the text keeps its blank.
  stats->AddPushLimitSpecailPriceSaleIDS("S3");
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_S_LSID), "S1;S2 S3;;S4");
  // Removal writes the list back joined by semicolons: the blank turns into one, and the empty
  // piece between S3 and S4 survives.
  stats->RemovePushLimitSpecailPriceSaleIDS("S2");
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_S_LSID), "S1;S3;;S4");
}

// A sale without a known duration still enters the list; what it lacks is the end-time entry, and
// the warning names it.
TEST_F(SalesTest, ASaleMissingFromTheTableIsPushedWithoutAnEndTime) {
  stats->AddPushLimitSpecailPriceSaleIDS("S9");
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_S_LSID), "S9");
  EXPECT_FALSE(PlayerPrefs::HasKey("K_BS_ET_S9"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "S9"));
}

TEST_F(SalesTest, TodaysSaleAndBanners) {
  stats->SetTodayNeedShowLimitSpecailPriceSaleID("S2");
  EXPECT_EQ(stats->GetTodayNeedShowLimitSpecailPriceSaleID(), "S2");
  stats->SetTodayNeedShowLimitSpecailPriceSaleID("");
  EXPECT_EQ(stats->GetTodayNeedShowLimitSpecailPriceSaleID(), std::nullopt);
  // The carousel of the game's tables, read before the banner is shown, so that only the push
  // marks its entry.
  std::vector<HomeSaleItemInfo>& carousel = Factory()->GetZorvGameDataService()->GetZorvHomeSaleItemList();
  // The front and back entries must be different ones, since the checks below expect opposite
  // answers for them.
  ASSERT_GE(carousel.size(), 2u);
  const std::string shown = carousel.back().ItemID;
  // Must be unmarked beforehand, otherwise the later check would pass without the call having done
  // anything.
  ASSERT_FALSE(carousel.back().ItemisShowInHome);
  stats->SetBannerIsShownInHome(shown, true);
  EXPECT_TRUE(stats->GetBannerIsShownInHome(shown));
  EXPECT_FALSE(stats->GetBannerIsShownInHome(carousel.front().ItemID));
  EXPECT_TRUE(carousel.back().ItemisShowInHome) << "the carousel's entry is pushed";
  EXPECT_FALSE(carousel.front().ItemisShowInHome);
}

TEST_F(SalesTest, PaidRealMoneyFollowsTheWalletOverTheFlag) {
  EXPECT_FALSE(stats->GetPlayerIsPayRealMoney());
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  user->SaveUserMoney(1);
  EXPECT_TRUE(stats->GetPlayerIsPayRealMoney());
  // The wallet still holds 1, so clearing the flag cannot hide the payment.
  stats->SetPlayerIsPayRealMoney(false);
  EXPECT_TRUE(stats->GetPlayerIsPayRealMoney());
  // The amount is added to the wallet, 1 - 1 = 0, which leaves the flag to decide alone.
  user->SaveUserMoney(-1);
  ASSERT_EQ(user->GetUserChongzhi(), 0);
  EXPECT_FALSE(stats->GetPlayerIsPayRealMoney());
  stats->SetPlayerIsPayRealMoney(true);
  EXPECT_TRUE(stats->GetPlayerIsPayRealMoney());
}

TEST_F(SalesTest, AnAdultAccountStaysAdult) {
  stats->SetAccountIsAdult(true);
  // False comes second because a setter that merely overwrites would lose the adult mark here.
  stats->SetAccountIsAdult(false);
  EXPECT_TRUE(stats->GetAccountIsAdult());
}

TEST_F(SalesTest, AMinorsPaymentMustFitTheMonthlyLimitWithItsPrice) {
  // Prices are in hundredths. One payment may reach 5000 and a month 20000, both limits included.
  EXPECT_FALSE(stats->NotAdultCanPay(5001));
  EXPECT_TRUE(stats->NotAdultCanPay(5000));
  stats->AddNotAdultMonthPayCount(15000);
  EXPECT_TRUE(stats->NotAdultCanPay(5000));   // 20,000 in all: at the limit
  stats->AddNotAdultMonthPayCount(4999);
  EXPECT_FALSE(stats->NotAdultCanPay(5000));  // 19,999 + 5,000
  EXPECT_TRUE(stats->NotAdultCanPay(1));
}

TEST_F(SalesTest, AMinorsPaymentsCountAgainInTheNextServerMonth) {
  now = engine::DateTime(2024, 3, 31, 23, 0, 0);
  stats->AddNotAdultMonthPayCount(19999);
  Advance(30 * 60);
  // At 23:30 it is still March, and 19999 + 5000 exceeds 20000.
  EXPECT_FALSE(stats->NotAdultCanPay(5000));
  EXPECT_EQ(PlayerPrefs::GetInt(GMKeys::K_P_CM), 19999);
  Advance(30 * 60);  // April on the server clock
  EXPECT_TRUE(stats->NotAdultCanPay(5000));
  // Asking whether a payment fits is enough to clear last month's count; no payment has to be
  // added first.
  EXPECT_EQ(PlayerPrefs::GetInt(GMKeys::K_P_CM), 0);
  stats->AddNotAdultMonthPayCount(3000);
  now = engine::DateTime(2025, 1, 2, 8, 0, 0);  // a later year with a smaller month number
  // The 3000 from April is dropped before the 100 is added, otherwise the entry would read 3100.
  stats->AddNotAdultMonthPayCount(100);
  EXPECT_EQ(PlayerPrefs::GetInt(GMKeys::K_P_CM), 100);
}

TEST_F(SalesTest, GenderIsKeptByName) {
  // Reading the gender on a fresh save also writes the default, as the next check shows.
  EXPECT_EQ(stats->GetPlayerGender(), ZorvGender::SECRET);
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_P_SEX), "SECRET");
  EXPECT_EQ(stats->GetGenderIconName(ZorvGender::SECRET), "close");
  stats->SetPlayerGender(ZorvGender::FEMALE);
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_P_SEX), "FEMALE");
  EXPECT_EQ(stats->GetPlayerGender(), ZorvGender::FEMALE);
  // Names match by exact case, so lower-case "male" falls to UNKNOW.
  EXPECT_EQ(stats->GetRealGenderFromString("male"), ZorvGender::UNKNOW);
  EXPECT_EQ(stats->GetGenderIconName(ZorvGender::UNKNOW), "gender_unknow");
  EXPECT_EQ(stats->GetGenderIconColor("gender_female"), (engine::Color32{255, 94, 164, 255}));
  EXPECT_EQ(stats->GetGenderIconColor("close"), (engine::Color32{255, 62, 90, 255}));
}

TEST_F(SalesTest, FollowUsMovesToItsNewEntryWithoutTheOldReward) {
  // Plants the old entry as true. The first read must answer false and delete it, so the old value
  // does not carry over.
  PlayerPrefs::SetBool(GMKeys::K_IS_F_U, true, false);
  EXPECT_FALSE(stats->GetISFollowUS());
  EXPECT_FALSE(PlayerPrefs::HasKey(GMKeys::K_IS_F_U));
  stats->SetISFollowUS(true);
  EXPECT_TRUE(stats->GetISFollowUS());
  EXPECT_FALSE(stats->GetFollowUsTipsIsClicked());
  EXPECT_TRUE(PlayerPrefs::HasKey(GMKeys::K_C_WB));
}

}  // namespace
