/*
 * Turns the rows of nine shop tables into typed records and searches two of the resulting lists.
 * Each getter hands links_.ReadOnce its own optional list, a table name and a function that makes
 * one record from one row; the list is filled on the first request and the same one is returned
 * afterwards. The row functions call row.Require before they touch a cell, so a short row is
 * rejected before a record is begun. The two searches go through the getters, which means they may
 * trigger the reading, and they return pointers into the kept lists. Such a pointer holds only
 * until a caller adds or removes elements through the reference a getter gave out.
 */
#include "core/tables/meta/MarketGoodsTables.h"

#include "engine/date/NumberFormat.h"
#include "engine/log/Log.h"

namespace {

// `from` must not be empty: an empty text is found at every position, and the loop would not end.
// The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
// again.
std::string MarketGoodsTablesReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The seven cells shared by tools and chests.
template <class T>
T ToolLike(const TableRow& row) {
  row.Require(7);
  // Filled by position, so the cells must run in the order of the struct's members; reordering the
  // members would silently shift the texts.
  return T{std::string(row.Text(0)), std::string(row.Text(1)), std::string(row.Text(2)), std::string(row.Text(3)),
           std::string(row.Text(4)), std::string(row.Text(5)), std::string(row.Text(6))};
}

// The first seven cells, shared by coin packs and function goods; `index` is the row number.
template <class T>
T PackHead(const TableRow& row, std::size_t cells) {
  // `cells` is the full width the caller needs, not the seven read here, so that CoinPack can read
  // on to cell 12 without a second check.
  row.Require(cells);
  T data;
  data.count = row.Text(0);
  data.icon = row.Text(1);
  data.model = row.Text(2);
  data.costType = row.Text(3);
  data.price = row.Text(4);
  data.realmoneytype = row.Text(5);
  data.Describe1 = row.Text(6);
  data.index = row.index;
  return data;
}

ZorvMarketCoinData CoinPack(const TableRow& row) {
  ZorvMarketCoinData data = PackHead<ZorvMarketCoinData>(row, 13);
  data.Size1 = row.Text(7);
  data.Describe2 = row.Text(8);
  data.Size2 = row.Text(9);
  data.ItemName = row.Text(10);
  data.InfoDetail = row.Text(11);
  data.RewarkType = row.Text(12);
  return data;
}

// Coin and gem sales share their six cells.
template <class T>
T CurrencySale(const TableRow& row) {
  row.Require(6);
  // Cells 1 and 2 change places, because the table has the product id before the price and the
  // struct has them the other way round. The row "c1 coin_sale_1 6 600 60 0.8" gives price "6",
  // realmoneytype "coin_sale_1", RewardCount 600 and SongRewardCount 60.
  return T{std::string(row.Text(0)), std::string(row.Text(2)), std::string(row.Text(1)), row.Int(3), row.Int(4),
           row.Float(5)};
}

}  // namespace

std::string MarketGoodsTables::ChestDescription(std::string_view desc) {
  // The first search text is two characters, a backslash and an n, as they stand in the cell.
  // "Gold\nchest_of%many_gems" becomes "Gold", a line break and "chest of many gems".
  return MarketGoodsTablesReplaceAll(MarketGoodsTablesReplaceAll(MarketGoodsTablesReplaceAll(std::string(desc), "\\n", "\n"), "%", " "), "_", " ");
}

std::vector<ZorvMarketToolData>& MarketGoodsTables::GetAllMarketToolData() {
  return links_.ReadOnce(marketToolDataList, "ZorvMarketToolData", {}, ToolLike<ZorvMarketToolData>);
}

std::vector<ZorvMarketChestData>& MarketGoodsTables::GetAllMarketChestData() {
  return links_.ReadOnce(marketChestDataList, "ZorvMarketChestData", {}, [](const TableRow& row) {
    ZorvMarketChestData data = ToolLike<ZorvMarketChestData>(row);
    // Converted once while reading, so the kept record already holds the display text.
    data.desc = ChestDescription(data.desc);
    return data;
  });
}

std::vector<ZorvMarketCoinData>& MarketGoodsTables::GetAllMarketCoinData() {
  return links_.ReadOnce(marketCoinDataList, "ZorvMarketCoinData", {}, CoinPack);
}

std::vector<ZorvMarketCoinData>& MarketGoodsTables::GetAllMarkeSaletDiamondData() {
  // Shares the row layout of the coin packs but has its own table and list, so
  // GetNeedMarketCoinData does not offer these packs.
  return links_.ReadOnce(marketDiamondDataList, "ZorMarketSaleDiamondData", {}, CoinPack);
}

