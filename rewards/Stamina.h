// Stamina: what a normal run costs, regenerating with server time up to a maximum. It is never a
// stored number: the time service's regenerating timer "K_CD_ST" counts whole periods since a
// stored moment, so stamina keeps coming while the game is closed. The row of "GirlPower" gives
// the maximum, the run's cost, the period, the units of a watched ad and the price text.
//
// UIStaminaControl holds the static operations (usable from anywhere; they read "GirlPower"
// themselves) and is the home screen's stamina widget ("4/5" and the "MM:SS" countdown).
// UiBuyStrengthWindowManager is the buy-stamina window: unlimited stamina for real money
// ("Infinite_Power"), units for a watched ad, unlimited stamina instead from the 12th login day.
// StrengthController is the older label over the user record's stamina counter.
//
// A maximum or period below 1 is a table error (logged) and stamina counts as full; a stored
// moment in the future (a clock set back) gives no stamina until the clock passes it.
//
// Example:
//   if (!UIStaminaControl::isFree() && UIStaminaControl::GetCurrentCount() >= UIStaminaControl::RunCost()) {
//     UIStaminaControl::UseCurrentCount();
//   }
#pragma once

#include <optional>
#include <string>

#include "core/tables/meta/SmallTables.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
class Label;
class MessageTable;
class ProgressBar;
}  // namespace engine

class UIStaminaControl : public engine::ComponentOf<UIStaminaControl> {
 public:
  ZORV_COMPONENT(UIStaminaControl);

  // The stamina record, read from "GirlPower" on first use; SetStrengthData puts in another
  // (nothing: the table is read again on the next use).
  static const ZorvStrengthData& strengthData();
  static void SetStrengthData(std::optional<ZorvStrengthData> data);
  static int maxStrenthVal() { return strengthData().maxCount; }
  static int RunCost() { return strengthData().useCount; }
  // Usable: the record has a maximum and a period of at least 1.
  static bool Usable();

  static int GetCurrentCount();
  static bool isMaxStrenthVal();
  static bool isFree();
  static void UseCurrentCount();
  // UseCount: spends `count` units (a run start passes the run's cost).
  static void UseCount(int count);
  static void AddCurrentCountFormBuy();
  // GetDuration: seconds to the next unit.
  static int GetDuration();
  // CountdownText: minutes and seconds, two digits each; hours are dropped.
  static std::string CountdownText(int seconds);

  void Awake() override;
  void OnDestroy() override;
  void RefreshStaminaCount();
  void RefreshStaminaCount2();

  // What the widget shows; on the screen, the count is its first child's label and the countdown
  // its fifth child's (either may be missing).
  bool shown = true;
  std::string strengthCount;
  std::string strengthSeconds;
  bool countdownShown = false;

 private:
  engine::Routine PluseTime();
  void FindLabels();
  // ShowTexts: the count and the countdown into their labels.
  void ShowTexts();

  engine::Ref<engine::Label> countLabel_;
  engine::Ref<engine::Label> secondsLabel_;
};

class UiBuyStrengthWindowManager : public engine::ComponentOf<UiBuyStrengthWindowManager> {
 public:
  ZORV_COMPONENT(UiBuyStrengthWindowManager);
  static void DescribeFields(engine::Fields<UiBuyStrengthWindowManager>& fields);
  static constexpr const char* kGoods = "Infinite_Power";
  static constexpr int kBuySource = 10001;

  void Awake() override;
  void OnDestroy() override;
  // ShowPage: the common pop-up hub opens the window.
  void ShowPage();
  void RefreshStrengthPage();
  void RefreshCishu();
  void BuyStrength();
  void PaySuccess();
  void PayFail();
  void ClickPowerBtnWacth();
  void WatchSuccess();
  void ShowStrengthOkPage(bool unlimited);
  void HideStrengthOkPage();
  void ShareGetStrength();
  void HideStrengthPage() { ShowOfferPage(false); }
  void HideBuyStrengthPage() { ShowOfferPage(false); }
  void ClickHideStrengthPage() { ShowOfferPage(false); }
  std::string BuyCostStr() const;
  // ShowPayingFace: the offer's paying face (unlimited stamina for money) or its non-paying one
  // (the login-day count), by whether this device can pay.
  void ShowPayingFace(bool canPay);
  static void Messages(engine::MessageTable& table);

  // The page's widgets, set in its template (the popup hub's "BuyStrengthPage"); each is drawn
  // from the state below whenever that changes, and a missing one is skipped.
  engine::Ref<engine::GameObject> strengthPage, strengthOkPage, GobjCanPay, GobjNoPay, ObjShareBth, GobjGetFreePowerTips,
      NOINSTLlAD;
  engine::Ref<engine::Label> TiliNowLabel, OKpagecishuLabel, UnlimitedPayPriceLabel, LabLogInTimesLabel, LabLogInMaxFreePower;
  engine::Ref<engine::ProgressBar> SliNOPayLogInTimesBar;
  int GetFreePowerMaxTimes = 12;
  int curStrenthVal = 0;
  bool strengthPageShown = false;
  bool strengthOkPageShown = false;
  bool payingVariant = true;
  std::string TiliNow;
  std::string OKpagecishu;
  int OKpageFontSize = 0;
  std::string UnlimitedPayPrice;
  std::string LabLogInTimes;
  float SliNOPayLogInTimes = 0;
  bool LabLogInMaxFreePowerShown = false;

 private:
  engine::Routine test001();
  void ShowOfferPage(bool shown);
  // Draw: the widgets show the state.
  void Draw();
};

class StrengthController : public engine::ComponentOf<StrengthController> {
 public:
  ZORV_COMPONENT(StrengthController);
  void FlushStrengthCount();

  std::string icon;
  std::string strengthCount;
  std::string strengthSeconds;
};
