#include "server/ServerComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "server/ObjectPreloader.h"
#include "server/launch/DownLoadAssetUiManager.h"
#include "server/launch/LanchUIManager.h"
#include "server/launch/LinkToDownPackagePage.h"
#include "server/launch/VwDialogs4NewVesionTips.h"

void RegisterServerComponents() {
  engine::ComponentRegistry::RegisterAll<
    ObjectPreloader,
    DownLoadAssetUiManager, LanchUIManager, LinkToDownPackagePage, VwDialogs4NewVesionTips>();
}
