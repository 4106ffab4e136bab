// The weapon page's expanded list and its pressure preview: opening and closing the 4-a-row list
// (the model shrinks to a corner meanwhile), and the preview that grows the model with the
// strength of a press on it, shows it whole on a full press, a light tap or a click, and drops it
// back when a partial press lets go.
#include <algorithm>
#include <cmath>

#include "core/ZorvAudioService.h"
#include "core/services/Gateway.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/EventListener.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/PanelSpring.h"
#include "engine/widgets/Widget.h"
#include "outfits/equipment/threeDtouch.h"
#include "ui/controls/MyButton.h"
#include "weapons/page/WeaponPageKit.h"
#include "weapons/page/WeaponPageNeighbours.h"
#include "weapons/page/WeaponPageWidgets.h"
#include "weapons/page/WeaponUiController.h"

using namespace weapon_page;

namespace {

// Both lists use this offset. It is set again after moves of the view, so the visible window stays
// the same wherever a slide or spring has left it.
constexpr engine::Vector2 kListClip{0.0f, -423.0f};
constexpr float kOpenListX = -147.0f;
constexpr float kClosedOpenListX = 117.0f;
// Also serves as a marker: DelayOpenIntegrityPageComplete compares the panel's x with this value
// to tell whether it is still parked.
constexpr float kButtonPanelAsideX = -600.0f;
constexpr engine::Vector3 kTileAside{-250.0f, 0.0f, 0.0f};
constexpr engine::Color32 kPreviewTop{11, 0, 150, 40};
constexpr engine::Color32 kRestTop{0, 0, 0, 40};

void SetClip(engine::GameObject* view, engine::Vector2 clip) {
  if (view == nullptr) return;
  if (auto* panel = view->GetComponent<engine::Panel>()) panel->SetClipOffset(clip);
}

void SetX(engine::GameObject* object, float x) {
  if (object == nullptr) return;
  engine::Vector3 at = object->transform()->localPosition();
  at.x = x;
  object->transform()->SetLocalPosition(at);
}

// NoSpring: a list view whose spring would pull it back to the normal list's place keeps none.
void NoSpring(engine::GameObject* view) {
  if (view == nullptr) return;
  if (auto* spring = view->GetComponent<engine::PanelSpring>()) spring->SetEnabled(false);
}

// Stacks the rows downwards from zero by index: row 0 at y 0, row 1 at minus one pitch, row 2 at
// minus two. Each row's x and z are reset to 0 as well.
void LayRows(engine::GameObject* grid) {
  if (grid == nullptr) return;
  engine::Transform* rows = grid->transform();
  for (int i = 0; i < rows->childCount(); ++i) rows->GetChild(i)->SetLocalPosition({0.0f, -WeaponUiController::kRowPitch * static_cast<float>(i), 0.0f});
}

void Freeze(bool on) { MyButton::SetIsFreeze(on); }

bool IsPad(ResolutionType type) { return type == ResolutionType::iPad || type == ResolutionType::iPadPro; }

// Null when the detector, its panel or the panel's widget is missing; Alpha and TweenOverlay both
// accept that and do nothing.
engine::Widget* OverlayOf(const threeDtouch* detector) {
  return detector != nullptr && detector->hidepanel ? detector->hidepanel->GetComponent<engine::Widget>() : nullptr;
}

// TweenOverlay: the overlay's alpha to `to` in `seconds`; a later direct setting kills it first.
void TweenOverlay(engine::Widget* overlay, float to, float seconds) {
  if (overlay == nullptr) return;
  engine::Ref<engine::Widget> kept = overlay;
  // The tween runs over several frames, so getter and setter test the widget each time. Naming the
  // overlay as target is what lets Alpha's Kill find this tween.
  engine::Tween::To<float>([kept] { return kept ? kept->alpha() : 0.0f; },
                           [kept](float a) {
                             if (kept) kept->SetAlpha(a);
                           },
                           to, seconds)
      .SetEase(engine::Ease::Linear)
      .SetTarget(overlay)
      .SetLink(overlay->gameObject());
}

}  // namespace

// ---- Small settings shared by the steps below ----

