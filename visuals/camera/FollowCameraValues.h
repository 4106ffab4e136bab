// FollowCameraValues: the values of the run camera's follower that the camera manager and the
// tunnel side view read and write each frame (distances, heights, yaw, aim offset, the rig). The
// follower (`FollowCamera`, which holds them as its base) places the camera from them after every
// per-frame update; the manager reaches them through CameraNeighbours, and keeps a set of its own
// while the scene has no follower, so that its tweens and heights still run and can be read.
//
// Example:
//   FollowCameraValues* follow = heroine->cameraManager->followCamera;
//   follow->yaw = -35.0f;
#pragma once

#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

struct FollowCameraValues {
  float distance = 7.0f;
  float heigthOffset = 0.0f;
  float backward = 0.0f;
  float heightBackUp = 3.0f;
  float height = 3.0f;
  float yaw = 0.0f;
  float cameraBaseHeight = 0.0f;
  float cameraBaseFront = 0.0f;
  float jumpCameraTargetHeightRatio = 0.5f;
  float jumpCameraHeightRatio = 0.35f;
  engine::Vector3 localOffsetAfterAiming = engine::Vector3::zero();
  bool usedDaleyPosition = true;
  float localEulerAnglesX = 0.0f;
  bool shouldFollowCamera = true;
  // cameraTransform: the rig (the main camera's parent); targetObject: what the camera looks at.
  engine::Ref<engine::Transform> cameraTransform;
  engine::Ref<engine::GameObject> targetObject;
};

// CameraNeighbours: how the camera manager finds the follower of the heroine: the `FollowCamera`
// on her parent (her road frame). Tests may put in another answer; with none the manager keeps
// its own values.
class CameraNeighbours {
 public:
  virtual ~CameraNeighbours() = default;
  // Shared: the seam the camera components use; Use puts in another (null: the base class again).
  static CameraNeighbours& Shared();
  static void Use(std::unique_ptr<CameraNeighbours> neighbours);
  // FollowCameraOn: the follower on `heroineRoot`'s parent, or null (no parent, no follower).
  virtual FollowCameraValues* FollowCameraOn(engine::GameObject* heroineRoot);
};
