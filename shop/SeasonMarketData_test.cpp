/*
 * Checks the seasonal market against small tables written by the fixture, a clock the tests move
 * by hand, and the real save store keys. Most tests share one Halloween market that is initialised
 * in the constructor; others build their own to try a missing table, another season or asset text.
 * Expected values are often read straight from PlayerPrefs, which pins the key texts as well as
 * the numbers. The last test loads the authored asset instead.
 */
#include "shop/SeasonMarketData.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "core/PlayerPrefs.h"
#include "engine/log/Log.h"
#include "services/rewards/RewardNeighbours.h"
#include "testing/EngineTest.h"
#include "testing/OutfitFixture.h"

using Quillon::PlayerPrefs;

namespace {

// Columns are separated by tabs and rows must keep the same order: 13 cells here, with each
// currency name followed by its cost, and 10 in the sale table below.
constexpr const char* kRedeemHeader = "ID\tR\tN\tG\tg\tP\tp\tGr\tgr\tW\tw\tsort\tcond\n";
constexpr const char* kSaleHeader = "SaleID\tRewards\tG\tP\tGr\tW\tChest\tCost\tPrice\tReal\n";

class SeasonMarketTest : public OutfitFixture {
 protected:
  SeasonMarketTest() {
    // The sort cells 1, 9 and 5 are out of order on purpose, so file order cannot pass for sorted
    // order. R2 needs e10_0, the reward of R1, and the trailing ";" in R3 adds an empty condition.
    Write("TestRedeem", std::string(kRedeemHeader) +
                            "R1\te10_0\t1\tCandy_00\t10\tCandy_01\t0\tCandy_02\t0\tCandy_03\t0\t1\tnone\n"
                            "R2\te11_1\t1\tCandy_00\t5\tCandy_01\t0\tCandy_02\t0\tCandy_03\t0\t9\te10_0\n"
                            "R3\th01_0\t1\tCandy_00\t1\tCandy_01\t0\tCandy_02\t0\tCandy_03\t0\t5\te10_0;\n");
    // Only S1 is well formed. S2 has a reward with three parts, S3 a count that is not a number,
    // and S4 the word "many" where a currency cost belongs.
    Write("TestSale", std::string(kSaleHeader) + "S1\tGhostChest002,3;Candy_00,50\t50\t0\t0\t0\t3\tq002\t$4.99\tSALE_1\n"
                                                 "S2\tGhostChest002,3,9\t0\t0\t0\t0\t3\tq002\t$4.99\tSALE_2\n"
                                                 "S3\tCandy_00,x\t0\t0\t0\t0\t3\tq002\t$4.99\tSALE_3\n"
                                                 "S4\tCandy_01,2\tmany\t0\t0\t0\t3\tq002\t$4.99\tSALE_4\n");
    market.DuiHuan_Redeem_Data_txt = "TestRedeem";
    market.CuXiao_Sale_Data_txt = "TestSale";
    // The bad rows above are reported while the tables are read, so the capture keeps that
    // expected noise out of the test output.
    engine::LogCapture quiet(true);
    market.Init();
  }
  void Level(int level) { Current().level = level; }
  std::int64_t Ticks() const { return now.ticks(); }

