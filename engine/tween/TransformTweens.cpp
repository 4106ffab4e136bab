#include "engine/tween/TransformTweens.h"

#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// The getters and setters may hold the plain pointer: the link ends the tween before either is
// called on a destroyed transform.
Tween Bind(Tween tween, Transform* transform) { return tween.SetTarget(transform).SetLink(transform); }

bool Refuse(const Transform* transform) {
  if (transform != nullptr) return false;
  Log::Error("TransformTweens: no transform to tween");
  return true;
}

using VectorGet = Vector3 (Transform::*)() const;
using VectorSet = void (Transform::*)(Vector3);

Tween VectorTo(Transform* t, VectorGet get, VectorSet set, Vector3 end, float duration) {
  if (Refuse(t)) return Tween();
  return Bind(TweenManager::Shared().To<Vector3>([t, get] { return (t->*get)(); }, [t, set](Vector3 v) { (t->*set)(v); },
                                                 end, duration),
              t);
}

// One axis of a vector; the other two are read afresh on each step, so other tweens may move them.
Tween AxisTo(Transform* t, VectorGet get, VectorSet set, int axis, float end, float duration) {
  if (Refuse(t)) return Tween();
  return Bind(TweenManager::Shared().To<float>([t, get, axis] { return (t->*get)()[axis]; },
                                               [t, get, set, axis](float v) {
                                                 Vector3 value = (t->*get)();
                                                 value[axis] = v;
                                                 (t->*set)(value);
                                               },
                                               end, duration),
              t);
}

using RotationGet = Quaternion (Transform::*)() const;
using RotationSet = void (Transform::*)(Quaternion);

Tween RotationTo(Transform* t, RotationGet get, RotationSet set, Quaternion end, float duration) {
  if (Refuse(t)) return Tween();
  return Bind(TweenManager::Shared().To<Quaternion>([t, get] { return (t->*get)(); },
                                                    [t, set](Quaternion q) { (t->*set)(q); }, end, duration),
              t);
}

Tween AnglesTo(Transform* t, VectorGet get, VectorSet set, RotationGet getRotation, RotationSet setRotation,
               Vector3 end, float duration, RotateMode mode) {
  if (mode == RotateMode::Fast) return RotationTo(t, getRotation, setRotation, Quaternion::Euler(end), duration);
  if (Refuse(t)) return Tween();
  return Bind(TweenManager::Shared().ToAngles([t, get] { return (t->*get)(); }, [t, set](Vector3 v) { (t->*set)(v); },
                                              end, duration, mode == RotateMode::Shortest),
              t);
}

}  // namespace

Tween TransformTweens::Move(Transform* t, Vector3 end, float duration) {
  return VectorTo(t, &Transform::position, &Transform::SetPosition, end, duration);
}
Tween TransformTweens::MoveX(Transform* t, float end, float duration) {
  return AxisTo(t, &Transform::position, &Transform::SetPosition, 0, end, duration);
}
Tween TransformTweens::MoveY(Transform* t, float end, float duration) {
  return AxisTo(t, &Transform::position, &Transform::SetPosition, 1, end, duration);
}
Tween TransformTweens::MoveZ(Transform* t, float end, float duration) {
  return AxisTo(t, &Transform::position, &Transform::SetPosition, 2, end, duration);
}
Tween TransformTweens::LocalMove(Transform* t, Vector3 end, float duration) {
  return VectorTo(t, &Transform::localPosition, &Transform::SetLocalPosition, end, duration);
}
Tween TransformTweens::LocalMoveX(Transform* t, float end, float duration) {
  return AxisTo(t, &Transform::localPosition, &Transform::SetLocalPosition, 0, end, duration);
}
Tween TransformTweens::LocalMoveY(Transform* t, float end, float duration) {
  return AxisTo(t, &Transform::localPosition, &Transform::SetLocalPosition, 1, end, duration);
}
Tween TransformTweens::LocalMoveZ(Transform* t, float end, float duration) {
  return AxisTo(t, &Transform::localPosition, &Transform::SetLocalPosition, 2, end, duration);
}
Tween TransformTweens::Scale(Transform* t, Vector3 end, float duration) {
  return VectorTo(t, &Transform::localScale, &Transform::SetLocalScale, end, duration);
}
Tween TransformTweens::Scale(Transform* t, float end, float duration) { return Scale(t, Vector3(end, end, end), duration); }

Tween TransformTweens::Rotate(Transform* t, Vector3 end, float duration, RotateMode mode) {
  return AnglesTo(t, &Transform::eulerAngles, &Transform::SetEulerAngles, &Transform::rotation, &Transform::SetRotation,
                  end, duration, mode);
}
Tween TransformTweens::Rotate(Transform* t, Quaternion end, float duration) {
  return RotationTo(t, &Transform::rotation, &Transform::SetRotation, end, duration);
}
Tween TransformTweens::LocalRotate(Transform* t, Vector3 end, float duration, RotateMode mode) {
  return AnglesTo(t, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, &Transform::localRotation,
                  &Transform::SetLocalRotation, end, duration, mode);
}
Tween TransformTweens::LocalRotate(Transform* t, Quaternion end, float duration) {
  return RotationTo(t, &Transform::localRotation, &Transform::SetLocalRotation, end, duration);
}

}  // namespace engine
