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
#include <string_view>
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

// The two banners the shop and the home show. The try button shows while the weapon is not
// owned for good, today is not tried yet and the last trial has ended; the prices hide on the day
// that would give the weapon ("UNLOCK_NOW" shows instead) and once today is tried; while a trial
// runs its countdown shows, after it the countdown to the next server midnight with the
// come-back button. One day light per day of the run (all of them once the weapon is owned).
class ZorvMarketWeaponTryPanel : public engine::ComponentOf<ZorvMarketWeaponTryPanel, ZorvMarketWeaponTry> {
 public:
  ZORV_COMPONENT(ZorvMarketWeaponTryPanel);
  static void DescribeFields(engine::Fields<ZorvMarketWeaponTryPanel>& fields);

  void RefreshWindowsBth() override;
  void WatchSuceesUpFlurry() override;
  // CanTryToday: the try button's rule.
  bool CanTryToday() const;
  void setlayer();
  void CloseSinginLight();
  void ShowSiginLight();
  // SetNoADICON: the price without the advert icon, where the language puts it.
  void SetNoADICON();

  engine::Ref<engine::Label> LabGotIT, LabPrice, LabPrice2, LabTimeLeft, LabNextTime, LabUnLock;
  engine::Ref<engine::GameObject> GobjLight, GobjTimeLeft, GobjNextTimeButton, BtnLable, adIcon;
  engine::Ref<engine::GameObject> signPar1, signPar2, signPar3, signPar4;
  engine::Ref<engine::AtlasSprite> SpriADicon;

 protected:
  // The banner's own parts: its lit mark's child index, its model and particle objects.
  virtual int LitMarkChild() const { return 0; }
  virtual std::vector<engine::GameObject*> ModelObjects() const { return {}; }
  virtual std::vector<engine::GameObject*> ParticleObjects() const { return {}; }
  virtual std::string_view ReportPlace() const { return {}; }
  virtual void HideOwnExtras() {}
  virtual void ReportWatch() {}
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

  engine::Ref<engine::Label> LabYuanjia;
  engine::Ref<engine::GameObject> GobjCiShu, WeaponModle, WeaponPar;

 protected:
  int LitMarkChild() const override { return 2; }
  std::vector<engine::GameObject*> ModelObjects() const override;
  std::vector<engine::GameObject*> ParticleObjects() const override;
  std::string_view ReportPlace() const override { return "try_wp_W003"; }
  void HideOwnExtras() override;
  void ReportWatch() override;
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

  engine::Ref<engine::GameObject> WeaponModel;

 protected:
  int LitMarkChild() const override { return 1; }
  std::vector<engine::GameObject*> ModelObjects() const override;
  std::vector<engine::GameObject*> ParticleObjects() const override;
  std::string_view ReportPlace() const override { return "try_wp_W202"; }
  void ReportWatch() override;
};
