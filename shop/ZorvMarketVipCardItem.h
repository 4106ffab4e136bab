// ZorvMarketVipCardItem: the monthly VIP card offer, as a banner in the market's list or as a
// window over another page (`IsInHome`). It shows the owned button while the player holds the
// card and the buy button otherwise; the buy button buys the row's product for real money and
// hands the row's rewards to the reward page, which grants them. When that page closes the
// buttons follow the card again and the opener's callback runs, once. A window closes itself
// after the purchase, whatever its outcome, and is destroyed when closed. As with the sale
// pack's cell, the purchase state outlives the display.
//
// Example:
//   item->IniteSaleItem(Data()->GetZorvMarketVipSaleData(), true, [this] { Refresh(); }, true);
//   item->SetButtonText(billing.GetLocalizedPriceString(row.realmoneytype, row.price));
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "engine/scene/Ref.h"
#include "ui/popups/WindowBase.h"

namespace engine {
class AtlasSprite;
class GameObject;
class WidgetTweenScale;
}  // namespace engine
struct ZorvMarketVipSaleData;

class ZorvMarketVipCardItem : public engine::ComponentOf<ZorvMarketVipCardItem, WindowBase> {
 public:
  ZORV_COMPONENT(ZorvMarketVipCardItem);
  static void DescribeFields(engine::Fields<ZorvMarketVipCardItem>& fields);
  static void Messages(engine::MessageTable& table);

  void IniteSaleItem(const ZorvMarketVipSaleData& data, bool isInHome, std::function<void()> CallBack, bool isTanTan);
  // SetItemBuyBtn: the owned button while the player holds the card, else the buy button.
  void SetItemBuyBtn();
  void SetButtonText(std::string text) override;
  void SetAndroidReturnBtnCallBack(std::function<void()> callBack) { AndroidReturnBtnCallBack = std::move(callBack); }
  void ClickClose() override;
  // GetBannerHight: grows the height sprite by `Add` (when not 0), then minus its height; 0 without one.
  int GetBannerHight(int Add = 0);
  // BuyVipSaleCallBack: the buy button's action. The payment road delivers the card (switched on,
  // its rewards queued for the reward page); the success only reveals them and refreshes.
  void BuyVipSaleCallBack();
  // RegisterDelivery: what the VIP row's product delivers.
  static void RegisterDelivery();

  engine::Ref<engine::GameObject> GobjBuyBtn, GobjGotBtn, GobjHidePanel, GobjWindows;
  engine::Ref<engine::WidgetTweenScale> TanTanTan;
  engine::Ref<engine::AtlasSprite> GetHightSprite;
  float WinPosInShop = 0.0f;
  bool IsInHome = false;
  std::function<void()> AndroidReturnBtnCallBack;

 private:
  struct PurchaseState {
    std::string product;
    std::vector<ZorvReward> rewards;
    std::function<void()> BuySuccCallBack;
  };
  std::shared_ptr<PurchaseState> state_ = std::make_shared<PurchaseState>();
};
