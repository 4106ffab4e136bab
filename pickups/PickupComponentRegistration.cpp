/*
 * Passes the pickup component classes to the engine's registry as the type arguments of a single
 * call. The names are resolved at compile time, so a class added to the list also needs the header
 * that declares it among the includes; InGameChests.h, for one, supplies four of the entries.
 */
#include "pickups/PickupComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "pickups/CoinsAndEnergy.h"
#include "pickups/FeverModeManager.h"
#include "pickups/InGameChests.h"
#include "pickups/ToolManager.h"
#include "pickups/PreGameToolLock.h"
#include "pickups/SuijiBuffItem.h"
#include "pickups/ToolPickups.h"
#include "pickups/ZorvCheckPointCoinGift.h"
#include "pickups/ZorvGetBuffPopup.h"
#include "pickups/fever/FeverRoadParts.h"
#include "pickups/fever/FeverStorageInput.h"
#include "pickups/fever/FeverTimeScaleManager.h"
#include "pickups/fever/VwDialogs4FeverSettleMent.h"

void RegisterPickupComponents() {
  // The last name is followed by no comma, because a template argument list does not allow one
  // there. A class added at the end needs a comma put after the name before it.
  engine::ComponentRegistry::RegisterAll<
    BonousCoinRoatation,
    ChestFlyInGame,
    ChestManager,
    CoinManager,
    CoinTrriger,
    DoubleEnergyStarter,
    ElectricSkniefStarter,
    EnergyCollider,
    EnergyParent,
    FeverModeManager,
    ChangeFeverColor,
    CheckPointLimitEntryFever,
    EnterInFeverModeTrigger,
    FeverAuxiliaryRoadMover,
    FeverChestInistalParament,
    FeverFudaoEnd,
    FeverFudaoMiddle,
    FeverModeEnd,
    FeverParticleUIManager,
    FeverPatternSelector,
    FeverRoadPathAware,
    FeverRoadSelector,
    FeverSlopeUpOutTrigger,
    FeverSlopeUpTrigger,
    FverAuxiliaryTrigger,
    ShowFeverObject,
    FeverStorageInput,
    FeverTimeScaleManager,
    InGameChestTrigerManager,
    InGameToolDataReset,
    PreGameToolLock,
    ShieldStarter,
    SigngleElectricSkniefStarter,
    SingleDoubleEnergy,
    SingleShieldStarter,
    SuijiBuffItem,
    ToolManager,
    TrophyTreasureChestManager,
    VwDialogs4FeverSettleMent,
    ZorvCheckPointCoinGift,
    ZorvDoubleEnergy,
    ZorvElectricKnife,
    ZorvGetBuffPopup,
    ZorvShield>();
}
