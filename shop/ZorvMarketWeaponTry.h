// ZorvMarketWeaponTry: a weapon trial offer panel: the offered weapon ("W" + its number) is lent
// for 900 s once a server day, and given for good on day TryToTalDay of an unbroken run of trial
// days (the sign-in service's run of the weapon's track). One trial day per server day: a request
// while a trial runs counts only when today is not in the run yet; otherwise, as on a day whose
// trial has ended, the toast "ZorvCommonPopup_SimplePopup_TodayFinsh" shows. The reward page
// shows the trial token (Wt003) or grants the weapon (W003).
//
// ZorvMarketWeaponSale (W003, 3 days) and ZorvMarketWeaponPikaSale (W202, 4 days; a W202 trial
// adds one of today's event entries) are the shop's two panels; their templates are
// "UI/Market/MarketDorudidi" and "UI/Market/PikaWeapon", with "_home" for the home and weapon
// pages.
//
// Example:
//   panel->ChoseObjBuyButtonFun(false); panel->SetCanCelAndHidePanel(false); panel->SetisInShop(true);
//   panel->Call4Init();
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "ui/views/ViewBase.h"

namespace engine {
class AtlasSprite;
class GameObject;
class Label;
}  // namespace engine
class DaoJishiTool;
class MyButton;

class ZorvMarketWeaponTry : public engine::ComponentOf<ZorvMarketWeaponTry, ViewBase> {
 public:
  ZORV_COMPONENT(ZorvMarketWeaponTry);
  static void DescribeFields(engine::Fields<ZorvMarketWeaponTry>& fields);
  static void Messages(engine::MessageTable& table);

  // ShowTryPanel: the W003 panel while weapon 3 is not owned for good, else the W202 panel while
  // weapon 202 is not, from the shop's or (inHome) the home's template under `parent`, set up
  // and initialised; null when both weapons are owned. The home and weapon pages pass their own
  // close actions.
  static ZorvMarketWeaponTry* ShowTryPanel(engine::Transform* parent, bool inHome, std::function<void()> closeReward = {},
                                           std::function<void()> closeWindow = {});

  void Call4Init() override;
  void Call4Show() override;

  virtual void PaySuceesUpFlurry() {}
  virtual void WatchSuceesUpFlurry() {}
  virtual void RefreshBthInCanPay() {}
  virtual void RefreshWindowsBth() {}

  void ChoseObjBuyButtonFun(bool _isInHome);
  void SetCanCelAndHidePanel(bool _isInHome);
  void SetisInShop(bool _isInShop) { isInShop = _isInShop; }

  void Buy() { ClickTryWeapon(false); }
  void BuyInHome() { ClickTryWeapon(true); }
  void CloseSale();
  void ClickTryWeapon(bool isInHome);
  void WatchSuccess();
  void GetReward(const std::string& payType);
  void SetTryTimeStart();
  void RealCloseRewardCallBack();
  void EquipWeapon();
  engine::Routine WatchAD();
  void WatchFails(const std::string& msg);
  void PaySuccessInShop(const std::string& payType);
  void PaySuccessInHome(const std::string& payType);
  void PayFail(const std::string& payType);

  // WeaponNumber: the number after the code's first character (-1 when there is none).
  int WeaponNumber() const;
  bool isEndTryWeapon() const;
  // OwnedForGood: the weapon is owned and not only on trial.
  bool OwnedForGood() const;

  std::string SaleWeaponID = "W003";
  int limitTimeSecond = 900;
  int TryToTalDay = 3;
  int SaleCount = 1;
  std::string RewardType;
  engine::Ref<MyButton> MyBthBuyButton;
  engine::Ref<MyButton> MyBthCancel;
  engine::Ref<engine::GameObject> ObjHidePanel;
  std::function<void()> CloseRewardCallBack;
  std::function<void()> CloseWindowsCallBack;
  bool isInHome = false;
  bool isInShop = false;
  // WinPosInShop: the banner's shift in the market list; GetHightSprite: the sprite whose height
  // is the banner's.
  float WinPosInShop = 0;
  engine::Ref<engine::AtlasSprite> GetHightSprite;
  // GetBannerHight: minus the height sprite's height; 0 without one.
  int GetBannerHight() const;

 private:
  std::shared_ptr<std::vector<ZorvReward>> shown_;
};

// The two panels the shop and the home show: the try button while the weapon is not owned for
// good, the last trial has ended and today is after its end's date; the trial countdown while a
// trial runs; one day light per day of the run.
class ZorvMarketWeaponTryPanel : public engine::ComponentOf<ZorvMarketWeaponTryPanel, ZorvMarketWeaponTry> {
 public:
  ZORV_COMPONENT(ZorvMarketWeaponTryPanel);
  static void DescribeFields(engine::Fields<ZorvMarketWeaponTryPanel>& fields);

  void RefreshWindowsBth() override;
  void WatchSuceesUpFlurry() override;
  // CanTryToday: the try button's rule.
  bool CanTryToday() const;

  engine::Ref<engine::GameObject> GobjTryButton;
  engine::Ref<DaoJishiTool> TrialTime;
  engine::Ref<engine::GameObject> DayLights;  // child i lit while the run has more than i days
};

class ZorvMarketWeaponSale : public engine::ComponentOf<ZorvMarketWeaponSale, ZorvMarketWeaponTryPanel> {
 public:
  ZORV_COMPONENT(ZorvMarketWeaponSale);
  static void DescribeFields(engine::Fields<ZorvMarketWeaponSale>& fields);
  static inline std::string StaticSaleWeaponID = "W003";
  static constexpr int StaticTryToTalDay = 3;
  ZorvMarketWeaponSale() {
    SaleWeaponID = StaticSaleWeaponID;
    TryToTalDay = StaticTryToTalDay;
  }
  void PaySuceesUpFlurry() override;
};

class ZorvMarketWeaponPikaSale : public engine::ComponentOf<ZorvMarketWeaponPikaSale, ZorvMarketWeaponTryPanel> {
 public:
  ZORV_COMPONENT(ZorvMarketWeaponPikaSale);
  static void DescribeFields(engine::Fields<ZorvMarketWeaponPikaSale>& fields);
  static inline std::string StaticSaleWeaponID = "W202";
  static constexpr int StaticTryToTalDay = 4;
  ZorvMarketWeaponPikaSale() {
    SaleWeaponID = StaticSaleWeaponID;
    TryToTalDay = StaticTryToTalDay;
  }
};
