/*
 * Turns the reward grant's questions and writes into calls on the game's services, one short
 * forwarder for each. Callers reach them through one shared instance, which Use can swap for a
 * fake, so these methods keep no game state of their own beyond a count of saves. Reads of outfit
 * parts and of most hair fields first check that the returned row carries the id asked for; the
 * plain setters hand the id on as it is. The simulated store sits apart from the shared instance
 * and ends each purchase through stored callbacks.
 */
#include "services/rewards/RewardNeighbours.h"

#include <algorithm>

#include "analytics/FlurryStatisticsGame.h"
#include "core/ServiceFactory.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITaskService.h"
#include "core/services/EquipmentService.h"
#include "core/services/HairService.h"
#include "core/services/Market_Data.h"
#include "core/services/RoleService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/meta/UserICON.h"
#include "engine/date/DateTime.h"
#include "engine/log/Log.h"
#include "core/ZorvServerTimeService.h"
#include "core/services/SkinOwnership.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/services/SummerService.h"

namespace {

// A function static is built on its first call, so another file's start-up code can ask for it in
// whatever order the files are initialised. The pointer is handed out by reference so that Use can
// replace what it holds; it is never null between calls.
std::unique_ptr<RewardNeighbours>& RewardNeighboursCurrent() {
  static std::unique_ptr<RewardNeighbours> current = std::make_unique<RewardNeighbours>();
  return current;
}

}  // namespace

RewardNeighbours& RewardNeighbours::Shared() { return *RewardNeighboursCurrent(); }

// The old instance is destroyed by this assignment, so a reference taken from Shared() must not be
// kept across it. Null brings back a fresh base instance, whose `saves` starts at 0 again.
void RewardNeighbours::Use(std::unique_ptr<RewardNeighbours> neighbours) {
  RewardNeighboursCurrent() = neighbours ? std::move(neighbours) : std::make_unique<RewardNeighbours>();
}

namespace {
// The neighbours are made as the program starts, before any frame could be the first to ask.
const bool kNeighboursMade = (RewardNeighbours::Shared(), true);
}  // namespace

// One device serves the whole run. Use does not touch it, so its outcome, its bought list and a
// held purchase carry over from one set of neighbours to the next.
SimulatedStoreDevice& RewardNeighbours::Device() {
  static SimulatedStoreDevice device;
  return device;
}

void SimulatedStoreDevice::Buy(std::string_view goodsId, int /*source*/, std::function<void()> onSuccess,
                               std::function<void()> onFail) {
  // The goods and callbacks are stored before the outcome is looked at, so an instant purchase and
  // a held one end through the same Release. There is room for one held purchase: a further Buy
  // replaces what is stored.
  heldGoods_ = std::string(goodsId);
  heldSuccess_ = std::move(onSuccess);
  heldFail_ = std::move(onFail);
  // For an outcome other than Hold the callbacks run inside Buy, before it returns to its caller.
  if (purchase != Outcome::Hold) Release(purchase);
}

void SimulatedStoreDevice::Release(Outcome outcome) {
  // Both callbacks are taken out and the members emptied before either runs, because a callback
  // may start another Buy; clearing afterwards would wipe the new purchase's callbacks. The
  // explicit emptying is needed since a moved-from std::function has no specified content.
  std::function<void()> success = std::move(heldSuccess_);
  std::function<void()> fail = std::move(heldFail_);
  heldSuccess_ = {};
  heldFail_ = {};
  if (outcome == Outcome::Succeed) {
    // Recorded ahead of the callback, so the callback already finds its goods in `bought`, and a
    // Buy made inside it cannot change the id first.
    bought.push_back(heldGoods_);
    if (success) success();
    return;
  }
  if (fail) fail();
  if (outcome == Outcome::NoNetwork) ++checkNetworkShown;
}

