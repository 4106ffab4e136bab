// SummerMarketOpenChestPage: the summer market's chest tab: the chests held (normal plus paid; the
// daily free chest apart), one opened at a time (free, then paid, then normal) or ten (paid first,
// never the free one), through the shared chest page (SeasonalShopRules). Too few chests shows
// the shortage popup and changes nothing.
//
// SummerMarketSalePage: the sale tab: one pack widget per sale row (no widgets are made), the
// daily gold ice bought for real money while sales last ("got" once today's is taken). The
// packs and the gold ice are delivered by the payment road; their pages reveal what it queued.
// SummerMarketSaleItem: one pack: its chest and ice counts (an ice of count 0 hidden) and price.
//
// Example:
//   chestTab->ClickOpen10();   // 3 paid + 8 normal held: opens 3 "SC002" and 7 "SC001"
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/services/SummerService.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine
class SummerMarketManager;

class SummerMarketOpenChestPage : public engine::ComponentOf<SummerMarketOpenChestPage> {
 public:
  ZORV_COMPONENT(SummerMarketOpenChestPage);
  static void Messages(engine::MessageTable& table);

  void InitOpenChestPage();
  void RefreshChestCount();
  void RefreshButtonFreeTips();
  void ShowGobjChestProbabilityWindow();
  void CloseGobjChestProbabilityWindow();
  void ClickOpen1();
  void ClickOpen10();
  void PopupChestNotEnough();
  void CloseRewardCallBack();
  void FindProprety();
  int SummerChestCount() const;
  SummerMarketManager* Window();

  engine::Ref<engine::Label> LabSummerChestCount, LabX;
  engine::Ref<engine::GameObject> GobjChestProbabilityWindow, FreeTips;
  engine::Color InitCountLabColor, InitLabXColor;

 private:
  std::function<void()> OnClose();
  bool found_ = false;
};

class SummerMarketSaleItem;

class SummerMarketSalePage : public engine::ComponentOf<SummerMarketSalePage> {
 public:
  ZORV_COMPONENT(SummerMarketSalePage);
  static void Messages(engine::MessageTable& table);

  void InitSalePage();
  void InitSaleList();
  void RefreshWatchADButton();
  void SetVessraBuyBthPrice();
  void BuySaleSuccCallBack(const SummerMarketSaleData& pack);
  void BuySaleSuccessCloseChestUIDo();
  void BuyDailyGoldIce();
  void ClickWatchAD();
  // AdWatched: the advert's gold ice, queued with the day's offer used, then revealed.
  void AdWatched();
  void WatchADSucc();
  void WatchADFail();
  void WatchADSuccessCallBack();
  bool CanWatchADGetGoldIce() const;
  SummerMarketManager* Window();

  engine::Ref<engine::GameObject> SaleListParent, WatchADGetBtn, WatchADTomorrow, WatchADFreeTisp, RMBButton;
  engine::Ref<engine::Label> RMBPrice;

 private:
  void FindProprety();
  bool found_ = false;
};

class SummerMarketSaleItem : public engine::ComponentOf<SummerMarketSaleItem> {
 public:
  ZORV_COMPONENT(SummerMarketSaleItem);
  static void DescribeFields(engine::Fields<SummerMarketSaleItem>& fields);
  static void Messages(engine::MessageTable& table);

  void SetItemInfo(const SummerMarketSaleData& pack, std::function<void(const SummerMarketSaleData&)> onBought);
  void ClickBuyButton();
  void BuySuccCallBack(const std::string& message);
  void BuyFailCallBack(const std::string& message);

  const SummerMarketSaleData* CurData = nullptr;
  std::function<void(const SummerMarketSaleData&)> BuySuccessCallBack;
  engine::Ref<engine::Label> LabChestCount, LabPrice;
  engine::Ref<engine::GameObject> GobjGoldIce, GobjPinkIce, GobjGreenIce, GobjWhiteIce;
  engine::Ref<engine::Label> LabGoldIceCount, LabPinkIceCount, LabGreenIceCount, LabWhiteIceCount;
};