  SeasonMarketData market;
};

TEST_F(SeasonMarketTest, TheSeasonStartsOnTheFirstQueryAtLevelFiveAndRunsThroughGraceToOver) {
  Level(4);
  EXPECT_EQ(market.GetShopEndTime(), Ticks());
  EXPECT_FALSE(market.GetShopIsSetEndTime()) << "level 4 stores nothing";
  Level(5);
  // The season lasts the class's default of 14 days, counted from the query and not from any
  // calendar date.
  const std::int64_t end = now.AddDays(14).ticks();
  EXPECT_EQ(market.GetShopEndTime(), end);
  EXPECT_EQ(PlayerPrefs::GetLong("HalloweenK_S_ET"), end);
  // Steps through the borders one tick at a time, because the end tick still belongs to the season
  // and the next one does not.
  now = engine::DateTime(end);
  EXPECT_FALSE(market.IsShopTimeOut()) << "at the end, not yet over";
  EXPECT_TRUE(market.CanBuySaleAndWatchAD());
  EXPECT_FALSE(market.IsStopGetChestFromMonster());
  now = engine::DateTime(end + 1);
  EXPECT_TRUE(market.IsShopTimeOut()) << "one tick later";
  EXPECT_TRUE(market.IsStopGetChestFromMonster());
  EXPECT_TRUE(market.CanBuySaleAndWatchAD()) << "grace";
  EXPECT_FALSE(market.NeedHideEntrance());
  // Two days past the end the grace period is used up, which also forces the free chest count to 0
  // whatever is stored.
  now = engine::DateTime(end).AddDays(2);
  EXPECT_FALSE(market.CanBuySaleAndWatchAD()) << "over";
  EXPECT_EQ(market.GetFreeChestCount(), 0);
  EXPECT_TRUE(market.NeedHideEntrance()) << "closed since 2020-11-16 and over";
}

TEST_F(SeasonMarketTest, TheDailyCountersRefillOnANewServerDayAndClampToTheirMaximum) {
  // The season is started first, so that the day added further down stays well inside its 14 days
  // and the counters are not cut to 0 by its end.
  Level(5);
  (void)market.GetShopEndTime();
  EXPECT_EQ(market.GetFreeChestCount(), 1);
  market.SetFreeChestCount(0);
  EXPECT_EQ(market.GetFreeChestCount(), 0) << "spent today";
  now = now.AddDays(1);
  EXPECT_EQ(market.GetFreeChestCount(), 1) << "refilled on the next day";
  // The value is capped when it is written, so the stored number is checked and not just the
  // getter's answer.
  market.SetFreeChestCount(5);
  EXPECT_EQ(PlayerPrefs::GetInt("HalloweenK_S_FC"), 1);
  EXPECT_EQ(market.GetCanWatchADGetGoldCoinTimes(), 1);
  market.SetCanWatchADGetGoldIceTimes(0);
  EXPECT_EQ(market.GetCanWatchADGetGoldCoinTimes(), 0);
  market.AddMarketChestCount(3);
  market.AddMarketRMBChestCount(2);
  market.AddMarketCoinCount("Candy_00", 7);
  market.AddMarketCoinCount("Candy_00", -2);
  market.AddMarketOpenAllChestCount(1);
  EXPECT_EQ(market.Get_MarketChestCount(), 3);
  // The raw keys show that the chest or currency name follows the short key. Candy_00 holds 7 - 2
  // = 5.
  EXPECT_EQ(PlayerPrefs::GetInt("HalloweenK_S_CCGhostChest002"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("HalloweenK_S_IC_Candy_00"), 5);
  EXPECT_EQ(PlayerPrefs::GetInt("HalloweenK_S_LC"), 1);
}

TEST_F(SeasonMarketTest, RowsSortByIndexConditionsGateTheExchangeAndBadSaleRowsAreLeftOut) {
  const auto& rows = market.GetMarketDuiHuanDatas();
  ASSERT_EQ(rows.size(), 3u);
  // The highest sort cell comes first: R2 with 9, R3 with 5, R1 with 1. "none" becomes an absent
  // condition, not an empty list.
  EXPECT_EQ(rows[0].ID, "R2");
  EXPECT_EQ(rows[2].ID, "R1");
  EXPECT_FALSE(rows[2].DuiHuanCondition.has_value());
  ASSERT_TRUE(rows[1].DuiHuanCondition.has_value());
  EXPECT_EQ(rows[1].DuiHuanCondition->size(), 2u) << "the empty piece after ';' is kept";

  EXPECT_FALSE(market.HaveCanExchangeReward()) << "no currency";
  // Ten Candy_00 would pay for any of the rows, but R2 and R3 wait for e10_0, so the answer below
  // rests on R1 alone.
  market.AddMarketCoinCount("Candy_00", 10);
  EXPECT_TRUE(market.HaveCanExchangeReward()) << "R1 needs nothing owned";
  EXPECT_FALSE(market.IsCompleteShop());
  // Owning e10_0 takes R1 out, as its reward is no longer needed, and opens R2 at a cost of 5. The
  // lookup that follows uses a capital E to show that case does not matter.
  Outfits()->SetEquipmentPartToOwn("e10_0", 0);
  EXPECT_TRUE(market.GetItemIsOwn("E10_0"));
  EXPECT_TRUE(market.HaveCanExchangeReward()) << "R2 opens with e10_0 owned";
  EXPECT_FALSE(market.CheckConditionIsComplete(rows[1].DuiHuanCondition)) << "the empty code is never owned";

  const auto& sales = market.GetMarketSaleData();
  ASSERT_EQ(sales.size(), 1u) << "a reward cell that does not parse, or a bad number, leaves its row out";
  ASSERT_TRUE(sales[0].RewardList.has_value());
  EXPECT_EQ(*sales[0].RewardList, (std::vector<ZorvReward>{{"GhostChest002", 3}, {"Candy_00", 50}}));
  EXPECT_EQ(sales[0].RealMoneyID(), "SALE_1");
}

TEST_F(SeasonMarketTest, AnEmptyExchangeTableCompletesTheShopAndClosesTheSale) {
  SeasonMarketData empty;
  // No table of that name exists, so the rows load as an empty list, and with nothing left to own
  // the shop counts as complete.
  empty.DuiHuan_Redeem_Data_txt = "NoSuchTable";
  {
    engine::LogCapture quiet(true);
    empty.Init();
  }
  Level(5);
  (void)empty.GetShopEndTime();
  EXPECT_TRUE(empty.GetMarketDuiHuanDatas().empty());
  EXPECT_TRUE(empty.IsCompleteShop());
  EXPECT_FALSE(empty.CanBuySaleAndWatchAD());
  EXPECT_EQ(empty.GetFreeChestCount(), 0);
  EXPECT_TRUE(empty.IsStopGetChestFromMonster());
}

TEST_F(SeasonMarketTest, SummerIsClosedFromTheStartButAStartedSeasonStillShowsItsEntrance) {
  SeasonMarketData summer;
  // Set before Init, which works out the closing time from the season. Summer has no fixed date
  // and so closes at the present moment.
  summer.CurMarketType = Market_Data::HolidayMarketType::Summer;
  // Rows with unowned rewards are needed here: with an empty table the shop would be complete and
  // the entrance hidden even while the season runs.
  summer.DuiHuan_Redeem_Data_txt = "TestRedeem";
  {
    engine::LogCapture quiet(true);
    summer.Init();
  }
  EXPECT_TRUE(summer.IsClosed());
  EXPECT_TRUE(summer.NeedHideEntrance());
  EXPECT_TRUE(summer.SpecailRewardType().empty());
  Level(5);
  EXPECT_EQ(summer.GetShopEndTime(), now.AddDays(14).ticks());
  EXPECT_TRUE(PlayerPrefs::HasKey("SummerK_S_ET"));
  EXPECT_FALSE(summer.NeedHideEntrance()) << "running";
  EXPECT_EQ(market.SpecailRewardType(), "a532");
  EXPECT_TRUE(market.HaveSpecailRewardNeedPop());
}

TEST_F(SeasonMarketTest, TheAssetAppliesItsMembersAndKeepsTheClassValuesForBadOnes) {
  SeasonMarketData data;
  engine::LogCapture log(true);
  // Mixes good members with one of the wrong type to show that the bad one is logged and skipped
  // while those after it still apply.
  EXPECT_TRUE(data.ApplyJson(R"({"CurMarketType":"Christmas","HuoDongDays":"many","货币1_Name":"ShouTao_00",
                                 "Choose_Color":[1,2,3,4],"Model界面_模型equipmentID":["e01_0"]})"));
  EXPECT_EQ(data.CurMarketType, Market_Data::HolidayMarketType::Christmas);
  EXPECT_EQ(data.HuoDongDays, 14);
  EXPECT_EQ(data.货币1_Name, "ShouTao_00");
  EXPECT_EQ(data.Choose_Color, (engine::Color32{1, 2, 3, 4}));
  EXPECT_EQ(data.Model界面_模型equipmentID, std::vector<std::string>{"e01_0"});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "HuoDongDays"));
  EXPECT_FALSE(data.ApplyJson("[1]"));
  // A table name from the asset is one plain name.
  data.DuiHuan_Redeem_Data_txt = "../TestRedeem";
  data.InitMarketDuiHuanData();
  EXPECT_TRUE(data.GetMarketDuiHuanDatas().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "DuiHuan_Redeem_Data_txt"));
}

