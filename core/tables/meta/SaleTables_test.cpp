/*
 * Tests pack, weapon, VIP and subscription sales against tables written as text in each test.
 * SaleRow and SaleTable expand short Pack descriptions into full rows, MetaTableTexts serves them
 * by table name, and the fixture's callbacks answer from sets and maps the test fills. A table
 * must be set before the first call that reads it, while ownership may change between calls
 * because the callbacks look it up when asked.
 */
#include "core/tables/meta/SaleTables.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/log/Log.h"
#include "testing/MetaTableTexts.h"

namespace {

struct Pack {
  std::string id;
  std::string cost = "q002";
  int seconds = 0;
  int order = 0;
  std::string page = "sale";
  bool inHome = false;
  std::string go = "none";
};

// Writes 28 cells in column order with single spaces between, so a space inside a Pack string
// would shift the cells after it. The fifth cell, "bad", is no known reward display and exercises
// the fallback to ChestplayingUI.
std::string SaleRow(const Pack& p) {
  return p.id + " home_" + p.id + " banner_" + p.id + " q000,500;t001,2;bad icon1 1 icon2 2 icon3 3 icon4 4 " + p.cost +
         " 6 rmb_" + p.id + " 0 0.5 True pref_" + p.id + " " + std::to_string(p.seconds) + " " + p.page + " alt_" +
         p.id + " " + p.go + " w01 " + std::to_string(p.order) + " " + (p.inHome ? "True" : "False") + " SALE_" + p.id +
         "\n";
}

std::string SaleTable(const std::vector<Pack>& packs) {
  std::string text = "header\n";
  for (const Pack& p : packs) text += SaleRow(p);
  return text;
}

class SaleTablesTest : public ::testing::Test {
 protected:
  SaleTablesTest() {
    texts.links.GetMarketSaleisOwn = [this](std::string_view id) { return owned.contains(std::string(id)); };
    texts.links.GetUserIconIsOwn = [this](std::string_view id) { return owned.contains(std::string(id)); };
    // The prefix turns weapon 2 into "w2", which keeps it apart from pack and icon ids in the same
    // set.
    texts.links.GetWeaponIsOwned = [this](int id) { return owned.contains("w" + std::to_string(id)); };
    texts.links.GetBannerIsShownInHome = [this](std::string_view id) { return shown.contains(std::string(id)); };
    texts.links.GetProductPrice = [this](std::string_view product) {
      const auto found = prices.find(std::string(product));
      return found == prices.end() ? 0 : found->second;
    };
  }
  std::vector<std::string> Ids(const std::vector<HomeSaleItemInfo>& list) {
    std::vector<std::string> ids;
    for (const HomeSaleItemInfo& entry : list) ids.push_back(entry.ItemID);
    return ids;
  }
  // Turns null into text so that EXPECT_STREQ covers both outcomes; otherwise the pointer is good
  // only while sales keeps the record.
  const char* Next(std::string_view id) {
    const ZorvMarketSaleData* next = sales.GetNextDayShowLimitSpecialPriceSaleDateFromSaleID(id);
    return next == nullptr ? "(empty)" : next->SaleID.c_str();
  }

  // Declared in this order because icons is built from texts.links, and sales from both.
  MetaTableTexts texts;
  UserIconTable icons{texts.links};
  SaleTables sales{texts.links, icons};
  std::set<std::string> owned, shown;
  std::map<std::string, int> prices;
  engine::LogCapture log{true};
};

TEST_F(SaleTablesTest, PackRowsKeepTheirCellsAndUnknownWordsFallBack) {
  // Row 3 repeats the id Zombie and is refused, leaving two packs. Suit1 names an unknown page and
  // destination, which fall back to sale and none without failing the row.
  texts.Set("ZorvMarketSaleDataNew", SaleTable({{.id = "Zombie", .page = "home", .go = "role"},
                                               {.id = "Suit1", .page = "nowhere", .go = "elsewhere"},
                                               {.id = "Zombie"}}));
  const std::vector<ZorvMarketSaleData>& packs = sales.GetAllMarketSaleData();
  ASSERT_EQ(packs.size(), 2u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "row 3"));
  const ZorvMarketSaleData& zombie = packs[0];
  EXPECT_EQ(zombie.SaleRewardlist, (std::vector<ZorvReward>{{"q000", 500}, {"t001", 2}}));
  EXPECT_EQ(zombie.ShowRewardType, ShowRewardType::ChestplayingUI);
  EXPECT_FLOAT_EQ(zombie.Zhekou, 0.5f);
  EXPECT_EQ(zombie.GoPage, SaleBuyInHomeNeedGoPage::role);
  EXPECT_EQ(zombie.zorvLoclizationDataID, "SALE_Zombie");
  EXPECT_EQ(packs[1].inWhichPage, SaleInWhichPage::sale);
  EXPECT_EQ(packs[1].GoPage, SaleBuyInHomeNeedGoPage::none);
  EXPECT_EQ(sales.FindInHomeSpecialMarketSaleData("Zombie"), &packs[0]);
  EXPECT_EQ(sales.FindInHomeSpecialMarketSaleData("Suit1"), nullptr);
  EXPECT_EQ(sales.FindMarketsaleByID("Suit1"), &packs[1]);
  owned = {"Zombie"};
  ASSERT_EQ(sales.GetAllMarketSaleNotOwn().size(), 1u);
  EXPECT_EQ(sales.GetAllMarketSaleNotOwn()[0], &packs[1]);
}

