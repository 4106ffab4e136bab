// The two diamond offers of the revive dialog, inside its page: the once-a-day discounted pack
// (VwDialogs4DailyDiamond) and the normal offer (VwDialogs4NormalDiamond), which proposes the
// first market pack, in list order, that covers the shortage. Both sell through the store, count
// down 5 s of the run's frame step while in the run scene (elsewhere they wait), and report back
// through the pair of callbacks their opener installs: every close calls the failure callback
// (it stays installed); a purchase then calls the success callback once and clears it.
//
// Example:
//   offer->SetDiamondOnclickCallBack(onBought, onClosed);
//   offer->SetRebirthDiamond(30);      // the pack that covers 30 more diamonds
//   offer->Call4Init();
//   offer->DoShow();
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "results/PayCover.h"
#include "results/ResultsNeighbours.h"
#include "ui/views/ViewBase.h"

namespace engine {
class AtlasSprite;
class Label;
class Slider;
}  // namespace engine
class Notification;

// DiamondOffer: the count-down, the callbacks and the pay cover both offers share.
class DiamondOffer : public engine::ComponentOf<DiamondOffer, ViewBase> {
 public:
  ZORV_COMPONENT(DiamondOffer);
  static void DescribeFields(engine::Fields<DiamondOffer>& fields);

  void SetDiamondOnclickCallBack(std::function<void()> callSuccess, std::function<void()> callFails);
  bool counting() const { return startReduceTime; }
  bool payCoverShown() const { return cover_.IsShown(); }

  engine::Ref<engine::Label> itemPrice, itemCount, labDaojishi;
  engine::Ref<engine::Slider> sldBuyDiamond;
  std::function<void()> PaySuccessBack, PayFailBack;
  float BuyDiamondBaseTime = 5.0f;

 protected:
  void Call4Show() override;
  void Call4Hide() override;
  void Update() override;
  virtual void SetDiamondItem() {}
  // Bought: the diamonds are in; the offer closes and the success callback runs once.
  void Bought(int diamonds);
  void PayFail(const std::string& ignored);
  void ShowCover() { cover_.Show(transform()); }
  void HideCover() { cover_.Hide(); }

  bool startReduceTime = false;
  float BuyDiamondWaitTime = 0.0f;

 private:
  PayCover cover_{{0.0f, 0.0f, 0.0f}};
};

class VwDialogs4NormalDiamond : public engine::ComponentOf<VwDialogs4NormalDiamond, DiamondOffer> {
 public:
  ZORV_COMPONENT(VwDialogs4NormalDiamond);
  static void DescribeFields(engine::Fields<VwDialogs4NormalDiamond>& fields);
  static void Messages(engine::MessageTable& table);

  // SetRebirthDiamond: the first pack whose count covers `StillNeedDiamonds`, or an empty pack.
  void SetRebirthDiamond(int StillNeedDiamonds);
  void DiamondNormalOnclick();
  void NormalDiamondHide() { DoHide(); }
  void DiamondNormalPaySuccess(const std::string& ignored);

  DiamondPack RebirthDiamond;

 protected:
  void SetDiamondItem() override;
};

class VwDialogs4DailyDiamond : public engine::ComponentOf<VwDialogs4DailyDiamond, DiamondOffer> {
 public:
  ZORV_COMPONENT(VwDialogs4DailyDiamond);
  static void DescribeFields(engine::Fields<VwDialogs4DailyDiamond>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kCostType = "SALE_DiamondDaily";

  void Call4Init() override;
  void DiamondDailyOnclick();
  void DailyDiamondHide() { DoHide(); }
  void DiamondDailyPaySuccess(const std::string& ignored);
  // The watch route: an advert instead of a purchase (the count-down keeps running).
  void DiamondDailyWatch() { StartRoutine("DiamondDailyWatchAD", DiamondDailyWatchAD()); }
  void DiamondDailyWatchSuccess(const std::string& ignored = {});
  void SetNoAD();
  engine::Ref<engine::AtlasSprite> SprADICON;

  struct Record {
    std::string Describe1, Describe2, Count, costType, price;
    float ZheKou = 1.0f;
  };
  std::optional<Record> DailyRebirthDiamond;
  // SetDiamondItem: the labels of the record (or "- -" without one).
  void SetDiamondItem() override;
  engine::Ref<engine::Label> Describe1, Describe2, labYuanjia, NOINSTLlAD;
  engine::Ref<engine::GameObject> BuyButton, WatchButton;

 protected:
  void Call4Show() override;

 private:
  engine::Routine DiamondDailyWatchAD();
  void Granted(int diamonds);
};

// VwDialogs4ADRebirthTips: a tap-to-continue tip: its continue mark shows 1 s after it opens, and
// its control hides it and runs `exceCallDestroy`. Nothing in the game opens it yet.
class VwDialogs4ADRebirthTips : public engine::ComponentOf<VwDialogs4ADRebirthTips, ViewBase> {
 public:
  ZORV_COMPONENT(VwDialogs4ADRebirthTips);
  static void DescribeFields(engine::Fields<VwDialogs4ADRebirthTips>& fields);
  static void Messages(engine::MessageTable& table);

  void TapToResume();
  engine::Ref<engine::GameObject> GobjTaptoCOUNTINU;
  std::function<void()> exceCallDestroy;

 protected:
  void Call4Show() override;

 private:
  engine::Routine DelayCanTapToCountinu();
};

// DiamondRebirthCheckPageController: the older diamond-shortage page, driven only by its own
// notifications and controls; nothing in the game opens it yet.
class DiamondRebirthCheckPageController : public engine::ComponentOf<DiamondRebirthCheckPageController> {
 public:
  ZORV_COMPONENT(DiamondRebirthCheckPageController);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view NEED_DIAMOND_COUNT = "NEED_DIAMOND_COUNT";
  inline static int costDiamond = 0;

  void DiamondRebirthCheckPageShow(Notification* notification);
  void DiamondRebirthCheckPageHideMidashi();
  void DiamondRebirthCheckPageHide();
  void GoToBuy();
  // Pay: a frame later, clears the touch-button freeze and launches the payment of costDiamond.
  engine::Routine Pay();
  engine::Ref<engine::GameObject> controller;

 protected:
  void Awake() override;
  void Start() override;
};