TEST_F(SeasonMarketTest, TheRewardGrantAddsChestsAndCurrenciesToTheFactorysMarket) {
  Market_Data* shared = Factory()->MarketData();
  // Makes sure the factory hands out the real market, so the grants below go through its counters.
  ASSERT_NE(dynamic_cast<SeasonMarketData*>(shared), nullptr);
  engine::LogCapture quiet(true);  // the fixture's resource root has no season asset
  RewardNeighbours base;
  base.AddMarketCount("MarketChest", "GhostChest001", 2);
  base.AddMarketCount("MarketCoin", "Candy_02", 4);
  EXPECT_EQ(shared->Get_MarketChestCount(), 2);
  EXPECT_EQ(shared->GetMarketIceCount("Candy_02"), 4);
}

// Does without the outfit fixture, whose resource root holds no season asset.
class AuthoredSeasonTest : public engine::EngineTest {};

TEST_F(AuthoredSeasonTest, TheHalloweenAssetHasAnExchangeRowPerRewardKindAndItsSales) {
  engine::LogCapture log(true);
  std::unique_ptr<Market_Data> market = SeasonMarketData::LoadAsset();
  market->Init();
  EXPECT_EQ(market->CurMarketType, Market_Data::HolidayMarketType::Halloween);
  std::set<char> kinds;
  bool withCondition = false;
  for (const auto& row : market->GetMarketDuiHuanDatas()) {
    // Collects the first letter of each reward code in lower case. The cast to unsigned char is
    // needed because tolower is undefined for negative char values.
    kinds.insert(static_cast<char>(std::tolower(static_cast<unsigned char>(row.DuiHuanReward.rewardType[0]))));
    withCondition = withCondition || row.DuiHuanCondition.has_value();
  }
  EXPECT_EQ(kinds, (std::set<char>{'e', 'h', 'w'}));
  EXPECT_TRUE(withCondition);
  EXPECT_EQ(market->GetMarketSaleData().size(), 2u);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "")) << "the authored season reads cleanly";
}

}  // namespace
