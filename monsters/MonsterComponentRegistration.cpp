#include "monsters/MonsterComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "monsters/FlyMonster.h"
#include "monsters/Monster.h"
#include "monsters/MonsterAnimationController.h"
#include "monsters/MonsterContact.h"
#include "monsters/MonsterLifeBar.h"
#include "monsters/MonsterMovementHooks.h"
#include "monsters/NormalAttackTimeScaleManerger.h"
#include "monsters/ThiefMonster.h"

void RegisterMonsterComponents() {
  engine::ComponentRegistry::RegisterAll<
    BombToolLifeBar,
    DestroyMonsterLifeBar,
    FlyMonster,
    FlyMonsterLifeBar,
    MagicLifeBar,
    LinerManager,
    Monster,
    MonsterAnimationController,
    MonsterAttackMonster,
    MonsterAttackTrigger,
    MonsterAutoTurner,
    MonsterBasicMovementListener,
    MonsterBasicMovementStrategy,
    MonsterDie,
    MonsterLifeBar,
    MonsterSlideOnSlopeTrigger,
    MonsterStopTrigger,
    MonsterTurner,
    NormalAttackTimeScaleManerger,
    PlayerAttackForwardMonsterTrigger,
    ThiefMonster,
    RandomTheifMonster,
    ShieldMonsterLifeBar,
    ZorvLifeBarUIController>();
  RegisterMonsterAnimationStateHooks();
}
