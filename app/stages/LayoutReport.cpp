#include "app/stages/LayoutReport.h"

#include <cstdio>

#include "core/NotificationCenter.h"
#include "core/ScreenInfo.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Loop.h"
#include "engine/widgets/WidgetRoot.h"
#include "layout/RunCameraLayouts.h"
#include "layout/RunPageLayouts.h"
#include "server/net/GameGate.h"
#include "ui/UiPages.h"

namespace {

// Applied: how many of the HUD's components of type T found a branch for the device.
template <class T>
void Count(engine::GameObject* hud, LayoutFigures& figures) {
  const int found = static_cast<int>(hud->GetComponentsInChildren<T>(true).size());
  figures.hudComponents += found;
  if (T::Table().BranchFor(layout::DeviceClass()) != nullptr) figures.hudBranches += found;
}

}  // namespace

LayoutFigures LayoutReport::Measure() {
  LayoutFigures figures;
  figures.width = engine::Screen::width();
  figures.height = engine::Screen::height();
  figures.deviceClass = std::string(ResolutionTypeName(layout::DeviceClass()));
  figures.ppi = ScreenInfo::ppi();
  figures.zoom = ZorvCameraScale::CameraSuoFang();

  // Counted as made, and gone before a frame runs: the HUD plays nothing outside a run.
  engine::WidgetRoot* root = engine::WidgetRoot::Create("Layout Root");
  if (engine::GameObject* hud = UiPages::Load("UI/BattleHud", root->transform())) {
    Count<ZorvIpxGameCameraLV1>(hud, figures);
    Count<ZorvipxscoreMulxiaolian>(hud, figures);
  }
  engine::Object::DestroyImmediate(root->gameObject());
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  camera->AddComponent<ZorvIpxGameMainCamerScale>();
  engine::Loop::Step(1.0f / 60.0f);
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::Zaz_GameScene_StartGame_MainCamera);
  for (int frame = 0; frame < 40; ++frame) engine::Loop::Step(1.0f / 60.0f);
  figures.cameraAfterStart = camera->transform()->localPosition();
  engine::Object::DestroyImmediate(camera);
  return figures;
}

std::string LayoutReport::Describe(const LayoutFigures& f) {
  char line[320];
  std::snprintf(line, sizeof line,
                "zorv: layout: %d x %d (ratio %.3f), class %s, ppi %.1f, zoom %.2f; run HUD: %d layout components, %d "
                "branches; main camera at (%.2f, %.2f, %.2f) after the start move",
                f.width, f.height, static_cast<double>(f.height) / f.width, f.deviceClass.c_str(), static_cast<double>(f.ppi),
                static_cast<double>(f.zoom), f.hudComponents, f.hudBranches, static_cast<double>(f.cameraAfterStart.x),
                static_cast<double>(f.cameraAfterStart.y), static_cast<double>(f.cameraAfterStart.z));
  return line;
}
