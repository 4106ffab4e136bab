/*
 * Registers the component classes of the outfit page with the engine's component registry in a
 * single call.
 */
#include "outfits/equipment/EquipmentComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "outfits/equipment/EquipmentListWidgets.h"
#include "outfits/equipment/EquipmentTryInfoControl.h"
#include "outfits/equipment/EquipmentUiController.h"
#include "outfits/equipment/EquipmentUiModleControll.h"
#include "outfits/equipment/ScoreMultiplierPanel.h"
#include "outfits/equipment/ZorvMutipleDetailPageControl.h"
#include "outfits/equipment/threeDtouch.h"

void RegisterEquipmentPageComponents() {
  // The classes are passed as template arguments, so a new component needs its header included
  // above as well as a place in this list. One header may bring in several of them.
  engine::ComponentRegistry::RegisterAll<EquipmentItem, EquipmentPartController, EquipmentListWrapContent, ScoreMultiplierPanel,
                                         ScoreMultiplierRoate, ZorvMutipleDetailPageControl, EquipmentUiModleControll, threeDtouch,
                                         EquipmentTryInfoControl, EquipementTryPartItem, NeedBuyPartController, EquipmentUiController,
                                         EquipmentUIContainer>();
}
