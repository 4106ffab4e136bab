/*
 * Passes the player's component classes to the engine's registry as one template argument list,
 * then registers the animation state hooks.
 */
#include "player/PlayerComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "player/AutoTurning.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/BasicMovement.h"
#include "player/InputManager.h"
#include "player/InvincibleFlash.h"
#include "player/Player.h"
#include "player/PlayerAnimationStateHooks.h"
#include "player/RoadChanger.h"
#include "player/RoadFollower.h"
#include "player/SpeedManager.h"
#include "player/SpeedUp.h"
#include "player/SuperJumpManager.h"
#include "player/SuperJumpTriggers.h"

void RegisterPlayerComponents() {
  // A class named here must be declared by a header included above, or the build fails.
  engine::ComponentRegistry::RegisterAll<
    AutoTurner,
    AutoTurnerRayCast,
    BasicLeftRigthMovement,
    BasicMovement,
    InputManager,
    InvincibleFlash,
    LeftRightRaycastAutoTurner,
    Player,
    RaycastAutoTurner,
    RoadChanger,
    RoadFollower,
    RoadFollowerTriggerDelegate,
    RoadFollowerSimulator,
    SpeedManager,
    SpeedUp,
    SpeedResetter,
    SuperJumpManager,
    SuperJumpTrriger,
    SuperJumpPathAware,
    Superjump>();
  // The hooks are not part of the list above; this separate call registers them.
  RegisterPlayerAnimationStateHooks();
}
