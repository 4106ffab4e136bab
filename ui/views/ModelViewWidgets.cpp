/*
 * Clips cameras to panel areas, turns displayed models and sets their layer and colour. Clipping
 * has two stages: a page stores a rectangle on the camera's Scissor by camera name, and the
 * camera's pre-cull message applies it when it has changed. For a dragged model, listener
 * callbacks record the finger state and last turn, and Update uses them for coasting and the
 * delayed return to the front. The clip camera references are static, so all pages share them.
 */
#include "ui/views/ModelViewWidgets.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/log/Log.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/widgets/EventListener.h"
#include "engine/widgets/TouchRouter.h"
#include "engine/widgets/WidgetMessages.h"

// ---- Scissor ----

engine::Ref<engine::Camera> Scissor::curCamera;
engine::Ref<engine::GameObject> Scissor::camclip_;
engine::Ref<engine::GameObject> Scissor::parCamera_;

// Pre-cull comes before the camera draws, so a rectangle stored during a frame takes effect in
// that frame's picture.
void Scissor::Messages(engine::MessageTable& table) { table.Add<&Scissor::OnPreCull>(engine::Camera::kPreCullMessage); }

Scissor* Scissor::Get(engine::GameObject* object) {
  if (object == nullptr) return nullptr;
  if (auto* found = object->GetComponent<Scissor>()) return found;
  return object->AddComponent<Scissor>();
}

void Scissor::UseClipCameras(engine::GameObject* camclip, engine::GameObject* parCamera) {
  camclip_ = camclip;
  parCamera_ = parCamera;
}

// Any other name, or a published reference that is empty, falls through to the search by object
// name.
engine::GameObject* Scissor::ClipCamera(std::string_view cameraName) {
  // Published by the home scene's layout for this scene's pages; a scene without that layout (a
  // page on its own) finds its camera by name.
  if (cameraName == "camclip" && camclip_) return camclip_.Get();
  if (cameraName == "parCamera" && parCamera_) return parCamera_.Get();
  return engine::GameObject::Find(cameraName);
}

void Scissor::Set4CameraRect(std::string_view cameraName, engine::Rect newRect) {
  // The last camera is kept, so repeated calls with one name skip the lookup; another name
  // replaces it.
  if (!curCamera || curCamera->gameObject()->name() != cameraName) {
    engine::GameObject* found = ClipCamera(cameraName);
    engine::Camera* camera = found != nullptr ? found->GetComponent<engine::Camera>() : nullptr;
    if (camera == nullptr) {
      // One flag serves all names: after the first missing camera is logged, later ones are
      // silent.
      static bool said = false;
      if (!std::exchange(said, true)) {
        engine::Log::Info("Scissor: no clip camera \"" + std::string(cameraName) + "\" in this scene; the page clips nothing");
      }
      return;
    }
    curCamera = camera;
  }
  curCamera->SetOrthographicSize(1.0f);
  // Only stores the rectangle; OnPreCull does the projection work.
  Get(curCamera->gameObject())->scissorRect = newRect;
}

void Scissor::SetScissorRect(engine::Camera* camera, engine::Rect r) {
  if (camera == nullptr) return;
  // A negative origin is cut off the size before it moves to zero, so the far edge stays put: x
  // -0.1 with width 0.5 becomes x 0 with width 0.4.
  if (r.x < 0.0f) {
    r.width += r.x;
    r.x = 0.0f;
  }
  if (r.y < 0.0f) {
    r.height += r.y;
    r.y = 0.0f;
  }
  if (r.width <= std::numeric_limits<float>::denorm_min() || r.height <= std::numeric_limits<float>::denorm_min()) return;
  r.width = std::min(1.0f - r.x, r.width);
  r.height = std::min(1.0f - r.y, r.height);
  // The base projection must be taken at the full viewport. Otherwise it would follow the aspect
  // of the previous rectangle, and the scaling below would build on an already clipped projection.
  camera->SetRect({0.0f, 0.0f, 1.0f, 1.0f});
  camera->ResetProjectionMatrix();
  const engine::Matrix4x4 projection = camera->projectionMatrix();
  camera->SetRect(r);
  // Together m1 and m2 enlarge the part of the picture under the rectangle to fill the smaller
  // viewport. For x 0.25 and width 0.5, m1 scales by 2 and shifts by 1, and m2 shifts by -1, so
  // clip-space -0.5 to 0.5 becomes -1 to 1.
  const engine::Matrix4x4 m1 = engine::Matrix4x4::TRS({1.0f / r.width - 1.0f, 1.0f / r.height - 1.0f, 0.0f},
                                                      engine::Quaternion::identity(), {1.0f / r.width, 1.0f / r.height, 1.0f});
  const engine::Matrix4x4 m2 = engine::Matrix4x4::Translate({-2.0f * r.x / r.width, -2.0f * r.y / r.height, 0.0f});
  camera->SetProjectionMatrix(m2 * m1 * projection);
}

