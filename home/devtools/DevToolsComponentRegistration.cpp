/*
 * Registers the developer and test component classes in one call, so that templates and scene
 * files can name them; a new tool class needs its header included here and its name in the list.
 */
#include "home/devtools/DevToolsComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "home/devtools/CheckAutoOperrate.h"
#include "home/devtools/DeveloperCameraTools.h"
#include "home/devtools/TestComponents.h"

void RegisterDevToolsComponents() {
  engine::ComponentRegistry::RegisterAll<CheckAutoOperrate, MainCameraChange, MainCameraTransform, ZorvGMGoSpecialLevel,
                                         AutomaticNavigation, WriteFileToLocal, TestGenerate, TestGenerateV2, TestLoadScene,
                                         SceneChanger, TestguideClearPlayerPrefs, FindCompentInNowScence,
                                         AsynTestLoadedObject, InGameCheats, randomtest>();
}
