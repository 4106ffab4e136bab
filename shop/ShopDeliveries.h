// ShopDeliveries: what the shop's real-money goods give, registered with the purchase road's
// delivery (services/payment/PaymentDelivery.h) so that a paid order delivers even when no page of the
// shop is open: a sale pack (any pack of the sale table, by its product id) queues its rewards
// for the reward page and marks the pack owned; the rich-icon offer queues its icon, coins and
// diamonds and keeps the icon's free-coin bonus. The pages' success callbacks only reveal.
//
// Example:
//   RegisterShopDeliveries();                       // once, with the billing's start-up
//   Factory()->GetPaymentDeliveries()->RevealQueued([] { Close(); }); // in a sale window's success callback
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/tables/ZorvReward.h"

struct ZorvMarketSaleData;

namespace ShopDeliveries {
void Register();
// SalePackOf: the pack a product id sells (its product or its fallback product), or null.
const ZorvMarketSaleData* SalePackOf(std::string_view productId);
// kDailyDiamondDayKey: the day stamp of the daily diamond offer.
inline constexpr std::string_view kDailyDiamondDayKey = "K_T_BDD";
// GoodsRowReward: what the coin or diamond goods row sold as `productId` gives, or none: coins
// count in free-coin units, worth what a unit is worth at the moment asked (when the payment lands).
std::optional<ZorvReward> GoodsRowReward(std::string_view productId);
// DailyDiamonds: how many diamonds the daily offer of `productId` gives, or none.
std::optional<int> DailyDiamonds(std::string_view productId);
// RichIconRewards: what the rich-icon offer gives.
std::vector<ZorvReward> RichIconRewards();
}  // namespace ShopDeliveries