namespace {

// A short-lived set of helpers over the page's preview parts, each of which skips a part that is
// not there. It holds a plain reference, which does not keep the page alive; this matters in the
// routines, where it lives across waits.
struct Preview {
  WeaponUiController& page;

  engine::Transform* model() const { return page.weaponModelPoint ? page.weaponModelPoint->transform() : nullptr; }
  engine::Vector3 rest() const { return page.layout.openingStartWeapon3dTouchToPosition; }

  void Box(engine::Vector3 center, engine::Vector3 size) const {
    if (!page.weaponModelPoint) return;
    if (auto* box = page.weaponModelPoint->GetComponent<engine::BoxCollider>()) {
      box->SetCenter(center);
      box->SetSize(size);
    }
  }
  void NormalBox() const { Box(page.weaponModelPoinBoxCenter, page.weaponModelPoinBoxSize); }
  // Used while the model is small in its corner. Only the size differs on an iPad; the centre is
  // shared.
  void SmallModelBox() const {
    const bool pad = IsPad(WeaponPageNeighbours::Shared().GetResolutionType());
    Box(page.openweaponModelPoinBoxCenter, pad ? page.iPadopenweaponModelPoinBoxSize : page.openweaponModelPoinBoxSize);
  }
  void Detector(bool on) const {
    if (page.weapon3dtouch) page.weapon3dtouch->SetEnabled(on);
  }
  // Replaces whatever handler was set, so passing nullptr disarms the click.
  void Click(engine::EventListener::ObjectCallback handler) const {
    if (page.weapon3dtouchbutton) engine::EventListener::Get(page.weapon3dtouchbutton.Get())->onClick = std::move(handler);
  }
  // Kill comes first: an overlay tween still running would write its own alpha on the next update
  // and undo the value set here.
  void Alpha(float alpha) const {
    if (engine::Widget* overlay = OverlayOf(page.weapon3dtouch.Get())) {
      engine::Tweens::Kill(overlay);
      overlay->SetAlpha(alpha);
    }
  }
  void Overlay(bool shown) const {
    if (page.weapon3dtouch) page.weapon3dtouch->SetHidePanelZhuanTai(shown);
  }
  // Place: the model at once, any tween of it ended where it stands first.
  void Place(engine::Vector3 position, float scale) const {
    engine::Transform* at = model();
    if (at == nullptr) return;
    engine::Tweens::Kill(at);
    at->SetLocalPosition(position);
    at->SetLocalScale(engine::Vector3::one() * scale);
  }
  // Position and scale are two linear tweens of the same length, so the model reaches its place
  // and its size together.
  void TweenModel(engine::Vector3 position, float scale, float seconds) const {
    engine::Transform* at = model();
    if (at == nullptr) return;
    engine::TransformTweens::LocalMove(at, position, seconds).SetEase(engine::Ease::Linear);
    engine::TransformTweens::Scale(at, scale, seconds).SetEase(engine::Ease::Linear);
  }
  void Top(engine::Color32 color) const {
    if (page.weaponBgController) page.weaponBgController->SetTopBgColor(color);
  }
  // Switches the panel on as well as moving it, because the expanded list at rest keeps it hidden.
  void ButtonPanel(engine::Vector3 position) const {
    if (engine::GameObject* panel = page.weaponButton()) {
      panel->SetActive(true);
      panel->transform()->SetLocalPosition(position);
    }
  }
  // ParkButtonPanel: the panel set aside past the screen's left edge while the expanded list is
  // at rest, and hidden there: none of its buttons stays live where no finger can reach it.
  void ParkButtonPanel() const {
    // ButtonPanel activates the panel, so the hide has to follow it; in the other order the panel
    // would stay live off screen.
    ButtonPanel({kButtonPanelAsideX, page.CurweaponButtonPOS.y, page.CurweaponButtonPOS.z});
    if (engine::GameObject* panel = page.weaponButton()) panel->SetActive(false);
  }
  // Full: the full preview's look at once (a light tap, a click).
  void Full() const {
    // Ends in the look that delaytweenWeaponScal reaches step by step, so Close3dtouch can undo
    // either. The collider and the detector are not touched here; Weapon3dtouchPreesslessMin sets
    // them beforehand.
    Place(page.layout.Weapon3dTouchToPosition, page.layout.maxscal);
    Audio()->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
    Top(kPreviewTop);
    Alpha(page.endalf);
    Overlay(true);
    ButtonPanel(page.layout.WeaponButtonMaxscalPos);
  }
  // Rest: the small model in its corner with no overlay.
  void Rest() const {
    // Background colour, button panel and collider are left out because a partial press, handled
    // by delaycheck3dtouch, changes none of them.
    Place(rest(), page.layout.startscal);
    Alpha(page.startalfl);
    Overlay(false);
  }
};

}  // namespace

