#include "monsters/MonsterComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "monsters/FlyMonster.h"
#include "monsters/Monster.h"
#include "monsters/ThiefMonster.h"

void RegisterMonsterComponents() {
  engine::ComponentRegistry::RegisterAll<
    FlyMonster,
    Monster,
    ThiefMonster,
    RandomTheifMonster>();
}
