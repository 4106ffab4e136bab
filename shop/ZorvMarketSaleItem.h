// ZorvMarketSaleItem: the cell or window of one sale pack: its two shown rewards, the weapon's
// figures, its price (the full price and discount shown for the newcomer pack and for a
// limited-time pack while its countdown runs), and its buy, second and owned buttons. It buys the
// pack by its cost type: coins "q000" and gems "q001" from the balance, "free" at once for a
// player who has paid real money before (others see "ZombieGift_Des"), anything else for real
// money through the billing service, whose delivery queues the rewards; the page then only
// reveals them. The rewards show on the reward page (the opener's success runs when it closes,
// once per fill) or, for a gift-package pack, in the popup hub's gift popup (no success runs).
// A bought limited-time pack leaves the rotation kept in the statistics store and, when no other
// is pushed, pushes the next unowned one as today's offer. A short balance opens the coin or gem
// sale pop-up instead; a failed payment runs the opener's failure once. As with the weapon
// banner, the purchase state outlives the display. A pack opened as a pop-up (`isTanTan`) grows
// in with the template's scale tween (`TanTanTan`); otherwise it shows at its full size at once.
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
class Label;
class WidgetTweenScale;
}  // namespace engine
class DaoJishiTool;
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
    bool isNeedUpFlurry = false;
    bool giftPackage = false;
    // self: the widget while it lives (a window closes on success).
    engine::Ref<ZorvMarketSaleItem> self;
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
  void GoShop();
  // ShowUnlockReward: the reward page reveals the pack's rewards; the opener's success runs
  // when it closes.
  void ShowUnlockReward();
  void BuySuccSetButtonGot() { ShowButton(GobjGotBth); }
  // ShowButton: one of the buy, second and owned buttons shows, the others hide.
  void ShowButton(const engine::Ref<engine::GameObject>& button);
  void AddBannerHight(int Add);
  // SetBuyInfo: the price's look: the full price and discount show for the newcomer pack
  // (its own full price, discount 0.1) and for a special price.
  void SetBuyInfo(const std::string& now, const std::string& full, bool special);
  // SetDaojishiFunction: the limited-time price and countdown of a pushed pack.
  void SetDaojishiFunction(const ZorvMarketSaleData& pack);

  // Button handlers.
  void BuyItem();
  void ClickBth2();
  // CloseTempConfirmBuyWindows: runs the close callback; a window is destroyed, a banner hides its body.
  void CloseTempConfirmBuyWindows();

  const PurchaseState& state() const { return *state_; }

  engine::Ref<engine::GameObject> GobjClickBth;
  engine::Ref<engine::GameObject> GobjClickBth2;
  engine::Ref<engine::GameObject> GobjGotBth;
  engine::Ref<engine::GameObject> GobjWindows;
  engine::Ref<engine::GameObject> GobjHidePanel;
  engine::Ref<engine::GameObject> GobjPartical;
  engine::Ref<engine::GameObject> GobjTextreEffct;
  engine::Ref<engine::GameObject> GobjReward1, GobjReward2, GobjYuanjia, GobjZhekou;
  engine::Ref<engine::AtlasSprite> SprtReward1ICON, SprtReward2ICON, SprBuyTypeICON, SprWeaponIcon, SprBthBg2;
  engine::Ref<engine::Label> LabReward1Count, LabReward2Count, LabWeaponAtk, LabWeaponMultiplier, LabYuanjia, LabZheKou;
  engine::Ref<DaoJishiTool> DaoJishi;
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
  void ShowReward(const std::string& code, const std::string& count, const engine::Ref<engine::GameObject>& group,
                  const engine::Ref<engine::AtlasSprite>& icon, const engine::Ref<engine::Label>& label);
  void ShowWeapon(const std::string& info);
  void ApplyButtonColours();
  static void Paid(const std::shared_ptr<PurchaseState>& state, bool realMoney);
  static void AdvanceRotation(const std::string& saleId);
  std::shared_ptr<PurchaseState> state_ = std::make_shared<PurchaseState>();
  engine::Ref<ZorvMarketSaleItem> self_;
};
