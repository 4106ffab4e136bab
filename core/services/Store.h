// Store: the one way to the store: every real-money purchase, the gem-shortfall purchase, and the
// store's prices and product ids. The game's store is ZorvBillingService (shop/), over the
// store channel's purchase road (payment/); the composition root tells Shared() where
// it is. Without one (a program that composes nothing) every purchase fails at once and prices
// are the caller's fallbacks, each with a log line.
//
// Example:
//   Store& store = Store::Shared();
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

  // Shared: the store the composition root named, or the least form.
  static Store& Shared();
  // UseStore: where Shared() finds the store (asked on every call, so a store swapped behind it
  // answers at once); none puts the least form back.
  static void UseStore(std::function<Store*()> store);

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
};
