#include "server/launch/LinkToDownPackagePage.h"

#include "engine/platform/Application.h"
#include "engine/scene/Message.h"
#include "engine/templates/Fields.h"
#include "server/launch/DownLoadAssetUiManager.h"
#include "server/scenes/MgrLoadScene.h"

void LinkToDownPackagePage::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(LinkToDownPackagePage, DownNewPackage));
  table.Add(ZORV_MESSAGE(LinkToDownPackagePage, Quit));
}

void LinkToDownPackagePage::DownNewPackage() { engine::Application::OpenURL(DownLoadAssetUiManager::kAppStoreUrl); }

void LinkToDownPackagePage::Quit() { MgrLoadScene::instance()->GoLoadScene(); }
