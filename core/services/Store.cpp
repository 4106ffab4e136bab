#include "core/services/Store.h"

#include <utility>

#include "engine/log/Log.h"

namespace {

// StoreUncomposed: the log line of a call that finds no store.
void StoreUncomposed(std::string_view method) {
  engine::Log::Info("Store::" + std::string(method) + ": no store was composed; the answer is the fallback");
}

// NoStore: a program that composed no store: nothing is bought, every price is the caller's
// fallback.
class NoStore : public Store {
 public:
  bool CanPay() override {
    StoreUncomposed("CanPay");
    return false;
  }
  void Purchase(std::string_view, PayCallback, PayCallback failure, int) override {
    StoreUncomposed("Purchase");
    if (failure) failure("Fails");
  }
  void PurchaseDiamondShort(int, PayCallback, PayCallback failure, int) override {
    StoreUncomposed("PurchaseDiamondShort");
    if (failure) failure("Fails");
  }
  std::string GetLocalizedPriceString(std::string_view, std::string_view defVal) override {
    StoreUncomposed("GetLocalizedPriceString");
    return std::string(defVal);
  }
  std::string GetLocalizedYuanjiaPriceString(std::string_view, std::string_view defVal, float) override {
    StoreUncomposed("GetLocalizedYuanjiaPriceString");
    return std::string(defVal);
  }
  std::string GetPurchaseStringByRealmoneytype(std::string_view realmoneytype) override {
    StoreUncomposed("GetPurchaseStringByRealmoneytype");
    return std::string(realmoneytype);
  }
  double GetPriceNumber(std::string_view) override {
    StoreUncomposed("GetPriceNumber");
    return 0.0;
  }
};

std::function<Store*()>& StoreSlot() {
  static std::function<Store*()> store;
  return store;
}

}  // namespace

Store& Store::Shared() {
  static NoStore none;
  Store* store = StoreSlot() ? StoreSlot()() : nullptr;
  return store != nullptr ? *store : none;
}

void Store::UseStore(std::function<Store*()> store) { StoreSlot() = std::move(store); }
