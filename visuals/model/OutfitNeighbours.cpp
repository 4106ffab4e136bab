#include "visuals/model/OutfitNeighbours.h"

#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "engine/resources/Resources.h"

namespace {

std::unique_ptr<OutfitNeighbours>& Current() {
  static std::unique_ptr<OutfitNeighbours> current = std::make_unique<OutfitNeighbours>();
  return current;
}

}  // namespace

OutfitNeighbours& OutfitNeighbours::Shared() { return *Current(); }

void OutfitNeighbours::Use(std::unique_ptr<OutfitNeighbours> neighbours) {
  Current() = neighbours ? std::move(neighbours) : std::make_unique<OutfitNeighbours>();
}

std::optional<HairRecord> OutfitNeighbours::HairByModelName(std::string_view modelName) {
  // Model names read "c00_h05": the hair's id is its last three characters with "_4".
  if (modelName.size() < 7) return std::nullopt;
  return HairRecord{std::string(modelName.substr(4)) + "_4"};
}

std::optional<WeaponRecord> OutfitNeighbours::Weapon(int weaponId) {
  WeaponRecord weapon;
  weapon.id = weaponId;
  return weapon;
}

void OutfitNeighbours::SetDefaultPart(int /*characterId*/, int /*slot*/, std::string_view /*partId*/) {}

bool OutfitNeighbours::IsGuideOccured(int guideIndex) {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->IsGuideOccured(guideIndex);
}

bool OutfitNeighbours::PartSourceExists(std::string_view name) { return static_cast<bool>(engine::Resources::LoadTemplate(name)); }
