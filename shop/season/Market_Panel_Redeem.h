// Market_Panel_Redeem: the seasonal market's exchange tab: one row widget per exchange row of
// Market_Data (made from the asset's Redeem界面_Item路径 once, when the window has fewer), each
// offering a part, hair or weapon for up to four season currencies once its conditions are owned.
// An exchange takes the currencies and hands the reward to the reward page, which grants it.
// Market_Panel_Redeem_Item: one row: got, locked (with its condition items) or exchangeable
// (with its cost boxes coloured by what is held).
//
// A row naming one currency in two slots is tested against the sum it takes, so no currency can
// go below 0.
//
// Example:
//   redeemTab->ClickDuiHuanBtnCallBack(row, true, [] { Refresh(); });
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/services/Market_Data.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "shop/season/Market_Panel_Base.h"

namespace engine {
class AtlasSprite;
class GameObject;
class Label;
}  // namespace engine

namespace Tavori::Market {
struct ItemExtension {
  // SetColor_ByCost: `_notEnoughColor` while `_coinCount` < `_coinCost`, else `_enoughColor`.
  static void SetColor_ByCost(engine::AtlasSprite* uISprite, int _coinCount, int _coinCost, engine::Color32 _enoughColor,
                              engine::Color32 _notEnoughColor);
};
}  // namespace Tavori::Market

class Market_Panel_Redeem_Item : public engine::ComponentOf<Market_Panel_Redeem_Item> {
 public:
  ZORV_COMPONENT(Market_Panel_Redeem_Item);
  static void DescribeFields(engine::Fields<Market_Panel_Redeem_Item>& fields);
  static void Messages(engine::MessageTable& table);
  using ClickFun = std::function<void(const Tavori::Market::MarketRedeemData&, bool, std::function<void()>)>;

  static std::string GetItemTypeSpriteName(const std::string& code);
  // CostOf: what the row takes of `currency` over its four slots.
  static int CostOf(const Tavori::Market::MarketRedeemData& row, const std::string& currency);

  void Init(const Tavori::Market::MarketRedeemData& data, Market_Data* marketData, std::function<void()> DuiHuanSuccCallBack,
            ClickFun ClickDuiHuanBtnCallBack);
  void RefreshGetButton();
  bool CanDuiHuan() const;
  void ClickGetButton();
  void DuiHuanSuccess();
  void ClickLockButton();

  Tavori::Market::MarketRedeemData CurData;
  Market_Data* marketData = nullptr;
  std::function<void()> DuiHuanSuccFun;
  ClickFun ClickDuiHuanBtnFun;

  engine::Ref<engine::GameObject> GobjUnlock, GobjLock, GobjGot, GobjCanExchangeTips, GobjLockIcon, UnlockConditionParent;
  engine::Ref<engine::Label> LabGoldIceCost, LabPinkIceCost, LabGreenIceCost, LabWhiteIceCost;
  engine::Ref<engine::AtlasSprite> GoldIceBg, PinkIceBg, GreenIceBg, WhiteIceBg;
  engine::Ref<engine::AtlasSprite> ItemTypeIcon, ItemTypeIcon2;
  engine::Ref<engine::AtlasSprite> GetBtnBg1, GetBtnBg2;
  engine::Ref<engine::Label> GetBtnLabel;

 protected:
  void Awake() override { FindProperty(); }

 private:
  void FindProperty();
  void SetUnclockCondition();
  void SetGetBtnColor();
  void Set_Coin_Box();
};

class Market_Panel_Redeem : public engine::ComponentOf<Market_Panel_Redeem, Market_Panel_Base> {
 public:
  ZORV_COMPONENT(Market_Panel_Redeem);
  static void DescribeFields(engine::Fields<Market_Panel_Redeem>& fields);
  static void Messages(engine::MessageTable& table);

  void Init(Market_Panel_Base* _parentPanel) override;
  void Open() override;
  void CreatDuiHuanItem(int NeedCreatCount);
  void SetDuiHuanItem(Market_Panel_Redeem_Item* item, const Tavori::Market::MarketRedeemData& data);
  void DuiHuanSuccCallBack();
  void ClickDuiHuanBtnCallBack(const Tavori::Market::MarketRedeemData& data, bool ConditionIsComplete,
                               std::function<void()> DuiHuanSuccessDo);
  void ShowSimplePopup(const std::string& tips);
  void ShowWeaponBuffInfo();

  engine::Ref<engine::GameObject> DuiHuanListParent;
  Market_Panel_Manager* manager = nullptr;
  std::vector<engine::Ref<Market_Panel_Redeem_Item>> list_Redeem_item;

 private:
  // The reward the reward page reads until it closes.
  std::shared_ptr<ZorvReward> shown_;
};
