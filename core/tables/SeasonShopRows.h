// SeasonShopRows: the exchange and sale tables of the season shops (the holiday market and the
// summer market write them alike), and the ownership tests their exchange lists share.
//
// An exchange row has 13 cells: id, reward code and count, four (currency id, cost) pairs, the
// sort index and the conditions ("none", or codes joined by ";"); the rows come back with the
// greater sort index first. A sale row has 10 cells: id, rewards ("code,count" joined by ";"),
// the four currency counts and the chest count shown, cost type, price label and store product.
// Short rows, cells that do not parse, a cost naming a currency the shop does not know and a sale
// row whose reward cell does not parse are logged by the table reader and left out, so such a
// pack is never offered.
//
// Example:
//   std::vector<MarketRedeemData> rows = SeasonShopRows::ReadRedeemRows("SummerMarketDuiHuanData", text, kIces);
//   bool owned = SeasonShopRows::OwnsReward("e35_0");   // owned, and not on trial
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/Market_Data.h"

namespace SeasonShopRows {

// ReadRedeemRows: `currencies` lists the currency ids a cost may name; empty allows any.
std::vector<Tavori::Market::MarketRedeemData> ReadRedeemRows(std::string_view table, std::string_view text,
                                                             const std::vector<std::string_view>& currencies = {});
std::vector<Tavori::Market::MarketSaleData> ReadSaleRows(std::string_view table, std::string_view text);

// OwnsReward: a weapon ("w" + number), outfit part ("e...") or hair ("h...") code, either letter
// case, owned for good (not on trial); any other code is not owned.
bool OwnsReward(std::string_view code);
// ConditionsOwned: every listed code owned; no list is complete.
bool ConditionsOwned(const std::optional<std::vector<std::string>>& conditions);

}  // namespace SeasonShopRows
