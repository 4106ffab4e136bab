/*
 * Measures how the layout components respond to the current screen and words the figures as log
 * lines. Measure and MeasureHome fill plain structs, and Describe and DescribeHome only format
 * them, so the figures can be used without the text. Both measuring functions build temporary
 * objects and destroy them before returning; Measure also steps the engine loop, while MeasureHome
 * steps none and reads the scene as it stands.
 */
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
#include "layout/HomeLayouts.h"
#include "layout/RunCameraLayouts.h"
#include "layout/RunPageLayouts.h"
#include "services/net/GameGate.h"
#include "ui/UiPages.h"

namespace {

// Applied: how many of the HUD's components of type T found a branch for the device.
template <class T>
void Count(engine::GameObject* hud, LayoutFigures& figures) {
  const int found = static_cast<int>(hud->GetComponentsInChildren<T>(true).size());
  figures.hudComponents += found;
  // The branch is looked up once in the type's table, not per component, so a type adds all of its
  // components or none: three found with a matching branch add 3 to both counts, without one they
  // add 3 and 0.
  if (T::Table().BranchFor(layout::DeviceClass()) != nullptr) figures.hudBranches += found;
}

// Found: whether `object` carries a T, counting its branch when it is the catch-all.
template <class T>
bool Found(const engine::GameObject* object, HomeLayoutFigures& figures) {
  // A null object counts as not found, so callers can pass the result of a lookup directly.
  if (object == nullptr || object->GetComponent<T>() == nullptr) return false;
  const layout::LayoutTable::Branch* branch = T::Table().BranchFor(layout::DeviceClass());
  // Only a component that was found can raise the count, so catchAll never exceeds the number of
  // layouts found.
  if (branch != nullptr && branch->catchAll) ++figures.catchAll;
  return true;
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
  // A template that does not load leaves both HUD counts at 0, and the rest is still measured.
  if (engine::GameObject* hud = UiPages::Load("UI/BattleHud", root->transform())) {
    Count<ZorvIpxGameCameraLV1>(hud, figures);
    Count<ZorvipxscoreMulxiaolian>(hud, figures);
  }
  // Must come before the first loop step below, or the HUD would live through a frame.
  engine::Object::DestroyImmediate(root->gameObject());
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  camera->AddComponent<ZorvIpxGameMainCamerScale>();
  // One frame passes between adding the layout component and posting the start notice. Forty more,
  // about 0.67 seconds, follow before the position is read, giving the move time to act.
  engine::Loop::Step(1.0f / 60.0f);
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::Zaz_GameScene_StartGame_MainCamera);
  for (int frame = 0; frame < 40; ++frame) engine::Loop::Step(1.0f / 60.0f);
  // Copied out before the camera is destroyed on the next line.
  figures.cameraAfterStart = camera->transform()->localPosition();
  engine::Object::DestroyImmediate(camera);
  return figures;
}

std::string LayoutReport::Describe(const LayoutFigures& f) {
  char line[320];
  // The ratio is height over width, so 1080 x 1920 gives 1.778; the cast to double keeps it from
  // being an integer division. Text beyond the buffer would be cut, not overrun.
  std::snprintf(line, sizeof line,
                "zorv: layout: %d x %d (ratio %.3f), class %s, ppi %.1f, zoom %.2f; run HUD: %d layout components, %d "
                "branches; main camera at (%.2f, %.2f, %.2f) after the start move",
                f.width, f.height, static_cast<double>(f.height) / f.width, f.deviceClass.c_str(), static_cast<double>(f.ppi),
                static_cast<double>(f.zoom), f.hudComponents, f.hudBranches, static_cast<double>(f.cameraAfterStart.x),
                static_cast<double>(f.cameraAfterStart.y), static_cast<double>(f.cameraAfterStart.z));
  return line;
}

// Needs the home scene to be current: the page and the second root are looked up by object name,
// and a name that is not there gives a false flag. The footer is loaded under a scratch root,
// checked, and destroyed with it.
HomeLayoutFigures LayoutReport::MeasureHome() {
  HomeLayoutFigures figures;
  figures.deviceClass = std::string(ResolutionTypeName(layout::DeviceClass()));
  figures.page = Found<ZorvIpxContralCamera_Lv1>(engine::GameObject::Find("HomeUi"), figures);
  figures.root = Found<ZorvIpxRoot2>(engine::GameObject::Find("Root2"), figures);
  engine::WidgetRoot* scratch = engine::WidgetRoot::Create("Layout Root");
  figures.footer = Found<ZorVIpxFootpage>(UiPages::Load("UI/FooterPage", scratch->transform()), figures);
  engine::Object::DestroyImmediate(scratch->gameObject());
  figures.camclip = ZorvIpxContralCamera_Lv1::Camclip() != nullptr;
  figures.parCamera = ZorvIpxContralCamera_Lv1::parCamera() != nullptr;
  return figures;
}

std::string LayoutReport::DescribeHome(const HomeLayoutFigures& f) {
  // Only absence is worded, so a complete home reads "home page, root and footer".
  const auto found = [](bool here) { return here ? "" : " (missing)"; };
  const auto camera = [](bool here) { return here ? "found" : "missing"; };
  char line[320];
  std::snprintf(line, sizeof line, "zorv: layout: home page%s, root%s and footer%s for %s (%d catch-all branches), camclip %s and parCamera %s",
                found(f.page), found(f.root), found(f.footer), f.deviceClass.c_str(), f.catchAll, camera(f.camclip),
                camera(f.parCamera));
  std::string text = line;
  // One word for the two clip cameras when both answer alike.
  if (f.camclip == f.parCamera) {
    // Cuts the line at the first camera and words both again: "camclip found and parCamera found"
    // becomes "camclip and parCamera found".
    text = text.substr(0, text.find(", camclip ")) + ", camclip and parCamera " + camera(f.camclip);
  }
  return text;
}
