// The summer service on the composed game, its shipped tables, the real save store and a stepped
// clock: the market's life, its daily allowances, ownership and its tables' rules.
#include "seasonal/SummerServiceImpl.h"

#include <gtest/gtest.h>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/RoleService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvRewardService.h"
#include "engine/date/DateTime.h"
#include "services/user/ZorvUserInfoServiceImpl.h"
#include "testing/EngineTest.h"
#include "testing/SaveInFolder.h"
#include "testing/TempFolder.h"

using Quillon::PlayerPrefs;

namespace {

constexpr std::int64_t kDay = 864000000000LL;

// Each test gets its own save folder, a fresh service factory and a clock that moves only when the
// test moves it.
class SummerServiceTest : public engine::EngineTest {
 protected:
  SummerServiceTest() {
    // The clock reads this fixture's field, so it must be removed before the fixture goes away.
    engine::DateTime::SetClock([this] { return now.ticks(); });
    engine::testing::UseSaveIn(folder);
    // Dropped after the save is redirected, so the services built next read the temporary folder
    // and not values cached by an earlier test.
    ZorvServiceFactory::DestoryServiceFactory();
  }
  // Pending writes finish while the folder still exists, since members are destroyed only after
  // this body. The services go before the clock they may read is reset.
  ~SummerServiceTest() override {
    (void)PlayerPrefs::WaitForPendingWrites();
    ZorvServiceFactory::DestoryServiceFactory();
    engine::DateTime::SetClock({});
  }
  static ZorvServiceFactory* Factory() { return ZorvServiceFactory::SharedZorvServiceFactory(); }
  static SummerServiceImpl& Summer() { return *dynamic_cast<SummerServiceImpl*>(Factory()->GetSummerService()); }
  static void SetLevel(int level) { Factory()->GetZorvRoleService()->GetDefaultCharacter()->level = level; }
  // Moves forward from the current time, so successive calls add up; fractions of a day are
  // allowed.
  void Days(double days) { now = engine::DateTime(now.ticks() + static_cast<std::int64_t>(days * static_cast<double>(kDay))); }