// ---- Opening and closing the expanded list ----

void WeaponUiController::OpenIntegrityPage() {
  const Preview preview{*this};
  // Stays true until CloseWeaponIntegrityPage. The window-closing methods read it to skip their
  // list refresh.
  IsIn3DTouch = true;
  RecycleObj(true);
  ResetOpenPanel();
  LayRows(gridOpen.Get());
  if (scrollViewOpen) {
    const float z = scrollViewOpen->transform()->localPosition().z;
    // The starting point of the slide, set before the view is activated: the list travels from x
    // 119 to -147, that is 266 units to the left, with its z kept.
    scrollViewOpen->transform()->SetLocalPosition({119.0f, 340.0f, z});
    SetClip(scrollViewOpen.Get(), kListClip);
  }
  SetActive(scrollViewClose.Get(), false);
  SetActive(scrollViewOpen.Get(), true);
  SetActive(openButton.Get(), false);
  preview.Alpha(0.0f);
  // Arms the preview before the slide is over, so a press can start one while the button panel is
  // still moving aside.
  ChecktouchPressureSupporte();
  preview.SmallModelBox();
  // Held until the last line of DelayOpenIntegrityPageComplete, so buttons ignore input while the
  // views are changing.
  Freeze(true);
  engine::Ref<WeaponUiController> self = this;
  if (scrollViewOpen) {
    engine::TransformTweens::LocalMoveX(scrollViewOpen->transform(), kOpenListX, kLayoutTweenTime)
        .SetEase(engine::Ease::Linear)
        .SetLink(gameObject())
        .OnUpdate([self] {
          if (self) self->SetScrollViewOpen();
        })
        .OnComplete([self] {
          if (self) self->OpenIntegrityPageComplete();
        });
  } else {
    // With no list view there is no tween to report its end, so the completion is called directly;
    // otherwise the buttons would stay frozen.
    OpenIntegrityPageComplete();
  }
  preview.TweenModel(preview.rest(), layout.startscal, kLayoutTweenTime);
  if (engine::GameObject* panel = weaponButton()) {
    engine::TransformTweens::LocalMoveX(panel->transform(), kButtonPanelAsideX, kLayoutTweenTime).SetEase(engine::Ease::Linear);
  }
  if (weaponBgController) weaponBgController->MoveTileNode(tileoldPosition + kTileAside, kLayoutTweenTime);
  Audio()->PlaytAudioInterrupted("SFX_TaskOut", 1.0f);
}

// Runs on each update of the opening slide, keeping the spring off and the clip offset fixed while
// the view moves under them.
void WeaponUiController::SetScrollViewOpen() {
  NoSpring(scrollViewOpen.Get());
  SetClip(scrollViewOpen.Get(), kListClip);
}

void WeaponUiController::OpenIntegrityPageComplete() {
  StartRoutine("DelayOpenIntegrityPageComplete", DelayOpenIntegrityPageComplete());
}

// The spring is switched off before the one-frame wait and the position, clip and rows are set
// after it, so the values written last are the ones that stand. The close button appears only
// here, once the slide is over.
engine::Routine WeaponUiController::DelayOpenIntegrityPageComplete() {
  NoSpring(scrollViewOpen.Get());
  co_await engine::NextFrame{};
  SetX(scrollViewOpen.Get(), -147.001f);
  SetClip(scrollViewOpen.Get(), kListClip);
  LayRows(gridOpen.Get());
  SetActive(closeButton.Get(), true);
  // The panel's slide aside has ended with the list's; a preview begun meanwhile keeps it shown.
  if (engine::GameObject* panel = weaponButton(); panel != nullptr && panel->transform()->localPosition().x == kButtonPanelAsideX) {
    // The test above looks for the x the slide ends on; a panel that a preview has moved elsewhere
    // fails it and stays visible.
    panel->SetActive(false);
  }
  Freeze(false);
}