void Scissor::OnPreCull() {
  // Both rectangles start as the full screen, so a newly added Scissor leaves its camera alone
  // until a different rectangle is stored.
  if (preRect.x == scissorRect.x && preRect.y == scissorRect.y && preRect.width == scissorRect.width &&
      preRect.height == scissorRect.height) {
    return;
  }
  preRect = scissorRect;
  SetScissorRect(gameObject()->GetComponent<engine::Camera>(), scissorRect);
}

// ---- Rotation_ObjectDisplay ----

void Rotation_ObjectDisplay::DescribeFields(engine::Fields<Rotation_ObjectDisplay>& fields) {
  fields.Add("target", &Rotation_ObjectDisplay::target)
      .Add("speed", &Rotation_ObjectDisplay::speed)
      .Add("rotate_Lerp", &Rotation_ObjectDisplay::rotate_Lerp);
}

void Rotation_ObjectDisplay::Start() {
  engine::EventListener* listener = engine::EventListener::Get(gameObject());
  // The callbacks hold a Ref and test it, because the listener may still call them after this
  // component is gone.
  engine::Ref<Rotation_ObjectDisplay> self = this;
  listener->onDragStart = [self](engine::GameObject* object) {
    if (self) self->DragStart(object);
  };
  listener->onDrag = [self](engine::GameObject* object, engine::Vector2 delta) {
    if (self) self->Drag(object, delta);
  };
  listener->onDragEnd = [self](engine::GameObject* object) {
    if (self) self->DragEnd(object);
  };
  canTween = true;
}

void Rotation_ObjectDisplay::DragStart(engine::GameObject* /*object*/) { fingerType_ = FingerType::Down; }

void Rotation_ObjectDisplay::Drag(engine::GameObject* /*object*/, engine::Vector2 delta) {
  fingerType_ = FingerType::Moving;
  // A running turn-back is not interrupted: the drag neither turns the model nor restarts the 2 s
  // wait.
  if (backTween.IsPlaying()) return;
  engine::TouchRouter::CancelClick();
  lastDragTime = engine::Time::realtimeSinceStartup();
  canTween = true;
  // Dragging right gives a negative turn: 10 units at speed 0.5 is -5 degrees.
  rotate_Result = -(delta.x * speed);
  DragTurn(rotate_Result);
}

void Rotation_ObjectDisplay::DragEnd(engine::GameObject* /*object*/) { fingerType_ = FingerType::Up; }

float Rotation_ObjectDisplay::Yaw0To360(engine::Vector3 euler) {
  // Thousandths of a degree: a yaw set to 180 reads back as 180, not a hair either side.
  float y = std::round(std::fmod(euler.y, 360.0f) * 1000.0f) / 1000.0f;
  if (y < 0.0f) y += 360.0f;
  // Rounding can lift 359.9999 to 360, which must read as 0 to stay within the range.
  return y >= 360.0f ? y - 360.0f : y;
}

// 200 goes on to 360 and 90 goes back to 0; exactly 180 also goes back to 0.
float Rotation_ObjectDisplay::GetRoationDestion(float a) {
  const float r = std::fmod(a, 360.0f);
  return r <= 180.0f ? a - r : a + (360.0f - r);
}

void Rotation_ObjectDisplay::Turn(float degrees) {
  if (!target) return;
  // The turn is multiplied on the left, so it is about the parent's up axis and a tilted model
  // keeps its tilt.
  target->SetLocalRotation(engine::Quaternion::AngleAxis(degrees, {0.0f, 1.0f, 0.0f}) * target->localRotation());
}

