#include "core/services/Store.h"

#include "engine/log/Log.h"

namespace {

// StoreUncomposed: the log line of a call that finds no store.
void StoreUncomposed(std::string_view method) {
  engine::Log::Info("Store::" + std::string(method) + ": no store was composed; the answer is the fallback");
}

}  // namespace

bool LeastFormStore::CanPay() {
  StoreUncomposed("CanPay");
  return false;
}

void LeastFormStore::Purchase(std::string_view, PayCallback, PayCallback failure, int) {
  StoreUncomposed("Purchase");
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
  return std::string(defVal);
}

std::string LeastFormStore::GetPurchaseStringByRealmoneytype(std::string_view realmoneytype) {
  StoreUncomposed("GetPurchaseStringByRealmoneytype");
  return std::string(realmoneytype);
}

double LeastFormStore::GetPriceNumber(std::string_view) {
  StoreUncomposed("GetPriceNumber");
  return 0.0;
}
