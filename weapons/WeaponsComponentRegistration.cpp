/*
 * Hands the weapon page's component types to the engine's registry in a single call.
 */
#include "weapons/WeaponsComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "weapons/page/WeaponButtonController.h"
#include "weapons/page/WeaponDetailView.h"
#include "weapons/page/WeaponDetailWindows.h"
#include "weapons/page/WeaponListWrapContent.h"
#include "weapons/page/WeaponPageWidgets.h"
#include "weapons/page/WeaponSelfController.h"
#include "weapons/page/WeaponUiController.h"

void RegisterWeaponsComponents() {
  // The list is fixed at compile time, so a new component type needs its header included above and
  // an entry here; without the entry this call does not register it.
  engine::ComponentRegistry::RegisterAll<WeaponUiController, WeaponUIManager, WeaponListWrapContent, WeaponSelfController,
                                         WeaponButtonController, WeaponBgController, WeaponUiModleControll,
                                         WeaponRotationController, WeaponParticleController, ZorvWeaponDetailWindow,
                                         ZorvWeaponIntroWindow, Button_WeaponDetail, WeaponDetaillController>();
}
