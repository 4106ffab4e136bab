/*
 * Registers the outfit components in one call, its own two classes first, then those of the
 * equipment and role pages, and last the functions that open the outfit pages.
 */
#include "outfits/OutfitsComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "outfits/ZorvPlayerUiController.h"
#include "outfits/ZorvTryClothItem.h"
#include "outfits/equipment/EquipmentComponentRegistration.h"
#include "outfits/equipment/OutfitPageOpeners.h"
#include "outfits/role/RoleComponentRegistration.h"

void RegisterOutfitsComponents() {
  engine::ComponentRegistry::RegisterAll<ZorvTryClothItem, ZorvPlayerUiController>();
  RegisterEquipmentPageComponents();
  RegisterRoleComponents();
  RegisterOutfitPageOpeners();
}
