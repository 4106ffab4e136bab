// Gifts for watched rewarded ads.
//
// VwPart4WatchADGetItem: a home view part: one ad a server day, counted under the statistics
// service's item "WatchLiandao"; the fifteenth watched ad gives weapon 16 and the part goes.
// After a watch the button counts down to the next server midnight.
//
// WatchADBthBase: the base of watch-an-ad buttons: runs the ad and calls `WatchADSuccess`,
// which each kind of button supplies.
//
// ZorvWatchADGetYRCoin: the window offering 600 event currency for one ad a day. It shows the
// offer and runs the ad; the opener's callback grants and records the day ("K_T_YR_ADC"), as
// `OpenYuRenCoinOffer` does.
//
// Example:
//   auto* gift = object->AddComponent<VwPart4WatchADGetItem>();   // Call4Init on Awake
//   gift->ClickWatch();                                          // an ad, counted once a day
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/date/DateTime.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class VwPart4WatchADGetItem : public engine::ComponentOf<VwPart4WatchADGetItem> {
 public:
  ZORV_COMPONENT(VwPart4WatchADGetItem);
  static constexpr std::string_view key_Watch_HomeSaleItme_day_jugde = "Watch_HomeSaleItme_day_jugde";
  static constexpr std::string_view kCounter = "WatchLiandao";
  static constexpr int kWatches = 15;
  static constexpr int kWeaponId = 16;

  void Awake() override { Call4Init(); }
  void Update() override;
  void Call4Init();
  void Call4Hide();
  bool isAfterLatDay();
  void RefreshButtonInfo();
  void UpdateWatchADSaleButtonStr();
  void ShowDetailPage();
  void HideDetailPage();
  void ClickWatch();
  void WatchSuccess();
  void SetTomorrowTime();
  void RefreshItem();

  bool partActive = true;
  bool detailShown = false;
  bool iconShown = false;
  bool spinnerShown = false;
  std::string LabButtonText;
  std::string SprButtonICON;
  std::array<std::uint8_t, 4> SprButtonBG{255, 206, 0, 255};
  float WatchTimesJindu = 0.0f;
  engine::DateTime TomorrowTime;
  bool tomorrowSet = false;
  bool isNeedDaoJISHI = false;

 private:
  engine::Routine WatchAD();
};

class WatchADBthBase : public engine::ComponentOf<WatchADBthBase> {
 public:
  ZORV_COMPONENT(WatchADBthBase);
  ~WatchADBthBase() override = default;

  void ClickWatchADBth();
  virtual void WatchADSuccess() {
    if (onSuccess) onSuccess();
  }
  void RefreshGetItBth(bool CanGet);

  bool GobjGetit = false, GobjFree = false, GobjGOT = false, GobjADICON = true;
  // onSuccess: what a button made from this base grants.
  std::function<void()> onSuccess;

 private:
  engine::Routine WatchAD();
};

class ZorvWatchADGetYRCoin : public engine::ComponentOf<ZorvWatchADGetYRCoin> {
 public:
  ZORV_COMPONENT(ZorvWatchADGetYRCoin);
  static constexpr int WatchADGetCoinCount = 600;

  void ShowWatchADGetYRCoinWindows(std::function<void()> SuccessShownCallBACK);
  void RefreshBth();
  void CloseWatchADGetYRCoinWindows() { windowShown = false; }
  void ClickWatchADBth();
  void WatchADSuccessYR();
  void WatchFails() { windowShown = true; }
  void SetNoADICON();
  // OpenYuRenCoinOffer: opens `window` with the event-currency page's grant: "yurenbi" × 600 and
  // today in the day record.
  static void OpenYuRenCoinOffer(ZorvWatchADGetYRCoin* window);

  std::string LabRewardCoin, LabFreeGetit;
  std::array<float, 3> LabFreeGetitPosition{0, 0, 0};
  bool windowShown = false, GobjWatchADbth = false, GobjGotbth = false, GobjADicon = true, spinnerShown = false;
  std::function<void()> SuccessWatchCallBack;

 private:
  engine::Routine WatchAD();
};
