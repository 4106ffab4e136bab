/*
 * Turns the model under an anchor from drag messages and settles it when the finger is gone. The
 * messages record a finger state, the last step and its time; Update reads these each frame to let
 * the turn coast and, after a pause, to start the tween back to the front. Both act on `target`,
 * which SetmTrans looks up, so it must be called again after the model is replaced.
 */
#include "outfits/equipment/EquipmentUiModleControll.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/widgets/EventListener.h"
#include "engine/widgets/TouchRouter.h"
#include "engine/widgets/WidgetMessages.h"

void EquipmentUiModleControll::DescribeFields(engine::Fields<EquipmentUiModleControll>& fields) {
  fields.Add("rotate_Lerp", &EquipmentUiModleControll::rotate_Lerp).Add("speed", &EquipmentUiModleControll::speed);
}

void EquipmentUiModleControll::Messages(engine::MessageTable& table) {
  table.Add<&EquipmentUiModleControll::OnDragStart>(engine::WidgetMessages::OnDragStart);
  table.Add<&EquipmentUiModleControll::OnDrag>(engine::WidgetMessages::OnDrag);
  table.Add<&EquipmentUiModleControll::OnDragEnd>(engine::WidgetMessages::OnDragEnd);
}

void EquipmentUiModleControll::Start() { SetmTrans(); }

// Looks two levels down, through the holder to the model. If either level is missing the target is
// null and turning does nothing.
void EquipmentUiModleControll::SetmTrans() {
  engine::Transform* at = transform();
  engine::Transform* first = at->childCount() > 0 ? at->GetChild(0) : nullptr;
  target = first != nullptr && first->childCount() > 0 ? first->GetChild(0) : nullptr;
  // The object takes drags itself; the listener's drag callback stays empty.
  engine::EventListener::Get(gameObject())->onDrag = [](engine::GameObject*, engine::Vector2) {};
}

void EquipmentUiModleControll::OnDragStart() { fingerStyle_ = FingerStyle::Down; }
void EquipmentUiModleControll::OnDragEnd() { fingerStyle_ = FingerStyle::Up; }
void EquipmentUiModleControll::OnDrag(engine::DragDelta* drag) {
  if (drag != nullptr) Drag(drag->delta.x);
}

void EquipmentUiModleControll::Drag(float deltaX) {
  fingerStyle_ = FingerStyle::Moving;
  // Returning here leaves lastDragTime and canTween alone, so an ignored drag does not schedule
  // another return.
  if (backTween.IsPlaying()) return;
  // A finger that turned the model must not also count as a click on the anchor when it lifts.
  engine::TouchRouter::CancelClick();
  lastDragTime = engine::Time::realtimeSinceStartup();
  canTween = true;
  // At the default speed of 0.5 a drag of 10 pixels to the right gives -5 degrees.
  rotate_Result = -deltaX * speed;
  Turn(rotate_Result);
}

void EquipmentUiModleControll::Turn(float degrees) {
  if (!target) return;
  target->SetLocalRotation(engine::Quaternion::AngleAxis(degrees, {0.0f, 1.0f, 0.0f}) * target->localRotation());
}

// Corrects by at most one turn before clamping: -400 becomes -40, while 725 becomes 365 and is
// left to the clamp.
float EquipmentUiModleControll::ClampAngle(float angle, float min, float max) {
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return engine::Mathf::Clamp(angle, min, max);
}

void EquipmentUiModleControll::Update() {
  // canTween is set by a drag and cleared here, so one drag leads to one return.
  if (engine::Time::realtimeSinceStartup() - lastDragTime >= 2.0f && canTween) {
    canTween = false;
    backTween.Kill();
    if (target) {
      const float yaw = target->localEulerAngles().y;
      tweenEnd = GetRoationDestion(yaw);
      // A yaw of 270 goes to 360 in 0.25 s. Ending at 360 instead of 0 keeps the angle rising,
      // where 0 would send it back through 180.
      tweenTime = std::fabs(yaw - tweenEnd) / 360.0f;
      engine::Ref<engine::Transform> turned = target;
      const engine::Vector3 front{0.0f, tweenEnd, 0.0f};
      backTween = engine::Tween::To<engine::Vector3>([turned] { return turned ? turned->localEulerAngles() : engine::Vector3{}; },
                                                     [turned](engine::Vector3 angles) {
                                                       if (turned) turned->SetLocalEulerAngles(angles);
                                                     },
                                                     front, tweenTime)
                      .SetLink(target->gameObject())
                      .OnComplete([turned, front] {
                        if (turned) turned->SetLocalEulerAngles(front);
                      });
    }
  }
  if (fingerStyle_ == FingerStyle::Up && target && rotate_Result != 0.0f) {
    // Shrinks the step before using it: with a rotate_Lerp of 0.2, a last step of 5 degrees is
    // followed by 4, then 3.2.
    rotate_Result = engine::Mathf::Lerp(rotate_Result, 0.0f, rotate_Lerp);
    Turn(rotate_Result);
  }
}
