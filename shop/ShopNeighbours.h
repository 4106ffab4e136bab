// ShopNeighbours: what the shop pages ask of the popup hub. The base opens the real windows (the
// special sale window and the special-reward information window, the buy-coins panel, the
// currency pop-ups, the gift-package popup, the multiplier detail page, the rich-icon purchase)
// and records each call, so the main job and tests can read what was opened. It also reads the
// live event's window off the event service (parsed, a bad window logged), finds the heroine's
// model in the home holder, and gives the free-coin worth of the free-coin view, which keeps the
// shop's pages from including rewards/ themselves. The interstitial switch is asked of the ad
// bridge by its callers. Tests put in a fake with `Use`.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "engine/date/DateTime.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine
struct Reward;
class ZorvSaleWindowsInHome;
class ZorvTempConfirmBuyWindows;
struct ZorvReward;

class ShopNeighbours {
 public:
  virtual ~ShopNeighbours() = default;
  static ShopNeighbours& Shared();
  // Use: replaces the neighbours; null puts the base back.
  static void Use(std::unique_ptr<ShopNeighbours> neighbours);

  // ShowSaleSpecialeRwInfoWindow: the information window of a sale's free extra reward.
  virtual void ShowSaleSpecialeRwInfoWindow(const std::string& spriteName, const std::string& name,
                                            const std::string& text, const std::string& atlas);

  // ShowGiftPackagePopup: the hub's gift-package popup with its rewards, those shown directly as
  // results, and the action run when it closes.
  virtual void ShowGiftPackagePopup(const std::vector<Reward>& rewards, const std::vector<ZorvReward>& direct,
                                    std::function<void()> onClose);
  // ShowTotalMutiPleDetail: the hub's total-multiplier detail page.
  virtual void ShowTotalMutiPleDetail(std::function<void()> onClose);
  // HomePlayerModel: the heroine's model (child 3 of the home scene's player holder), or null.
  virtual engine::GameObject* HomePlayerModel();

  // ShowCurrencyShortfall: a purchase lacks `shortfall` coins ("q000") or gems ("q001"): the coin
  // or diamond sale pop-up opens for it under the popup hub; `onBought` runs after a purchase.
  virtual void ShowCurrencyShortfall(const std::string& costType, int shortfall,
                                     std::function<void()> onBought = nullptr);
  // ShowMarketWindow: the special sale window of a pack from its template, under the popup hub
  // (or at the root without one); ShowPayPopup: the buy-coins panel for a coin shortfall.
  virtual void ShowMarketWindow(const std::string& saleId, const std::string& templatePath,
                                std::function<void()> onClose, std::function<void()> onBought);
  virtual void ShowPayPopup(int have, int need, std::function<void(bool)> callBack, int sourceIndexCode);

  // The hub's rich buy window of the player icon "a212".
  virtual void CloseRichWindowNotFun();
  virtual void CloseRickWindowInHome(bool IsBackHome);
  virtual void ShowRichIconBuyWindowsInfoForCoin(std::function<void()> ReturnBtnFun, std::function<void()> close,
                                                 bool isSaleInHome);

  // ShowSaleWindows: the home sale carousel (SaleWindowsInHome, made from "UI/SaleWindowsInHome"
  // under the popup hub, or at the root without one, on first use) opens on its first offer.
  void ShowSaleWindows();
  ZorvSaleWindowsInHome* SaleWindowsInHome();
  // HuanHuaBuyWindows: the purchase confirmation window ("UI/TempConfirmBuyWindows"), made likewise.
  ZorvTempConfirmBuyWindows* HuanHuaBuyWindows();

  // EventWindow: the live event's start and end on the server clock, from the event service's
  // downloaded event of that id; none without the event or with a window that does not parse
  // (logged).
  virtual std::optional<std::pair<engine::DateTime, engine::DateTime>> EventWindow(int eventId);

  // GetCanFreeCoin: coins one free-coin unit is worth now (the free-coin view's base amount).
  virtual int GetCanFreeCoin();

  // opened: one line per window opened through these neighbours.
  std::vector<std::string> opened;
  // closeActions: the close actions of the windows asked for while no popup hub stands, in order;
  // a test runs them to close.
  std::vector<std::function<void()>> closeActions;

 private:
  engine::Ref<ZorvSaleWindowsInHome> saleWindowsInHome_;
  engine::Ref<ZorvTempConfirmBuyWindows> huanHuaBuyWindows_;
};