// Each name leads to one service and leaves at once. `count` plays no part for "Mouth" and
// "MonthCard", which are switched on rather than counted.
void RewardNeighbours::AddMarketCount(std::string_view what, std::string_view code, int count) {
  if (what == "Mouth") {
    // A mouth reward's code is the mouth's texture id; the user record owns it from now on.
    Factory()->GetZorvUserInfoService()->SetMouthIsOwn(code, true);
    return;
  }
  if (what == "MonthCard") {
    // A month card won as a reward switches the card on as a bought one does.
    Factory()->GetZorvUserInfoService()->SetMonthlyCardFunctionActive(true);
    return;
  }
  if (what == "NurseChest" || what == "NurseSaleChest") {
    ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
    if (what == "NurseChest") user->AddNurseChestCount(count);
    else user->AddNurseSaleChestCount(count);
    return;
  }
  if (what == "SummerMarketChest" || what == "SummerMarketRMBChest" || what == "SummerMarketIce") {
    SummerService* summer = ZorvServiceFactory::SharedZorvServiceFactory()->GetSummerService();
    if (what == "SummerMarketChest") summer->AddSummerMarketChestCount(count);
    else if (what == "SummerMarketRMBChest") summer->AddSummerMarketRMBChestCount(count);
    else summer->AddSummerMarketIceCount(code, count);
    return;
  }
  // Here `code` picks the pill's counter; a code outside these four adds nothing.
  if (what == "NursePill") {
    ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
    if (code == "nurse1") user->AddNurseLanYaoCount(count);
    else if (code == "nurse2") user->AddNurseHongYaoCount(count);
    else if (code == "nurse3") user->AddNurseJinYaoCount(count);
    else if (code == "nurse4") user->AddNurseLanHongYaoCount(count);
    return;
  }
  if (what != "MarketChest" && what != "MarketRMBChest" && what != "MarketCoin") return;
  Market_Data* market = ZorvServiceFactory::SharedZorvServiceFactory()->MarketData();
  if (what == "MarketChest") market->AddMarketChestCount(count);
  else if (what == "MarketRMBChest") market->AddMarketRMBChestCount(count);
  else market->AddMarketCoinCount(code, count);
  // The market counters are the one group saved here; the others leave saving to the caller.
  SaveCharactersData();
}

void RewardNeighbours::SetUserIconIsOwn(std::string_view iconId) {
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  user->SetUserIconIsOwn(iconId, true, true);
  user->SetUserIconisNew(iconId, true);
}

// The reward's icon id is looked up as the icon's sprite name.
int RewardNeighbours::UserIconReturnGoldFish(std::string_view iconId) {
  const UserICON* icon = Factory()->GetZorvGameDataService()->GetUserICONFromSprName(iconId);
  return icon != nullptr ? icon->returnGoldFish : 0;
}

namespace {
EquipmentService* Outfits() { return Factory()->GetEquipmentService(); }
HairService* Hairs() { return Factory()->GetHairService(); }

// Part: the part of that id, none for an id the set table lacks (its fallback set is another's).
const EquipmentPart* Part(std::string_view partId) {
  const EquipmentPart* part = Outfits()->GetEquipmentPartByCharacter(partId, 0);
  return part != nullptr && part->equipmentPartId == partId ? part : nullptr;
}

// A row whose own id differs from the one asked for counts as none, so another hair's trial mark
// or gold fish never answers for an unknown id.
const Hair* RewardNeighboursKnownHair(std::string_view hairId) {
  const Hair* hair = Hairs()->GetHair(hairId);
  return hair != nullptr && hair->hairId == hairId ? hair : nullptr;
}

}  // namespace

void RewardNeighbours::SaveCharactersData() {
  ++saves;
  Factory()->GetZorvRoleService()->SaveCharactersData();
}

// Flags are switched on here, never off, and an unknown flag changes nothing. The role is not
// saved; CollectRewardPure does that once the grant reports true.
void RewardNeighbours::SetRoleFlag(std::string_view flag) {
  RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  if (role == nullptr) return;
  if (flag == "freepower") role->isInfinitePowerForTest = true;
  if (flag == "noadsfreecoin") role->IsINNoADsInFreecoinForTest = true;
  if (flag == "freecointriplecard") role->IsINTripleInFreecoinForTest = true;
  if (flag == "noadsrebirth") role->IsINNoADsRebirthForTest = true;
}

