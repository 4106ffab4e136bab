/*
 * Builds tweens for a transform out of pairs of its getters and setters. The public methods only
 * choose the accessors and the axis; the templates above them refuse a null transform, start the
 * tween on the shared manager and pass it through Bind, which sets the transform as target and
 * link. Euler rotations pass through AnglesTo, which either hands over to the quaternion form or
 * animates the angles.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// The getters and setters may hold the plain pointer: the link ends the tween before either is
// called on a destroyed transform.
Tween Bind(Tween tween, Transform* transform) { return tween.SetTarget(transform).SetLink(transform); }

// Returns true when there is nothing to tween, so that callers leave with an empty, inactive
// Tween.
bool Refuse(const Transform* transform) {
  if (transform != nullptr) return false;
  Log::Error("TransformTweens: no transform to tween");
  return true;
}

using VectorGet = Vector3 (Transform::*)() const;
using VectorSet = void (Transform::*)(Vector3);

// The accessors are template arguments, so that each getter and setter holds only the transform
// (and an axis) and fits a std::function's own storage: starting a tween allocates nothing.
template <VectorGet get, VectorSet set>
Tween VectorTo(Transform* t, Vector3 end, float duration) {
  // Has to come before the tween is made, since its getter and setter dereference the pointer
  // without a check.
  if (Refuse(t)) return Tween();
  return Bind(TweenManager::Shared().To<Vector3>([t] { return (t->*get)(); }, [t](Vector3 v) { (t->*set)(v); }, end,
                                                 duration),
              t);
}

// One axis of a vector; the other two are read afresh on each step, so other tweens may move them.
template <VectorGet get, VectorSet set>
Tween AxisTo(Transform* t, int axis, float end, float duration) {
  if (Refuse(t)) return Tween();
  // The axis indexes the vector: 0 is x, 1 is y and 2 is z.
  return Bind(TweenManager::Shared().To<float>([t, axis] { return (t->*get)()[axis]; },
                                               [t, axis](float v) {
                                                 // Read, change one component, write back: at (1.5,
                                                 // 0.4, 1) a MoveX step to 1.6 writes (1.6, 0.4, 1),
                                                 // which keeps what a MoveY did in the same frame.
                                                 Vector3 value = (t->*get)();
                                                 value[axis] = v;
                                                 (t->*set)(value);
                                               },
                                               end, duration),
              t);
}

using RotationGet = Quaternion (Transform::*)() const;
using RotationSet = void (Transform::*)(Quaternion);

// Animates the orientation itself, so the path does not depend on how Euler angles split the turn,
// and whole turns cannot be expressed.
template <RotationGet get, RotationSet set>
Tween RotationTo(Transform* t, Quaternion end, float duration) {
  if (Refuse(t)) return Tween();
  return Bind(TweenManager::Shared().To<Quaternion>([t] { return (t->*get)(); }, [t](Quaternion q) { (t->*set)(q); },
                                                    end, duration),
              t);
}

// Takes both accessor pairs because Fast works on the quaternion and the other modes on the
// angles; both pairs must belong to the same space, world or local.
template <VectorGet get, VectorSet set, RotationGet getRotation, RotationSet setRotation>
Tween AnglesTo(Transform* t, Vector3 end, float duration, RotateMode mode) {
  // The conversion drops whole turns: (0, 640, 0) is the same orientation as 280 degrees, so from
  // 0 it turns 80 degrees backwards. RotationTo makes its own null check, which is why this line
  // can come before the one here.
  if (mode == RotateMode::Fast) return RotationTo<getRotation, setRotation>(t, Quaternion::Euler(end), duration);
  if (Refuse(t)) return Tween();
  // The last argument asks for the short way per angle. From 350 to 30 Shortest adds 40 degrees,
  // while Raw counts down through 320.
  return Bind(TweenManager::Shared().ToAngles([t] { return (t->*get)(); }, [t](Vector3 v) { (t->*set)(v); }, end,
                                              duration, mode == RotateMode::Shortest),
              t);
}

}  // namespace

// Writes all three components on each step, so a single-axis tween of the same position running
// beside it would be overwritten or overwrite its axis; combine MoveX, MoveY and MoveZ instead.
Tween TransformTweens::Move(Transform* t, Vector3 end, float duration) {
  return VectorTo<&Transform::position, &Transform::SetPosition>(t, end, duration);
}
Tween TransformTweens::MoveX(Transform* t, float end, float duration) {
  return AxisTo<&Transform::position, &Transform::SetPosition>(t, 0, end, duration);
}
Tween TransformTweens::MoveY(Transform* t, float end, float duration) {
  return AxisTo<&Transform::position, &Transform::SetPosition>(t, 1, end, duration);
}
Tween TransformTweens::MoveZ(Transform* t, float end, float duration) {
  return AxisTo<&Transform::position, &Transform::SetPosition>(t, 2, end, duration);
}
// Getter, setter and `end` must all be local here; a mixed pair would read the start in one space
// and write the result in another.
Tween TransformTweens::LocalMove(Transform* t, Vector3 end, float duration) {
  return VectorTo<&Transform::localPosition, &Transform::SetLocalPosition>(t, end, duration);
}
Tween TransformTweens::LocalMoveX(Transform* t, float end, float duration) {
  return AxisTo<&Transform::localPosition, &Transform::SetLocalPosition>(t, 0, end, duration);
}
Tween TransformTweens::LocalMoveY(Transform* t, float end, float duration) {
  return AxisTo<&Transform::localPosition, &Transform::SetLocalPosition>(t, 1, end, duration);
}
Tween TransformTweens::LocalMoveZ(Transform* t, float end, float duration) {
  return AxisTo<&Transform::localPosition, &Transform::SetLocalPosition>(t, 2, end, duration);
}
Tween TransformTweens::Scale(Transform* t, Vector3 end, float duration) {
  return VectorTo<&Transform::localScale, &Transform::SetLocalScale>(t, end, duration);
}
// The axes share the end value but not the start: from (1, 2, 1) to 3 they grow at different rates
// and become equal only at the end.
Tween TransformTweens::Scale(Transform* t, float end, float duration) { return Scale(t, Vector3(end, end, end), duration); }

// `mode` matters only for Euler angles; the quaternion overload below has no angles to count and
// goes straight to RotationTo.
Tween TransformTweens::Rotate(Transform* t, Vector3 end, float duration, RotateMode mode) {
  return AnglesTo<&Transform::eulerAngles, &Transform::SetEulerAngles, &Transform::rotation, &Transform::SetRotation>(
      t, end, duration, mode);
}
Tween TransformTweens::Rotate(Transform* t, Quaternion end, float duration) {
  return RotationTo<&Transform::rotation, &Transform::SetRotation>(t, end, duration);
}
// Same path as Rotate with the four local accessors, so `end` is compared with the local angles.
Tween TransformTweens::LocalRotate(Transform* t, Vector3 end, float duration, RotateMode mode) {
  return AnglesTo<&Transform::localEulerAngles, &Transform::SetLocalEulerAngles, &Transform::localRotation,
                  &Transform::SetLocalRotation>(t, end, duration, mode);
}
Tween TransformTweens::LocalRotate(Transform* t, Quaternion end, float duration) {
  return RotationTo<&Transform::localRotation, &Transform::SetLocalRotation>(t, end, duration);
}

}  // namespace engine
