// The outfit page's model: building and dressing it, where its anchor stands in each layout, and
// the pressure preview of the open layout (a firm press enlarges the model in proportion, a light
// tap or a plain click enlarges it at once, lifting the finger puts it back).
#include <algorithm>
#include <cmath>

#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/HairService.h"
#include "core/services/RoleService.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/widgets/EventListener.h"
#include "engine/widgets/Widget.h"
#include "outfits/equipment/EquipmentListWidgets.h"
#include "outfits/equipment/EquipmentPageKit.h"
#include "outfits/equipment/EquipmentUiController.h"
#include "outfits/equipment/EquipmentUiModleControll.h"
#include "outfits/equipment/threeDtouch.h"
#include "ui/controls/MyButton.h"
#include "visuals/model/ZorvModeCompounder.h"

namespace {

// Channels are bytes with alpha last. After a release the shadow keeps kShadowPreview at z 300,
// until RefreshModePosion sets kShadowNormal again.
constexpr engine::Color32 kShadowNormal{59, 74, 157, 100};
constexpr engine::Color32 kShadowPreview{37, 37, 37, 255};
constexpr engine::Color32 kTopPreview{11, 0, 150, 40};
constexpr engine::Color32 kTopAfter{0, 0, 0, 40};

// Brings byte channels to the 0..1 range that widgets take, so an alpha of 100 becomes about 0.39.
engine::Color EquipmentUiModelToColor(engine::Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

// TweenAlpha: a widget's alpha to `to` in `seconds`, linearly; the tween ends with the widget.
void TweenAlpha(engine::Widget* widget, float to, float seconds) {
  if (widget == nullptr) return;
  // The tween's callbacks run on later frames, so they hold a reference and test it before each
  // use instead of keeping the raw pointer.
  engine::Ref<engine::Widget> kept = widget;
  engine::Tween::To<float>([kept] { return kept ? kept->alpha() : 0.0f; },
                           [kept](float a) {
                             if (kept) kept->SetAlpha(a);
                           },
                           to, seconds)
      .SetEase(engine::Ease::Linear)
      .SetLink(widget->gameObject());
}

// A missing object, or one without a widget, is passed over. The colour's alpha is written as
// well, so a fade has to start after the tint.
void Tint(const engine::Ref<engine::GameObject>& object, engine::Color32 color) {
  if (!object) return;
  if (auto* widget = object->GetComponent<engine::Widget>()) widget->SetColor(EquipmentUiModelToColor(color));
}

}  // namespace

// ---- the model ----

void EquipmentUiController::SetRoleModel() {
  // The model is built beneath zorvModelPoint. When none comes back, the hair and the turner are
  // left as they were.
  zorvModel = equipment_kit::BuildRoleModel(zorvModelPoint ? zorvModelPoint->transform() : nullptr);
  engine::GameObject* model = zorvModel.Get();
  if (model == nullptr) return;
  const int character = equipment_kit::CurrentCharacter();
  const std::string characterId = "c" + ZorvModeCompounder::ThreeDigits(character);
  // Piece 4 is the hair; pieces 0 to 3 are the outfit parts that RefreshZorvModel puts on.
  if (const Hair* hair = Factory()->GetHairService()->GetCharaterHair(characterId)) {
    ZorvModeCompounder::sharedModeCompounder()->ChangeTargetEquiptPart(model, character, 4, equipment_kit::HairPiece(hair->hairModelName),
                                                                      false, false);
  }
  // The turner keeps a reference to the model it rotates, so it must look again after a new model
  // is built, or drags would still go to the previous one.
  if (zorvModelpointctr) {
    if (auto* turner = zorvModelpointctr->GetComponent<EquipmentUiModleControll>()) turner->SetmTrans();
  }
}

// Dresses the existing model again from the saved default parts and the character's hair, without
// building a new one. Parts that were only tried on the model are thereby replaced by the saved
// ones.
void EquipmentUiController::RefreshZorvModel() {
  engine::GameObject* model = zorvModel.Get();
  if (model == nullptr) return;
  const int character = equipment_kit::CurrentCharacter();
  ZorvModeCompounder* compounder = ZorvModeCompounder::sharedModeCompounder();
  const std::vector<EquipmentPart*> worn = equipmentService->GetDefaultEquipmentParts();
  // The second bound covers a service list shorter than four. A null entry leaves whatever the
  // model wears in that slot.
  for (int slot = 0; slot < 4 && slot < static_cast<int>(worn.size()); ++slot) {
    if (const EquipmentPart* part = worn[static_cast<std::size_t>(slot)]) {
      compounder->ChangeTargetEquiptPart(model, character, slot, part->equipmentPartId, false, false);
    }
  }
  const std::string characterId = "c" + ZorvModeCompounder::ThreeDigits(character);
  if (const Hair* hair = Factory()->GetHairService()->GetCharaterHair(characterId)) {
    compounder->ChangeTargetEquiptPart(model, character, 4, equipment_kit::HairPiece(hair->hairModelName), false, false);
  }
  RefreshEquipmentInformation();
  // The skin comes after the last piece change, so that it is applied to the finished outfit.
  equipment_kit::ApplyRoleSkin(model, true);
}

void EquipmentUiController::ResetZorvModelRotation() {
  engine::Transform* model = zorvModel ? zorvModel->transform() : nullptr;
  // Without a reference to the model, the first child of the model point stands in for it, so a
  // reset still works when the holder has a model.
  if (model == nullptr && zorvModelPoint && zorvModelPoint->transform()->childCount() > 0) model = zorvModelPoint->transform()->GetChild(0);
  if (model == nullptr) return;
  model->SetLocalPosition({});
  model->SetLocalRotation(engine::Quaternion::identity());
}

// Hides the holder and keeps the model in it; ShowTryItemInfoCallBack switches the holder on
// again.
void EquipmentUiController::ReturnZorvModel() {
  if (zorvModelPoint) zorvModelPoint->SetActive(false);
}

void EquipmentUiController::ResetModelColor(engine::GameObject* model, bool owned) {
  equipment_kit::ResetModelColor(model, owned ? equipment_kit::kOwnedColor : equipment_kit::kNotOwnedColor);
}

// Moves the shadow in depth alone, keeping x and y, and overwrites its whole colour including
// alpha. Callers that fade the shadow set their starting alpha afterwards.
void EquipmentUiController::SetShadow(float z, engine::Color32 color) {
  if (!Shadow) return;
  engine::Transform* at = Shadow->transform();
  const engine::Vector3 p = at->localPosition();
  at->SetLocalPosition({p.x, p.y, z});
  Shadow->SetColor(EquipmentUiModelToColor(color));
}

// Puts the anchor, its touch box and the shadow in the resting state of the current layout. The
// open layout starts at startscal, the very value Equip3dTouchClickNopressure compares with to
// tell whether there is a preview to undo.
void EquipmentUiController::RefreshModePosion() {
  if (zorvModelpointctr) {
    engine::Transform* anchor = zorvModelpointctr->transform();
    if (IsOpenLayout()) {
      anchor->SetLocalPosition(Startequip3dTouchToPosition);
      anchor->SetLocalScale({startscal, startscal, startscal});
      SetAnchorBox(OpenzorvModelpointctrBoxCenter, OpenBoxSize());
    } else {
      SetAnchorBox(ClosezorvModelpointctrBoxCenter, ClosezorvModelpointctrBoxSize);
      anchor->SetLocalPosition(zorvModelpointctrPOS);
      anchor->SetLocalScale(zorvModelpointctrScal);
    }
  }
  SetShadow(300.0f, kShadowNormal);
}

// Runs over the rows of both layouts' grids, whichever is showing. Cells without an EquipmentItem
// are skipped.
void EquipmentUiController::closenewAndBuff() {
  for (const engine::Ref<engine::GameObject>& grid : {closedGrid, openGrid}) {
    if (!grid) continue;
    for (engine::Transform* cell : grid->transform()->children()) {
      if (auto* row = cell->gameObject()->GetComponent<EquipmentItem>()) row->closenewAndBuff();
    }
  }
}

// ---- the preview's switches ----

void EquipmentUiController::SetAnchorClick(std::function<void()> click) {
  // The callback is stored even when there is no anchor, so AnchorClickSet reports what was asked
  // for, not whether a listener is wired.
  anchorClick_ = std::move(click);
  if (!zorvModelpointctr) return;
  engine::EventListener* listener = engine::EventListener::Get(zorvModelpointctr.Get());
  // An empty function means "no click": the listener's handler is removed too, rather than left to
  // call nothing.
  if (!anchorClick_) {
    listener->onClick = nullptr;
    return;
  }
  engine::Ref<EquipmentUiController> self = this;
  listener->onClick = [self](engine::GameObject*) {
    if (self && self->anchorClick_) {
      // A copy is called because the click may replace anchorClick_ while it runs:
      // Equip3dTouchClick starts with SetAnchorClick(nullptr), which would destroy the function
      // being executed.
      std::function<void()> click = self->anchorClick_;
      click();
    }
  };
}

bool EquipmentUiController::AnchorClickSet() const { return static_cast<bool>(anchorClick_); }

// currectalf is kept in step with the cover even if the cover is missing.
void EquipmentUiController::SetCoverAlpha(float alpha) {
  currectalf = alpha;
  if (previewCover) previewCover->SetAlpha(alpha);
}

void EquipmentUiController::ShowCover(bool shown) {
  if (previewCover) previewCover->gameObject()->SetActive(shown);
}

// Close3dtouch holds the resting positions that undo this move, so a change to the buttons' layout
// concerns both places.
void EquipmentUiController::MoveButtonsToPreview() {
  if (equipmentButtonSaveGoj) equipmentButtonSaveGoj->transform()->SetLocalPosition(TouchequipmentButtonSave);
  if (equipmentButtonInfoGoj) equipmentButtonInfoGoj->transform()->SetLocalPosition(TouchequipmentButtonInfo);
}

// Arms the way into the preview. Without pressure support a plain click on the anchor opens it;
// otherwise the detector reports presses, light taps and releases. Entering the preview disarms
// these again, so this has to run whenever the open layout returns to rest.
void EquipmentUiController::ChecktouchPressureSupported() {
  engine::Ref<EquipmentUiController> self = this;
  if (!engine::Input::touchPressureSupported()) {
    SetAnchorClick([self] {
      if (self) self->Equip3dTouchClick();
    });
    return;
  }
  threeDtouch* detector = equip3dtouch.Get();
  if (detector == nullptr) return;
  detector->SetEnabled(true);
  // The three values are plain floats in the order maximum, minimum, amount above the minimum.
  // Swapping two of them would still compile.
  detector->SetClickBuyButtonCallBack([self](float max, float min, float over) {
    if (self) self->equip3dtouchdo(max, min, over);
  });
  detector->SetClickPreesslessMinCallBack([self] {
    if (self) self->Equip3dTouchClickPreesslessMin();
  });
  detector->SetClickNOPreessCallBack([self] {
    if (self) self->Equip3dTouchClickNopressure();
  });
}

// Closes both ways into the preview, detector and click, before the try window takes over.
// ShowTryItemInfoCallBack arms them again in the open layout.
void EquipmentUiController::TryCompleteCloth() {
  if (equip3dtouch) equip3dtouch->SetEnabled(false);
  SetAnchorClick(nullptr);
  closenewAndBuff();
}

// ---- press, light tap and release ----

void EquipmentUiController::PressTargets(float t, engine::Vector3& position, float& scale, float& alpha) const {
  const engine::Vector3 start = Startequip3dTouchToPosition;
  const engine::Vector3 big = equip3dTouchToPosition;
  // Moves x up and y down from the start towards the enlarged position, with min and max stopping
  // any overshoot. With start.y 40, big.y -60 and t 0.25, y becomes 40 - 25 = 15. This relies on
  // big.x not lying below start.x and big.y not lying above start.y; otherwise the clamp jumps
  // straight to the end value. z stays at the start depth.
  position = {std::min(big.x, start.x + std::fabs(big.x - start.x) * t), std::max(big.y, start.y - std::fabs(big.y - start.y) * t),
              start.z};
  scale = std::min(maxscal, startscal + (maxscal - startscal) * t);
  alpha = std::min(endalf, startalfl + (endalf - startalfl) * t);
}

// Turns one pressure sample into a target pose. `pressure` counts from the minimum, so with a
// maximum of 6, a minimum of 1 and a pressure of 2.5 the range is 5 and the pose is halfway.
void EquipmentUiController::equip3dtouchdo(float maxPressure, float minPressure, float pressure) {
  SetAnchorClick(nullptr);
  const float range = maxPressure - minPressure;
  // Samples above the range are dropped, not clamped, and an empty range would divide by zero
  // below.
  if (pressure > range || range <= 0.0f) return;
  closenewAndBuff();
  // The targets go into fields because delaycheck3dtouch reads them from there.
  PressTargets(pressure / range, currectquip3dTouchToPosition, currectscal, currectalf);
  StopRoutine("delaycheck3dtouch");
  // Below full size the model takes one proportional step; at full size the closing animation runs
  // instead.
  if (currectscal < maxscal) {
    StartRoutine("delaycheck3dtouch", delaycheck3dtouch());
  } else {
    StopRoutine("delaytweenEquipScal");
    StartRoutine("delaytweenEquipScal", delaytweenEquipScal());
  }
}

// Plays one step towards the stored targets. The page is frozen and the detector is off for as
// long as the tweens last, so no new sample arrives mid-step; afterwards the detector is on again
// for the next one.
engine::Routine EquipmentUiController::delaycheck3dtouch() {
  ShowCover(true);
  Freeze();
  if (equip3dtouch) equip3dtouch->SetEnabled(false);
  if (zorvModelpointctr) {
    engine::Transform* anchor = zorvModelpointctr->transform();
    engine::TransformTweens::LocalMove(anchor, currectquip3dTouchToPosition, hotstarttime).SetEase(engine::Ease::Linear);
    engine::TransformTweens::Scale(anchor, currectscal, hotstarttime).SetEase(engine::Ease::Linear);
  }
  TweenAlpha(previewCover.Get(), currectalf, hotstarttime);
  co_await engine::WaitForSeconds(hotstarttime);
  Unfreeze();
  if (equip3dtouch) equip3dtouch->SetEnabled(true);
}

// Finishes the enlargement: grow to maxscal, a short pulse, then shadow, top tint and buttons.
// Unlike the step routine it leaves the detector off; Close3dtouch arms it again.
engine::Routine EquipmentUiController::delaytweenEquipScal() {
  Freeze();
  if (equip3dtouch) equip3dtouch->SetEnabled(false);
  SetAnchorBox(ClosezorvModelpointctrBoxCenter, ClosezorvModelpointctrBoxSize);
  closenewAndBuff();
  engine::Transform* anchor = zorvModelpointctr ? zorvModelpointctr->transform() : nullptr;
  if (anchor != nullptr) {
    engine::TransformTweens::LocalMove(anchor, equip3dTouchToPosition, hotstarttime).SetEase(engine::Ease::Linear);
    engine::TransformTweens::Scale(anchor, maxscal, hotstarttime).SetEase(engine::Ease::Linear);
  }
  ShowCover(true);
  TweenAlpha(previewCover.Get(), 240.0f / 255.0f, hotstarttime);
  co_await engine::WaitForSeconds(hotstarttime);
  // The raw pointer stays non-null after a wait even if the anchor is gone, so the reference is
  // tested as well. 1.2 is an absolute scale, not a factor on maxscal.
  if (anchor != nullptr && zorvModelpointctr) engine::TransformTweens::Scale(anchor, 1.2f, 0.05f);
  co_await engine::WaitForSeconds(0.05);
  if (anchor != nullptr && zorvModelpointctr) engine::TransformTweens::Scale(anchor, maxscal, 0.05f);
  equipment_kit::PlayRestarting("SFX_Window_Inform");
  co_await engine::WaitForSeconds(0.05);
  if (engine::Widget* shadow = Shadow.Get()) {
    SetShadow(-600.0f, kShadowPreview);
    // SetShadow has just written full alpha from kShadowPreview, so the zero must follow it for
    // the fade to run from 0 to about 0.51.
    shadow->SetAlpha(0.0f);
    TweenAlpha(shadow, 130.0f / 255.0f, stoptime);
  }
  Tint(TopBg, kTopPreview);
  MoveButtonsToPreview();
  Unfreeze();
}

void EquipmentUiController::Equip3dTouchClick() {
  // The click is dropped first, so a second one cannot start the preview again while it is open.
  SetAnchorClick(nullptr);
  Equip3dTouchClickPreesslessMin();
}

// Reaches the enlarged state at once, without tweens. The light tap comes here directly and the
// plain click through Equip3dTouchClick.
void EquipmentUiController::Equip3dTouchClickPreesslessMin() {
  // Both routines are stopped before the final values are written, or their later steps would
  // still run on top of them.
  StopRoutine("delaycheck3dtouch");
  StopRoutine("delaytweenEquipScal");
  if (equip3dtouch) equip3dtouch->SetEnabled(false);
  SetAnchorBox(ClosezorvModelpointctrBoxCenter, ClosezorvModelpointctrBoxSize);
  closenewAndBuff();
  if (zorvModelpointctr) {
    zorvModelpointctr->transform()->SetLocalPosition(equip3dTouchToPosition);
    zorvModelpointctr->transform()->SetLocalScale({maxscal, maxscal, maxscal});
  }
  if (ZorvAudioService* audio = equipment_kit::Audio()) audio->PlaytAudio("SFX_Window_Inform", 1.0f);
  SetCoverAlpha(240.0f / 255.0f);
  Tint(TopBg, kTopPreview);
  ShowCover(true);
  MoveButtonsToPreview();
  SetShadow(-600.0f, kShadowPreview);
  // A routine stopped mid-way held the freeze.
  if (frozenByPage_) Unfreeze();
}

void EquipmentUiController::Equip3dTouchClickNopressure() {
  StopRoutine("delaycheck3dtouch");
  StopRoutine("delaytweenEquipScal");
  if (!zorvModelpointctr) return;
  engine::Transform* anchor = zorvModelpointctr->transform();
  const engine::Vector3 scale = anchor->localScale();
  // At the starting scale there is nothing to undo. The exact comparison works because the resting
  // pose is written from the same startscal.
  if (scale.x == startscal && scale.y == startscal && scale.z == startscal) return;
  anchor->SetLocalPosition(Startequip3dTouchToPosition);
  anchor->SetLocalScale({startscal, startscal, startscal});
  SetCoverAlpha(0.0f);
  ShowCover(false);
  ResetOpenPanel();
  SetShadow(300.0f, kShadowPreview);
}

// Leaves the preview: the list, the model, the anchor and the shadow return to rest, then the
// buttons, the top tint and the cover.
void EquipmentUiController::Close3dtouch() {
  RefreshCurrntEquipmentList();
  RefreshZorvModel();
  RefreshModePosion();
  if (equipmentButtonSaveGoj) equipmentButtonSaveGoj->transform()->SetLocalPosition({0.0f, -38.0f, 0.0f});
  if (equipmentButtonInfoGoj) equipmentButtonInfoGoj->transform()->SetLocalPosition({10.0f, 600.0f, 0.0f});
  Tint(TopBg, kTopAfter);
  SetCoverAlpha(0.0f);
  ShowCover(false);
  // Arming comes last, because opening the preview cleared the click or switched the detector off.
  ChecktouchPressureSupported();
}
