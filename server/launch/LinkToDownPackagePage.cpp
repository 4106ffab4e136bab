/*
 * Answers the buttons of a new-package page, which reach it by the names in its message table: one
 * opens the store address, read afresh at each press, the other returns to the loading scene.
 */
#include "server/launch/LinkToDownPackagePage.h"

#include "core/ZorvServiceFactory.h"
#include "core/services/SceneLoader.h"
#include "engine/platform/Application.h"
#include "engine/scene/Message.h"
#include "engine/templates/Fields.h"
#include "home/HomeLinks.h"

void LinkToDownPackagePage::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(LinkToDownPackagePage, DownNewPackage));
  table.Add(ZORV_MESSAGE(LinkToDownPackagePage, Quit));
}

void LinkToDownPackagePage::DownNewPackage() { engine::Application::OpenURL(HomeLinks::StorePage()); }

void LinkToDownPackagePage::Quit() { Factory()->GetSceneLoader()->GoLoadScene(); }
