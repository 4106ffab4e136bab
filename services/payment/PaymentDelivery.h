// PaymentDelivery: what a paid product gives, registered once per product id by the part of the
// game that sells it. The purchase road delivers a confirmed payment here before any page hears
// of it, and in the same save-store flush that settles its pending record, so a payment is
// delivered exactly once even when the game is killed around it: before the flush nothing is
// kept and the next login delivers again from the still-pending order; after it the order is
// settled. A delivery queues its rewards (they show when the page or the home start-up reveals
// them) and sets its flags; it shows nothing itself.
//
// Goods that vary (which weapon a sale gives) travel as a goods text kept with the order.
//
// Example:
//   PaymentDelivery::Register("Infinite_Power", [](const std::string&) { GrantUnlimitedStamina(); });
//   PaymentDelivery::SetGoods("SALE_WEAPON_FENX", "w003");   // before that product's purchase
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/GetRewardWay.h"
#include "core/services/PaymentDeliveries.h"
#include "core/tables/ZorvReward.h"

namespace PaymentDelivery {

using Grant = PaymentDeliveries::Grant;

// Register: `grant` delivers `productId` (replacing an earlier one).
void Register(std::string_view productId, Grant grant);
// RegisterFamily: products whose goods a table names (every sale pack): `resolve` gives the grant
// of a product of the family, or an empty one for another product. Asked, in the order
// registered, for a product without a grant of its own, when it is delivered, so a table loaded
// after the start-up still delivers.
using Resolver = PaymentDeliveries::Resolver;
void RegisterFamily(std::string_view name, Resolver resolve);
bool IsRegistered(std::string_view productId);
// SetGoods: the goods text the next purchase of `productId` carries (kept with its record).
void SetGoods(std::string_view productId, std::string_view goods);
std::string Goods(std::string_view productId);
// Deliver: runs the product's grant with its goods text; false (logged) when none is registered.
// The caller flushes.
bool Deliver(std::string_view productId);
// Delivered: how many deliveries ran in this process, by all products (tests, the main job).
int Delivered();
// A grant that only queues rewards is PaymentDeliveries::Queue.
// RevealQueued: what a success callback does after a delivery: the reward page shows what waits
// on "K_G_RL" and grants each as it reveals it (as the home's start-up pass does), then `onClose`
// runs; with nothing waiting `onClose` runs at once.
void RevealQueued(std::function<void()> onClose, GetRewardWay way = GetRewardWay::Normal);
// TakeQueued: for a page that shows no reward page (a revive in the run): the first waiting entry
// of each of `rewards` leaves "K_G_RL" and is granted, in one flush. Entries another pass already
// granted are skipped. Returns how many were granted.
int TakeQueued(const std::vector<ZorvReward>& rewards);
// AddSeller: `registerDeliveries` makes the Register and RegisterFamily calls of one part of the
// game that sells for real money (the shop, the revive, the weapon sale ...). Sellers live above
// the purchase road, so they hand their deliveries down here at start-up instead of the road
// naming them; each runs, in the order added, whenever the game's deliveries are registered.
// Added again under the same name it replaces the earlier one, so composing twice is harmless.
void AddSeller(std::string_view name, std::function<void()> registerDeliveries);
// RegisterGameDeliveries: the deliveries of every seller added and of the road's own products.
void RegisterGameDeliveries();
void ResetForTesting();

}  // namespace PaymentDelivery

// PaymentDeliveryService: the road's delivery as the pages reach it (Factory()->GetPaymentDeliveries()).
class PaymentDeliveryService final : public PaymentDeliveries {
 public:
  void Register(std::string_view productId, Grant grant) override;
  void RegisterFamily(std::string_view name, Resolver resolve) override;
  void SetGoods(std::string_view productId, std::string_view goods) override;
  void RevealQueued(std::function<void()> onClose, GetRewardWay way) override;
  using PaymentDeliveries::RevealQueued;
  int TakeQueued(const std::vector<ZorvReward>& rewards) override;
};
