// PaymentDeliveries: what a page that sells for real money tells the purchase road, and what it
// asks once a purchase succeeded. A seller registers what each paid product gives (the road runs
// it when a payment is confirmed, in the flush that settles the order, never the page); a
// success callback then reveals what the delivery queued, or, on a page without the reward page
// (a revive in the run), takes and grants it. The game's is the road's delivery
// (services/payment/PaymentDelivery.h).
//
// A grant usually only queues rewards on the reveal page's queue ("K_G_RL") and sets the
// seller's marks, both unflushed: `Queue` builds that grant.
//
// Example:
//   PaymentDeliveries* deliveries = Factory()->GetPaymentDeliveries();
//   deliveries->Register("Infinite_Power", PaymentDeliveries::Queue({{"q000", 500}}, [] { MarkBought(); }));
//   Factory()->GetStore()->Purchase("Infinite_Power", [](const std::string&) {
//     Factory()->GetPaymentDeliveries()->RevealQueued(nullptr);
//   }, nullptr, source);
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/services/GetRewardWay.h"
#include "core/services/RevealQueues.h"
#include "core/tables/ZorvReward.h"

class PaymentDeliveries {
 public:
  using Grant = std::function<void(const std::string& goods)>;
  // Resolver: the grant of a product of a family whose goods a table names, or an empty one for
  // a product not of the family.
  using Resolver = std::function<Grant(std::string_view productId)>;

  virtual ~PaymentDeliveries() = default;
  // Register: `grant` delivers `productId` (replacing an earlier one).
  virtual void Register(std::string_view productId, Grant grant) = 0;
  // RegisterFamily: `resolve` is asked, in the order registered, for a product without a grant of
  // its own when it is delivered, so a table loaded after the start-up still delivers.
  virtual void RegisterFamily(std::string_view name, Resolver resolve) = 0;
  // SetGoods: the goods text the next purchase of `productId` carries (kept with its record).
  virtual void SetGoods(std::string_view productId, std::string_view goods) = 0;
  // RevealQueued: the reward page shows what waits on "K_G_RL" and grants each as it reveals it,
  // then `onClose` runs; with nothing waiting `onClose` runs at once.
  virtual void RevealQueued(std::function<void()> onClose, GetRewardWay way) = 0;
  void RevealQueued(std::function<void()> onClose) { RevealQueued(std::move(onClose), GetRewardWay::Normal); }
  // TakeQueued: the first waiting entry of each of `rewards` leaves "K_G_RL" and is granted, in one
  // flush; entries another pass granted already are skipped. Returns how many were granted.
  virtual int TakeQueued(const std::vector<ZorvReward>& rewards) = 0;

  // QueueRewards: `rewards` join what waits on "K_G_RL"; nothing is flushed.
  static void QueueRewards(const std::vector<ZorvReward>& rewards) {
    if (rewards.empty()) return;
    RevealQueues::AddRewardListData(RevealQueues::ChangeduplicateResultRewardListToSaveRwdStr(rewards), false);
  }
  // Queue: a grant that queues `rewards` (QueueRewards), then runs `flags` (the seller's marks,
  // also unflushed): the road's flush keeps both with the settled order.
  static Grant Queue(std::vector<ZorvReward> rewards, std::function<void()> flags = {}) {
    return [rewards = std::move(rewards), flags = std::move(flags)](const std::string&) {
      QueueRewards(rewards);
      if (flags) flags();
    };
  }
};
