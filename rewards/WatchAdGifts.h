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
// The daily-ad part is a view over its template ("UI/WatchADGetItem"); the event-currency window
// is the popup hub's ("WatchADGetYRCoinPop" in its template).
//
// Example:
//   auto* gift = UiPages::Load(VwPart4WatchADGetItem::kTemplate, home)->GetComponent<VwPart4WatchADGetItem>();
//   gift->ClickWatch();                                          // an ad, counted once a day
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/date/DateTime.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/ViewBase.h"

namespace engine {
class AtlasSprite;
class GameObject;
class Label;
class ProgressBar;
}  // namespace engine

class VwPart4WatchADGetItem : public engine::ComponentOf<VwPart4WatchADGetItem, ViewBase> {
 public:
  ZORV_COMPONENT(VwPart4WatchADGetItem);
  static void DescribeFields(engine::Fields<VwPart4WatchADGetItem>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kTemplate = "UI/WatchADGetItem";
  static constexpr std::string_view key_Watch_HomeSaleItme_day_jugde = "Watch_HomeSaleItme_day_jugde";
  static constexpr std::string_view kCounter = "WatchLiandao";
  static constexpr int kWatches = 15;
  static constexpr int kWeaponId = 16;

  void Call4Init() override;
  // Call4Hide: the part goes for the rest of the scene's life.
  void Call4Hide() override;
  void Update() override;
  bool isAfterLatDay();
  void RefreshButtonInfo();
  void UpdateWatchADSaleButtonStr();
  void ShowDetailPage();
  void HideDetailPage();
  void ClickWatch();
  void WatchSuccess();
  void SetTomorrowTime();
  void RefreshItem();

  engine::Ref<engine::Label> LabButtonText;
  engine::Ref<engine::AtlasSprite> SprButtonICON;
  engine::Ref<engine::AtlasSprite> SprButtonBG;
  engine::Ref<engine::ProgressBar> WatchTimesJindu;
  engine::Ref<engine::GameObject> WatchADsaleDetailPage;
  engine::Ref<engine::GameObject> iCON;
  engine::Ref<engine::Label> LabWatchTimes;
  engine::DateTime TomorrowTime;
  bool tomorrowSet = false;
  bool isNeedDaoJISHI = false;

 private:
  engine::Routine WatchAD();
};

class WatchADBthBase : public engine::ComponentOf<WatchADBthBase> {
 public:
  ZORV_COMPONENT(WatchADBthBase);
  static void DescribeFields(engine::Fields<WatchADBthBase>& fields);
  static void Messages(engine::MessageTable& table);
  ~WatchADBthBase() override = default;

  void ClickWatchADBth();
  virtual void WatchADSuccess() {
    if (onSuccess) onSuccess();
  }
  void RefreshGetItBth(bool CanGet);

  engine::Ref<engine::GameObject> GobjGetit, GobjFree, GobjGOT, GobjADICON;
  // onSuccess: what a button made from this base grants.
  std::function<void()> onSuccess;

 private:
  engine::Routine WatchAD();
};

class ZorvWatchADGetYRCoin : public engine::ComponentOf<ZorvWatchADGetYRCoin> {
 public:
  ZORV_COMPONENT(ZorvWatchADGetYRCoin);
  static void DescribeFields(engine::Fields<ZorvWatchADGetYRCoin>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr int WatchADGetCoinCount = 600;

  void ShowWatchADGetYRCoinWindows(std::function<void()> SuccessShownCallBACK);
  void RefreshBth();
  void CloseWatchADGetYRCoinWindows();
  void ClickWatchADBth();
  void WatchADSuccessYR();
  void WatchFails();
  void SetNoADICON();
  bool windowShown() const;
  // OpenYuRenCoinOffer: opens `window` with the event-currency page's grant: "yurenbi" × 600 and
  // today in the day record.
  static void OpenYuRenCoinOffer(ZorvWatchADGetYRCoin* window);

  engine::Ref<engine::Label> LabRewardCoin, LabFreeGetit;
  engine::Ref<engine::GameObject> GobjWatchADGetYRCoinWindows, GobjWatchADbth, GobjGotbth, GobjADicon;
  std::function<void()> SuccessWatchCallBack;

 private:
  engine::Routine WatchAD();
};
