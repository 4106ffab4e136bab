// SDKxiaomiPay: the Xiaomi channel's pay class. A purchase of goods code G: the order request to
// the game server ("/Zorv/servlet/XiaomiPay"), the pending record (product, order id) flushed, the
// pay command "xiaomi_pay" on the plug-in channel, then the paid check
// ("/Zorv/servlet/XiaomiPayCheck") up to five times, 2 s of real time apart. Every purchase has a
// token and one result: a pay reply of an older purchase, of another order, or a second reply is
// ignored. A pay command the plug-in never answers ends, after `payTimeoutSeconds`, in one check.
// A failed or cancelled payment is checked once too (the provider may have taken the money
// anyway) and, unpaid, its order is closed on the server. A payment that may still land (the
// check could not ask, or the server never confirmed) keeps its record ("-999"): the next login's
// RestoreAll delivers it once paid, or drops it once closed.
//
// Example:
//   SDKPurchase::SDKxiaomiPay::InitInstance(onResult);
//   SDKPurchase::SDKxiaomiPay::DoPurchase("Infinite_Power");
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/routine/Routine.h"
#include "services/payment/PurchaseManager.h"

namespace SDKPurchase {

// miBuyInfo: the pay request.
struct miBuyInfo {
  std::string cpOrderId;
  std::string cpUserInfo;
  std::string amount;
};

// IAPProduct: a product description of the app-store package (nothing fills it in this build).
struct IAPProduct {
  std::string id;
  int productType = 0;
};

class SDKxiaomiPay : public PurchaseManager<SDKxiaomiPay> {
 public:
  static constexpr double kCheckWaitSeconds = 2.0;
  static constexpr int kMaxRepeats = 4;
  // The failure lines, keys of the language table: the order's check went unanswered; the pay
  // command failed; the player cancelled the store's sheet (the plug-in's reason "cancelled",
  // which is no failure to explain: its line stands alone, without the pay-failed text).
  static constexpr const char* kWrongCheckKey = "SDKPay_Fail_Network";
  static constexpr const char* kWrongPayKey = "SDKPay_Fail_BindLogin";
  static constexpr const char* kCancelledKey = "SDKPay_Cancelled";
  static constexpr const char* kCancelled = "cancelled";
  // Text: a failure line in the player's language.
  static std::string Text(const char* key);
  // payTimeoutSeconds: how long (real time) a pay command may go unanswered (a setting).
  static inline double payTimeoutSeconds = 60.0;
  static inline bool isDebug = false;

  // Restored: a pending order found paid at a login and delivered (goods code, order id); the
  // billing service posts its pay record.
  using Restored = std::function<void(const std::string& goodsCode, const std::string& orderId)>;
  static inline Restored onRestored;

  void Purchase(const std::string& goodsCode) override;
  void RestorePurchases(const std::string& goodsCode, RestoreCallback callback) override;
  std::optional<std::string> LocalPriceStr(const std::string& goodsCode) override;
  double LocalPrice2(const std::string& goodsCode) override;
  std::string IsoCurrency(const std::string& /*goodsCode*/) override { return "RMB"; }

  void BuyGetItemInfo(const std::string& goodsCode);
  void GoPay(const std::string& reply, const std::string& goodsCode);
  void SevCheckOrderSendReward(const std::string& orderId, const std::string& goodsCode, const std::string& wrong);
  engine::Routine DelaySevCheckOrderSendReward(std::string orderId, std::string goodsCode, std::string wrong);
  static std::string GetTimeStamp();

  // RestoreAll: after a login: every pending record with an order is checked; paid ones are
  // delivered, closed ones dropped. `done` gets how many were delivered.
  static void RestoreAll(std::function<void(int delivered)> done = {});

  int TryTimes = 0;
  // purchasing: a purchase waits for its result.
  bool purchasing() const { return active_; }
  // orderId: the order of the purchase in progress, or of the last one.
  const std::string& orderId() const { return orderId_; }

 private:
  // How a check ends when the order is not paid.
  enum class Unpaid { Repeat, KeepRecord, CloseOrder };
  void OnPayReply(int token, const std::string& reply);
  void Check(int token, Unpaid unpaid, std::string failMessage, std::string failReason);
  void Finish(bool success, const std::string& message, const std::string& failMessage);
  engine::Routine PayTimeout(int token);
  void CloseOrder(const std::string& orderId);

  int token_ = 0;
  bool active_ = false;
  bool awaitingPay_ = false;
  std::string goodsCode_;
  std::string orderId_;
};

}  // namespace SDKPurchase
