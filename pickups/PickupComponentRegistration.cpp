#include "pickups/PickupComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "pickups/FeverModeManager.h"

void RegisterPickupComponents() {
  engine::ComponentRegistry::RegisterAll<
    FeverModeManager>();
}