// Reverses OpenIntegrityPage: disarms the preview, then slides list, model, panel and background
// back together. The views are swapped only later, in DelayCloseIntegrityPageComplete.
void WeaponUiController::CloseWeaponIntegrityPage() {
  const Preview preview{*this};
  IsIn3DTouch = false;
  // Both preview routines may be waiting in mid-step. Left alone, delaytweenWeaponScal would wake
  // during the close, enlarge the model again, move the button panel and unfreeze the buttons too
  // early.
  StopRoutine("delaytweenWeaponScal");
  StopRoutine("delaycheck3dtouch");
  SetActive(closeButton.Get(), false);
  preview.Alpha(0.0f);
  preview.Detector(false);
  // With detector and click both off, the model in the normal list cannot start a preview;
  // ChecktouchPressureSupporte arms them at the next opening.
  preview.Click(nullptr);
  preview.NormalBox();
  Freeze(true);
  engine::Ref<WeaponUiController> self = this;
  if (scrollViewOpen) {
    engine::TransformTweens::LocalMoveX(scrollViewOpen->transform(), kClosedOpenListX, kLayoutTweenTime)
        .SetEase(engine::Ease::Linear)
        .SetLink(gameObject())
        .OnComplete([self] {
          if (self) self->CloseIntegrityPageComplete();
        });
  } else {
    CloseIntegrityPageComplete();
  }
  // A tween from the opening or from a preview may still be moving the model and would compete
  // with the one started next.
  if (engine::Transform* model = preview.model()) engine::Tweens::Kill(model);
  preview.TweenModel(CurweaponModelPointPOS, layout.weaponModelPointSCAL, kLayoutTweenTime);
  if (engine::GameObject* panel = weaponButton()) {
    // The panel was hidden when it was parked, so it has to be active again for its return to be
    // seen.
    panel->SetActive(true);
    engine::Tweens::Kill(panel->transform());
    // Moves the whole position, not just x, since a full preview may have left the panel at
    // WeaponButtonMaxscalPos with another y or z.
    engine::TransformTweens::LocalMove(panel->transform(), CurweaponButtonPOS, kLayoutTweenTime).SetEase(engine::Ease::Linear);
  }
  if (weaponBgController) weaponBgController->MoveTileNode(tileoldPosition, kLayoutTweenTime);
  Audio()->PlaytAudioInterrupted("SFX_TaskIn", 1.0f);
}

void WeaponUiController::CloseIntegrityPageComplete() {
  StartRoutine("DelayCloseIntegrityPageComplete", DelayCloseIntegrityPageComplete());
}

// Works across two frame waits: the rows are handed back, then the views swap, then springs and
// positions are settled. The buttons stay frozen from CloseWeaponIntegrityPage until the last line
// here.
engine::Routine WeaponUiController::DelayCloseIntegrityPageComplete() {
  RecycleObj(false);
  LayRows(gridClose.Get());
  co_await engine::NextFrame{};
  SetActive(scrollViewOpen.Get(), false);
  SetActive(scrollViewClose.Get(), true);
  if (scrollViewClose) {
    auto* spring = scrollViewClose->GetComponent<engine::PanelSpring>();
    // The spring is created when the view has none, so the settling step works on a list that was
    // never sprung before.
    if (spring == nullptr) spring = scrollViewClose->AddComponent<engine::PanelSpring>();
    spring->target = kSpringRest;
    spring->SetEnabled(true);
  }
  SetActive(openButton.Get(), true);
  co_await engine::NextFrame{};
  // The spring has had its one frame. It must be off before y is written by hand below, or it
  // would go on pulling the list towards its target.
  NoSpring(scrollViewClose.Get());
  ResetClosePanel();
  if (engine::GameObject* panel = weaponButton()) {
    panel->SetActive(false);
    panel->SetActive(true);
  }
  if (scrollViewClose) {
    engine::Vector3 at = scrollViewClose->transform()->localPosition();
    at.y = 340.0f;
    scrollViewClose->transform()->SetLocalPosition(at);
    SetClip(scrollViewClose.Get(), kListClip);
  }
  // The slide left the hidden expanded list at 117. This returns it to its open x out of sight;
  // OpenIntegrityPage sets its own starting point anyway.
  SetX(scrollViewOpen.Get(), kOpenListX);
  Freeze(false);
}

