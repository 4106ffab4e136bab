// PagePurchase: a page's real-money purchase through the store, answered into the page's own
// success and failure handlers. The page may be gone by the time the store answers (the market
// closed while the payment was confirmed): a success then still shows what the payment's delivery
// queued, so the player sees what was paid for, and a failure is dropped.
//
// Example:
//   PagePurchase(this, "COINS_MARKET_GOODS_1", &ZorvMarketCoin::PaySuccess, &ZorvMarketCoin::PayFail, -1);
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "core/ZorvServiceFactory.h"
#include "core/services/PaymentDeliveries.h"
#include "core/services/Store.h"
#include "engine/scene/Ref.h"

template <class Page>
using PageHandler = std::type_identity_t<void (Page::*)(const std::string& payType)>;

// PagePurchase: `failure` may be null (a failure the page does not answer).
template <class Page>
void PagePurchase(Page* page, std::string_view productId, PageHandler<Page> success, PageHandler<Page> failure,
                  int sourceIndexCode) {
  engine::Ref<Page> self(page);
  Factory()->GetStore()->Purchase(
      productId,
      [self, success](const std::string& payType) {
        if (self) (self.Get()->*success)(payType);
        else if (PaymentDeliveries* deliveries = Factory()->GetPaymentDeliveries()) deliveries->RevealQueued(nullptr);
      },
      [self, failure](const std::string& payType) {
        if (self && failure != nullptr) (self.Get()->*failure)(payType);
      },
      sourceIndexCode);
}
