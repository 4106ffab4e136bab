/*
 * Drives the weapon page the way a player would and prints what it shows after each step.
 * ReportWeaponPage opens the page by a notification, selects a weapon, drags its model and goes
 * home, running engine frames between actions so that the page can react before its fields are
 * read. The helpers turn the page's nodes into short text. The steps build on each other: the
 * selection and the drag need the opened page, and the last line compares the model with its state
 * before leaving.
 */
#include "app/stages/WeaponPageReport.h"

#include <cstdio>
#include <string>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/services/WeaponService.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Loop.h"
#include "weapons/page/WeaponButtonController.h"
#include "weapons/page/WeaponPageKit.h"
#include "weapons/page/WeaponPageWidgets.h"
#include "weapons/page/WeaponUiController.h"

using namespace weapon_page;

namespace {

// One simulated frame; frame counts below are therefore sixtieths of a second of game time, so
// Run(60, ...) is one second.
constexpr float kWeaponPageReportFrame = 1.0f / 60.0f;

// Lists the buttons in the fixed order of the add calls, so equal panels give equal lines. A node
// counts only when it and its parents are active; an unset one is skipped. With equip and enhance
// showing, the text is "equip, enhance".
std::string VisibleButtons(const WeaponButtonController& panel) {
  std::string shown;
  auto add = [&shown](const engine::GameObject* node, const char* name) {
    if (node != nullptr && node->activeInHierarchy()) shown += (shown.empty() ? "" : ", ") + std::string(name);
  };
  add(panel.equipButton.Get(), "equip");
  add(panel.enhanceButton.Get(), "enhance");
  add(panel.GobjHuanHua.Get(), "transform");
  add(panel.maxMark.Get(), "max mark");
  add(panel.getItButton.Get(), "get it");
  add(panel.GobjTryIT.Get(), "try");
  add(panel.GobjNextTimeBT.Get(), "next time");
  add(panel.m_buyIt.Get(), "buy");
  add(panel.gobjWhatch.Get(), "watch");
  add(panel.Trans_ATK_enough.Get(), "attack lock");
  return shown.empty() ? "none" : shown;
}

// Counts direct children only, whether they are active or not.
int RowsBuilt(const engine::GameObject* grid) { return grid != nullptr ? grid->transform()->childCount() : 0; }

// ModelState: the page model's layer name and whether its plain part is darkened.
std::string ModelState(engine::GameObject* model) {
  if (model == nullptr) return "no model";
  engine::MeshRenderer* mesh = model->GetComponent<engine::MeshRenderer>();
  // Only the red channel is read, with 0.5 as the border. A model without a mesh or material is
  // reported as white.
  const bool dark = mesh != nullptr && mesh->sharedMaterial() != nullptr && mesh->material()->color().r < 0.5f;
  return "layer " + engine::LayerMask::LayerToName(model->layer()) + (dark ? ", darkened" : ", white");
}

}  // namespace

bool ReportWeaponPage() {
  engine::GameObject* host = engine::GameObject::Find("WeaponUi");
  WeaponUiController* page = host != nullptr ? host->GetComponent<WeaponUiController>() : nullptr;
  // This is the one failure the stage returns; later steps only print or are left out.
  if (page == nullptr || !page->weaponManager) {
    std::printf("zorv: weapon page: the home scene has none\n");
    return false;
  }
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::SHOW_WEAPON_MANAGER);
  // One second of frames lets the rows and the scroll position come about before they are printed.
  engine::Loop::Run(60, kWeaponPageReportFrame);
  WeaponService* weapons = Weapons();
  const WeaponButtonController* panel = page->weaponButtonController.Get();
  std::printf("zorv: weapon page opened: %d weapons, %d normal rows built, scrolled to y %.0f, weapon %d shown, %d equipped\n",
              static_cast<int>(weapons->GetSortedAllWeapons().size()), RowsBuilt(page->gridClose.Get()),
              static_cast<double>(page->lastSpringTarget.y), page->currentWeaponId, weapons->GetDefaultWeaponId());
  std::printf("zorv: weapon page panel: %s\n", panel != nullptr ? VisibleButtons(*panel).c_str() : "none");

  // A weapon not owned and not in hand: the first of the list.
  int chosen = -1;
  // Weapons on trial are passed over too. When no weapon fits, chosen stays -1 and the selection
  // step is left out.
  for (const Weapon* weapon : weapons->GetSortedAllWeapons()) {
    if (!weapon->isOwned && !weapon->isTry && weapon->locUniqueId != weapons->GetDefaultWeaponId()) {
      chosen = weapon->locUniqueId;
      break;
    }
  }
  if (chosen >= 0) {
    page->ClickWeaponCallBack(chosen, false);
    engine::Loop::Run(1, kWeaponPageReportFrame);
    std::printf("zorv: weapon page selected weapon %d: model %s, get way row %d, panel: %s\n", chosen,
                ModelState(page->WeaponModel.Get()).c_str(), panel != nullptr ? panel->shownGetWayRow : 0,
                panel != nullptr ? VisibleButtons(*panel).c_str() : "none");
  }
  // The drag needs both the model point and its controller; without either, no drag line is
  // printed.
  if (auto* drag = page->weaponModelPoint ? page->weaponModelPoint->GetComponent<WeaponUiModleControll>() : nullptr) {
    drag->OnDragStart();
    drag->OnDrag({-400.0f, 0.0f});
    drag->OnDragEnd();
    // The yaw is read half a second after the drag ends and again four seconds later, so the line
    // shows both the turn and the return.
    engine::Loop::Run(30, kWeaponPageReportFrame);
    const float turned = drag->target ? drag->target->localEulerAngles().y : 0.0f;
    engine::Loop::Run(240, kWeaponPageReportFrame);
    const float back = drag->target ? drag->target->localEulerAngles().y : 0.0f;
    std::printf("zorv: weapon page model dragged to yaw %.0f, back to %.0f after the return turn\n", static_cast<double>(turned),
                static_cast<double>(back));
  }
  // The counts and the model pointer are taken before WeaponManagerToHome, so that they describe
  // the page while it is still open. The model object must outlive the way home, because
  // ModelState reads it afterwards.
  const std::size_t moved = page->oldlayerDic.size();
  const std::size_t coloured = page->weaponcolorchangedlist.size();
  engine::GameObject* model = page->WeaponModel.Get();
  page->WeaponManagerToHome();
  engine::Loop::Run(1, kWeaponPageReportFrame);
  std::printf("zorv: weapon page home: %zu nodes back from the clip layer, %zu shown white again, page %s, model %s\n", moved,
              coloured, page->weaponManager->activeSelf() ? "shown" : "hidden", ModelState(model).c_str());
  return true;
}
