#include "player/PlayerComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/BasicMovement.h"
#include "player/InputManager.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "player/SpeedUp.h"

void RegisterPlayerComponents() {
  engine::ComponentRegistry::RegisterAll<
    BasicLeftRigthMovement,
    BasicMovement,
    InputManager,
    Player,
    RoadFollower,
    RoadFollowerTriggerDelegate,
    RoadFollowerSimulator,
    SpeedUp,
    SpeedResetter>();
}
