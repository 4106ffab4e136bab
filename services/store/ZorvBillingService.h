// ZorvBillingService: the game's store (core/services/Store.h: callers reach it as
// Factory()->GetStore()): every real-money purchase, and the prices and product ids the pages show.
//
// A purchase: refused at once without a network (empty failure text, check-network popup), while
// the server forbids payments (GameGate::CanPay) or when a minor's or an unverified account's
// payment limit says no (empty failure text, pay-failed popup), or while another purchase runs.
// Otherwise the buttons freeze and the spinner shows; a pending purchase of the same product is
// settled first (its order checked: paid is delivered, anything else dropped); then the store
// channel's purchase manager (PurchaseManager<SDKxiaomiPay>) orders, pays and checks. Its one
// result unfreezes and hides the spinner; a success was delivered already (PaymentDelivery) and
// the page's success callback gets "success", then the pay record goes to the game server; a
// failure gives the page its goods code and shows the pay-failed popup.
//
// Prices come from the fee table "CfgFeeCharging": "RMB 6.00" (the currency code, a space, two
// decimals; none for KRW and JPY), the channel's own "¥6".
//
// Tests of pages that sell may put the simulated store back (UseSimulatedStore): each purchase
// then ends by RewardNeighbours::Device()'s outcome, at once, delivering as the channel would.
//
// Example:
//   Store& store = *Factory()->GetStore();   // this service, in the composed game
//   label->set_text(store.GetLocalizedPriceString("Infinite_Power", "0"));   // "RMB 6.00"
//   store.Purchase("Infinite_Power", [](const std::string&) { Refresh(); }, {}, -1);
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/services/Store.h"

class ZorvBillingService : public Store {
 public:
  static constexpr std::string_view kPriceTable = "CfgFeeCharging";
  static constexpr std::string_view kObjectName = "Default_ZorvBillingService";
  static constexpr std::string_view kPriceUnavailableKey = "GGplay_no_login_price_tips";
  static constexpr std::string_view kPriceFailKey = "Pay_Fain_tips_login_GGplay";

  // Init: once per process (the launch and the first use): the fee table, the pending records,
  // the purchase manager, the sellers' deliveries and the pending orders' check after each login.
  static void Init();
  static inline int gemPurchaseCount = 0;
  static inline int initCount = 0;
  static ZorvBillingService& SharedZorvBillingService();
  // Use: replaces the shared service (tests); null puts the game's back.
  static void Use(std::unique_ptr<ZorvBillingService> service);
  // UseSimulatedStore: purchases end by the simulated store device's outcome (page tests).
  static void UseSimulatedStore(bool simulated);
  static bool usesSimulatedStore();
  // SimulatedStoreScope: the simulated store while it lives (a main-job stage), then as before.
  struct SimulatedStoreScope {
    bool before = usesSimulatedStore();
    SimulatedStoreScope() { UseSimulatedStore(true); }
    ~SimulatedStoreScope() { UseSimulatedStore(before); }
    SimulatedStoreScope(const SimulatedStoreScope&) = delete;
    SimulatedStoreScope& operator=(const SimulatedStoreScope&) = delete;
  };

  bool CanPay() override;
  void Purchase(std::string_view purchasableId, PayCallback _paysuccess, PayCallback _payfail,
                int _sourceIndexCode) override;
  void Purchase(int purchaseIndex, PayCallback success, PayCallback failure, int sourceIndexCode) {
    Purchase(GetPurchaseStringById(purchaseIndex), std::move(success), std::move(failure), sourceIndexCode);
  }
  void PurchaseDiamondShort(int cost, PayCallback _paysuccess, PayCallback _payfail, int _sourceIndexCode) override;
  void ShowNotEnoughDiamond(PayCallback _payfail, int _sourceIndexCode);

  // The channel's one result of a purchase.
  void _callPurchase(bool success, const std::string& goodsCode, const std::string& message,
                     const std::string& failMessage);
  void OnPaySuccess(const std::string& goodsCode, const std::string& transaction);
  void OnPayFailed(const std::string& goodsCode, const std::string& message, const std::string& failMessage);
  void ExecuteCallSuccess(const std::string& message);
  // PayRecordPost: the pay record of a delivered order to the game server.
  void PayRecordPost(const std::string& goodsCode, const std::string& transaction, const std::string& orderId);

  std::string GetLocalizedPriceString(std::string_view purchasableId, std::string_view defVal) override;
  std::string GetLocalizedPriceByPurIndex(int purchaseIndex, std::string_view defVal) {
    return GetLocalizedPriceString(GetPurchaseStringById(purchaseIndex), defVal);
  }
  std::string GetYuanshiLocalizedPriceString(std::string_view purchasableId, std::string_view defVal);
  std::string GetLocalizedYuanjiaPriceString(std::string_view goodsType, std::string_view defVal,
                                             float zhekou) override;
  std::string GetPurchaseStringByRealmoneytype(std::string_view _Realmoneytype) override;
  static std::string GetPurchaseWeaponStringByQuility(int /*quality*/) { return "SALE_WEAPON_FENX"; }
  static std::string GetisoCode(std::string_view /*purchasableId*/, std::string_view defVal) { return std::string(defVal); }
  static std::string GetDefPrice(std::string_view purchasableId, std::string_view defVal);
  static std::string GetDefPriceByCodeID(std::string_view goodsCode, std::string_view defVal);
  static std::string GetGoodNameByGoodCode(std::string_view purchasableId, std::string_view defVal);
  static std::string GetID(std::string_view purchasableId, std::string_view defVal);
  static std::string GetgoodsCode(std::string_view purchasableId, std::string_view defVal);
  static int GetPriceForTest(std::string_view purchasableId);
  static int GetPriceForServicePay(std::string_view goodsCode);
  // GetPriceNumber: the price in yuan (0 without a fee row); the home offers sort by it.
  double GetPriceNumber(std::string_view purchasableId) override;
  void LaunchCarrierPay(int amount) override;
  bool HasFee(std::string_view purchasableId) override;
  bool SubscriptionLapsed(std::string_view purchasableId) override;
  void ValidRenewal(std::string_view purchasableId, std::function<void()> done) override;
  void QueryChannelPurchases(std::function<void()> onSuccess, std::function<void()> onFail) override;

  // FormatPrice: "RMB 6.00"; "JPY 6" and "KRW 6" without decimals.
  static std::string FormatPrice(std::string_view currency, double price);
  // DividePriceText: "RMB 6.00" / 0.5 = "RMB 12.00"; a text without a number, or a factor <= 0,
  // is kept.
  static std::string DividePriceText(std::string_view price, float factor);

  std::string billingID;
  int sourceIndexCode = -1;
  bool purchasing() const { return purchasing_; }

 private:
  void StartChannelPurchase(const std::string& productId);
  void SimulatedPurchase(const std::string& productId);

  PayCallback paySuccessCallBack;
  PayCallback payFailCallBack;
  bool purchasing_ = false;
  int token_ = 0;
};