void Rotation_ObjectDisplay::Update() {
  if (engine::Time::realtimeSinceStartup() - lastDragTime >= 2.0f && canTween && target) {
    // Lets the turn-back start once; the next effective drag sets the flag again.
    canTween = false;
    backTween.Kill();
    // The yaw as read from 0 up to 360, so a model left at 200 turns on to 360 (the shorter way).
    const float angle = Yaw0To360(target->localEulerAngles());
    tweenEnd = GetRoationDestion(angle);
    // The speed is one full turn per second, so 90 degrees takes 0.25 s and the longest way, 180,
    // takes 0.5 s.
    tweenTime = std::fabs(angle - tweenEnd) / 360.0f;
    // The tween keeps its own reference, so changing `target` meanwhile does not redirect it.
    engine::Ref<engine::Transform> turned = target;
    const float end = tweenEnd;
    backTween = engine::Tween::To<engine::Vector3>([turned] {
                                                     if (!turned) return engine::Vector3{};
                                                     const engine::Vector3 e = turned->localEulerAngles();
                                                     return engine::Vector3{e.x, Yaw0To360(e), e.z};
                                                   },
                                                   [turned](engine::Vector3 angles) {
                                                     if (turned) turned->SetLocalEulerAngles(angles);
                                                   },
                                                   engine::Vector3{0.0f, tweenEnd, 0.0f}, tweenTime)
                    .OnComplete([turned, end] {
                      if (turned) turned->SetLocalEulerAngles({0.0f, end, 0.0f});
                    })
                    .SetLink(gameObject());
  }
  if (fingerType_ == FingerType::Up && target && rotate_Result != 0.0f) {
    // The turn shrinks by a fixed share each frame, not by elapsed time: at 0.15, -5 becomes
    // -4.25, then -3.61. It uses Turn directly, so an override of DragTurn affects drag steps
    // only.
    rotate_Result += (0.0f - rotate_Result) * rotate_Lerp;
    Turn(rotate_Result);
  }
}

// ---- ChestModelRotationController ----

void ChestModelRotationController::DescribeFields(engine::Fields<ChestModelRotationController>& fields) {
  fields.Add("speed", &ChestModelRotationController::speed).Add("isIcon", &ChestModelRotationController::isIcon);
}

void ChestModelRotationController::Start() { transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f}); }

// Each reactivation starts the spin from the front again.
void ChestModelRotationController::OnEnable() { transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f}); }

void ChestModelRotationController::Update() {
  if (isIcon) {
    transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    return;
  }
  // `speed` is in degrees per frame. Multiplying on the right spins the model about its own axis,
  // even when tilted.
  transform()->SetLocalRotation(transform()->localRotation() * engine::Quaternion::AngleAxis(speed, {0.0f, 1.0f, 0.0f}));
}

// ---- a model shown in a panel ----

namespace {
const engine::Color kSkinnedDark = engine::Color::FromColor32({100, 100, 100, 255});
const engine::Color kPlainDark = engine::Color::FromColor32({80, 80, 80, 255});
}  // namespace

// Inactive descendants are included, so parts shown later are already on the layer.
void model_view::SetLayerRecursively(engine::GameObject* object, int layer) {
  if (object == nullptr) return;
  object->SetLayer(layer);
  for (engine::Transform* child : object->transform()->children()) SetLayerRecursively(child->gameObject(), layer);
}

void model_view::ColourActive(engine::GameObject* object, bool white) {
  // An inactive object ends the walk for its whole subtree; parts activated later keep their old
  // colour until this runs again.
  if (object == nullptr || !object->activeInHierarchy()) return;
  if (auto* skin = object->GetComponent<engine::SkinnedMeshRenderer>(); skin != nullptr && skin->enabled()) {
    const engine::Color want = white ? engine::Color::white() : kSkinnedDark;
    if (!(skin->material()->color() == want)) skin->material()->SetColor(want);
  }
  if (auto* mesh = object->GetComponent<engine::MeshRenderer>(); mesh != nullptr && mesh->enabled()) {
    engine::Material* material = mesh->material().get();
    // Materials without this property are left as they are.
    if (material->HasProperty("_Color")) material->SetColor("_Color", white ? engine::Color::white() : kPlainDark);
  }
  for (engine::Transform* child : object->transform()->children()) ColourActive(child->gameObject(), white);
}