bool RewardNeighbours::IsFreePower() {
  const RoleDetailData* role = Factory()->GetZorvRoleService()->GetDefaultCharacter();
  return role != nullptr && role->IsFreePower(ZorvServerTimeService::LocalNow().ticks(), Factory()->GetGameStatisticsService()->GetMaxTravel());
}

// Owned and on trial are two separate marks. The grant takes a part as held for good only when it
// is owned and not on trial, so it asks both.
bool RewardNeighbours::GetEquipmentPartIsOwned(std::string_view partId) {
  const EquipmentPart* part = Part(partId);
  return part != nullptr && part->isOwn;
}

bool RewardNeighbours::GetEquipmentPartIsTry(std::string_view partId) {
  const EquipmentPart* part = Part(partId);
  return part != nullptr && part->isTry;
}

void RewardNeighbours::SetEquipmentPartToTry(bool isTry, std::string_view partId) {
  Outfits()->SetEquipmentPartToTry(isTry, partId, 0);
}

void RewardNeighbours::SetEquipmentPartToOwn(std::string_view partId) { Outfits()->SetEquipmentPartToOwn(partId, 0); }

// The grant asks this after taking a part and reads true as a newly completed set.
bool RewardNeighbours::GetEquipmentPartsIsOwned(std::string_view partId) {
  return Part(partId) != nullptr && Outfits()->GetEquipmentPartsIsOwned(partId, 0);
}

void RewardNeighbours::SetHaveNewCompleteEquipment(bool value) { Outfits()->SetHaveNewCompleteEquipment(value); }

int RewardNeighbours::EquipmentReturnCurrency(std::string_view partId) {
  const EquipmentPart* part = Part(partId);
  return part != nullptr ? part->returnCurrency : 0;
}

int RewardNeighbours::EquipmentReturnGoldFish(std::string_view partId) {
  const EquipmentPart* part = Part(partId);
  return part != nullptr ? part->returnGoldFish : 0;
}

bool RewardNeighbours::GetHairIsOwn(std::string_view hairId) { return Hairs()->GetHairIsOwn(hairId); }

bool RewardNeighbours::GetHairIsTry(std::string_view hairId) {
  const Hair* hair = RewardNeighboursKnownHair(hairId);
  return hair != nullptr && hair->isTry;
}

// The two hair setters take their arguments in opposite orders in the service: the trial one wants
// the flag first, the ownership one the id.
void RewardNeighbours::SetHairIsTry(std::string_view hairId, bool isTry) { Hairs()->SetHairIsTry(isTry, hairId); }
void RewardNeighbours::SetHairIsOwn(std::string_view hairId, bool isOwn) { Hairs()->SetHairIsOwn(hairId, isOwn); }

void RewardNeighbours::SetHairIsNew(std::string_view hairId, bool isNew) {
  if (RewardNeighboursKnownHair(hairId) != nullptr) Hairs()->SetHairIsNew(hairId, isNew);
}

int RewardNeighbours::HairReturnGoldFish(std::string_view hairId) {
  const Hair* hair = RewardNeighboursKnownHair(hairId);
  return hair != nullptr ? hair->returnGoldFish : 0;
}

bool RewardNeighbours::SkinIsGot(std::string_view skinKey) {
  SkinOwnership* skins = SkinOwnership::Installed();
  // The skin table answers with an optional; an empty one, for a skin it lacks, reads as not got.
  // Such a skin therefore passes the grant's check and ends in RecordGetSkin's warning.
  return skins != nullptr && skins->SkinIsGet(skinKey).value_or(false);
}

void RewardNeighbours::RecordGetSkin(std::string_view skinKey) {
  SkinOwnership* skins = SkinOwnership::Installed();
  if (skins == nullptr || !skins->RecordGetSkin(skinKey)) {
    engine::Log::Warning("reward: no skin \"" + std::string(skinKey) + "\"; nothing granted");
  }
}

void RewardNeighbours::OnKPIChanged(std::string_view targetType, int amount) {
  if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) tasks->OnKPIChanged(targetType, amount);
}
