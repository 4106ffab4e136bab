/*
 * Turns a paid product id into what the player gets. Sellers register a grant for an exact id or a
 * resolver for a family of ids; Deliver looks the id up, takes the goods text that SetGoods stored
 * for it, and runs the grant. The registries and the delivery count are function-local statics
 * shared by the whole process. RevealQueued and TakeQueued handle rewards that already wait on the
 * reward queue, and PaymentDeliveryService passes its calls on to the namespace functions.
 */
#include "services/payment/PaymentDelivery.h"

#include "services/payment/ZorvIosSubscriptionManager.h"

#include <algorithm>
#include <map>

#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "ui/popups/PageIds.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvRewardService.h"
#include "engine/log/Log.h"
#include "core/services/RevealQueues.h"

namespace PaymentDelivery {
namespace {

std::map<std::string, Grant, std::less<>>& Grants() {
  static std::map<std::string, Grant, std::less<>> grants;
  return grants;
}
std::vector<std::pair<std::string, Resolver>>& Families() {
  static std::vector<std::pair<std::string, Resolver>> families;
  return families;
}
std::vector<std::pair<std::string, std::function<void()>>>& Sellers() {
  static std::vector<std::pair<std::string, std::function<void()>>> sellers;
  return sellers;
}
bool& GameDeliveriesRegistered() {
  static bool registered = false;
  return registered;
}
// Returns a copy, so the grant stays callable even if it registers something else while it runs.
// An exact id beats a family, families are asked in the order they were first registered, and an
// empty Grant means nobody delivers the id.
Grant Find(std::string_view productId) {
  // The game's sellers are known before the first delivery, however the store was composed.
  if (!GameDeliveriesRegistered()) RegisterGameDeliveries();
  if (auto found = Grants().find(productId); found != Grants().end()) return found->second;
  for (const auto& [name, resolve] : Families()) {
    if (Grant grant = resolve(productId)) return grant;
  }
  return {};
}
int& Count() {
  static int count = 0;
  return count;
}
std::string GoodsKey(std::string_view productId) { return "PayGoods_" + std::string(productId); }

// RoleFlag: a privilege of the default character, kept with the character data.
Grant RoleFlag(std::string flag) {
  return [flag = std::move(flag)](const std::string&) {
    RoleService* roles = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRoleService();
    RoleDetailData* role = roles->GetDefaultCharacter();
    if (role == nullptr) return;
    if (flag == "freepower") role->isInfinitePowerForTest = true;
    if (flag == "noadsfreecoin") role->IsINNoADsInFreecoinForTest = true;
    if (flag == "freecointriplecard") role->IsINTripleInFreecoinForTest = true;
    if (flag == "noadsrebirth") role->IsINNoADsRebirthForTest = true;
    roles->SaveCharactersData();
  };
}

}  // namespace

void Register(std::string_view productId, Grant grant) { Grants()[std::string(productId)] = std::move(grant); }

void RegisterFamily(std::string_view name, Resolver resolve) {
  for (auto& [known, existing] : Families()) {
    if (known == name) {
      existing = std::move(resolve);
      return;
    }
  }
  Families().emplace_back(std::string(name), std::move(resolve));
}

bool IsRegistered(std::string_view productId) { return static_cast<bool>(Find(productId)); }

// The text sits under the product's own key, for example PayGoods_Infinite_Power, until Deliver
// takes it; a second call for the same product replaces it.
void SetGoods(std::string_view productId, std::string_view goods) {
  Quillon::PlayerPrefs::SetString(GoodsKey(productId), goods, false);
}

std::string Goods(std::string_view productId) { return Quillon::PlayerPrefs::GetString(GoodsKey(productId), ""); }

bool Deliver(std::string_view productId) {
  const Grant grant = Find(productId);
  if (!grant) {
    engine::Log::Error("PaymentDelivery: nothing delivers the paid product " + std::string(productId));
    return false;
  }
  // Read first, emptied second, granted last: a grant that stores new goods for the same product
  // keeps them, and one that flushes writes the emptied key along with its reward.
  const std::string goods = Goods(productId);
  // Emptied, not deleted: a deletion writes the file at once, ahead of the grant.
  if (!goods.empty()) Quillon::PlayerPrefs::SetString(GoodsKey(productId), "", false);
  grant(goods);
  ++Count();
  return true;
}

int Delivered() { return Count(); }

void RevealQueued(std::function<void()> onClose, GetRewardWay way) {
  const std::vector<ZorvReward> waiting = RevealQueues::ReadRewardList();
  if (waiting.empty()) {
    if (onClose) onClose();
    return;
  }
  // They wait on the queue already: the page grants them from there, never queues them again.
  pages::OpenChestOpening(pages::ChestOpening::QueuedRewards(waiting, nullptr, way, std::move(onClose)));
}

int TakeQueued(const std::vector<ZorvReward>& rewards) {
  // A working copy of the queue: each match is erased from it, so asking twice for a reward that
  // waits once grants it once. A reward not found here is skipped.
  std::vector<ZorvReward> waiting = RevealQueues::ReadRewardList();
  ZorvRewardService* service = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRewardService();
  int granted = 0;
  for (const ZorvReward& reward : rewards) {
    auto found = std::find_if(waiting.begin(), waiting.end(), [&reward](const ZorvReward& entry) {
      return entry.rewardType == reward.rewardType && entry.rewardCount == reward.rewardCount;
    });
    if (found == waiting.end() || service == nullptr) continue;
    waiting.erase(found);
    RevealQueues::RemoveRewardListData(RevealQueues::ChangeOneRewardSaveRwdStr(reward), false);
    service->CollectRewardPure(reward.rewardType, reward.rewardCount);
    ++granted;
  }
  // One flush after the loop covers the removals and grants together. If it fails, that is logged
  // and the count is still returned.
  if (granted > 0 && !Quillon::PlayerPrefs::Flush()) engine::Log::Error("PaymentDelivery: a granted delivery was not kept");
  return granted;
}

// Keeps the function for RegisterGameDeliveries to run later. That function must not add sellers
// itself, since the list is being walked while it runs.
void AddSeller(std::string_view name, std::function<void()> registerDeliveries) {
  for (auto& [known, existing] : Sellers()) {
    if (known == name) {
      existing = std::move(registerDeliveries);
      return;
    }
  }
  Sellers().emplace_back(std::string(name), std::move(registerDeliveries));
}

void RegisterGameDeliveries() {
  // Set before the sellers run: one that asks IsRegistered would otherwise come back here through
  // Find without end.
  GameDeliveriesRegistered() = true;
  for (const auto& [name, registerDeliveries] : Sellers()) registerDeliveries();
  ZorvIosSubscriptionManager::RegisterDelivery();
  // These come last, so for these four ids they replace a grant that a seller or an earlier
  // Register call put in place.
  Register("Infinite_Power", RoleFlag("freepower"));
  Register("Infinite_NoADsFreecoin", RoleFlag("noadsfreecoin"));
  Register("Infinite_TripleFreecoin", RoleFlag("freecointriplecard"));
  Register("Infinite_NoADsRebirth", RoleFlag("noadsrebirth"));
}

// Sellers stay on their list; with the flag cleared, the next Find has them register again.
void ResetForTesting() {
  Grants().clear();
  Families().clear();
  GameDeliveriesRegistered() = false;
  Count() = 0;
}

}  // namespace PaymentDelivery

void PaymentDeliveryService::Register(std::string_view productId, Grant grant) {
  PaymentDelivery::Register(productId, std::move(grant));
}
void PaymentDeliveryService::RegisterFamily(std::string_view name, Resolver resolve) {
  PaymentDelivery::RegisterFamily(name, std::move(resolve));
}
void PaymentDeliveryService::SetGoods(std::string_view productId, std::string_view goods) {
  PaymentDelivery::SetGoods(productId, goods);
}
void PaymentDeliveryService::RevealQueued(std::function<void()> onClose, GetRewardWay way) {
  PaymentDelivery::RevealQueued(std::move(onClose), way);
}
int PaymentDeliveryService::TakeQueued(const std::vector<ZorvReward>& rewards) { return PaymentDelivery::TakeQueued(rewards); }
