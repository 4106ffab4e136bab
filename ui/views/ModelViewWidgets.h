// Components that show 3D models inside 2D panels:
//   Scissor                       confines a camera's drawing to a screen rectangle without
//                                 distorting the picture (a model clipped to a panel area);
//   Rotation_ObjectDisplay        turns a displayed model by horizontal drags, lets it coast,
//                                 and turns it back to face front 2 s after the last drag;
//   ChestModelRotationController  spins a reward model about its vertical axis;
// and two functions for a model shown in a panel: its layer and its owned (white) or not owned
// (dark) colour, each through the whole model.
//
// Example:
//   Scissor::Set4CameraRect("RoleCamera", {0.1f, 0.3f, 0.8f, 0.5f});
//   model_view::SetLayerRecursively(model, engine::LayerMask::NameToLayer("Player"));
#pragma once

#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/render/Rect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"

namespace engine {
class Camera;
class MessageTable;
class Transform;
}  // namespace engine

namespace model_view {
// SetLayerRecursively: `object` and all its descendants on `layer`; null does nothing.
void SetLayerRecursively(engine::GameObject* object, int layer);
// ColourActive: the active renderers from `object` down drawn white (an owned model) or dark (one
// not owned), without building a list (a list's cells are coloured on every scroll).
void ColourActive(engine::GameObject* object, bool white);
}  // namespace model_view

class Scissor : public engine::ComponentOf<Scissor> {
 public:
  ZORV_COMPONENT(Scissor);
  static void Messages(engine::MessageTable& table);

  // Get: the object's Scissor, added when it has none.
  static Scissor* Get(engine::GameObject* object);
  // Set4CameraRect: the camera `cameraName` draws inside `newRect` from its next frame on
  // (orthographic size 1). "camclip" and "parCamera" are the home scene's clip cameras as its
  // layout published them (UseClipCameras), else the scene's objects of that name; a camera that
  // is not there clips nothing (said once).
  static void Set4CameraRect(std::string_view cameraName, engine::Rect newRect);
  // UseClipCameras: the clip cameras the pages of this scene clip ("camclip", "parCamera"); either
  // may be null (a scene without it).
  static void UseClipCameras(engine::GameObject* camclip, engine::GameObject* parCamera);
  static engine::GameObject* ClipCamera(std::string_view cameraName);
  // SetScissorRect: applies `r` (viewport units) to `camera` now; a rectangle with no area is
  // ignored.
  static void SetScissorRect(engine::Camera* camera, engine::Rect r);

  void OnPreCull();

  engine::Rect scissorRect{0.0f, 0.0f, 1.0f, 1.0f};
  engine::Rect preRect{0.0f, 0.0f, 1.0f, 1.0f};

 private:
  static engine::Ref<engine::Camera> curCamera;
  static engine::Ref<engine::GameObject> camclip_, parCamera_;
};

class Rotation_ObjectDisplay : public engine::ComponentOf<Rotation_ObjectDisplay> {
 public:
  ZORV_COMPONENT(Rotation_ObjectDisplay);
  static void DescribeFields(engine::Fields<Rotation_ObjectDisplay>& fields);

  enum class FingerType { Down = 0, Moving = 1, Up = 2 };

  virtual void DragStart(engine::GameObject* object);
  virtual void Drag(engine::GameObject* object, engine::Vector2 delta);
  virtual void DragEnd(engine::GameObject* object);
  // GetRoationDestion: the nearer of the front-facing angles (0 or 360) for the y angle `a`.
  static float GetRoationDestion(float a);
  // Yaw0To360: the y angle of `euler` as a local yaw reads, from 0 up to (not including) 360.
  static float Yaw0To360(engine::Vector3 euler);
  FingerType current_FingerType() const { return fingerType_; }
  void SetCurrent_FingerType(FingerType type) { fingerType_ = type; }

  engine::Ref<engine::Transform> target;
  float speed = 0.5f;
  float rotate_Lerp = 0.15f;
  float rotate_Result = 0.0f;
  float lastDragTime = 0.0f;
  engine::Tween backTween;
  bool canTween = false;
  float tweenTime = 0.0f;
  float tweenEnd = 0.0f;

  void Start() override;
  void Update() override;

 protected:
  // DragTurn: the turn of one drag step; by default about the up axis from the local rotation.
  virtual void DragTurn(float degrees) { Turn(degrees); }
  void Turn(float degrees);

 private:
  FingerType fingerType_ = FingerType::Down;
};

class ChestModelRotationController : public engine::ComponentOf<ChestModelRotationController> {
 public:
  ZORV_COMPONENT(ChestModelRotationController);
  static void DescribeFields(engine::Fields<ChestModelRotationController>& fields);
  float speed = 0.0f;
  bool isIcon = false;
  void Start() override;
  void OnEnable() override;
  void Update() override;
};
