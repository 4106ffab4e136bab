#include "pickups/PickupComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "pickups/CoinsAndEnergy.h"
#include "pickups/FeverModeManager.h"
#include "pickups/ToolManager.h"

void RegisterPickupComponents() {
  engine::ComponentRegistry::RegisterAll<
    BonousCoinRoatation,
    CoinManager,
    CoinTrriger,
    EnergyCollider,
    EnergyParent,
    FeverModeManager,
    ToolManager,
    ZorvDoubleEnergy,
    ZorvElectricKnife,
    ZorvShield>();
}
