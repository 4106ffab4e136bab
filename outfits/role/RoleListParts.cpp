#include "outfits/role/RoleListParts.h"

#include "core/services/ZorvCharacterService.h"
#include "engine/templates/Fields.h"

void HairUiManager::DescribeFields(engine::Fields<HairUiManager>& /*fields*/) {}
void skinscrollManager::DescribeFields(engine::Fields<skinscrollManager>& /*fields*/) {}

void HairUiManager::InitHair(const ZorvCharacterData* characterData) {
  shownCharacterId = characterData != nullptr ? characterData->characterId : std::string();
}
