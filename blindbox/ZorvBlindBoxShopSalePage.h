// ZorvBlindBoxShopSalePage: the sale tab of the blind-box shop, one ZorvBlindBoxShopSaleItem per
// row of the sale table: real-money packs of blind-box coin (a gift box with the first purchase)
// and goods for a watched advert (blind-box coin, 12 to 20, or a box), once a day each.
// A pack's delivery (BlindBoxSaleDeliveries) queues its coin and, on the first purchase, draws and
// keeps its gift box in the same flush; the page then reveals the coin and shows that box. An
// advert good is granted only once the advert was watched to its end, in one flush with the
// allowance it uses.
//
// Example:
//   salePage->InitPage();
//   item->ClickWatchAD();   // the advert, then the coin or the box
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/RewardCode.h"
#include "core/services/BlindBoxService.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
class Label;
class Transform;
}  // namespace engine
class ZorvBlindBoxShopManager;

namespace BlindBoxSaleDeliveries {
// Register: every real-money row of the sale table delivers by its product id, and so do the
// panda page's three goods.
void Register();
// PendingGift: the gift box the last first purchase drew and no page has shown yet ("" none).
std::string PendingGift();
void ClearPendingGift();
}  // namespace BlindBoxSaleDeliveries

class ZorvBlindBoxShopSaleItem : public engine::ComponentOf<ZorvBlindBoxShopSaleItem> {
 public:
  ZORV_COMPONENT(ZorvBlindBoxShopSaleItem);
  static void DescribeFields(engine::Fields<ZorvBlindBoxShopSaleItem>& fields);
  static void Messages(engine::MessageTable& table);

  void BuySale();
  void ClickWatchAD();
  void BuySuccCallBack(const std::string& msg);
  void BuyFailCallBack(const std::string& msg);
  void CloseChestUIFunc();
  void BuySuccessCallBack();
  void GetRewardSuccFunc();
  void WatchADSucc();
  void WatchADFail(const std::string& msg);
  void SetItemData(const ZorvMarketBlindBoxSaleData& data) { CurSaleData = data; }
  void SetBuyBtnPrice(const std::string& price);
  void SetRewardCount(const std::string& count);
  void SetWatchADBtn(bool canWatch);
  void ShowFirstPayGift(bool shown);
  void SetFirstPayDec(const std::string& text);

  engine::Ref<engine::GameObject> FirstPayGift, GotBtn, BuyBtn, WatchAdBtn;
  engine::Ref<engine::Label> LabRewardCount, LabPrice, LabFirstPayDec;
  std::optional<ZorvMarketBlindBoxSaleData> CurSaleData;
  std::function<void()> GetRewardSuccCallBack;
  std::function<void(const std::string&, bool, std::function<void()>)> GetBoxFunc;
  std::function<void(const std::string&)> ClickWathADdo;
  std::function<void(const ZorvMarketBlindBoxSaleData&, std::function<void()>)> WatchADSuccessCallBack;

 private:
  engine::Routine WatchAD();
};

class ZorvBlindBoxShopSalePage : public engine::ComponentOf<ZorvBlindBoxShopSalePage> {
 public:
  ZORV_COMPONENT(ZorvBlindBoxShopSalePage);
  static void DescribeFields(engine::Fields<ZorvBlindBoxShopSalePage>& fields);
  static constexpr std::string_view kRealMoney = RewardCode::REAL_MONEY;

  void InitPage();
  void SetSaleItem(const ZorvMarketBlindBoxSaleData& data, engine::GameObject* TargetObj);
  void GetRewardSuccCallBack();
  void UpdateFlurry(const std::string& rewardType);
  void WatchADGetGameCoinSuccessCallBack(const ZorvMarketBlindBoxSaleData& data, std::function<void()> GetRewardSuccFunc);
  void WatchADGetBoxSuccessCallBack(const ZorvMarketBlindBoxSaleData& data, std::function<void()> GetRewardSuccFunc);

  engine::Ref<engine::Transform> SaleListParent;
  int WatchADGetGameCoinMin = 12;
  int WatchADGetGameCoinMax = 20;

 private:
  ZorvBlindBoxShopManager* Shop();
};
