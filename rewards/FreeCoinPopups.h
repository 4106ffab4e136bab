// The small pieces around the free coins.
//
// ZorvGetLastFCoinPop: redeems, once, the claims an earlier day left unclaimed, at 60 % of what
// they are worth with today's collection (three times that with the triple card, or after an
// ad); the free-coin view opens it instead of its window while the statistics service's redeem
// flag is set. Redeeming stores 0 unclaimed claims, which clears the flag.
//
// ZorvWeaponFreeCoinWindowsController: gives a struggling player, once, the coins of one weapon
// upgrade: the upgrade cost of level travel − 1, after which the travel's play counter is spent.
//
// ZorvFreecoinTaskItem, ZorvFreecoinTaskTab: the rows and tabs of a free-coin task list
// (FreeCoinTaskList draws one from task records).
//
// As in the free-coin view, what the widgets show is kept in plain fields for the template and
// for tests.
//
// Example:
//   auto* pop = object->AddComponent<ZorvGetLastFCoinPop>();
//   pop->ShowGetLastFCoinPop();      // "4 missed, 1000 worth, 600 to redeem"
//   pop->Act("GetFreeCoin");         // 600 coins through the reveal page
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class ZorvGetLastFCoinPop : public engine::ComponentOf<ZorvGetLastFCoinPop> {
 public:
  ZORV_COMPONENT(ZorvGetLastFCoinPop);
  static constexpr float kRedeemShare = 0.6f;

  void ShowGetLastFCoinPop();
  void RefreshPop();
  void SetLastcoinViewNoAD();
  void GetFreeCoin();
  void DoubleGetFreeCoin();
  void DoubleCoinWatchAD();
  void WatchADGeCoin();
  void RealGetFreeCoin(int multiplier);
  void GOT_BUTTON();
  void CloseGetLastFCoinPop() { popShown = false; }
  void BuyTripleCard();
  void BuyNoAds();
  void PaySuccess();
  void PayFail() {}
  void BuyRichBuff();
  void RefreshWindows() { SetLastcoinViewNoAD(); }
  void SetNoADICON() { adIconShown = false; }
  bool Act(std::string_view name);

  std::string LabNotGetTimes, LabMissTOTCoin, LabCanGetCoin, LabDoubleCoinCount, LabTrepleCardPrice, LabBuffZengyi,
      LabBuffAddFreeCoinCount;
  bool popShown = false;
  bool singleGetShown = false;
  bool doubleGetShown = false;
  std::array<float, 3> x3IconPosition{62.0f, 0.0f, 0.0f};
  bool adIconShown = false;
  bool noAdShown = false;
  bool buyTripleCardShown = false;
  bool buffShown = false;
  bool buyBuffShown = false;
  bool spinnerShown = false;
  int CanGetCoin = 0;
  int Beshu = 3;
  std::string RewardType;
  std::string lastToast;

 private:
  engine::Routine WatchAD();
};

class ZorvWeaponFreeCoinWindowsController : public engine::ComponentOf<ZorvWeaponFreeCoinWindowsController> {
 public:
  ZORV_COMPONENT(ZorvWeaponFreeCoinWindowsController);

  void SetNeedGetFreeCoin(int travel);
  void Setinfo(std::string text) { info = std::move(text); }
  void SetButtonFunc(std::function<void()> callback) { callFunc = std::move(callback); }
  void ShowWeaponFreeCoinWindows() { windowShown = true; }
  void CloseWindows() { windowShown = false; }
  void ClickButton();

  int NeedBuyWeaponLevel = 0;
  bool windowShown = false;
  std::string info;
  std::function<void()> callFunc;

 private:
  int Cost() const;
};

// The task widgets' colours, 0 to 255.
using FreeCoinColor = std::array<std::uint8_t, 3>;

class ZorvFreecoinTaskItem : public engine::ComponentOf<ZorvFreecoinTaskItem> {
 public:
  ZORV_COMPONENT(ZorvFreecoinTaskItem);

  void SetTaskItemBG();
  void SetTaskinfo(std::string text);
  void SetOrder(int order);
  void SetTaskProgress(int count, int target);
  void SetSliderValue(float value) { SliderTaskProgress = value; }
  void SetGetRewardButtonBG(bool complete, bool got);
  void SetRewardButtontNoADS();
  void SetRewardButtonICON(bool complete);
  void SetButtonBG(bool active);
  void SetClickFun(int taskId, std::function<void(int)> action);
  void OnClick();

  std::string itemBG;
  FreeCoinColor itemBGColor{255, 255, 255};
  std::string LabTaskInfo;
  FreeCoinColor LabTaskInfoColor{255, 255, 255};
  std::string LabTaskProgress, LabTaskOrder, LabRewardButtonText;
  int LabRewardButtonFontSize = 0;
  float SliderTaskProgress = 0.0f;
  std::string SprTaskProgress;
  FreeCoinColor SprTaskProgressColor{255, 255, 255};
  bool adIconShown = false;
  std::string SprRewardButtonICON;
  FreeCoinColor SprRewardButtonICONColor{255, 255, 255};
  bool buttonTextMovedRight = false;
  FreeCoinColor SprRewardButtonBGColor{178, 178, 178};
  std::string SprRewardButtonBG;
  bool ButtonAni = false;
  bool DaGou = false;
  bool Button_Tiji = true;
  bool BoxCRewardButton = true;
  std::function<void(int)> ClickButtonFun;
  int TaskID = 0;
  int clicks = 0;
};

class ZorvFreecoinTaskTab : public engine::ComponentOf<ZorvFreecoinTaskTab> {
 public:
  ZORV_COMPONENT(ZorvFreecoinTaskTab);

  void SetTaskTabBG(bool complete, bool got);
  void SetTaskTabOrder(int order) { text = std::to_string(order); }
  void SetTaskTabSelect(bool selected) { SprSelect = selected; }

  FreeCoinColor background{128, 128, 128};
  bool Donghua = false;
  bool DaGou = false;
  bool SprSelect = false;
  std::string text;
};

// FreeCoinTaskList: the list that draws free-coin tasks: one row per task, in order, and a tab
// per task that marks the selected one. A row's claim button runs `onClaim` with the task id.
struct FreeCoinTask {
  int id = 0;
  std::string text;
  int count = 0;
  int target = 1;
  bool got = false;
};

class FreeCoinTaskList {
 public:
  // Draw: fills `rows` and `tabs` (as many as there are tasks) from `tasks`; `selected` is the
  // index of the selected tab.
  static void Draw(const std::vector<FreeCoinTask>& tasks, const std::vector<ZorvFreecoinTaskItem*>& rows,
                   const std::vector<ZorvFreecoinTaskTab*>& tabs, std::size_t selected, std::function<void(int)> onClaim);
};
