// The small pieces around the free coins.
//
// ZorvGetLastFCoinPop: redeems, once, the claims an earlier day left unclaimed, at 60 % of what
// they are worth with today's collection (three times that with the triple card, or after an
// ad); the free-coin view opens it through the popup hub instead of its window while the
// statistics service's redeem flag is set. Redeeming stores 0 unclaimed claims, which clears the
// flag.
//
// ZorvWeaponFreeCoinWindowsController: gives a struggling player, once, the coins of one weapon
// upgrade: the upgrade cost of level travel − 1, after which the travel's play counter is spent.
//
// The pop-up and the window live in the popup hub's template ("GetLastFCPop", "WeaponFreeCoin"),
// whose fields name their widgets; the hub opens them (ShowLastFCPop, ShowWeaponFreeCoinWindows).
//
// ZorvFreecoinTaskItem, ZorvFreecoinTaskTab: the rows and tabs of a free-coin task list
// (FreeCoinTaskList draws one from task records), list items over their own templates
// ("UI/FreecoinTaskItem", "UI/FreecoinTaskTab").
//
// Example:
//   hub->Open(pages::kLastFreeCoins);    // "4 missed, 1000 worth, 600 to redeem"
//   pop->GetFreeCoin();                  // 600 coins through the reveal page
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/controls/ItemBar.h"
#include "ui/popups/WindowBase.h"

namespace engine {
class Animation;
class AtlasSprite;
class BoxCollider;
class GameObject;
class Label;
class ProgressBar;
}  // namespace engine

class ZorvGetLastFCoinPop : public engine::ComponentOf<ZorvGetLastFCoinPop> {
 public:
  ZORV_COMPONENT(ZorvGetLastFCoinPop);
  static void DescribeFields(engine::Fields<ZorvGetLastFCoinPop>& fields);
  static void Messages(engine::MessageTable& table);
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
  void CloseGetLastFCoinPop();
  void BuyTripleCard();
  void BuyNoAds();
  void PaySuccess();
  void PayFail() {}
  void BuyRichBuff();
  void RefreshWindows() { SetLastcoinViewNoAD(); }
  void SetNoADICON();
  // popShown: the pop-up is up.
  bool popShown() const;

  engine::Ref<engine::Label> LabNotGetTimes, LabMissTOTCoin, LabCanGetCoin, LabDoubleCoinCount, LabTrepleCardPrice,
      LabBuffZengyi, LabBuffAddFreeCoinCount;
  engine::Ref<engine::GameObject> GojLastFcoin, GobjSingleGetBtn, GobjDoubleGetBth, GobjX3ICON, GobjADICON, GobjNoAD,
      GobjBuyTripleCardBtn, gobjAddFreeCoinBuff, GobjBuyBuffBth;
  int CanGetCoin = 0;
  int Beshu = 3;
  std::string RewardType;

 private:
  engine::Routine WatchAD();
};

class ZorvWeaponFreeCoinWindowsController : public engine::ComponentOf<ZorvWeaponFreeCoinWindowsController, WindowBase> {
 public:
  ZORV_COMPONENT(ZorvWeaponFreeCoinWindowsController);
  static void DescribeFields(engine::Fields<ZorvWeaponFreeCoinWindowsController>& fields);
  static void Messages(engine::MessageTable& table);

  void SetNeedGetFreeCoin(int travel);
  void Setinfo(std::string text) override { WindowBase::Setinfo(std::move(text)); }
  void SetButtonFunc(std::function<void()> callback) override { callFunc = std::move(callback); }
  void ShowWeaponFreeCoinWindows();
  void CloseWindows();
  void ClickButton() override;
  bool windowShown() const;

  int NeedBuyWeaponLevel = 0;
  engine::Ref<engine::GameObject> GobjWeaponFreeCoinWindows;

 private:
  int Cost() const;
};

class ZorvFreecoinTaskItem : public engine::ComponentOf<ZorvFreecoinTaskItem, ItemBar> {
 public:
  ZORV_COMPONENT(ZorvFreecoinTaskItem);
  static void DescribeFields(engine::Fields<ZorvFreecoinTaskItem>& fields);
  static constexpr std::string_view kTemplate = "UI/FreecoinTaskItem";

  void SetTaskItemBG();
  void SetTaskinfo(std::string text);
  void SetOrder(int order);
  void SetTaskProgress(int count, int target);
  void SetSliderValue(float value);
  void SetGetRewardButtonBG(bool complete, bool got);
  void SetRewardButtontNoADS();
  void SetRewardButtonICON(bool complete);
  void SetButtonBG(bool active);
  void SetClickFun(int taskId, std::function<void(int)> action);
  void OnClick() override;

  engine::Ref<engine::Label> LabTaskProgress, LabTaskOrder, LabRewardButtonText;
  engine::Ref<engine::ProgressBar> SliderTaskProgress;
  engine::Ref<engine::AtlasSprite> SprTaskProgress, SprRewardButtonICON, SprRewardButtonBG;
  engine::Ref<engine::GameObject> DaGou, Button_Tiji;
  engine::Ref<engine::BoxCollider> BoxCRewardButton;
  engine::Ref<engine::Animation> ButtonAni;
  std::function<void(int)> ClickButtonFun;
  int TaskID = 0;
};

class ZorvFreecoinTaskTab : public engine::ComponentOf<ZorvFreecoinTaskTab, ItemBar> {
 public:
  ZORV_COMPONENT(ZorvFreecoinTaskTab);
  static void DescribeFields(engine::Fields<ZorvFreecoinTaskTab>& fields);
  static constexpr std::string_view kTemplate = "UI/FreecoinTaskTab";

  void SetTaskTabBG(bool complete, bool got);
  void SetTaskTabOrder(int order);
  void SetTaskTabSelect(bool selected);

  engine::Ref<engine::GameObject> SprSelect, DaGou;
  engine::Ref<engine::Animation> Donghua;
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
