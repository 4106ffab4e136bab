// TransformTweens: tweens of a transform's position, local position, single axes, scale and
// rotation on the shared manager, with the transform as their target and their link (a tween
// whose object is destroyed ends without touching it).
//
// Rotations come in three modes (`RotateMode`): Fast turns the shortest arc as a quaternion;
// Shortest turns each Euler angle the short way; Raw animates the Euler angles themselves, so
// (0, 640, 0) turns nearly twice round.
//
// Example:
//   engine::TransformTweens::LocalMove(piece, {0.0f, -0.05f, 0.0f}, 0.08f)
//       .SetEase(engine::Ease::Linear).SetLoops(60, engine::LoopType::Yoyo);
//   engine::TransformTweens::Rotate(chest, {0.0f, 640.0f, 0.0f}, 1.0f, engine::RotateMode::Raw);
//   engine::Tweens::Kill(chest);                      // every tween of that transform
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

enum class RotateMode { Fast, Shortest, Raw };

class TransformTweens {
 public:
  static Tween Move(Transform* transform, Vector3 end, float duration);
  static Tween MoveX(Transform* transform, float end, float duration);
  static Tween MoveY(Transform* transform, float end, float duration);
  static Tween MoveZ(Transform* transform, float end, float duration);
  static Tween LocalMove(Transform* transform, Vector3 end, float duration);
  static Tween LocalMoveX(Transform* transform, float end, float duration);
  static Tween LocalMoveY(Transform* transform, float end, float duration);
  static Tween LocalMoveZ(Transform* transform, float end, float duration);
  // Scale: the local scale; the float form scales all three axes to `end`.
  static Tween Scale(Transform* transform, Vector3 end, float duration);
  static Tween Scale(Transform* transform, float end, float duration);
  // Rotate, LocalRotate: to the Euler angles `end` (degrees) in `mode`, or to a rotation.
  static Tween Rotate(Transform* transform, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);
  static Tween Rotate(Transform* transform, Quaternion end, float duration);
  static Tween LocalRotate(Transform* transform, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);
  static Tween LocalRotate(Transform* transform, Quaternion end, float duration);
};

}  // namespace engine
