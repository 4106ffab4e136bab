// ZorvMarketWeaponSaleItem: the banner of one weapon sale offer: the weapon's name, quality frame,
// attack range, score bonus, skill text, price and undiscounted price, an optional free extra
// reward, a voice button and the weapon's model. It is a cell of the market's weapon tab or a
// pop-up window opened by the home page, the sale carousel, the user-icon page or the weapon page.
//
// A purchase goes to the billing service; its success hands the weapon (and the free reward) to
// the reward page, which grants them on show. The purchase state (rewards, product, the opener's
// callbacks, the flags) lives in a record apart from the display object that the billing and
// reward-page callbacks share: a window banner is destroyed at once on success while the reward
// page is still open, and the opener's success still runs when that page closes. The opener's
// success and failure callbacks run at most once per fill.
//
// Example:
//   auto* banner = made->GetComponent<ZorvMarketWeaponSaleItem>();
//   banner->IniteWeaponItem(sale, true, [this] { Refresh(); }, nullptr, true);
//   banner->SetCloseWindows([this] { OnClosed(); });
//   banner->ShowWindows(true);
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
struct WeaponSaleData;
struct Weapon;

class ZorvMarketWeaponSaleItem : public engine::ComponentOf<ZorvMarketWeaponSaleItem, ItemBase> {
 public:
  ZORV_COMPONENT(ZorvMarketWeaponSaleItem);
  static void DescribeFields(engine::Fields<ZorvMarketWeaponSaleItem>& fields);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kTemplatePrefix = "UI/EN_CN/EN/";
  static constexpr float kYuanjiaFactor = 0.5f;

  // PurchaseState: what a purchase needs after the display object may be gone.
  struct PurchaseState {
    std::vector<ZorvReward> TempRewardList;
    std::string ItemPurchaseID;
    std::string SaleID;
    std::function<void()> _PaySuccess;
    std::function<void()> _PayFail;
    bool iSWindwosMode = false;
    bool isNeedUpFlurry = false;
    engine::Ref<ZorvMarketWeaponSaleItem> banner;
  };

  // WeaponRewardCode: "w" and the weapon number as at least three digits (3 -> "w003").
  static std::string WeaponRewardCode(int locUniqueId);
  // BonusText: the score bonus at top level in percent, halves to even (0.125 -> "12").
  static std::string BonusText(float scoreAdditionAtTopLevel);
  // ProductOf: the offer's product id under the factory's weapon price switch.
  static std::string ProductOf(const WeaponSaleData& sale);

  void IniteWeaponItem(const WeaponSaleData& _weapon, bool isWindow, std::function<void()> _paysuccess,
                       std::function<void()> _payfail, bool isTanTan);
  void ShowWindows(bool NeedSFX);
  void SetCloseWindows(std::function<void()> _CloseWindowsCallBack) { CloseWindowsCallBack = std::move(_CloseWindowsCallBack); }
  void CloseTempConfirmBuyWindows();
  void SetWeaponModeLayer(bool _isMarket);
  void SetNeetVObutton(bool _isMarket);

  void BuyItem();
  void CilckSpecialRewardBtn();
  void ClickVoButton();
  // Billing and reward-page callbacks, also reachable with a banner gone through the state.
  static void SuccessCallBack(const std::shared_ptr<PurchaseState>& state, const std::string& itemid);
  static void FailCallBack(const std::shared_ptr<PurchaseState>& state, const std::string& itemid);
  static void SuccessBuyItemCallBack(const std::shared_ptr<PurchaseState>& state);

  void SetWeaponATK(std::string text);
  void SetWeaponMutiplie(std::string text);
  void SetWeaponJiNengDecs(std::string text);
  void SetSaleName(std::string text) { SetItemInfo(std::move(text)); }
  void SetYuanjia(std::string text);
  void SetWeaponBuyPrice(std::string text) { SetButtonText(std::move(text)); }
  void SetWeaponIconColor(const Weapon& weapon);
  void ShowGobjSpecialReward(bool NeedShow);
  static void StopWeaponBgm();
  // ShowOwned: the owned mark in place of the buy button, or the reverse.
  void ShowOwned(bool owned);

  const PurchaseState& state() const { return *state_; }

  engine::Ref<engine::Label> LabYuanjia;
  engine::Ref<engine::Label> LabWeaponDecs;
  engine::Ref<engine::Label> LabWeaponATK;
  engine::Ref<engine::Label> LabWeaponMutiplie;
  engine::Ref<engine::GameObject> GobjClickBth;
  engine::Ref<engine::GameObject> GobjGotBth;
  engine::Ref<engine::GameObject> GobjWindows;
  engine::Ref<engine::GameObject> GobjHidePanel;
  engine::Ref<engine::GameObject> GobjCloseBt;
  engine::Ref<engine::GameObject> GobjWeaponModel;
  engine::Ref<engine::GameObject> GohjSpecialReward;
  engine::Ref<engine::AtlasSprite> SprSpecialReward;
  std::string AtlasLB;
  engine::Ref<engine::GameObject> Vobutton;
  engine::Ref<engine::GameObject> EffectTips;
  engine::Ref<engine::WidgetTweenScale> TanTanTan;
  int WeaponNUMBER = 0;
  std::function<void()> CloseWindowsCallBack;
  std::string SpecialRewardName;

 private:
  // A fresh record per fill: a cloned banner never shares its original's purchase.
  std::shared_ptr<PurchaseState> state_ = std::make_shared<PurchaseState>();
};