  // Noon on 1 September leaves 21.5 days to the close date, so a whole run and its grace fit
  // before it.
  engine::DateTime now{2020, 9, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc};
  engine::testing::TempFolder folder;
};

TEST_F(SummerServiceTest, TheRunStartsAtLevelFiveLastsFourteenDaysAndSellsTwoMore) {
  SetLevel(4);
  EXPECT_FALSE(Summer().GetIsUnlockSummerShop());
  EXPECT_EQ(Summer().GetSummerShopEndTime(), -1);
  // Below the level the entrance is still not hidden, because only the close date can hide it.
  EXPECT_FALSE(Summer().NeedHideEntrance());
  SetLevel(5);
  EXPECT_TRUE(Summer().GetIsUnlockSummerShop());
  // The expected end is 15 September at noon, taken before the clock moves.
  const std::int64_t end = now.ticks() + 14 * kDay;
  EXPECT_EQ(Summer().GetSummerShopEndTime(), end);
  Days(1);
  EXPECT_TRUE(Summer().GetIsUnlockSummerShop());
  EXPECT_EQ(Summer().GetSummerShopEndTime(), end) << "later checks keep the first end";
  EXPECT_FALSE(Summer().IsStopGetChestFromMonster());
  EXPECT_EQ(Summer().GetSummerFreeChestCount(), 1);
  EXPECT_EQ(Summer().GetCanWatchADGetGoldIceTimes(), 1);

  Days(13.5);  // half a day past the run
  EXPECT_TRUE(Summer().SummerShopIsTimeOut());
  EXPECT_TRUE(Summer().IsStopGetChestFromMonster());
  EXPECT_TRUE(Summer().CanBuySaleAndWatchAD()) << "the grace";
  EXPECT_EQ(Summer().GetKeepTime(), end + 2 * kDay);
  // 1 + 13.5 + 1.6 = 16.1 days after the start, just past the grace, which ends at 16.
  Days(1.6);
  EXPECT_FALSE(Summer().CanBuySaleAndWatchAD());
  EXPECT_EQ(Summer().GetSummerFreeChestCount(), 0);
  EXPECT_EQ(Summer().GetCanWatchADGetGoldIceTimes(), 0);
  EXPECT_FALSE(Summer().NeedHideEntrance()) << "before the close date";
  // 23.1 days after the start is 24 September, past the close date of the 23rd.
  Days(7);
  EXPECT_TRUE(Summer().NeedHideEntrance()) << "after the close date, with sales over";
}

TEST_F(SummerServiceTest, LevelFiveAfterTheCloseDateNeverStartsARun) {
  // One day after the close date, with nothing stored yet.
  now = engine::DateTime(2020, 9, 24, 0, 0, 0, 0, engine::DateTimeKind::Utc);
  SetLevel(5);
  EXPECT_TRUE(Summer().GetIsUnlockSummerShop()) << "the level test alone";
  EXPECT_EQ(Summer().GetSummerShopEndTime(), -1);
  EXPECT_FALSE(PlayerPrefs::HasKey(GMKeys::K_S_IS));
  // With no run there is no grace to wait for, so the entrance goes at once.
  EXPECT_TRUE(Summer().NeedHideEntrance());
  EXPECT_TRUE(Summer().IsStopGetChestFromMonster());
}

TEST_F(SummerServiceTest, DailyAllowancesComeBackOnANewDayOnlyThroughTheirGetters) {
  SetLevel(5);
  ASSERT_TRUE(Summer().GetIsUnlockSummerShop());
  Summer().SetSummerFreeChestCount(5);
  // Read straight from the store, because the getter could refill the value and hide what the
  // setter wrote.
  EXPECT_EQ(PlayerPrefs::GetInt(GMKeys::K_S_FC), 1) << "capped at one";
  // These first reads also mark the day for both counters. Without them the reads after the zeros
  // below would count as the first of the day and refill to 1.
  EXPECT_EQ(Summer().GetSummerFreeChestCount(), 1);
  EXPECT_EQ(Summer().GetCanWatchADGetGoldIceTimes(), 1);
  Summer().SetSummerFreeChestCount(0);
  Summer().SetCanWatchADGetGoldIceTimes(0);
  EXPECT_EQ(Summer().GetSummerFreeChestCount(), 0) << "used today";
  Days(1);
  // The new day alone changes nothing in the store; the getter on the next line does the refill.
  EXPECT_EQ(PlayerPrefs::GetInt(GMKeys::K_S_FT), 0) << "not read yet: the old value";
  EXPECT_EQ(Summer().GetCanWatchADGetGoldIceTimes(), 1);
  EXPECT_EQ(Summer().GetSummerFreeChestCount(), 1);
}

TEST_F(SummerServiceTest, TablesSortByIndexSkipBadRowsAndReadNoneAsComplete) {
  const std::string header = "ID\tReward\tCount\tG\tg\tP\tp\tN\tn\tW\tw\tsort\tcond\n";
  // Rows A, B and C are valid, with sort values 3, 9 and 5. D names an unknown ice, E has a word
  // for a count and F stops early. In the second table, P2's last reward has three parts where a
  // code and a count are expected.
  Summer().ReadTables(header + "A\te29_3\t1\tICE_00\t0\tICE_01\t1\tICE_02\t1\tICE_03\t1\t3\tnone\n"
                               "B\te29_1\t1\tICE_00\t1\tICE_01\t1\tICE_02\t1\tICE_03\t1\t9\te29_3\n"
                               "C\te29_2\t1\tICE_00\t1\tICE_01\t1\tICE_02\t1\tICE_03\t1\t5\tnone\n"
                               "D\te29_0\t1\tICE_09\t1\tICE_01\t1\tICE_02\t1\tICE_03\t1\t7\tnone\n"
                               "E\te29_0\t1\tICE_00\tmany\tICE_01\t1\tICE_02\t1\tICE_03\t1\t8\tnone\n"
                               "F\te29_0\t1\tICE_00\n",
                      "ID\tRewards\tG\tP\tN\tW\tC\tT\tPrice\tProduct\n"
                      "P1\tSC002,3;ICE_01,30\t0\t30\t0\t0\t3\tq002\t$1\tSALE_P1\n"
                      "P2\tSC002,5;ICE_03,10,5\t0\t0\t0\t10\t5\tq002\t$2\tSALE_P2\n");
  const auto& rows = Summer().GetSummerMarketDuiHuanDatas();
  ASSERT_EQ(rows.size(), 3U) << "an unknown ice, a count that is no number and a short row are left out";
  // The highest sort value comes first: 9, 5, 3.
  EXPECT_EQ(rows[0].ID, "B");
  EXPECT_EQ(rows[1].ID, "C");
  EXPECT_EQ(rows[2].ID, "A");
  // The word none in the condition column reads as no conditions at all, which counts as complete.
  EXPECT_FALSE(rows[2].DuiHuanCondition.has_value());
  EXPECT_TRUE(Summer().CheckConditionIsComplete(rows[2].DuiHuanCondition));
  EXPECT_FALSE(Summer().CheckConditionIsComplete(rows[0].DuiHuanCondition)) << "e29_3 is not owned";
  ASSERT_EQ(Summer().GetSummerMarketSaleData().size(), 1U) << "the pack whose rewards do not read is not offered";
  EXPECT_EQ(Summer().GetSummerMarketSaleData()[0].RealMoneyID(), "SALE_P1");

  // Row A costs nothing in gold: one of each other ice is enough.
  EXPECT_FALSE(Summer().HaveCanExchangeReward());
  // Only row A can turn the answer: B stays locked behind e29_3, and C also needs one ICE_00,
  // which is not given.
  for (std::string_view ice : {"ICE_01", "ICE_02", "ICE_03"}) Summer().AddSummerMarketIceCount(ice, 1);
  EXPECT_TRUE(Summer().HaveCanExchangeReward());
  // The header alone leaves an empty list, not a missing one, so the getter does not load the
  // shipped table again.
  Summer().ReadTables(header, "");
  EXPECT_TRUE(Summer().GetIsCompleteSummerShop()) << "no rows: complete";
}

TEST_F(SummerServiceTest, ATrialCountsAsNotOwnedAndRewardsReachTheCounters) {
  WeaponService* weapons = Factory()->GetWeaponService();
  // A weapon on trial is in the player's hands but must not block its exchange row, so ownership
  // has to read false until the trial is cleared and the weapon is truly owned.
  weapons->SetWeaponIsTryOrNot(206, true);
  ASSERT_TRUE(weapons->GetWeaponByWeaponId(206)->isTry);
  EXPECT_FALSE(Summer().GetItemIsOwn("w206"));
  weapons->SetWeaponIsTryOrNot(206, false);
  weapons->SetWeaponToOwn(206);
  // The code is asked for in upper case here and in lower case above; both forms are meant to name
  // weapon 206.
  EXPECT_TRUE(Summer().GetItemIsOwn("W206"));
  EXPECT_FALSE(Summer().GetItemIsOwn("q000"));

  ZorvRewardService* rewards = Factory()->GetZorvRewardService();
  // Four different amounts, 3, 2, 1 and 4, so a reward that lands in the wrong counter shows up.
  // SC001 feeds the normal chest count, SC002 the RMB one, and nurse2 goes to the user service
  // instead of the summer store.
  rewards->CollectRewardPure("ICE_00", 3);
  rewards->CollectRewardPure("SC001", 2);
  rewards->CollectRewardPure("SC002", 1);
  rewards->CollectRewardPure("nurse2", 4);
  EXPECT_EQ(Summer().GetSummerMarketIceCount("ICE_00"), 3);
  EXPECT_EQ(Summer().GetSummerMarketChestCount(), 2);
  EXPECT_EQ(Summer().GetSummerMarketRMBChestCount(), 1);
  EXPECT_EQ(ZorvUserInfoServiceImpl::SharedZorvUserInfoService()->GetNurseHongYaoCount(), 4);
}

}  // namespace
