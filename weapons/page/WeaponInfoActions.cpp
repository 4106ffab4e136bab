// The weapon page's small actions around the shown weapon: the introduction window (the model
// moved aside meanwhile), the skill and effect explanations, a trial's end and the buy-guide tip.
#include "core/ZorvAudioService.h"
#include "core/services/WeaponService.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "weapons/page/WeaponButtonController.h"
#include "weapons/page/WeaponDetailWindows.h"
#include "weapons/page/WeaponPageKit.h"
#include "weapons/page/WeaponPageNeighbours.h"
#include "weapons/page/WeaponUiController.h"

using namespace weapon_page;

// Records where the model stands, moves it to the window's layout position and hides the hand
// model; ResetVectorCallBack undoes both. An unknown weapon or a missing model point returns
// before anything has changed, so there is nothing to restore.
void WeaponUiController::ClickIntroBtn() {
  const Weapon* weapon = Weapons()->GetWeaponByWeaponId(currentWeaponId);
  if (weapon == nullptr || !weaponModelPoint) return;
  // Must be read before the move below overwrites it: this copy is what both ways back, with a
  // window or without, use to restore the model.
  const engine::Vector3 before = weaponModelPoint->transform()->localPosition();
  engine::Ref<WeaponUiController> self = this;
  if (Shown(gridClose.Get())) CloseNewFree(gridClose.Get());
  SetActive(weaponHandModel.Get(), false);
  weaponModelPoint->transform()->SetLocalPosition(layout.WeaponInfoWindowToPosition);
  Audio()->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  ZorvWeaponIntroWindow* window = hub != nullptr ? ZorvWeaponIntroWindow::OfHub(*hub) : nullptr;
  if (window == nullptr) {
    // No window to close later: the model goes back at once.
    engine::Log::Warning("weapon page: no popup hub with an intro window");
    ResetVectorCallBack(before);
    return;
  }
  // The restore callback is set before the window is shown. It tests the page before using it,
  // since it runs at a later time.
  window->SetResetVectorCallBack(before, [self](engine::Vector3 at) {
    if (self) self->ResetVectorCallBack(at);
  });
  window->ShowWindow(Text(weapon->weaponName), Text(weapon->IntroDetail));
}

void WeaponUiController::ResetVectorCallBack(engine::Vector3 ResetVector) {
  // While the expanded list is open, IsIn3DTouch is true and the list refresh is skipped; the
  // model is restored either way.
  if (!IsIn3DTouch) RefreshCurrntWeaponList();
  SetActive(weaponHandModel.Get(), true);
  if (weaponModelPoint) weaponModelPoint->transform()->SetLocalPosition(ResetVector);
}

void WeaponUiController::ClickBuffBtn() {
  if (!weaponButtonController) return;
  engine::Ref<WeaponUiController> self = this;
  // The controller gets the normal grid, whether it is shown, and two ways back into the page: one
  // runs CloseNewFree on a grid, the other CloseBuffExplanationWindow.
  weaponButtonController->ClickBuffBtn(Shown(gridClose.Get()), gridClose.Get(), [self](engine::GameObject* grid) {
    if (self) self->CloseNewFree(grid);
  }, [self] {
    if (self) self->CloseBuffExplanationWindow();
  });
}

void WeaponUiController::ClickEffctBtn() {
  if (!weaponButtonController) return;
  engine::Ref<WeaponUiController> self = this;
  weaponButtonController->ClickEffctBtn(Shown(gridClose.Get()), gridClose.Get(), [self](engine::GameObject* grid) {
    if (self) self->CloseNewFree(grid);
  }, [self] {
    if (self) self->CloseEffctExplanationWindow();
  });
}

void WeaponUiController::CloseBuffExplanationWindow() {
  if (!IsIn3DTouch) RefreshCurrntWeaponList();
  if (weaponButtonController) weaponButtonController->CloseBuffExplanationWindowDo();
}

void WeaponUiController::CloseEffctExplanationWindow() {
  if (!IsIn3DTouch) RefreshCurrntWeaponList();
  if (weaponButtonController) weaponButtonController->CloseEffctExplanationWindow();
}

// Ends the trial of the given weapon, which need not be the one on display. Say weapon 7 is on
// trial and is the default, and the best owned weapon is 3: the default becomes 3, then the trial
// flag of 7 is cleared, then the page is redrawn. With no best weapon found, the default stays as
// it is.
void WeaponUiController::CheckTryTimeUP(int WeaponId) {
  WeaponService* weapons = Weapons();
  const Weapon* weapon = weapons->GetWeaponByWeaponId(WeaponId);
  if (weapon == nullptr) return;
  const bool tried = weapon->isTry;
  if ((!weapon->isOwned || tried) && weapons->GetDefaultWeaponId() == WeaponId) {
    if (const Weapon* best = weapons->GetOwnMaxLevelWeapon()) weapons->SetDefaultWeaponAndIsNotNew(best->locUniqueId);
  }
  if (tried) weapons->SetWeaponIsTryOrNot(WeaponId, false);
  RefreshWeaponModel();
  RefreshWeaponInformation();
}

// Works on the displayed weapon and, unlike CheckTryTimeUP, leaves the default weapon alone. The
// two refreshes run even when the weapon is unknown or not on trial.
void WeaponUiController::TryTimeUpCallBack() {
  WeaponService* weapons = Weapons();
  const Weapon* weapon = weapons->GetWeaponByWeaponId(currentWeaponId);
  if (weapon != nullptr && weapon->isTry) weapons->SetWeaponIsTryOrNot(currentWeaponId, false);
  RefreshWeaponModel();
  RefreshWeaponInformation();
}

void WeaponUiController::ShowGuideBuyWeaponTips() { SetActive(GobjGuideBuyChoseWPTips.Get(), true); }
