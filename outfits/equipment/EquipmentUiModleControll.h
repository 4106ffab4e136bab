// EquipmentUiModleControll: turns a page's 3D model by horizontal drags across its touch box
// (`speed` degrees per screen pixel, to the left for a drag to the right), lets the turn coast
// after the finger lifts (each frame 80 % of the last step), and 2 s (real time) after the last
// drag turns the model back to the nearer front (0 or 360 degrees) at 360 degrees a second. A drag
// while it turns back is ignored. The model is the first child of the object's first child;
// `SetmTrans` finds it again after the owner has built a new model.
//
// Example:
//   anchor->GetComponent<EquipmentUiModleControll>()->SetmTrans();   // after the model is placed
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"

namespace engine {
class MessageTable;
class Transform;
struct DragDelta;
}  // namespace engine

class EquipmentUiModleControll : public engine::ComponentOf<EquipmentUiModleControll> {
 public:
  ZORV_COMPONENT(EquipmentUiModleControll);
  static void DescribeFields(engine::Fields<EquipmentUiModleControll>& fields);
  static void Messages(engine::MessageTable& table);

  enum class FingerStyle { Down = 0, Moving = 1, Up = 2 };

  void SetmTrans();
  void OnDragStart();
  void OnDrag(engine::DragDelta* drag);
  void OnDragEnd();
  // Drag: one drag step by `deltaX` screen pixels.
  void Drag(float deltaX);
  static float ClampAngle(float angle, float min, float max);
  // GetRoationDestion: the nearer front for a yaw in 0..360: 0 up to 180, else 360.
  static float GetRoationDestion(float yaw) { return yaw <= 180.0f ? 0.0f : 360.0f; }

  FingerStyle current_FingerStyle() const { return fingerStyle_; }
  void SetCurrent_FingerStyle(FingerStyle style) { fingerStyle_ = style; }

  float rotate_Lerp = 0.2f;
  float rotate_Result = 0.0f;
  engine::Ref<engine::Transform> target;
  float speed = 0.5f;
  float lastDragTime = 0.0f;
  engine::Tween backTween;
  bool canTween = false;
  float tweenTime = 0.0f;
  float tweenEnd = 0.0f;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Turn(float degrees);
  FingerStyle fingerStyle_ = FingerStyle::Down;
};
