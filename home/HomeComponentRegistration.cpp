#include "home/HomeComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "home/ChooseGame.h"
#include "home/hub/ZorVHomeUiController.h"

void RegisterHomeComponents() { engine::ComponentRegistry::RegisterAll<ChooseGame, ZorVHomeUiController>(); }
