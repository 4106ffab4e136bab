/*
 * Checks how MarketGoodsTables keeps its lists, which cell lands in which field, and how a coin
 * pack is chosen for a need. Tables are given as text, and the price of a free-coin unit as a
 * callback, both set before the request that uses them. Because a list is kept after its first
 * reading, a test that wants a different table state builds a second object.
 */
#include "core/tables/meta/MarketGoodsTables.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "testing/MetaTableTexts.h"

namespace {

// Stands in for row 0, which is not read as a pack, so the first CoinRow after it has index 1.
constexpr const char* kCoinHeader = "count icon model cost price rmb d1 s1 d2 s2 item info reward\n";

std::string CoinRow(std::string_view count, std::string_view reward) {
  // Builds the 13 cells a coin pack needs. The count is used twice, as cell 0 and inside the
  // product id, so a pack can be recognised by either.
  return std::string(count) + " icon_c model_c q002 6 coin_" + std::string(count) + " D1 S1 D2 S2 ITEM INFO " +
         std::string(reward) + "\n";
}

class MarketGoodsTablesTest : public ::testing::Test {
 protected:
  // Declared before goods, which keeps a reference to texts.links and so must not outlive it.
  MetaTableTexts texts;
  MarketGoodsTables goods{texts.links};
  engine::LogCapture log{true};
};

TEST_F(MarketGoodsTablesTest, ListsAreReadOnceAndSharedWithEveryCaller) {
  texts.Set("ZorvMarketToolData", "id name icon model desc cost price\nt001 TOOL_SHIELD i m D q000 500\n");
  std::vector<ZorvMarketToolData>& first = goods.GetAllMarketToolData();
  first[0].price = "450";
  EXPECT_EQ(&goods.GetAllMarketToolData(), &first);
  EXPECT_EQ(goods.GetAllMarketToolData()[0].price, "450");
  // Three requests, one load.
  EXPECT_EQ(texts.loads, 1);
}

TEST_F(MarketGoodsTablesTest, ChestDescriptionsAndTheOtherCellLayouts) {
  // The doubled backslash puts a backslash and an n into the cell, not a line break, which would
  // end the row.
  texts.Set("ZorvMarketChestData", "id name icon model desc cost price\nb000 CHEST i m Gold\\nchest_of%many_gems q001 60\n");
  EXPECT_EQ(goods.GetAllMarketChestData()[0].desc, "Gold\nchest of many gems");

  texts.Set("ZorvMarketCoinData", kCoinHeader + CoinRow("1", "q000") + CoinRow("2", "q000") + CoinRow("3", "q001"));
  const std::vector<ZorvMarketCoinData>& packs = goods.GetAllMarketCoinData();
  ASSERT_EQ(packs.size(), 3u);
  EXPECT_EQ(packs[0].index, 1);
  EXPECT_EQ(packs[2].index, 3);
  EXPECT_EQ(packs[1].realmoneytype, "coin_2");

  // The row "c2 bad" has two cells where six are required.
  texts.Set("ZorvMarketCoinSaleData", "id rmb price count bonus off\nc1 coin_sale_1 6 600 60 0.8\nc2 bad\n");
  const std::vector<ZorvMarketSaleCoin>& sales = goods.GetAllMarketSaleCoinData();
  ASSERT_EQ(sales.size(), 1u);
  EXPECT_EQ(sales[0].realmoneytype, "coin_sale_1");
  EXPECT_EQ(sales[0].price, "6");
  EXPECT_EQ(sales[0].SongRewardCount, 60);
  EXPECT_FLOAT_EQ(sales[0].Zhekou, 0.8f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "table \"ZorvMarketCoinSaleData\" row 2"));

  texts.Set("ZorvMarketFuctionDataVessra",
            "h\na b c d 1 i m q002 30 vip_month D1 C1 E1 D2 C2 E2 ITEM INFO\na b c d 7 i m q002 6 vip_week D1 C1 E1 D2 C2 E2 ITEM INFO\n"
            "a b c d 1 i m q002 6 short\n");
  ASSERT_NE(goods.GetMarketFuctionDataFromRealMoneyType("vip_week"), nullptr);
  EXPECT_EQ(goods.GetMarketFuctionDataFromRealMoneyType("vip_week")->index, 2);
  EXPECT_EQ(goods.GetMarketFuctionDataFromRealMoneyType("vip_week")->count, "7") << "the goods start at cell 4";
  EXPECT_EQ(goods.GetMarketFuctionDataFromRealMoneyType("vip_week")->InfoDetail, "INFO");
  EXPECT_EQ(goods.GetMarketFuctionDataFromRealMoneyType("short"), nullptr) << "a short row is left out";
  EXPECT_EQ(goods.GetMarketFuctionDataFromRealMoneyType("VIP_WEEK"), nullptr);
}

TEST_F(MarketGoodsTablesTest, CoinPackForANeedCountsFreeCoinUnitsInclusivelyAndFallsBackToTheLast) {
  // At 100 coins to the unit the packs are worth 200, 500 and 1000.
  texts.Set("ZorvMarketCoinData", kCoinHeader + CoinRow("2", "q000") + CoinRow("5", "q000") + CoinRow("10", "q001"));
  int asked = 0;
  texts.links.GetCanFreeCoin = [&] {
    ++asked;
    return 100;
  };
  EXPECT_EQ(goods.GetNeedMarketCoinData(200, "q000")->count, "2");
  EXPECT_EQ(goods.GetNeedMarketCoinData(201, "q000")->count, "5");
  // Worth enough but of another currency: passed over, and as the last pack still the answer.
  EXPECT_EQ(goods.GetNeedMarketCoinData(900, "q000")->count, "10");
  // The unit's worth is asked once for each pack visited: the first search stops at pack one, the
  // second at pack two, and the third looks at all three.
  EXPECT_EQ(asked, 1 + 2 + 3);

  // goods already holds its packs, so a fresh object is needed to see the table gone; it gets an
  // empty list and hence null.
  MarketGoodsTables empty(texts.links);
  texts.tables.erase("ZorvMarketCoinData");
  EXPECT_EQ(empty.GetNeedMarketCoinData(1, "q000"), nullptr);
}

// A count that is not an integer is a table error: the search fails there, even when a later pack
// would cover the need, and packs before the broken row still answer.
TEST_F(MarketGoodsTablesTest, ACoinPackCountThatIsNotAnIntegerFailsTheSearch) {
  texts.Set("ZorvMarketCoinData", kCoinHeader + CoinRow("2", "q000") + CoinRow("2.5", "q000") + CoinRow("5", "q000"));
  texts.links.GetCanFreeCoin = [] { return 100; };
  // The first pack is worth exactly 200, so the search ends before it reaches "2.5".
  EXPECT_EQ(goods.GetNeedMarketCoinData(200, "q000")->count, "2");
  // The pack of 5 would cover 300 with its 500, but the search stops at row 2, and the fallback to
  // the last pack does not apply either.
  EXPECT_EQ(goods.GetNeedMarketCoinData(300, "q000"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "count \"2.5\" is not an integer"));
}

}  // namespace