TEST_F(SaleTablesTest, LimitedPacksRotateByPushOrderAndOwnedOnesLeaveTheSequence) {
  // The sequence follows the order cell, not the rows: A, B, C, then back to A. N has 0 seconds,
  // so its order 0 does not put it in front.
  texts.Set("ZorvMarketSaleDataNew", SaleTable({{.id = "C", .seconds = 60, .order = 3},
                                               {.id = "N", .seconds = 0, .order = 0},
                                               {.id = "A", .seconds = 60, .order = 1},
                                               {.id = "B", .seconds = 60, .order = 2}}));
  EXPECT_STREQ(Next("A"), "B");
  EXPECT_STREQ(Next("C"), "A");
  EXPECT_STREQ(Next("-1"), "A");
  EXPECT_STREQ(Next("N"), "(empty)");

  owned = {"B"};
  EXPECT_STREQ(Next("B"), "C");  // the asked pack is never dropped
  // The list is what the preceding call left: A, B and C after asking about B, but A and C after
  // asking about A.
  EXPECT_EQ(sales.GetLimitSpecialPriceSaleDataList().size(), 3u);
  EXPECT_STREQ(Next("A"), "C");
  EXPECT_EQ(sales.GetLimitSpecialPriceSaleDataList().size(), 2u);

  owned = {"B", "C"};
  // With C owned too, the wrap would lead back to A itself, so the answer is null.
  EXPECT_STREQ(Next("A"), "(empty)");  // the only pack left
  owned = {"A", "B", "C"};
  EXPECT_STREQ(Next("-1"), "(empty)");
}

TEST_F(SaleTablesTest, ARealMoneyLimitedPackOpensItsWindowOnceOnTheServerClock) {
  // Coin is first in order but costs q000, not real money, so it is passed over in favour of Hour.
  texts.Set("ZorvMarketSaleDataNew", SaleTable({{.id = "Coin", .cost = "q000", .seconds = 3600, .order = 1},
                                               {.id = "Hour", .seconds = 3600, .order = 2},
                                               {.id = "Later", .seconds = 600, .order = 3}}));
  std::map<std::string, std::int64_t, std::less<>> ends;
  std::set<std::string, std::less<>> opened;
  engine::DateTime now(2024, 3, 1, 12, 0, 0);
  bool enteredOutfits = false;
  texts.links.GetisEntryCloth = [&] { return enteredOutfits; };
  texts.links.GetCurSvDateTime = [&] { return now; };
  texts.links.GetSaleXianshiIsShow = [&](std::string_view id) { return opened.contains(id); };
  texts.links.SetSaleXianshiIsShow = [&](std::string_view id, bool on) { if (on) opened.emplace(id); };
  texts.links.GetSaleEndTime = [&](std::string_view id) { return ends.contains(id) ? ends.find(id)->second : 0; };
  texts.links.SetSaleEndTime = [&](std::string_view id, std::int64_t ticks) { ends[std::string(id)] = ticks; };

  EXPECT_EQ(sales.GetNeedShowXianShiZorvmarketData(), nullptr);
  enteredOutfits = true;
  // This call opens the window and stores its end; the next one finds it open and returns the same
  // pack.
  ASSERT_NE(sales.GetNeedShowXianShiZorvmarketData(), nullptr);
  EXPECT_EQ(sales.GetNeedShowXianShiZorvmarketData()->SaleID, "Hour");
  EXPECT_EQ(ends.at("Hour"), now.AddHours(1).ticks());

  now = now.AddMinutes(59);
  EXPECT_EQ(sales.GetNeedShowXianShiZorvmarketData()->SaleID, "Hour");
  // At 13:00 the clock equals Hour's stored end, which already counts as over. Later then opens
  // for 600 seconds, until 13:10.
  now = now.AddMinutes(1);
  EXPECT_EQ(sales.GetNeedShowXianShiZorvmarketData()->SaleID, "Later");
  EXPECT_EQ(ends.at("Later"), now.AddMinutes(10).ticks());
  now = now.AddDays(1);
  EXPECT_EQ(sales.GetNeedShowXianShiZorvmarketData(), nullptr);
  EXPECT_FALSE(opened.contains("Coin"));
}

