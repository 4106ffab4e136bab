// SeasonalShopRules: what the summer market's and the nurse shop's pages do to the player's
// state, each as one save flush, so a kill loses nothing paid and allows nothing twice:
// - a chest opening: the counters and the chest page's queue ("K_C_OL") in one write, then the
//   chest page draws, grants and shows each chest. A single opening takes the free chest first,
//   then a paid (or sale) chest, then a normal one; ten or all take paid chests first and never
//   the free one;
// - an exchange: its costs taken and its reward queued on "K_G_RL" in one write, then the reward
//   page reveals it;
// - the daily gold ice and gold pill and the summer packs: deliveries of the payment road, which
//   queue what they give (and lower the day's offer) in the payment's own flush.
//
// Example:
//   SummerService& summer = *factory->GetSummerService();
//   if (!SeasonalShopRules::OpenSummerChests(summer, 10, refresh)) PopupChestNotEnough();
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/SummerService.h"

struct ZorvNurseDuiHuanItemInfo;

namespace SeasonalShopRules {

inline constexpr std::string_view kGoldIceProduct = "SALE_GOLD_ICECREAM";
inline constexpr std::string_view kGoldPillProduct = "SALE_NurseJinyao";
inline constexpr std::string_view kNurseChest = "NC001";
inline constexpr std::string_view kNurseSaleChest = "NC002";

// ChestList: `count` chests, paid first: min(paid, count) of `paidName`, the rest `normalName`.
std::vector<std::string> ChestList(int paid, int count, std::string_view paidName, std::string_view normalName);

// The summer market. Each returns false, changing nothing, when too few chests are held.
bool OpenOneSummerChest(SummerService& summer, std::function<void()> onClose);
bool OpenSummerChests(SummerService& summer, int count, std::function<void()> onClose);
enum class Exchange { Done, Locked, NeedMore };
Exchange ExchangeSummerRow(SummerService& summer, const SummerMarketDuiHuanData& row, std::function<void()> onClose);

// The nurse shop, over the user record's counters.
int NurseChestTotal();
bool NurseCanExchange(const ZorvNurseDuiHuanItemInfo& row);
bool OpenOneNurseChest(std::function<void()> onClose);
bool OpenNurseChests(int count, bool quick, std::function<void()> onClose);
// ExchangeNurseRow: false (nothing taken) when the pills do not cover the row's needs.
bool ExchangeNurseRow(const ZorvNurseDuiHuanItemInfo& row, std::function<void()> onClose);

// RegisterDeliveries: the summer packs, the daily gold ice and the daily gold pill.
void RegisterDeliveries();

}  // namespace SeasonalShopRules
