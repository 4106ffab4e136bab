#include "outfits/OutfitsComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "outfits/DaoJishiTool.h"
#include "outfits/ZorvPlayerUiController.h"
#include "outfits/ZorvTryClothItem.h"

void RegisterOutfitsComponents() {
  engine::ComponentRegistry::RegisterAll<DaoJishiTool, ZorvTryClothItem, ZorvPlayerUiController>();
}
