#include "run/RunComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "run/CheckPointManager.h"
#include "run/InGameDataManager.h"
#include "run/InitGameData.h"
#include "run/RebirthManager.h"
#include "run/RelivePointObject.h"
#include "run/SavePointTrigger.h"
#include "run/TemporarySavePointDataManager.h"
#include "run/start/UIStartGameCountDown.h"

void RegisterRunComponents() {
  engine::ComponentRegistry::RegisterAll<
    CheckPointManager,
    InGameDataManager,
    InitGameData,
    LevelModeMiddleCheckPoint,
    RebirthManager,
    RelivePointObject,
    SavePointTrigger,
    TemporarySavePointDataManager,
    UIStartGameCountDown>();
}
