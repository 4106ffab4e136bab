// ZorvHomeUiRightBtn: the column of shortcut buttons on the right of the home page. At the top the
// seasonal market shop (with its countdown) and the battle pass; below them a stack of buttons
// (new-player sale, daily tasks, VIP, event-currency market, nurse shop, super box) placed from
// `FirstY` downwards in steps of `OtherBthjianJu`, with no gap for a hidden one. Every badge is
// recomputed from the services at each refresh; the widget keeps none of its own. The same
// refresh also keeps the daily rotation of the limited special-price sale.
//
// The home hub calls CheckRightBtnShow whenever it shows the home page once guide 0 has occurred;
// three notifications refresh single buttons in between. The buttons' clicks that open pages are
// bound in the page template to the hub's operations.
//
// Example (the home page template):
//   {"name": "RightBtn", "components": [{"type": "ZorvHomeUiRightBtn",
//     "fields": {"FirstY": 180, "GobjHuShiShopBtn": {"ref": "Other/HuShi"}, ...}}],
//    "children": [{"name": "Other", ...}, {"name": "Market", "children": [{"name": "time", ...}]}]}
#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "ui/views/UIStyleControllerBasicClass.h"

namespace engine {
class GameObject;
class Label;
class MessageTable;
}  // namespace engine
class DaoJishiTool;
class ZorVHomeUiController;

class ZorvHomeUiRightBtn : public engine::ComponentOf<ZorvHomeUiRightBtn, Tavori::UIStyleControllerBasicClass> {
 public:
  ZORV_COMPONENT(ZorvHomeUiRightBtn);
  static void DescribeFields(engine::Fields<ZorvHomeUiRightBtn>& fields);
  static void Messages(engine::MessageTable& table);

  engine::Ref<engine::GameObject> GobjOther, GobjXinshouSaleBtn, GobjDailyTaskBtn, GobjDailyTaskBtnNewTips, GobjVipWindowBtn,
      GobYuRenMarketBth, GobYuRenMarketBthFreeTips, GobjHuShiShopBtn, GobjHuShiShopBtnNewTips,
      GobjHuShiShopBtnChestCountTips, GobjSuperBoxBtn, GobjSuperBoxBtnFree, GobjMarketShopBtn, GobjMarketShopBtnNewTips,
      GobjMarketShopBtnChestCountTips, GobjDaoJiShi, HolidayBG, GobjHoliday, GobjBattlePassBtn, GobjBattlePassRedPiont;
  engine::Ref<engine::Label> LabHuShiShopBtnChestCountTips, LabMarketShopBtnChestCountTips;
  engine::Ref<DaoJishiTool> MarketShopDaoJiShi;
  // zorVHomeUiController: the home hub; nothing here uses it.
  engine::Ref<ZorVHomeUiController> zorVHomeUiController;

  int IsShowBtnCount = 0;
  float FirstY = 0.0f;
  float OtherBthjianJu = -90.0f;

  void Start() override;
  void FindProperty() override;

  // CheckRightBtnShow: the rotation, every child hidden, the stack, the market and battle pass,
  // then the stack's container shown.
  void CheckRightBtnShow();
  void CheckLimitSale();
  void CloseAllBtn();
  void CheckOtherBth();
  void Market_CheckNeedShowBtn();
  void CheckBattlePassRedPiont();
  void HideVipWindowBtn();
  void CheckShowVipWindowBtn();
  void CheckDailyTaskNew();
  void ShowDailyCoffee();
  void ShowIOSDingYueWindow();
  void AndroidBackBthQuitGame() {}
  void MarketShop14DaysTimeOutCallBack();
  void MarketShopTimeOutCallBack();

  // The conditions and badges.
  static bool NeedShowDailyTaskBtn();
  static bool CheckNeedShowDailyTaskNew();
  static bool NeedShowYuRenFree();
  static bool HuShiNeedShowRedPoint();
  static bool marketHaveRedPoint();
  static int TotalMarketChestCount();
  static bool battlePassHaveRedPoint();

 private:
  // Place: shows or hides a stacked button and, when shown, puts it in the next slot.
  bool Place(const engine::Ref<engine::GameObject>& button, bool shown);
  void CheckHuShiShopBtnTips();
  void SetDaoJiShi(long long endTicks, void (ZorvHomeUiRightBtn::*timeUp)());
  void HideDaoJiShi();
  static void Show(const engine::Ref<engine::GameObject>& object, bool active);
  static void SetText(const engine::Ref<engine::Label>& label, std::string text);
  bool registered_ = false;
};
