#include "pickups/PickupComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "pickups/CoinsAndEnergy.h"
#include "pickups/FeverModeManager.h"
#include "pickups/ToolManager.h"
#include "pickups/ToolPickups.h"

void RegisterPickupComponents() {
  engine::ComponentRegistry::RegisterAll<
    BonousCoinRoatation,
    CoinManager,
    CoinTrriger,
    DoubleEnergyStarter,
    ElectricSkniefStarter,
    EnergyCollider,
    EnergyParent,
    FeverModeManager,
    InGameToolDataReset,
    ShieldStarter,
    SigngleElectricSkniefStarter,
    SingleDoubleEnergy,
    SingleShieldStarter,
    ToolManager,
    ZorvDoubleEnergy,
    ZorvElectricKnife,
    ZorvShield>();
}
