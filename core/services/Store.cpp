#include "core/services/Store.h"

#include <utility>

#include "core/NotConnected.h"

namespace {

constexpr std::string_view kStore = "Store";

// NoStore: a game without payments: nothing is bought, every price is the caller's fallback.
class NoStore : public Store {
 public:
  bool CanPay() override { return NotConnected(kStore, "CanPay", Awaited::Payments, false); }
  void Purchase(std::string_view, PayCallback, PayCallback failure, int) override {
    NotConnected(kStore, "Purchase", Awaited::Payments);
    if (failure) failure("Fails");
  }
  void PurchaseDiamondShort(int, PayCallback, PayCallback failure, int) override {
    NotConnected(kStore, "PurchaseDiamondShort", Awaited::Payments);
    if (failure) failure("Fails");
  }
  std::string GetLocalizedPriceString(std::string_view, std::string_view defVal) override {
    return NotConnected(kStore, "GetLocalizedPriceString", Awaited::Payments, std::string(defVal));
  }
  std::string GetLocalizedYuanjiaPriceString(std::string_view, std::string_view defVal, float) override {
    return NotConnected(kStore, "GetLocalizedYuanjiaPriceString", Awaited::Payments, std::string(defVal));
  }
  std::string GetPurchaseStringByRealmoneytype(std::string_view realmoneytype) override {
    return NotConnected(kStore, "GetPurchaseStringByRealmoneytype", Awaited::Payments, std::string(realmoneytype));
  }
  double GetPriceNumber(std::string_view) override {
    return NotConnected(kStore, "GetPriceNumber", Awaited::Payments, 0.0);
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
