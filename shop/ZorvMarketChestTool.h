// The chest and tool markets: pages whose grid (the first child of the page's first child) holds
// one prepared slot per row of "ZorvMarketChestData" or "ZorvMarketToolData".
//
// ZorvMarketChest: chests for coins or diamonds, opened at once on the chest-opening page, and
// the time left of the market's six-hour free-chest countdown on its timer label. A coin
// shortfall opens the buy-coin panel for the missing coins and, once they are bought, buys the
// chest; a diamond shortfall goes to the billing service's shortage path. A bought chest freezes
// every button for 0.2 s, so a second tap buys nothing.
//
// ZorvMarketTool: the pre-run tools, one a purchase, and the bundle (one of each of the four
// basic tools); the last two rows wait for function "s004". A bought tool pulses its count.
// ZorvMarketTip types a short description in place of the tool's name and, pressed again, the
// name back a second later.
//
// Example:
//   page->GetComponent<ZorvMarketChest>()->InitItem();
#pragma once

#include <string>

#include "engine/date/DateTime.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
class Label;
class Transform;
}  // namespace engine

class ZorvMarketChest : public engine::ComponentOf<ZorvMarketChest> {
 public:
  ZORV_COMPONENT(ZorvMarketChest);
  static void DescribeFields(engine::Fields<ZorvMarketChest>& fields);
  static constexpr std::string_view CD_CHEST_0_KEY = "K_T_CD_C";
  static constexpr int CHEST_0_CD = 21600;

  void InitItem();
  // GetDuration: the countdown's time left, as 1 January 1970 plus the seconds left.
  engine::DateTime GetDuration() const;
  void RefreshSatus() {}
  void OnEnable() override;
  engine::Routine CountDown();
  // TimeText: the label's text for the time left, "HH:mm:ss".
  std::string TimeText() const;

  engine::Ref<engine::Label> timeText;
};

class ZorvMarketChestBuy : public engine::ComponentOf<ZorvMarketChestBuy> {
 public:
  ZORV_COMPONENT(ZorvMarketChestBuy);
  static void Messages(engine::MessageTable& table);
  void Start() override;
  void BuyButton();
  void BuyCallBack(bool payStatus);
  void PaySuccess(const std::string& payType);
  void PayFail(const std::string& payType);
  engine::Routine DelayUnlcokButton();

  int chestIndex = 0;
  int price = 0;
  bool isSuccess = false;
};

class ZorvMarketTool : public engine::ComponentOf<ZorvMarketTool> {
 public:
  ZORV_COMPONENT(ZorvMarketTool);
  static constexpr std::string_view kLockFunction = "s004";
  void InitItem();
};

class ZorvMarketToolBuy : public engine::ComponentOf<ZorvMarketToolBuy> {
 public:
  ZORV_COMPONENT(ZorvMarketToolBuy);
  static void Messages(engine::MessageTable& table);
  static constexpr int kBundle = 4;
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void BuyButton();
  void ToolDetailShow();
  void AddBuyCount() {}
  void ReduceBuyCount() {}
  void ZorvMarketRefreshToolCount();
  void PaySuccess(const std::string& payType);
  void PayFail(const std::string& payType);
  engine::Routine ReCulculateCount();
  engine::Routine Pulse();

  engine::Ref<engine::Label> buyPriceLable;
  int toolIndex = 0;
  bool isSuccess = false;
};

class ZorvMarketTip : public engine::ComponentOf<ZorvMarketTip> {
 public:
  ZORV_COMPONENT(ZorvMarketTip);
  static void Messages(engine::MessageTable& table);
  void Start() override;
  void OnPress();
  void ShowTip();
  void CloseTip();
  engine::Routine TypeIn(std::string text, int fontSize);
  engine::Routine Closing();

  bool showToolDetailTip = false, isShowing = false, startClosing = false;
  engine::Ref<engine::GameObject> tipObj;
  int index = 0;
  std::string baseString, targetString;
};
