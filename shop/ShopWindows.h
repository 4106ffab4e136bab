// ShopWindows: the popup hub's openers of the shop's windows, for every page that sells from a
// pop-up (the market's sale cells, the home screen, the equipment and role pages). Each loads
// its template under `parent` (the hub's object; null: the scene root) at the hub's depth for
// that window, unit scale, no rotation, and hands the window its show call. An empty or unknown
// template opens nothing. ZorvCommonPopup's members of the same names call these with the hub.
//
// Example:
//   ShopWindows::ShowMarketWindow(hub, "Zombie", "UI/HomeUISpecialSaleWindow", onClose, onBought);
//   ShopWindows::ShowPayPopup(hub, coins, price - coins, [](bool bought) { if (bought) Retry(); }, 9);
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Transform;
}  // namespace engine
class BuyCoinPanel;
class HomeUiSpecialSaleWindowController;

namespace ShopWindows {

inline constexpr std::string_view kSpecialSaleWindow = "UI/HomeUISpecialSaleWindow";
inline constexpr std::string_view kQuenbyWindow = "PrimitiveObjects/BigEvent/HalloweenPre/QuenbyMarket";
inline constexpr std::string_view kBuyCoinPanel = "UI/BuyCoinPanel";

// ShowMarketWindow: the special sale window of `saleId` at z -5000, without a countdown.
HomeUiSpecialSaleWindowController* ShowMarketWindow(engine::Transform* parent, const std::string& saleId,
                                                    std::string_view templatePath, std::function<void()> onClose,
                                                    std::function<void()> onBought);
// ShowHomeSpecialMarketSale: the window of `templatePath` (sale id from the template) at z -2000.
HomeUiSpecialSaleWindowController* ShowHomeSpecialMarketSale(engine::Transform* parent, std::string_view templatePath,
                                                             bool CanStartDaoJiShi, bool TimeOut, std::int64_t tick,
                                                             std::function<void()> onClose, std::function<void()> onBought);
// ShowQuenbyMarketWindow: the "Quenby" pack, counting down to the seasonal market's keep time
// while the market is unlocked (timed out once that time is before server now).
HomeUiSpecialSaleWindowController* ShowQuenbyMarketWindow(engine::Transform* parent, std::function<void()> onClose,
                                                          std::function<void()> onBought);
// GetSpecialMarketPreName: the template of a special sale by name ("Quenby"), else empty.
std::string GetSpecialMarketPreName(std::string_view name);

// ShowPayPopup: the buy-coins panel for a shortfall: `have` coins held, `need` coins missing;
// `callBack(true)` after coins were bought and granted, `callBack(false)` when it is closed.
BuyCoinPanel* ShowPayPopup(engine::Transform* parent, int have, int need, std::function<void(bool)> callBack,
                           int sourceIndexCode);

}  // namespace ShopWindows
