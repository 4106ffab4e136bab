/*
 * Hands the role page's component classes to the engine's component registry in a single call.
 */
#include "outfits/role/RoleComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "outfits/role/HairPage.h"
#include "outfits/role/RoleButtons.h"
#include "outfits/role/RoleInfoPanels.h"
#include "outfits/role/RoleListParts.h"
#include "outfits/role/RoleUiController.h"
#include "outfits/role/RoleUiManager.h"
#include "outfits/role/RoleUpgradePageInfo.h"
#include "outfits/role/SkinPurchasePanels.h"
#include "outfits/role/ZorvLoveSinginWindows.h"

void RegisterRoleComponents() {
  // The classes are template arguments, so the headers that declare them are included above. A
  // component class added to the role page has to join this list and bring its header along to be
  // registered here.
  engine::ComponentRegistry::RegisterAll<RoleUiController, RoleUiManager, RoleButtonManager, RoleButtonItem,
                                         RoleInfoDetailManager, RoleBuyPageInfo, HairUiManager, HairListWrapContent, HairButtonItem,
                                         skinscrollManager, skinitem, SkinFaceItemBasic, MouthItem, EyesItem, skinPurchaseNew,
                                         skinpurchase,
                                         RoleUpgradePageInfo, ZorvLoveSinginWindows>();
}
