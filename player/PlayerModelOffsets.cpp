// The heroine's model offsets: during a dive and the fall of a jump her model holder moves along
// its local z so that the picture keeps her on a fixed height line of the screen, and glides
// back when the state ends.
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "pickups/FeverModeManager.h"
#include "player/Player.h"
#include "visuals/camera/CameraManager.h"

namespace {

// Offsets: the camera manager when the model offsets run for her now, else none.
const CameraManager* Offsets(const Player& heroine) {
  const CameraManager* camera = heroine.cameraManager.Get();
  if (camera == nullptr || !camera->usedTween || heroine.isFever || heroine.CreateRoadFever) return nullptr;
  return camera;
}

void StepZ(engine::Transform* holder, float dz) {
  const engine::Vector3 at = holder->localPosition();
  holder->SetLocalPosition({at.x, at.y, at.z + dz});
}

}  // namespace

bool Player::FeverCameraFlies() const {
  const FeverModeManager* fever = feverModeManager.Get();
  return fever != nullptr && fever->isPlayInCameraAnimation;
}

void Player::SetPosition(bool isOnDive) {
  if (FeverCameraFlies()) return;
  const CameraManager* camera = Offsets(*this);
  engine::Transform* holder = avatar();
  const engine::Camera* view = engine::Camera::main();
  if (camera == nullptr || !PlayerCamerashouldFollowCamera || holder == nullptr || view == nullptr) return;
  bound = isOnDive ? camera->diveBound : camera->fallBound;
  const float step = dt * (isOnDive ? camera->diveSpeed : camera->jumpSpeed);
  zViewPoint = view->WorldToViewportPoint(holder->position());
  if (isMoveToBound) {
    if (zViewPoint.y >= bound) return;
    StepZ(holder, step);
  }
  // Probe one step back: while it keeps the model above the line, the model goes back for good.
  StepZ(holder, -step);
  zViewPoint = view->WorldToViewportPoint(holder->position());
  StepZ(holder, step);
  if (zViewPoint.y > bound) {
    StepZ(holder, -step);
  } else {
    isMoveToBound = true;
  }
}

void Player::KillModelTween() {
  const CameraManager* camera = cameraManager.Get();
  if (camera == nullptr || !camera->usedTween || isFever) return;
  modelPostionTweener.Kill();
  modelScaleTweener.Kill();
}

void Player::SetLocalPostionToORiginal(bool isOnDive) {
  if (FeverCameraFlies()) return;
  KillModelTween();
  const CameraManager* camera = Offsets(*this);
  engine::Transform* holder = avatar();
  engine::Transform* mount = avatarMount();
  if (camera == nullptr || holder == nullptr) return;
  isMoveToBound = false;
  const float t = isOnDive ? camera->diveResetPositionTime : camera->jumpResetPositionTime;
  const engine::Vector3 at = holder->localPosition();
  modelPostionTweener = engine::TransformTweens::LocalMove(holder, {at.x, at.y, 0.0f}, t);
  if (mount != nullptr) modelScaleTweener = engine::TransformTweens::Scale(mount, 1.8f, t);
}
