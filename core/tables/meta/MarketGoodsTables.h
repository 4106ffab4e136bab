// MarketGoodsTables: the shop's fixed goods and currency offers: tools, chests, coin packs,
// the diamond packs of the sale pop-up, function goods, diamond packs, coin sales, gem sales
// and the daily diamond offer, one table each.
//
// Each table is read on its first request and kept; every request hands out the same list,
// so a record changed by one caller is seen by the next. Text cells stay as written (the
// description cells hold localisation keys), except chest descriptions, whose "\n", "%" and
// "_" become a line break and spaces. A row with too few cells or a number that does not parse
// is logged and left out.
//
// Example:
//   MarketGoodsTables goods(links);
//   for (ZorvMarketToolData& tool : goods.GetAllMarketToolData()) Show(tool.name, tool.price);
//   const ZorvMarketCoinData* pack = goods.GetNeedMarketCoinData(missingCoins, "q000");
//   const ZorvMarketFunctionData* vip = goods.GetMarketFuctionDataFromRealMoneyType("vip_month");
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/meta/MetaTableNeighbours.h"

struct ZorvMarketToolData {
  std::string id, name, icon, model, desc, costType, price;
};

struct ZorvMarketChestData {
  std::string id, name, icon, model, desc, costType, price;
};

struct ZorvMarketCoinData {
  std::string count;
  int characterBuyCostCount = 0;
  std::string icon, model, costType, price, realmoneytype, Describe1, Size1, Describe2, Size2, ItemName,
      InfoDetail, RewarkType;
  int index = 0;  // the row number, the header being row 0
};

struct ZorvMarketFunctionData {
  std::string count;
  int characterBuyCostCount = 0;
  std::string icon, model, costType, price, realmoneytype, Describe1, ChineseSize1, EnglishSize1, Describe2,
      ChineseSize2, EnglishSize2, ItemName, InfoDetail;
  int index = 0;
};

struct ZorvMarketDiamondData {
  std::string count, icon, model, costType, price;
};

struct ZorvMarketSaleCoin {
  std::string CoinID, price, realmoneytype;
  int RewardCount = 0;
  int SongRewardCount = 0;  // bonus on top of RewardCount
  float Zhekou = 0.0f;      // discount factor
};

struct ZorvMarketSaleGemData {
  std::string GemID, price, realmoneytype;
  int RewardCount = 0;
  int SongRewardCount = 0;
  float Zhekou = 0.0f;
};

struct zorvmarketDaimondDaily {
  std::string BG1, BG2, Describe1, Describe2, Type, Count, costType, price;
  float ZheKou = 0.0f;
};

class MarketGoodsTables {
 public:
  explicit MarketGoodsTables(const MetaTableNeighbours& links) : links_(links) {}
  MarketGoodsTables(const MarketGoodsTables&) = delete;
  MarketGoodsTables& operator=(const MarketGoodsTables&) = delete;

  std::vector<ZorvMarketToolData>& GetAllMarketToolData();
  std::vector<ZorvMarketChestData>& GetAllMarketChestData();
  std::vector<ZorvMarketCoinData>& GetAllMarketCoinData();
  // GetAllMarkeSaletDiamondData: the sale pop-up's diamond packs, in the coin-pack layout.
  std::vector<ZorvMarketCoinData>& GetAllMarkeSaletDiamondData();
  std::vector<ZorvMarketFunctionData>& GetAllMarketFuctionData();
  std::vector<ZorvMarketDiamondData>& GetAllMarketDiamondData();
  std::vector<ZorvMarketSaleCoin>& GetAllMarketSaleCoinData();
  std::vector<ZorvMarketSaleGemData>& GetAllGemsSaleData();
  std::vector<zorvmarketDaimondDaily>& GetMarketDiamondDailyData();

  // GetMarketFuctionDataFromRealMoneyType: the first function goods of that product id (exact
  // letter case), or null.
  ZorvMarketFunctionData* GetMarketFuctionDataFromRealMoneyType(std::string_view _RealMoneyType);
  // GetNeedMarketCoinData: the first coin pack of currency `HuobiType` whose count of free-coin
  // units covers `needCount` (equal counts), else the table's last pack whatever its currency;
  // null (with a warning) when there is no pack. A pack whose count is not an integer is logged
  // and passed over.
  ZorvMarketCoinData* GetNeedMarketCoinData(int needCount, std::string_view HuobiType);

  // ChestDescription: "\n" (backslash and n) becomes a line break, then "%" and "_" spaces.
  static std::string ChestDescription(std::string_view desc);

 private:
  const MetaTableNeighbours& links_;
  std::optional<std::vector<ZorvMarketToolData>> marketToolDataList;
  std::optional<std::vector<ZorvMarketChestData>> marketChestDataList;
  std::optional<std::vector<ZorvMarketCoinData>> marketCoinDataList;
  std::optional<std::vector<ZorvMarketCoinData>> marketDiamondDataList;
  std::optional<std::vector<ZorvMarketFunctionData>> marketFuctionDataList;
  std::optional<std::vector<ZorvMarketDiamondData>> marketDiamondList;
  std::optional<std::vector<ZorvMarketSaleCoin>> marketCoinSaleList;
  std::optional<std::vector<ZorvMarketSaleGemData>> marketGemSaleList;
  std::optional<std::vector<zorvmarketDaimondDaily>> marketDaimondDailyList;
};
