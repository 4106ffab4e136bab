#include "shop/ShopComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "shop/ZorvMarketWeaponSaleItem.h"
#include "shop/ZorvMarketWeaponSalePage.h"

void RegisterShopComponents() {
  engine::ComponentRegistry::RegisterAll<ZorvMarketWeaponSaleItem, ZorvMarketWeaponSalePage>();
}
