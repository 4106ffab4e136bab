/*
 * Answers the reveal page's questions by asking the factory's services, through one replaceable
 * shared instance. Shared() builds the base class when nothing is installed, and Use() swaps in
 * another. A missing service or row gives a neutral answer, such as an empty text, the id itself,
 * no value or 0.
 */
#include "rewards/reveal/RevealNeighbours.h"

#include "core/services/BattlePassService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/HairService.h"
#include "core/services/Market_Data.h"
#include "core/services/ZorvCharacterService.h"
#include "core/services/ZorvUserInfoService.h"

namespace {
// A static inside the function is built on first use, so it is ready whichever caller comes first.
std::unique_ptr<RevealNeighbours>& Installed() {
  static std::unique_ptr<RevealNeighbours> installed;
  return installed;
}
}  // namespace

RevealNeighbours& RevealNeighbours::Shared() {
  std::unique_ptr<RevealNeighbours>& installed = Installed();
  if (!installed) installed = std::make_unique<RevealNeighbours>();
  return *installed;
}

std::unique_ptr<RevealNeighbours> RevealNeighbours::Use(std::unique_ptr<RevealNeighbours> neighbours) {
  // The old instance is moved out before the slot is filled, and the caller then owns it. Ignoring
  // the result destroys it, which leaves references taken from Shared() dangling.
  std::unique_ptr<RevealNeighbours> before = std::move(Installed());
  Installed() = std::move(neighbours);
  return before;
}

namespace {

// RevealNeighboursKnownHair: the hair of that id, none for an id the hair table lacks (its fallback is another's).
const Hair* RevealNeighboursKnownHair(std::string_view hairId) {
  HairService* hairs = Factory()->GetHairService();
  const Hair* hair = hairs != nullptr ? hairs->GetHair(hairId) : nullptr;
  return hair != nullptr && hair->hairId == hairId ? hair : nullptr;
}
}  // namespace

std::string RevealNeighbours::HolidayMarketType() {
  const Market_Data* market = Factory()->MarketData();
  return market != nullptr ? std::string(Market_Data::HolidayMarketTypeName(market->CurMarketType)) : std::string();
}

std::string RevealNeighbours::HairModelName(std::string_view hairId) {
  const Hair* hair = RevealNeighboursKnownHair(hairId);
  return hair != nullptr ? hair->hairModelName : std::string(hairId);
}

std::optional<int> RevealNeighbours::HairUnlockLevel(std::string_view hairId) {
  const Hair* hair = RevealNeighboursKnownHair(hairId);
  return hair != nullptr ? std::optional<int>(hair->unlockLevel) : std::nullopt;
}

std::optional<EquipmentUnlockWay> RevealNeighbours::EquipmentUnlock(std::string_view partId) {
  EquipmentService* outfits = Factory()->GetEquipmentService();
  const EquipmentPart* part = outfits != nullptr ? outfits->GetEquipmentPartByCharacter(partId, 0) : nullptr;
  // As with hair, a row whose id differs from the one asked for counts as no row.
  if (part == nullptr || part->equipmentPartId != partId) return std::nullopt;
  return EquipmentUnlockWay{part->price, static_cast<int>(part->getaway)};
}

int RevealNeighbours::GetDefaultCharacterID() {
  ZorvPlayerService* player = Factory()->GetZorvPlayerService();
  // Without a player service this gives 0, which is also a real character number, so callers
  // cannot tell the two apart.
  return player != nullptr ? player->GetDefaultCharacterID() : 0;
}
