// PurchaseManager<T>: between the billing service and one store channel, whose pay class is T
// (a component on the persistent object "SDKPurchase"). It turns a product id into the channel's
// goods code through the fee table, asks T to pay, and funnels every channel result through one
// path, ExcuteCall: a confirmed payment is delivered (PaymentDelivery) and its pending record
// settled in one flush, then the billing service hears the result, then the player's spending
// totals grow. A result whose message is "-999" (a payment that may yet land) keeps the record.
//
// Example:
//   PurchaseManager<SDKPurchase::SDKxiaomiPay>::InitInstance(&Billing::OnResult);
//   PurchaseManager<SDKPurchase::SDKxiaomiPay>::DoPurchase("Infinite_Power");
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BasicManager.h"
#include "services/payment/FeeCharging.h"

namespace purchase_road {

using PayCallback = std::function<void(bool success, const std::string& goodsCode, const std::string& message,
                                       const std::string& failMessage)>;
using RestoreCallback = std::function<void(bool success, const std::string& goodsCode, const std::string& message)>;

// The parts every channel shares.
void ExcuteCall(const PayCallback& callPay, bool success, const std::string& goodsCode, const std::string& message,
                const std::string& failMessage);
// SpendThresholds: the totals (fen) at which the attribution events fire, in order.
inline constexpr int kSpendThresholds[] = {499, 999, 4999, 9999, 49999, 99999};
void updataTotleChongzhiForAdjust(int newTotal, int oldTotal);
// AttributionLog: the attribution events asked for ("first" or a threshold), newest last; the
// attribution SDK itself does nothing in this build.
std::vector<std::string>& AttributionLog();
std::string user_id();
std::int64_t sv_ms();
std::string PriceUnavailableText();

}  // namespace purchase_road

template <class T>
class PurchaseManager : public BasicManager<T> {
 public:
  using PayCallback = purchase_road::PayCallback;
  using RestoreCallback = purchase_road::RestoreCallback;

  static T* InitInstance(PayCallback callPay) { return InitInstance("SDKPurchase", std::move(callPay)); }
  static T* InitInstance(std::string_view gobjName, PayCallback callPay) {
    _callPay = std::move(callPay);
    return BasicManager<T>::BasicInitInstance(gobjName);
  }
  static bool IsInitialised() { return BasicManager<T>::_initInstace; }

  static void DoPurchase(std::string_view productId) {
    const LocDBFeeCharging* row = GetFee(productId);
    if (!IsInitialised() || row == nullptr) {
      ExcuteCall(false, std::string(productId), "-100", "");
      return;
    }
    BasicManager<T>::shareInstance()->Purchase(row->goodsCode);
  }
  static void DoRestorePurchase(std::string_view productId, RestoreCallback callback) {
    const LocDBFeeCharging* row = GetFee(productId);
    if (!IsInitialised() || row == nullptr) {
      if (callback) callback(false, std::string(productId), "-100");
      return;
    }
    BasicManager<T>::shareInstance()->RestorePurchases(row->goodsCode, std::move(callback));
  }
  static void ExcuteCall(bool success, const std::string& goodsCode, const std::string& message,
                         const std::string& failMessage) {
    purchase_road::ExcuteCall(_callPay, success, goodsCode, message, failMessage);
  }

  static const LocDBFeeCharging* GetFee(std::string_view productId) { return LocDBFeeChargingOpt::instance().getFee(productId); }
  static const LocDBFeeCharging* GetFeeByGoodCode(std::string_view goodsCode) {
    return LocDBFeeChargingOpt::instance().getFeeByGoodsCode(goodsCode);
  }
  static std::string GetGoodNameByGoodCode(std::string_view goodsCode, std::string_view defVal) {
    const LocDBFeeCharging* row = GetFeeByGoodCode(goodsCode);
    return row != nullptr && row->goodsName ? *row->goodsName : std::string(defVal);
  }
  // GetLocalPriceStr: the channel's own price text; `defVal` without a fee row.
  static std::optional<std::string> GetLocalPriceStr(std::string_view productId, std::optional<std::string> defVal) {
    const LocDBFeeCharging* row = GetFee(productId);
    if (row == nullptr) return defVal;
    if (!IsInitialised()) return purchase_road::PriceUnavailableText();
    return BasicManager<T>::shareInstance()->LocalPriceStr(row->goodsCode);
  }
  static double GetLocalPrice2(std::string_view productId, double defVal) {
    const LocDBFeeCharging* row = GetFee(productId);
    if (row == nullptr || !IsInitialised()) return defVal;
    const double price = BasicManager<T>::shareInstance()->LocalPrice2(row->goodsCode);
    return price <= -1 ? defVal : price;
  }
  static std::string GetIsoCurrency(std::string_view productId, std::string_view defVal) {
    const LocDBFeeCharging* row = GetFee(productId);
    if (row == nullptr || !IsInitialised()) return std::string(defVal);
    std::string code = BasicManager<T>::shareInstance()->IsoCurrency(row->goodsCode);
    return code.empty() ? std::string(defVal) : code;
  }
  static std::string GetIsoCurrencyByGoodCode(std::string_view productId, std::string_view defVal) {
    return GetIsoCurrency(productId, defVal);
  }
  static std::string _id_ms() { return purchase_road::user_id() + "_" + std::to_string(purchase_road::sv_ms()); }

  virtual void RestorePurchases(const std::string& /*goodsCode*/, RestoreCallback /*callback*/) {}
  virtual void Purchase(const std::string& /*goodsCode*/) {}
  virtual std::optional<std::string> LocalPriceStr(const std::string& /*goodsCode*/) { return std::string(); }
  virtual double LocalPrice2(const std::string& /*goodsCode*/) { return 0; }
  virtual std::string IsoCurrency(const std::string& /*goodsCode*/) { return {}; }

 protected:
  static inline PayCallback _callPay;
};
