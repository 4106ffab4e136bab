// ZorvBlindBoxShopDuiHuanPage: the exchange tab of the blind-box shop: today's offers of the
// blind-box service, each in a reward widget in exchange mode, and the refresh: free the first
// time in a server day, then 20 n² diamonds (n refreshes done today), at most 2000. Too few
// diamonds open the diamond sale popup for the difference where payment is allowed, else the
// popup hub's toast; a countdown runs to the next server day.
//
// Example:
//   page->InitPage();
//   page->RefreshDuiHuanList();   // free, paid, or the diamond popup
#pragma once

#include <vector>

#include "core/services/Purse.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
class Label;
class Transform;
}  // namespace engine
class DaoJishiTool;
class PopupDiamondsSale;
class ZorvBlindBoxShopManager;

class ZorvBlindBoxShopDuiHuanPage : public engine::ComponentOf<ZorvBlindBoxShopDuiHuanPage> {
 public:
  ZORV_COMPONENT(ZorvBlindBoxShopDuiHuanPage);
  static void DescribeFields(engine::Fields<ZorvBlindBoxShopDuiHuanPage>& fields);
  static void Messages(engine::MessageTable& table);
  static constexpr std::string_view kDiamondSaleTemplate = "UI/DiamondSale";

  void InitPage();
  void RefreshDuiHuanList();
  void RefreshCallBack();
  void BuyDiamondsSuccCallBack();
  // RealRefreshDuiHuanList: new offers for the refresh's diamonds, or the purse's answer why not.
  SpendResult RealRefreshDuiHuanList();
  void RefreshCostLab();
  void SetDaojishiLabel();
  void InitDuiHuanList(bool setAction = true);
  int RefreshCost() const;
  // shownOffers: the widgets shown now.
  int shownOffers() const;

  engine::Ref<engine::Transform> DuiHuanListParent;
  engine::Ref<engine::Label> LabCost;
  engine::Ref<DaoJishiTool> GobjDaoJiShi;
  engine::Ref<engine::GameObject> GobjFreeCost, GobjDiamondsCost;
  engine::Ref<PopupDiamondsSale> DiamondsSale;

 private:
  ZorvBlindBoxShopManager* Shop();
  engine::Routine TweenScaleList();
};
