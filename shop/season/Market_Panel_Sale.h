// Market_Panel_Sale: the seasonal market's sale tab: the season's packs for real money (one pack
// widget per child of "SaleList"; a pack whose rewards did not parse is not offered and the
// widgets past the packs are hidden) and the daily gift of a season currency, bought once a
// server day with the product VessraADJiFeiDian. The reward page grants what was bought.
// Market_Panel_Sale_Item: one pack: its chest count, its currency slots (shown when above 0) and
// its store price (the table's when the store has none).
//
// Example:
//   saleTab->BuyDailyGoldIce();   // the daily gift, while today's is not taken
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/services/Market_Data.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "shop/season/Market_Panel_Base.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class Market_Panel_Sale_Item : public engine::ComponentOf<Market_Panel_Sale_Item> {
 public:
  ZORV_COMPONENT(Market_Panel_Sale_Item);
  static void DescribeFields(engine::Fields<Market_Panel_Sale_Item>& fields);
  static void Messages(engine::MessageTable& table);

  void SetItemInfo(const Tavori::Market::MarketSaleData& data, std::function<void(const Tavori::Market::MarketSaleData&)> BuySuccessDo);
  void ClickBuyButton();
  void BuySuccCallBack(const std::string& msg);
  void BuyFailCallBack(const std::string& msg);

  std::optional<Tavori::Market::MarketSaleData> CurData;
  std::function<void(const Tavori::Market::MarketSaleData&)> BuySuccessCallBack;
  engine::Ref<engine::Label> LabGoldIceCount, LabPinkIceCount, LabGreenIceCount, LabWhiteIceCount, LabChestCount, LabPrice;
  engine::Ref<engine::GameObject> GobjGoldIce, GobjPinkIce, GobjGreenIce, GobjWhiteIce;

 protected:
  void Awake() override { FindProperty(); }

 private:
  void FindProperty();
};

class Market_Panel_Sale : public engine::ComponentOf<Market_Panel_Sale, Market_Panel_Base> {
 public:
  ZORV_COMPONENT(Market_Panel_Sale);
  static void DescribeFields(engine::Fields<Market_Panel_Sale>& fields);
  static void Messages(engine::MessageTable& table);

  void Init(Market_Panel_Base* _parentPanel) override;
  void Open() override;
  void RefreshWatchADButton();
  void RefreshWatchADFreeTisp();
  void BuyDailyGoldIce();
  void BuyDailyGoldIceSucc(const std::string& msg);
  void BuyDailyGoldIceFail(const std::string& msg);
  void SetVessraBuyBthPrice();
  void ClickWatchAD();
  engine::Routine WatchAD();
  void WatchADSucc();
  void WatchADFail(const std::string& msg);
  void WatchADSuccessCallBack();
  void BuySaleSuccCallBack(const Tavori::Market::MarketSaleData& CurData);
  void BuySaleSuccessCloseChestUIDo();

  bool CanWatchADGetGoldIce() const;
  // list_MarketSaleData: the packs that can be sold (their rewards parsed), read on first use.
  const std::vector<const Tavori::Market::MarketSaleData*>& list_MarketSaleData();

  Market_Panel_Manager* manager = nullptr;
  Market_Data* marketData = nullptr;
  engine::Ref<engine::GameObject> SaleListParent, WatchADGetBtn, WatchADTomorrow, WatchADFreeTisp, VessraBuyBtn;
  engine::Ref<engine::Label> LabVessraBuyBtnPrice;

 private:
  std::optional<std::vector<const Tavori::Market::MarketSaleData*>> _list_marketSaleData;
  // The rewards the reward page reads until it closes.
  std::shared_ptr<ZorvReward> gift_;
};