// ---- The pressure preview ----

void WeaponUiController::ChecktouchPressureSupporte() {
  const Preview preview{*this};
  engine::Ref<WeaponUiController> self = this;
  // Without pressure support a plain click opens the full preview, and the method returns with the
  // detector untouched.
  if (!engine::Input::touchPressureSupported()) {
    preview.Click([self](engine::GameObject* button) {
      if (self) self->Weapon3dtouchClick(button);
    });
    return;
  }
  threeDtouch* detector = weapon3dtouch.Get();
  if (detector == nullptr) return;
  detector->SetEnabled(true);
  detector->SetClickBuyButtonCallBack([self](float max, float min, float pressure) {
    if (self) self->weapon3dtouchdo(max, min, pressure);
  });
  detector->SetClickPreesslessMinCallBack([self] {
    if (self) self->Weapon3dtouchPreesslessMin();
  });
  detector->SetClickNOPreessCallBack([self] {
    if (self) self->Weapon3dtouchNOPRESS();
  });
}

// Turns one pressure reading into a stage of the preview. With max 6 and min 1 the range is 5, so
// a pressure of 2.5 gives f = 0.5: halfway in position, scale and overlay alpha. The stage is then
// played by delaycheck3dtouch, or by delaytweenWeaponScal once the scale is at its maximum.
void WeaponUiController::weapon3dtouchdo(float maxpressure, float minpressure, float pressure) {
  const Preview preview{*this};
  preview.Click(nullptr);
  weapon3dtouchzhuangtai = true;
  const float range = maxpressure - minpressure;
  // A range of zero or less leaves here, before it could be used as a divisor.
  if (pressure > range || range <= 0.0f) return;
  CloseNewFree(gridOpen.Get());
  const float f = pressure / range;
  const engine::Vector3 start = preview.rest();
  const engine::Vector3 full = layout.Weapon3dTouchToPosition;
  // Assumes the full position lies to the right of and below the resting one. From x 100 to 300
  // and y 80 to -120, f = 0.5 gives x 200 and y -20; min and max stop the model from passing the
  // full position.
  Weapon3dTouchCurrectPosition.x = std::min(full.x, start.x + std::fabs(start.x - full.x) * f);
  Weapon3dTouchCurrectPosition.y = std::max(full.y, start.y - std::fabs(start.y - full.y) * f);
  CurrectScal = std::min(layout.maxscal, layout.startscal + (layout.maxscal - layout.startscal) * f);
  CurrectALF = std::min(endalf, startalfl + (endalf - startalfl) * f);
  // A new reading replaces the step in progress, so two steps never run side by side.
  StopRoutine("delaycheck3dtouch");
  if (CurrectScal < layout.maxscal) {
    StartRoutine("delaycheck3dtouch", delaycheck3dtouch());
  } else {
    StopRoutine("delaytweenWeaponScal");
    StartRoutine("delaytweenWeaponScal", delaytweenWeaponScal());
  }
}

// Plays one partial stage. Detector and buttons are off for hottweentime and on again at the end,
// when the next reading can move the model further.
engine::Routine WeaponUiController::delaycheck3dtouch() {
  const Preview preview{*this};
  preview.Overlay(true);
  Freeze(true);
  preview.Detector(false);
  preview.TweenModel(Weapon3dTouchCurrectPosition, CurrectScal, hottweentime);
  TweenOverlay(OverlayOf(weapon3dtouch.Get()), CurrectALF, hottweentime);
  co_await engine::WaitForSeconds(hottweentime);
  Freeze(false);
  preview.Detector(true);
}

