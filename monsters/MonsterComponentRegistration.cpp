/*
 * Puts the component classes of the monsters into the engine's registry in one call, then adds the
 * animation state hooks.
 */
#include "monsters/MonsterComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "monsters/FeverMonsters.h"
#include "monsters/FlyMonster.h"
#include "monsters/GuidedMissileManager.h"
#include "monsters/HugeMonster.h"
#include "monsters/MagicMonster.h"
#include "monsters/Monster.h"
#include "monsters/MonsterAnimationController.h"
#include "monsters/MonsterContact.h"
#include "monsters/MonsterBonusCoinManager.h"
#include "monsters/MonsterLifeBar.h"
#include "monsters/MonsterMovementHooks.h"
#include "monsters/NormalAttackTimeScaleManerger.h"
#include "monsters/ShieldMonster.h"
#include "monsters/ThiefMonster.h"
#include "monsters/TreasureAndBombMonsters.h"

void RegisterMonsterComponents() {
  // Being listed also matters to code that looks classes up by name. HasKind in
  // monsters/MonsterContact.cpp finds a kind through this registry and answers false for an
  // unregistered one, so dropping BombToolMonster, for example, would make its contact rules stop
  // applying without any error.
  engine::ComponentRegistry::RegisterAll<
    BombPathAware,
    BombToolInStoragePointTrigger,
    BombToolLifeBar,
    BombToolMonster,
    DestroyMonsterLifeBar,
    FerverFlyMonster,
    FerverMonster,
    FlyMonster,
    FlyMonsterLifeBar,
    GuidMissileStarter,
    GuidedMissileManager,
    HugeMonster,
    HugeMonsterAnimationController,
    HugeMonsterAttaking,
    HugeMonsterBehindBack,
    HugeMonsterStartAttackTrigger,
    MagicLifeBar,
    MagicMonster,
    MagicMonsterAnimatorController,
    MissileController,
    LinerManager,
    Monster,
    MonsterAnimationController,
    MonsterAttackMonster,
    MonsterAttackTrigger,
    MonsterAutoTurner,
    MonsterBasicMovementListener,
    MonsterBasicMovementStrategy,
    MonsterBonusCoinManager,
    MonsterDie,
    MonsterLifeBar,
    MonsterSlideOnSlopeTrigger,
    MonsterStopTrigger,
    MonsterTurner,
    NormalAttackTimeScaleManerger,
    PlayerAttackForwardMonsterTrigger,
    ThiefMonster,
    ThiefTween,
    RandomTheifMonster,
    ShieldMonster,
    ShieldMonsterAnimatorController,
    ShieldMonsterLifeBar,
    SpecialMonster,
    ZorvLifeBarUIController>();
  // State behaviours such as MonsterRandomIdle derive from StateMachineBehaviour, not from
  // ComponentOf, so they have no place in the list above; the hooks have their own call.
  RegisterMonsterAnimationStateHooks();
}
