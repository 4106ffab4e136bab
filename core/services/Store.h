// Store: the one way to the store: every real-money purchase, the gem-shortfall purchase, and the
// store's prices and product ids. The game's store is ZorvBillingService (services/store/), over
// the store channel's purchase road (services/payment/); the composition root tells the locator where it is
// (ZorvServiceFactory::GetStore). Without one (a test that composed less) every purchase fails at
// once and prices are the caller's fallbacks, each with a log line.
//
// Example:
//   Store& store = *Factory()->GetStore();
//   label->SetText(store.GetLocalizedPriceString("fire_30_w003", "0"));
//   store.Purchase("fire_30_w003", [](const std::string&) { Grant(); }, {}, -1);
#pragma once

#include <functional>
#include <string>
#include <string_view>

class Store {
 public:
  using PayCallback = std::function<void(const std::string& payType)>;
  virtual ~Store() = default;

  // CanPay: the device can pay real money at all.
  virtual bool CanPay() = 0;
  // Purchase: buys `purchasableId`; `success` or `failure` once, by the store's answer.
  virtual void Purchase(std::string_view purchasableId, PayCallback success, PayCallback failure,
                        int sourceIndexCode) = 0;
  // PurchaseDiamondShort: the purchase of the gems short of `cost`.
  virtual void PurchaseDiamondShort(int cost, PayCallback success, PayCallback failure, int sourceIndexCode) = 0;
  // GetLocalizedPriceString: the product's display price, or `defVal` when the store has none.
  virtual std::string GetLocalizedPriceString(std::string_view purchasableId, std::string_view defVal) = 0;
  // GetLocalizedYuanjiaPriceString: the undiscounted price (the display price over `zhekou`).
  virtual std::string GetLocalizedYuanjiaPriceString(std::string_view goodsType, std::string_view defVal,
                                                     float zhekou) = 0;
  // GetPurchaseStringByRealmoneytype: the product id of a real-money type.
  virtual std::string GetPurchaseStringByRealmoneytype(std::string_view realmoneytype) = 0;
  // GetPriceNumber: the display price as a number (0 when it has none).
  virtual double GetPriceNumber(std::string_view purchasableId) = 0;
  // LaunchCarrierPay: the carrier's pay of `amount` diamonds (the revive page's diamond offer);
  // its answer comes as the notifications UI_SDK_PAY_SUCCESS or UI_SDK_PAY_CANCLE.
  virtual void LaunchCarrierPay(int amount) = 0;
  // HasFee: the fee table sells `purchasableId`.
  virtual bool HasFee(std::string_view purchasableId) = 0;
  // SubscriptionLapsed: the default character's record has the subscription's end but not its
  // flag; ValidRenewal: the renewal check of that subscription, then `done`.
  virtual bool SubscriptionLapsed(std::string_view purchasableId) = 0;
  virtual void ValidRenewal(std::string_view purchasableId, std::function<void()> done) = 0;
  // QueryChannelPurchases: asks the store channel for the purchases it holds; its one answer runs
  // `onSuccess` or `onFail`. Asked again before it answered, the handlers of the first ask stay.
  virtual void QueryChannelPurchases(std::function<void()> onSuccess, std::function<void()> onFail) = 0;

  // GetPurchaseStringById: the diamond page's product of slot `purchaseIndex` (0 to 3; the first
  // for any other).
  static std::string GetPurchaseStringById(int purchaseIndex) {
    if (purchaseIndex >= 0 && purchaseIndex <= 3) return "GEMS_MARKET_GOODS_" + std::to_string(purchaseIndex);
    return "GEMS_MARKET_GOODS_0";
  }
  // GetPurchaseStringByPrice: the event bonus product of a price in yuan (18, 30, 68; the first
  // for any other).
  static std::string GetPurchaseStringByPrice(int yuan) {
    switch (yuan) {
      case 18: return "EVENT_ADDITION_EQUIP_2";
      case 30: return "EVENT_ADDITION_EQUIP_3";
      case 68: return "EVENT_ADDITION_EQUIP_4";
      default: return "EVENT_ADDITION_EQUIP_1";
    }
  }
};

// LeastFormStore: the store of a game that composed none: nothing is bought, every price is the
// caller's fallback.
class LeastFormStore : public Store {
 public:
  bool CanPay() override;
  void Purchase(std::string_view purchasableId, PayCallback success, PayCallback failure, int sourceIndexCode) override;
  void PurchaseDiamondShort(int cost, PayCallback success, PayCallback failure, int sourceIndexCode) override;
  std::string GetLocalizedPriceString(std::string_view purchasableId, std::string_view defVal) override;
  std::string GetLocalizedYuanjiaPriceString(std::string_view goodsType, std::string_view defVal, float zhekou) override;
  std::string GetPurchaseStringByRealmoneytype(std::string_view realmoneytype) override;
  double GetPriceNumber(std::string_view purchasableId) override;
  void LaunchCarrierPay(int amount) override;
  bool HasFee(std::string_view purchasableId) override;
  bool SubscriptionLapsed(std::string_view purchasableId) override;
  void ValidRenewal(std::string_view purchasableId, std::function<void()> done) override;
  void QueryChannelPurchases(std::function<void()> onSuccess, std::function<void()> onFail) override;
};
