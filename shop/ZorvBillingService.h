// ZorvBillingService: the game's store (core/services/Store.h: callers reach it as
// Store::Shared()): real-money purchases and store prices. Until a platform store lands this is
// its least form over the simulated store device (RewardNeighbours::Device()):
// prices come from the content table "ZorvStorePrices" (product id, display price), a purchase
// ends by the device's outcome. Every purchase freezes the buttons and shows the busy spinner;
// every result clears both before the caller's callback runs, so a callback may start the next.
// Without a network the failure callback gets the empty text and the check-network popup shows.
//
// Example:
//   Store& store = Store::Shared();   // this service, in the composed game
//   label->set_text(store.GetLocalizedPriceString("fire_30_w003", "0"));
//   store.Purchase("fire_30_w003", [](const std::string&) { Grant(); }, {}, -1);
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/services/Store.h"

class ZorvBillingService : public Store {
 public:
  static constexpr std::string_view kPriceTable = "ZorvStorePrices";

  // Init: the launch's start-up step: resets the gem purchase count.
  static void Init() {
    gemPurchaseCount = 0;
    ++initCount;
  }
  static inline int gemPurchaseCount = 0;
  static inline int initCount = 0;
  static ZorvBillingService& SharedZorvBillingService();
  // Use: replaces the shared service (tests); null puts the least form back.
  static void Use(std::unique_ptr<ZorvBillingService> service);

  // CanPay: the store device can pay.
  bool CanPay() override;

  // Purchase: buys `purchasableId`; `_paysuccess` or `_payfail` once, by the store's answer.
  void Purchase(std::string_view purchasableId, PayCallback _paysuccess, PayCallback _payfail,
                int _sourceIndexCode) override;
  // PurchaseDiamondShort: buys nothing: the spinner and the freeze end, `_payfail` gets "Fails"
  // and the missing-gems toast shows; `_paysuccess` is never called.
  void PurchaseDiamondShort(int cost, PayCallback _paysuccess, PayCallback _payfail, int _sourceIndexCode) override;
  // GetLocalizedPriceString: the product's display price, or `defVal` when the store has none.
  std::string GetLocalizedPriceString(std::string_view purchasableId, std::string_view defVal) override;
  // GetLocalizedYuanjiaPriceString: the undiscounted price of the product: its display price
  // (or `defVal`) divided by `zhekou`, written with the price's own prefix and decimals.
  std::string GetLocalizedYuanjiaPriceString(std::string_view goodsType, std::string_view defVal,
                                             float zhekou) override;
  // GetPurchaseStringByRealmoneytype: the product id of a real-money type (the same text here).
  std::string GetPurchaseStringByRealmoneytype(std::string_view _Realmoneytype) override;
  // GetPriceNumber: the display price as a number (0 when it has none); the home offers sort by it.
  double GetPriceNumber(std::string_view purchasableId) override;

  // DividePriceText: "$4.99" / 0.5 = "$9.98"; a text without a number, or a factor <= 0, is kept.
  static std::string DividePriceText(std::string_view price, float factor);

 private:
  const std::map<std::string, std::string, std::less<>>& Prices();
  std::optional<std::map<std::string, std::string, std::less<>>> prices_;
};
