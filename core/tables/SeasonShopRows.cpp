/*
 * Turns shop table texts into redeem and sale records, and answers whether the player owns the
 * rewards those records name. Both readers build a record inside the row lambda and push it only
 * once every cell has parsed, so a TableError at any step drops the whole row. The redeem rows are
 * then sorted, while the sale rows stay in table order. The condition codes stored by
 * ReadRedeemRows have the form that ConditionsOwned passes on, one by one, to OwnsReward.
 */
#include "core/tables/SeasonShopRows.h"

#include <algorithm>
#include <charconv>

#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/HairService.h"
#include "core/services/WeaponService.h"
#include "core/tables/TableReader.h"

using Tavori::Market::MarketRedeemData;
using Tavori::Market::MarketSaleData;

namespace SeasonShopRows {

namespace {

// Parses part of a cell, where TableRow::Int would take the whole cell. The end check rejects
// leftovers such as "3x"; empty text, a leading blank and a number too large for int fail through
// the error code.
int ParseWhole(std::string_view text, std::size_t cell) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw TableError(cell, "\"" + std::string(text) + "\" is not a whole number");
  }
  return value;
}

}  // namespace

std::vector<MarketRedeemData> ReadRedeemRows(std::string_view table, std::string_view text,
                                             const std::vector<std::string_view>& currencies) {
  std::vector<MarketRedeemData> rows;
  TableReader::Read(table, text, {}, [&](const TableRow& row) {
    row.Require(13);
    MarketRedeemData data;
    data.ID = row.Text(0);
    data.DuiHuanReward = {std::string(row.Text(1)), row.Int(2)};
    // The slot order must match the cell pairs: gold is cells 3 and 4, pink 5 and 6, green 7 and
    // 8, white 9 and 10.
    Tavori::Market::MarketDuiHuanCostItemInfo* slots[] = {&data.GoldIceCostInfo, &data.PinkIceCostInfo,
                                                          &data.GreenIceCostInfo, &data.WhiteIceCostInfo};
    for (std::size_t i = 0; i < 4; ++i) {
      const std::string_view currency = row.Text(3 + 2 * i);
      if (!currencies.empty() && std::find(currencies.begin(), currencies.end(), currency) == currencies.end()) {
        throw TableError(3 + 2 * i, "\"" + std::string(currency) + "\" names no currency of this shop");
      }
      *slots[i] = {std::string(currency), row.Int(4 + 2 * i)};
    }
    data.sortIndex = row.Int(11);
    // With "none" the optional stays empty, which ConditionsOwned takes as met. An empty piece
    // between separators is kept as an empty code, and OwnsReward answers false to that.
    if (row.Text(12) != "none") {
      data.DuiHuanCondition.emplace();
      for (std::string_view code : TableReader::Split(row.Text(12), ';')) data.DuiHuanCondition->emplace_back(code);
    }
    rows.push_back(std::move(data));
  });
  // Stable, so rows the comparer ranks equal keep their table order.
  std::stable_sort(rows.begin(), rows.end(), Tavori::Market::RedeemListComparer{});
  return rows;
}

std::vector<MarketSaleData> ReadSaleRows(std::string_view table, std::string_view text) {
  std::vector<MarketSaleData> rows;
  TableReader::Read(table, text, {}, [&](const TableRow& row) {
    row.Require(10);
    MarketSaleData data;
    data.SaleID = row.Text(0);
    std::vector<ZorvReward> rewards;
    for (std::string_view piece : TableReader::Split(row.Text(1), ';')) {
      std::vector<std::string_view> parts = TableReader::Split(piece, ',');
      // Split returns at least one piece, so parts[0] exists. "a,2" and "a" pass; "a,2,3", ",2"
      // and the empty piece after a trailing ";" reject the row.
      if (parts.size() > 2 || parts[0].empty()) {
        // A pack without its rewards is never offered: the row is left out.
        throw TableError(1, "sale " + data.SaleID + ": reward piece \"" + std::string(piece) + "\" does not parse");
      }
      // A code without a count means one of it.
      rewards.push_back({std::string(parts[0]), parts.size() == 2 ? ParseWhole(parts[1], 1) : 1});
    }
    data.RewardList = std::move(rewards);
    data.GoldIceCount = row.Int(2);
    data.PinkIceCount = row.Int(3);
    data.GreenIceCount = row.Int(4);
    data.WhiteIceCount = row.Int(5);
    data.ChestCount = row.Int(6);
    data.CostType = row.Text(7);
    data.Price = row.Text(8);
    data.SetRealMoneyID(std::string(row.Text(9)));
    rows.push_back(std::move(data));
  });
  return rows;
}

bool OwnsReward(std::string_view rewardType) {
  if (rewardType.empty()) return false;
  const char first = rewardType[0];
  std::string code(rewardType);
  if (first == 'w' || first == 'W') {
    int id = 0;
    // Parsing starts after the letter and must reach the end of the code, so "w" alone and "w12a"
    // are not owned.
    auto [end, error] = std::from_chars(code.data() + 1, code.data() + code.size(), id);
    if (error != std::errc() || end != code.data() + code.size()) return false;
    const Weapon* weapon = Factory()->GetWeaponService()->GetWeaponByWeaponId(id);
    // A number the weapon service does not know answers with weapon 0: not this weapon.
    return weapon && weapon->locUniqueId == id && weapon->isOwned && !weapon->isTry;
  }
  if (first == 'e' || first == 'E') {
    // Every capital E is lowered, not just the first, and the id comparison below uses this
    // lowered form.
    std::replace(code.begin(), code.end(), 'E', 'e');
    const EquipmentPart* part = Factory()->GetEquipmentService()->GetEquipmentPartByCharacter(code, 0);
    return part && part->equipmentPartId == code && part->IsReallyOwned();
  }
  if (first == 'h' || first == 'H') {
    std::replace(code.begin(), code.end(), 'H', 'h');
    const Hair* hair = Factory()->GetHairService()->GetHair(code);
    return hair && hair->hairId == code && hair->isOwn && !hair->isTry;
  }
  return false;
}

bool ConditionsOwned(const std::optional<std::vector<std::string>>& conditions) {
  // An empty list also counts as met, since all_of over nothing is true; one unowned code makes
  // the answer false.
  if (!conditions) return true;
  return std::all_of(conditions->begin(), conditions->end(), [](const std::string& code) { return OwnsReward(code); });
}

}  // namespace SeasonShopRows
