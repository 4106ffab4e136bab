#include "pickups/PickupComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "pickups/FeverModeManager.h"
#include "pickups/ToolManager.h"

void RegisterPickupComponents() {
  engine::ComponentRegistry::RegisterAll<
    FeverModeManager,
    ToolManager,
    ZorvDoubleEnergy,
    ZorvElectricKnife,
    ZorvShield>();
}
