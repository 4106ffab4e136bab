#include "server/ServerComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "server/launch/DownAssetManager.h"
#include "server/launch/DownLoadAssetUiManager.h"
#include "server/launch/LanchUIManager.h"
#include "server/launch/LinkToDownPackagePage.h"
#include "server/launch/VwDialogs4NewVesionTips.h"
#include "server/scenes/ObjectPreloader.h"
#include "server/scenes/SwitchSceneLoadingCover.h"
#include "server/scenes/ZorvUiPreLoader.h"
#include "server/user/ZorvRealNameWindows.h"

void RegisterServerComponents() {
  engine::ComponentRegistry::RegisterAll<
    DownAssetManager, ObjectPreloader, SwitchSceneLoadingCover, ZorvUiPreLoader,
    DownLoadAssetUiManager, LanchUIManager, LinkToDownPackagePage, VwDialogs4NewVesionTips,
    ZorvFanchengmiWindow, ZorvRealNameTipsWindows, ZorvRealNameWindows, ByteFangChenMi>();
}