TEST_F(SaleTablesTest, HomeCarouselShowsUnownedOffersShownFirstThenByPrice) {
  texts.Set("ZorvMarketSaleDataNew", SaleTable({{.id = "P30", .inHome = true},
                                               {.id = "P6", .inHome = true},
                                               {.id = "Off"},
                                               {.id = "Owned", .inHome = true}}));
  // The second cell is the weapon's number: W12 is weapon 2, owned through "w2", so only W68 is
  // offered.
  texts.Set("ZorvWeaponSaleData", "h\nW68 1 68 rmb_w1 0.5 banner_w1 free1 FREE1 alt_w1\nW12 2 12 rmb_w2 1 banner_w2 f f alt_w2\n");
  texts.Set(UserIconTable::kTable, "h\na212 a212 3 0 icon_a212 D NOTYPE 0 0 -1 -1 -1\n");
  owned = {"Owned", "w2"};
  prices = {{"rmb_P30", 30}, {"rmb_P6", 6}, {"alt_P6", 1}, {"rmb_w1", 68}, {"icon_a212", 18}};

  std::vector<HomeSaleItemInfo>& list = sales.GetZorvHomeSaleItemList();
  EXPECT_EQ(Ids(list), (std::vector<std::string>{"P6", "a212", "P30", "W68"}));
  EXPECT_EQ(list[1].SaleType, SaleItemType::ICONSaleItem);
  EXPECT_EQ(list[3].ItemName, "banner_w1");

  // Built once: a banner marked shown afterwards changes its flag, not its place.
  sales.SetHomeShowItemIsPush("W68");
  EXPECT_TRUE(list[3].ItemisShowInHome);
  sales.DeleteTheHomeSaleItemInfo("a212");
  EXPECT_EQ(Ids(sales.GetZorvHomeSaleItemList()), (std::vector<std::string>{"P6", "P30", "W68"}));

  // A second object is needed because sales has built its list and would not sort it again.
  SaleTables again(texts.links, icons);
  shown = {"W68", "P30"};
  // P6 is now priced through alt_P6, 1 instead of 6, yet still follows P30 and W68, whose banners
  // are marked shown.
  texts.links.testSuitSalePrice = [] { return std::string("price_high"); };
  EXPECT_EQ(Ids(again.GetZorvHomeSaleItemList()), (std::vector<std::string>{"P30", "W68", "P6", "a212"}));
  EXPECT_EQ(again.GetZorvHomeSaleItemList()[2].ItemPrice, 1);  // the fallback product's price
}

TEST_F(SaleTablesTest, WeaponSalesVipAndSubscriptions) {
  texts.Set("ZorvWeaponSaleData", "h\nS1 7 6 r1 0.5 b1 f1 F1 a1\nS2 7 6 r2 0.5 b2 f2 F2 a2\nS3 8 6 r3 0.5 b3 f3 F3 a3\n");
  // S1 and S2 both sell weapon 7; the later row is the one found.
  EXPECT_EQ(sales.FindMarketWeaponsaleByWeaponID(7)->SaleID, "S2");
  EXPECT_EQ(sales.FindMarketWeaponsaleByWeaponID(9), nullptr);
  EXPECT_FLOAT_EQ(sales.GetTheWeaponSaleDataBySaleID("S3")->zhekou, 0.5f);

  // No end-of-rows test: the blank row is passed over, and the last good row wins.
  texts.Set("MarketVipSaleData", "h\nVip1 h1 p1 1 2 3 q000,100 q002 30 vip1\n\nVip2 h2 p2 4 5 6 q000,200;q001,5 q002 30 vip2\n"
                                 "Vip3 h3 p3 7 8 9 q000,x q002 30 vip3\n");
  const ZorvMarketVipSaleData& vip = sales.GetZorvMarketVipSaleData();
  EXPECT_EQ(vip.SaleID, "Vip2");
  EXPECT_EQ(vip.AddFreeChestTimes, 6);
  EXPECT_EQ(vip.SaleRewardlist, (std::vector<ZorvReward>{{"q000", 200}, {"q001", 5}}));
  // Vip3's reward count "x" is no number, so the row is dropped and Vip2 stays. The blank line
  // counts as row 2, making Vip3 row 4; cells count from 0, so 6 is the reward list.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "table \"MarketVipSaleData\" row 4 cell 6"));

  texts.Set("IosSubscriptionData", "h\nWeekCard h q000,100 10 1 0 q002 6 week\nMonthCard h q000,300 30 3 1 q002 30 month\n");
  EXPECT_EQ(sales.GetIOSSubscriptionData(IosSubscriptionType::week)->CoinCount, 10);
  EXPECT_EQ(sales.GetIOSSubscriptionData(IosSubscriptionType::month)->realmoneytype, "month");
  // An unknown card name is taken as month.
  EXPECT_EQ(SaleTables::GetIosSubscriptionType("YearCard"), IosSubscriptionType::month);
}

}  // namespace
