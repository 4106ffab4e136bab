/*
 * Hands the listed component classes to the engine's registry in one call, by type alone.
 */
#include "run/RunComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "run/InGameDataManager.h"
#include "run/InitGameData.h"
#include "run/start/UIStartGameCountDown.h"

void RegisterRunComponents() {
  engine::ComponentRegistry::RegisterAll<
    InGameDataManager,
    InitGameData,
    UIStartGameCountDown>();
}
