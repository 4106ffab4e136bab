#include "home/HomeComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "home/ChooseGame.h"

void RegisterHomeComponents() { engine::ComponentRegistry::RegisterAll<ChooseGame>(); }
