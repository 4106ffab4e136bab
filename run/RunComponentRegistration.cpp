#include "run/RunComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "run/InGameDataManager.h"
#include "run/InitGameData.h"

void RegisterRunComponents() {
  engine::ComponentRegistry::RegisterAll<
    InGameDataManager,
    InitGameData>();
}
