/*
 * Gathers outfit figures from the role, equipment and hair services and the skin table into one
 * line. It reads them through their shared instances, so they must already hold the save to be
 * described.
 */
#include "app/stages/OutfitReport.h"

#include <algorithm>
#include <cstdio>

#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/HairService.h"
#include "core/services/RoleService.h"
#include "outfits/DBSkinOpt.h"
#include "outfits/EquipmentServiceImpl.h"

std::string DescribeOutfits() {
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  const RoleDetailData* role = factory->GetZorvRoleService()->GetDefaultCharacter();
  EquipmentService* outfits = factory->GetEquipmentService();
  // Sets are those of character 0, while the level and experience belong to the default character,
  // which may be another one.
  const std::vector<Equipment*>& sets = outfits->GetAllEquipmentsByCharacter(0);
  const auto complete = std::count_if(sets.begin(), sets.end(), [](const Equipment* s) { return EquipmentServiceImpl::IsComplete(*s); });
  int parts = 0, allParts = 0, hairs = 0, allHairs = 0, skins = 0, allSkins = 0;
  // The counting calls fill both arguments, the owned number first and the total second.
  outfits->getequipCount(parts, allParts);
  factory->GetHairService()->getHairCount(hairs, allHairs);
  DBSkinOpt::instance().getSkinCount(skins, allSkins);
  char line[256];
  // Without a default character the line reads "none level 0 exp 0" and the other figures still
  // follow.
  std::snprintf(line, sizeof line,
                "outfits: %s level %d exp %d, sets %d of %zu, parts %d of %d, hairs %d of %d, skins %d of %d, outfit multiplier +%.2f",
                role != nullptr ? role->characterId.c_str() : "none", role != nullptr ? role->level : 0,
                role != nullptr ? role->exp : 0, static_cast<int>(complete), sets.size(), parts, allParts, hairs, allHairs,
                skins, allSkins, outfits->GetAllEquipmentMultiple());
  return line;
}
