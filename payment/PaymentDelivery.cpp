/*
 * Maps product ids to grant functions and runs the matching one when a payment is delivered.
 * Sellers register a grant, and may store a goods text before the purchase; Deliver reads that
 * text, empties it and passes it to the grant. The registry and the delivery count last as long as
 * the process, while the goods text lives in the save store.
 */
#include "payment/PaymentDelivery.h"

#include <map>

#include "core/PlayerPrefs.h"
#include "engine/log/Log.h"
#include "rewards/RewardNeighbours.h"

namespace PaymentDelivery {
namespace {

// The transparent comparison lets Deliver look up a string_view without building a string.
std::map<std::string, Grant, std::less<>>& Grants() {
  static std::map<std::string, Grant, std::less<>> grants;
  return grants;
}
int& Count() {
  static int count = 0;
  return count;
}
std::string GoodsKey(std::string_view productId) { return "PayGoods_" + std::string(productId); }

// RoleFlag: a privilege of the default character, kept with the character data.
Grant RoleFlag(std::string flag) {
  // The goods text is ignored, since a role flag has no variants.
  return [flag = std::move(flag)](const std::string&) {
    RewardNeighbours& neighbours = RewardNeighbours::Shared();
    neighbours.SetRoleFlag(flag);
    neighbours.SaveCharactersData();
  };
}

}  // namespace

void Register(std::string_view productId, Grant grant) { Grants()[std::string(productId)] = std::move(grant); }

bool IsRegistered(std::string_view productId) { return Grants().count(productId) != 0; }

void SetGoods(std::string_view productId, std::string_view goods) {
  Quillon::PlayerPrefs::SetString(GoodsKey(productId), goods, false);
}

std::string Goods(std::string_view productId) { return Quillon::PlayerPrefs::GetString(GoodsKey(productId), ""); }

bool Deliver(std::string_view productId) {
  auto found = Grants().find(productId);
  if (found == Grants().end()) {
    engine::Log::Error("PaymentDelivery: nothing delivers the paid product " + std::string(productId));
    return false;
  }
  const std::string goods = Goods(productId);
  // Emptied, not deleted: a deletion writes the file at once, ahead of the grant.
  if (!goods.empty()) Quillon::PlayerPrefs::SetString(GoodsKey(productId), "", false);
  // A copy, so a grant that registers its own product again does not destroy the function while it
  // runs.
  const Grant grant = found->second;
  grant(goods);
  // Counted after the grant returns; an unregistered product leaves the count alone.
  ++Count();
  return true;
}

int Delivered() { return Count(); }

void RegisterGameDeliveries() {
  Register("Infinite_Power", RoleFlag("freepower"));
  Register("Infinite_NoADsFreecoin", RoleFlag("noadsfreecoin"));
  Register("Infinite_TripleFreecoin", RoleFlag("freecointriplecard"));
  Register("Infinite_NoADsRebirth", RoleFlag("noadsrebirth"));
}

void ResetForTesting() {
  Grants().clear();
  Count() = 0;
}

}  // namespace PaymentDelivery
