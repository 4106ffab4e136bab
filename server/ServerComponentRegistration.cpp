#include "server/ServerComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "server/launch/DownAssetManager.h"
#include "server/scenes/ObjectPreloader.h"
#include "server/scenes/SwitchSceneLoadingCover.h"
#include "server/scenes/ZorvUiPreLoader.h"

void RegisterServerComponents() {
  engine::ComponentRegistry::RegisterAll<
    DownAssetManager, ObjectPreloader, SwitchSceneLoadingCover, ZorvUiPreLoader>();
}