std::vector<ZorvMarketFunctionData>& MarketGoodsTables::GetAllMarketFuctionData() {
  return links_.ReadOnce(marketFuctionDataList, "ZorvMarketFuctionDataVessra", {}, [](const TableRow& row) {
    // Cells 0 to 3 are the table's own bookkeeping; the goods start at cell 4.
    row.Require(18);
    ZorvMarketFunctionData data;
    data.count = row.Text(4);
    data.icon = row.Text(5);
    data.model = row.Text(6);
    data.costType = row.Text(7);
    data.price = row.Text(8);
    data.realmoneytype = row.Text(9);
    data.Describe1 = row.Text(10);
    data.ChineseSize1 = row.Text(11);
    data.EnglishSize1 = row.Text(12);
    data.Describe2 = row.Text(13);
    data.ChineseSize2 = row.Text(14);
    data.EnglishSize2 = row.Text(15);
    data.ItemName = row.Text(16);
    data.InfoDetail = row.Text(17);
    data.index = row.index;
    return data;
  });
}

std::vector<ZorvMarketDiamondData>& MarketGoodsTables::GetAllMarketDiamondData() {
  return links_.ReadOnce(marketDiamondList, "ZorvMarketDiamondData", {}, [](const TableRow& row) {
    row.Require(5);
    return ZorvMarketDiamondData{std::string(row.Text(0)), std::string(row.Text(1)), std::string(row.Text(2)),
                                 std::string(row.Text(3)), std::string(row.Text(4))};
  });
}

std::vector<ZorvMarketSaleCoin>& MarketGoodsTables::GetAllMarketSaleCoinData() {
  return links_.ReadOnce(marketCoinSaleList, "ZorvMarketCoinSaleData", {}, CurrencySale<ZorvMarketSaleCoin>);
}

std::vector<ZorvMarketSaleGemData>& MarketGoodsTables::GetAllGemsSaleData() {
  return links_.ReadOnce(marketGemSaleList, "ZorvMarketGEMSaleData", {}, CurrencySale<ZorvMarketSaleGemData>);
}

std::vector<zorvmarketDaimondDaily>& MarketGoodsTables::GetMarketDiamondDailyData() {
  return links_.ReadOnce(marketDaimondDailyList, "ZorvMarketDiamondDaily", {}, [](const TableRow& row) {
    row.Require(9);
    zorvmarketDaimondDaily data;
    data.BG1 = row.Text(0);
    data.BG2 = row.Text(1);
    data.Describe1 = row.Text(2);
    data.Describe2 = row.Text(3);
    data.Type = row.Text(4);
    data.Count = row.Text(5);
    data.costType = row.Text(6);
    data.price = row.Text(7);
    data.ZheKou = row.Float(8);
    return data;
  });
}

ZorvMarketFunctionData* MarketGoodsTables::GetMarketFuctionDataFromRealMoneyType(std::string_view _RealMoneyType) {
  // Table order decides between goods with the same product id: the first one wins.
  for (ZorvMarketFunctionData& data : GetAllMarketFuctionData()) {
    if (data.realmoneytype == _RealMoneyType) return &data;
  }
  return nullptr;
}

ZorvMarketCoinData* MarketGoodsTables::GetNeedMarketCoinData(int needCount, std::string_view HuobiType) {
  std::vector<ZorvMarketCoinData>& packs = GetAllMarketCoinData();
  // The first pack that fits is taken, not the smallest, so the table has to list the packs of a
  // currency by rising count for the closest fit to be offered.
  for (ZorvMarketCoinData& pack : packs) {
    // Parsed before the currency is compared, so a broken count ends the search even in a pack of
    // another currency.
    const std::optional<std::int32_t> units = engine::NumberFormat::ParseInt32(pack.count);
    if (!units) {
      // A table error: which pack covers the need is unknown past a broken row, so none is offered.
      engine::Log::Error("========= ZorvMarketCoinData, row " + std::to_string(pack.index) + ": count \"" +
                         pack.count + "\" is not an integer; no coin pack found =========");
      return nullptr;
    }
    // The unit's worth grows with the player's collection, so it is asked again for every pack.
    const long long worth = static_cast<long long>(*units) * links_.GetCanFreeCoin();
    // With 100 coins to the unit, a pack of 2 covers a need of 200 but not 201.
    if (worth >= needCount && pack.RewarkType == HuobiType) return &pack;
  }
  // back() on an empty vector is undefined, so this test has to come before the fallback.
  if (packs.empty()) {
    engine::Log::Warning("========= no coin pack to cover " + std::to_string(needCount) + " coins =========");
    return nullptr;
  }
  // May be worth less than needCount or be of another currency, so a non-null result does not
  // prove that the need is covered.
  return &packs.back();
}
