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

namespace PaymentDelivery {

using Grant = std::function<void(const std::string& goods)>;

// Register: `grant` delivers `productId` (replacing an earlier one).
void Register(std::string_view productId, Grant grant);
bool IsRegistered(std::string_view productId);
// SetGoods: the goods text the next purchase of `productId` carries (kept with its record).
void SetGoods(std::string_view productId, std::string_view goods);
std::string Goods(std::string_view productId);
// Deliver: runs the product's grant with its goods text; false (logged) when none is registered.
// The caller flushes.
bool Deliver(std::string_view productId);
// Delivered: how many deliveries ran in this process, by all products (tests, the main job).
int Delivered();
// RegisterGameDeliveries: the deliveries of the game's sellers whose goods are fixed.
void RegisterGameDeliveries();
void ResetForTesting();

}  // namespace PaymentDelivery