// Grows the model to full size, pulses it once and only then brings in the button panel. The
// detector is not switched on again here: the preview stays until Close3dtouch arms it anew.
// Buttons are frozen for hottweentime plus two pulse times.
engine::Routine WeaponUiController::delaytweenWeaponScal() {
  const Preview preview{*this};
  Freeze(true);
  preview.Detector(false);
  // The model leaves its corner for its large size, so the collider goes from the small box back
  // to the normal one.
  preview.NormalBox();
  CloseNewFree(gridOpen.Get());
  preview.Overlay(true);
  preview.TweenModel(layout.Weapon3dTouchToPosition, layout.maxscal, hottweentime);
  TweenOverlay(OverlayOf(weapon3dtouch.Get()), endalf, hottweentime);
  co_await engine::WaitForSeconds(hottweentime);
  // The model is fetched again after each wait, since it may be gone by then. This tween goes to
  // kPulseScale and the next returns to maxscal.
  if (engine::Transform* model = preview.model()) engine::TransformTweens::Scale(model, kPulseScale, kPulseTime).SetEase(engine::Ease::Linear);
  co_await engine::WaitForSeconds(kPulseTime);
  if (engine::Transform* model = preview.model()) engine::TransformTweens::Scale(model, layout.maxscal, kPulseTime).SetEase(engine::Ease::Linear);
  co_await engine::WaitForSeconds(kPulseTime);
  Audio()->PlaytAudioInterrupted("SFX_Window_Inform", 1.0f);
  preview.Top(kPreviewTop);
  preview.ButtonPanel(layout.WeaponButtonMaxscalPos);
  Freeze(false);
}

// Clears its own handler, so further clicks on the enlarged model do not restart the preview;
// Close3dtouch sets it again through ChecktouchPressureSupporte.
void WeaponUiController::Weapon3dtouchClick(engine::GameObject* /*button*/) {
  Preview{*this}.Click(nullptr);
  Weapon3dtouchPreesslessMin();
}

// Jumps to the full preview without the growing stages. The routines are stopped first, as one
// waking later would tween the model away from the look Full sets.
void WeaponUiController::Weapon3dtouchPreesslessMin() {
  const Preview preview{*this};
  StopRoutine("delaycheck3dtouch");
  StopRoutine("delaytweenWeaponScal");
  // A step stopped half way held the buttons frozen.
  Freeze(false);
  preview.Detector(false);
  preview.NormalBox();
  CloseNewFree(gridOpen.Get());
  preview.Full();
}

// Drops a partly grown model back to its corner. If the scale already equals startscal on all
// three axes it returns early, sparing the list refresh; Place sets that exact value, so the
// comparison matches after a Rest.
void WeaponUiController::Weapon3dtouchNOPRESS() {
  const Preview preview{*this};
  StopRoutine("delaycheck3dtouch");
  StopRoutine("delaytweenWeaponScal");
  engine::Transform* model = preview.model();
  if (model == nullptr) return;
  const engine::Vector3 scale = model->localScale();
  const float rest = layout.startscal;
  if (scale.x == rest && scale.y == rest && scale.z == rest) return;
  RefreshCurrntWeaponList();
  preview.Rest();
}

// Leaves the full preview but not the expanded list: IsIn3DTouch stays true and the model goes
// back to its corner, not to its normal place.
void WeaponUiController::Close3dtouch() {
  const Preview preview{*this};
  preview.SmallModelBox();
  weapon3dtouchzhuangtai = false;
  preview.Top(kRestTop);
  RefreshCurrntWeaponList();
  // Set at once rather than tweened; Place also ends a pulse or growth tween that is still
  // running.
  preview.Place(preview.rest(), layout.startscal);
  preview.ParkButtonPanel();
  preview.Overlay(false);
  preview.Alpha(0.0f);
  // Comes last, when box, model and overlay are back at rest, so the next press starts from the
  // resting state.
  ChecktouchPressureSupporte();
}

// Refreshes the list first, then runs CloseNewFree on the expanded grid, gridOpen, not on the
// normal list's gridClose.
void WeaponUiController::In3DTouchRefreshCurrntWeaponList() {
  RefreshCurrntWeaponList();
  CloseNewFree(gridOpen.Get());
}
