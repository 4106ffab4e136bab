/*
 * Answers store calls when no real store stands behind them. Each method logs its own name, then
 * gives a fixed refusal or hands back the caller's own text. Callbacks run before the method
 * returns, so a caller must be ready for its handler to fire inside the call.
 */
#include "core/services/Store.h"

#include "engine/log/Log.h"

namespace {

// StoreUncomposed: the log line of a call that finds no store.
void StoreUncomposed(std::string_view method) {
  // The view is copied into a string first, because a literal and a string_view cannot be joined
  // with +.
  engine::Log::Info("Store::" + std::string(method) + ": no store was composed; the answer is the fallback");
}

}  // namespace

bool LeastFormStore::CanPay() {
  StoreUncomposed("CanPay");
  return false;
}

void LeastFormStore::Purchase(std::string_view, PayCallback, PayCallback failure, int) {
  StoreUncomposed("Purchase");
  // An empty std::function throws when called, hence the test; the success callback is never run.
  if (failure) failure("Fails");
}

void LeastFormStore::PurchaseDiamondShort(int, PayCallback, PayCallback failure, int) {
  StoreUncomposed("PurchaseDiamondShort");
  if (failure) failure("Fails");
}

std::string LeastFormStore::GetLocalizedPriceString(std::string_view, std::string_view defVal) {
  StoreUncomposed("GetLocalizedPriceString");
  return std::string(defVal);
}

std::string LeastFormStore::GetLocalizedYuanjiaPriceString(std::string_view, std::string_view defVal, float) {
  StoreUncomposed("GetLocalizedYuanjiaPriceString");
  // The discount is ignored: defVal "30" with zhekou 0.5 gives "30", not "60".
  return std::string(defVal);
}

std::string LeastFormStore::GetPurchaseStringByRealmoneytype(std::string_view realmoneytype) {
  StoreUncomposed("GetPurchaseStringByRealmoneytype");
  // The type itself comes back as the product id, so the result is empty only for empty input.
  return std::string(realmoneytype);
}

double LeastFormStore::GetPriceNumber(std::string_view) {
  StoreUncomposed("GetPriceNumber");
  return 0.0;
}

void LeastFormStore::LaunchCarrierPay(int) { StoreUncomposed("LaunchCarrierPay"); }

bool LeastFormStore::HasFee(std::string_view) {
  StoreUncomposed("HasFee");
  return false;
}

bool LeastFormStore::SubscriptionLapsed(std::string_view) {
  StoreUncomposed("SubscriptionLapsed");
  return false;
}

void LeastFormStore::ValidRenewal(std::string_view, std::function<void()> done) {
  StoreUncomposed("ValidRenewal");
  // Runs at once with nothing checked, so a flow waiting on the renewal still goes on.
  if (done) done();
}

void LeastFormStore::QueryChannelPurchases(std::function<void()>, std::function<void()> onFail) {
  StoreUncomposed("QueryChannelPurchases");
  if (onFail) onFail();
}
