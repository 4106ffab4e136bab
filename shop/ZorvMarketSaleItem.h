// ZorvMarketSaleItem: the cell or window of one sale pack, in its least form: it shows the pack's
// price, buys it by its cost type (coins "q000" and gems "q001" from the balance, "free" at once,
// anything else for real money through the billing service) and hands the pack's rewards to the
// reward page, which grants them; the opener's success runs when that page closes, once per
// fill. A short balance opens the coin or gem sale pop-up instead; a failed payment runs the
// opener's failure once. As with the weapon banner, the purchase state outlives the display.
// A pack opened as a pop-up (`isTanTan`) grows in with the template's scale tween (`TanTanTan`);
// otherwise it shows at its full size at once.
//
// Example:
//   cell->IniteSaleItem(*pack, false, [this] { Refresh(); }, nullptr, true, false);
//   cell->SetClickBth2FuncTion([this] { GotoShopSale(); });
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "engine/scene/Ref.h"
#include "ui/controls/ItemBar.h"

namespace engine {
class AtlasSprite;
class GameObject;
class WidgetTweenScale;
}  // namespace engine
struct ZorvMarketSaleData;

class ZorvMarketSaleItem : public engine::ComponentOf<ZorvMarketSaleItem, ItemBase> {
 public:
  ZORV_COMPONENT(ZorvMarketSaleItem);
  static void DescribeFields(engine::Fields<ZorvMarketSaleItem>& fields);
  static void Messages(engine::MessageTable& table);

  struct PurchaseState {
    std::string SaleID;
    std::vector<ZorvReward> SaleRewardlist;
    std::string costType;
    int price = 0;
    std::string product;
    std::function<void()> _paysuccess;
    std::function<void()> _payfail;
    bool isWindow = false;
  };

  // ProductOf: the pack's product id under the factory's suit price switch.
  static std::string ProductOf(const ZorvMarketSaleData& pack);

  void IniteSaleItem(const ZorvMarketSaleData& _curzorvmarketsaledata, bool isWindow, std::function<void()> _paysuccess,
                     std::function<void()> _payfail, bool isTanTan, bool isSale);
  void SetPatLayer(bool _isMarket, bool _isSale);
  void SetClickBth2FuncTion(std::function<void()> _Bth2FuncTion) { Bth2FuncTion = std::move(_Bth2FuncTion); }
  void SetCloseWindowCallBack(std::function<void()> _CloseWindowCallBack) { CloseWindowCallBack = std::move(_CloseWindowCallBack); }
  void ShowWindows(bool NeedSFX);
  void Show_SuitWindow();

  // Button handlers.
  void BuyItem();
  void ClickBth2();
  // CloseTempConfirmBuyWindows: runs the close callback; a window is destroyed, a banner hides its body.
  void CloseTempConfirmBuyWindows();

  const PurchaseState& state() const { return *state_; }

  engine::Ref<engine::GameObject> GobjClickBth;
  engine::Ref<engine::GameObject> GobjGotBth;
  engine::Ref<engine::GameObject> GobjWindows;
  engine::Ref<engine::GameObject> GobjPartical;
  engine::Ref<engine::WidgetTweenScale> TanTanTan;
  engine::Ref<engine::AtlasSprite> GetHightSprite;
  // WinPosInShop: the banner's shift in the market list.
  float WinPosInShop = 0;
  // GetBannerHight: grows the height sprite by `Add` (when not 0), then minus its height; 0
  // without one.
  int GetBannerHight(int Add = 0);
  std::function<void()> Bth2FuncTion;
  std::function<void()> CloseWindowCallBack;

 private:
  void PopUp(bool isTanTan);
  static void Granted(const std::shared_ptr<PurchaseState>& state);
  std::shared_ptr<PurchaseState> state_ = std::make_shared<PurchaseState>();
  engine::Ref<ZorvMarketSaleItem> self_;
};
