// VwDialogs4BattleRebrith: the revive dialog. The battle HUD root opens it at a death that still
// has revives left (it builds the page "UI/RebirthPageContainer_newQORNEL" once, shows it and
// calls ReSetData at every such death). It counts down 5 s of the run's frame step, shows the
// run's progress and (normal runs) the competitor panel, and offers the ways to revive that fit
// the run's mode and the revives already used: free (no-ads privilege), diamonds, a real-money
// purchase, the revive item. A revive goes through the run's revive manager; a give-up or the
// end of the count-down takes the heroine's result road. Too few diamonds hide the panel and open
// one of the two diamond offers, which call back when they close.
//
// Runs in a level mode (dark mode, gold city) use the "LevelMode" half of the page, every other
// run (event runs too) the "RebirthParent" half.
//
// Example:
//   dialog->DoShow();
//   dialog->ReSetData();        // prices and ways for this death, the count-down starts
//   dialog->RebirthClicle();    // the diamond button: pays and revives, or opens an offer
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "results/PayCover.h"
#include "ui/views/ViewBase.h"

namespace engine {
class AtlasSprite;
class Label;
class Slider;
}  // namespace engine
class VwDialogs4Competenfo;
class VwDialogs4DailyDiamond;
class DiamondOffer;
class VwDialogs4NormalDiamond;
class VwDialogs4ProgressInfo;

class VwDialogs4BattleRebrith : public engine::ComponentOf<VwDialogs4BattleRebrith, ViewBase> {
 public:
  ZORV_COMPONENT(VwDialogs4BattleRebrith);
  static void Messages(engine::MessageTable& table);

  static constexpr std::string_view kPage = "UI/RebirthPageContainer_newQORNEL";
  static constexpr std::string_view kRealMoneyProduct = "Rebirth_UseRealMoney_Types_1";
  static constexpr int eventGetDailyDiamondMaxTimes = 1;
  // kPaidReviveKey: paid revives delivered and not yet used (a payment that lands after its run
  // ended waits here for the next revive).
  static constexpr std::string_view kPaidReviveKey = "K_RB_PAID";

  // RegisterDelivery: a paid revive is kept in the save store, in the purchase's own flush.
  static void RegisterDelivery();
  static int PaidRevives();
  // TakePaidRevive: uses one kept paid revive (flushed); false when none waits.
  static bool TakePaidRevive();

  // instance: the dialog of the run scene, or null.
  static VwDialogs4BattleRebrith* instance();
  // onOpened: told after every ReSetData (the recorded run's player answers the dialog here).
  inline static std::function<void(VwDialogs4BattleRebrith&)> onOpened;

  void ReSetData();
  void BuyDiamondSuccessCallBack();
  void BuyDiamondFailCallBack();
  void ZorvRebirthPageHide();

  // ---- controls ----
  void RebirthClicle();
  void WatchADRebirth();
  void RebirthItemPayReborn();
  void Quit();
  void CoinPaySuccess(const std::string& ignored = {});
  void CoinPayFail(const std::string& ignored = {});
  void ShowWatchAdBtnSetByteFlurry(const std::string& way);

  // ---- state, read by tests ----
  int rebirthTime() const;
  int Travel() const;
  // reliveCoinCost: 2^(Travel - 1) x 100, saturated instead of overflowing for a deep travel.
  int reliveCoinCost() const;
  int getCurGems() const;
  int getCurCoin() const;
  bool IsINNoADsRebirth() const;
  // CanBuyDailyDimaond: the daily pack may be offered (a new day when paying is allowed, else
  // one left today); it writes nothing.
  bool CanBuyDailyDimaond() const;
  float ShengyuTime() const { return reliveWaitBaseTime - reliveWaitTime; }
  int second() const;
  int HaoMiao() const;
  bool counting() const { return startReduceTime; }
  float waited() const { return reliveWaitTime; }
  int diamondCost() const { return reliveDiamondCost; }
  bool levelMode() const { return isDarkMode || isGoldCityMode; }
  bool payCoverShown() const { return cover_.IsShown(); }
  // Prepare: what the dialog's first opening would make, made now (its pay cover, built hidden,
  // its panels' room, its rival panel's texts and the head-icon table that panel reads).
  void Prepare();
  // CountdownText: whole seconds and sixtieths left, two digits each: "05:00" at 5 s, "04:30" at
  // 4.5 s, "00:00" once none (or less than none) is left.
  static std::string CountdownText(float secondsLeft);
  engine::GameObject* Part(std::string_view normalPath, std::string_view levelPath) const;

  std::string BuyCoinrealmoneyType;

 protected:
  void Call4Init() override;
  void Call4Hide() override;
  void Update() override;

 private:
  void ReadModes();
  void SetLevelModeBiaoZhiICON();
  void SetRebirthTitle();
  void SetNormalRebirthBth(int n);
  void SetDarkModeRebirthBth(int n);
  void SetButtonShow(bool isLevelMode);
  void RefreshItemCount();
  void SetBuyDiamondItem();
  // DailyPackIsNew: paying is allowed and the daily pack's day has passed.
  static bool DailyPackIsNew();
  // RefreshDailyDiamonds: on such a day the remaining daily packs are set back to the most.
  static void RefreshDailyDiamonds();
  // InstallCompletion: the offer's purchase goes on with the revive, its close back to the dialog.
  void InstallCompletion(DiamondOffer& offer);
  void DiamondRebirth();
  // DiamondPaySuccess: the revive bought with gems; false, taking nothing, when they are short.
  [[nodiscard]] bool DiamondPaySuccess();
  void RMBRebirth();
  void RMBPaySuccess(const std::string& ignored);
  void PayFail(const std::string& ignored);
  void WatchADSuccess(const std::string& ignored);
  void WatchFail(const std::string& /*ignored*/) {}
  void PaySuccess(bool privilege);
  void GoToResultPage();
  void Reborn();
  void ReportWay(std::string_view way, bool onlyDetail = false);
  void ShowPanel(bool shown);
  void ZorvRebirthVoidPlay(int voice);
  std::string Placement() const;
  engine::Routine WatchAD();
  engine::Routine DelayWatchADReborn();

  bool startReduceTime = false;
  float reliveWaitTime = 0.0f;
  float reliveWaitBaseTime = 5.0f;
  int reliveDiamondCost = 100;
  bool isDarkMode = false;
  bool isGoldCityMode = false;
  bool isEvent = false;
  PayCover cover_{{0.0f, 0.0f, -900.0f}};

  engine::Ref<engine::GameObject> rebirthParent, levelModePanel;
  engine::Ref<VwDialogs4DailyDiamond> dailyOffer;
  engine::Ref<VwDialogs4NormalDiamond> normalOffer;
  engine::Ref<engine::GameObject> buttons, pauseButtons, shouGan, eventMark, adAndDiamond, diamondButton, adButton,
      realMoneyButton, itemButton, adCostType;
  engine::Ref<VwDialogs4Competenfo> competitor;
  engine::Ref<VwDialogs4ProgressInfo> progress;
  engine::Ref<engine::Slider> countdownSlider;
  engine::Ref<engine::Label> countdownLabel, priceLabel, titleLabel, modeTitle, adLabel, realMoneyPrice, itemCount,
      rebirthTimes;
  engine::Ref<engine::AtlasSprite> modeIcon;
  engine::Ref<engine::GameObject> background;
};
