// The authored tables as the build ships them: every product a shop or store table hands to the
// store has its fee row, so no page shows the price of a product the store cannot form or sell.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/DownLoadServer.h"
#include "core/tables/TableReader.h"
#include "engine/resources/Resources.h"
#include "services/payment/FeeCharging.h"
#include "testing/EngineTest.h"

namespace {

// A table's columns that name store products. Where the page itself sells a row for coins, gems,
// an advert or the event coin, `costColumn` names the cell that says so, and that row's product
// cell is only the good's id.
struct ProductColumns {
  std::string_view table;
  std::vector<std::string_view> columns;
  std::string_view costColumn;
};

const std::vector<ProductColumns>& SellingTables() {
  static const std::vector<ProductColumns> tables{
      {"ZorvMarketFuctionDataVessra", {"realmoneytype"}, "costType"},
      {"ZorvMarketSaleDataNew", {"realmoneytype", "beiyongrealmoneytype"}, "costType"},
      {"MarketVipSaleData", {"realmoneytype"}, "costType"},
      {"IosSubscriptionData", {"realmoneytype"}, "costType"},
      {"ZorvMarketCoinData", {"realmoneytype"}, ""},
      {"ZorMarketSaleDiamondData", {"realmoneytype"}, ""},
      {"ZorvMarketCoinSaleData", {"realmoneytype"}, ""},
      {"ZorvMarketGEMSaleData", {"realmoneytype"}, ""},
      {"ZorvMarketDiamondDaily", {"costType"}, ""},
      {"ZorvMarketHuShiSale", {"realmoneytype"}, "costType"},
      {"ZorvMarketYuRenSale", {"realmoneytype"}, "costType"},
      {"ZorvWeaponSaleData", {"realmoneytype", "BeiYonRealmoneytype"}, ""},
      {"ZorvMarketBlindBoxSale", {"RealMoneyID"}, "BuyType"},
      {"HalloweenMarketSale", {"RealMoneyID"}, "CostType"},
      {"SummerMarketSaleData", {"RealMoneyID"}, "CostType"},
      {"DarkJoinTimesData", {"RMBType"}, ""},
      {"UserICONNeiGou", {"PurchaseID"}, ""},
  };
  return tables;
}

bool SoldOnThePage(std::string_view cost) {
  return cost == "q000" || cost == "q001" || cost == "watchad" || cost == "free" || cost == "yurenbi";
}
bool NamesNoProduct(std::string_view cell) { return cell == "-1" || cell == "none"; }

// HeaderCells: the header row cut as the rows are, so a column's number is its cell's.
std::vector<std::string_view> HeaderCells(std::string_view text) {
  std::vector<std::string_view> cells;
  const std::string_view header = TableReader::Split(text, '\n').front();
  std::size_t at = 0;
  while (at < header.size()) {
    const std::size_t end = std::min(header.find_first_of("\t \r", at), header.size());
    if (end > at) cells.push_back(header.substr(at, end - at));
    at = end + 1;
  }
  return cells;
}

std::ptrdiff_t Column(const std::vector<std::string_view>& header, std::string_view name) {
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (header[i] == name) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

class AuthoredPricesTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(engine::Resources::Exists("WWWText/CfgFeeCharging")) << "build the content first";
    LocDBFeeChargingOpt::instance().init();
  }
  void TearDown() override { LocDBFeeChargingOpt::DoClear(); }
};

TEST_F(AuthoredPricesTest, EveryProductATableSellsForRealMoneyHasAFeeRow) {
  int products = 0;
  for (const ProductColumns& selling : SellingTables()) {
    const std::string text = DownLoadServer::GetInstance()->Load(selling.table, true);
    ASSERT_FALSE(text.empty()) << selling.table;
    const std::vector<std::string_view> header = HeaderCells(text);
    const std::ptrdiff_t cost = selling.costColumn.empty() ? -1 : Column(header, selling.costColumn);
    ASSERT_TRUE(selling.costColumn.empty() || cost >= 0) << selling.table << " has no " << selling.costColumn;
    std::vector<std::ptrdiff_t> columns;
    for (std::string_view name : selling.columns) {
      columns.push_back(Column(header, name));
      ASSERT_GE(columns.back(), 0) << selling.table << " has no " << name;
    }
    TableReader::Read(selling.table, text, {}, [&](const TableRow& row) {
      if (cost >= 0 && SoldOnThePage(row.Text(static_cast<std::size_t>(cost)))) return;
      for (std::ptrdiff_t column : columns) {
        const std::string_view product = row.Text(static_cast<std::size_t>(column));
        if (NamesNoProduct(product)) continue;
        ++products;
        EXPECT_NE(LocDBFeeChargingOpt::instance().getFee(product), nullptr)
            << selling.table << " row " << row.index << " sells " << product << ", which has no fee row";
      }
    });
  }
  EXPECT_GT(products, 50) << "the tables' product columns were found";
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
