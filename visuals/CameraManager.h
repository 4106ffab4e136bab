// CameraManager: the run camera manager on the heroine's root node, as the movers use it. The
// follow camera, its tweens and ground level tracking arrive with the camera subsystem; until
// then the camera target's x is a plain value and taking the origin does nothing.
//
// Example:
//   CameraManager* camera = Player::sharedPlayer()->cameraManager;
//   camera->SetCameraPositionX(camera->CameraPositionX() + Player::WIDTH_RIGHT);
//   camera->SetOrigin();
#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class CameraManager : public engine::ComponentOf<CameraManager> {
 public:
  ZORV_COMPONENT(CameraManager);

  // CameraPositionX: the local x of the camera's target.
  float CameraPositionX() const { return cameraPositionX_; }
  void SetCameraPositionX(float x) { cameraPositionX_ = x; }
  // SetOrigin: puts the camera back to its original place.
  void SetOrigin() {}
  void FixCameraHeigth() {}
  // attactFlyMonsterRiseTime, attactFeverFlyMonsterRiseTime: how long the heroine's model rises
  // towards a flying monster (and falls back), seconds.
  float attactFlyMonsterRiseTime = 0.2f;
  float attactFeverFlyMonsterRiseTime = 0.15f;
  // attactFlyMonsterRiseHeigth, attactFeverFlyMonsterRiseHeigth: how high the model mount rises
  // towards a flying monster, outside and inside fever.
  float attactFlyMonsterRiseHeigth = 1.5f;
  // The heroine's model offsets: whether they run at all, the model's step speed in a dive and
  // in a fall (units per second), the screen line (viewport y) it keeps to, and the glide back.
  bool usedTween = true;
  float diveSpeed = 6.0f;
  float jumpSpeed = 4.0f;
  float diveBound = 0.35f;
  float fallBound = 0.3f;
  float diveResetPositionTime = 0.2f;
  float jumpResetPositionTime = 0.2f;
  // maiCameraOriginPostion, maiCameraOriginAngle: the main camera's rest pose in its rig (local
  // position, local angles in degrees); a screen shake starts from it.
  engine::Vector3 maiCameraOriginPostion;
  engine::Vector3 maiCameraOriginAngle;
  float attactFeverFlyMonsterRiseHeigth = 1.5f;
  // The delayed placement the follow camera may take: `delayedTime` seconds behind the heroine
  // (0: off) once the delay buffer is filled, aiming at `targetDelayedLocalPosition` in that
  // road frame at `targetDelayedHeight`.
  float delayedTime = 0.0f;
  bool isInitDelayedData = false;
  engine::Vector3 targetDelayedLocalPosition;
  float targetDelayedHeight = 0.0f;

 private:
  float cameraPositionX_ = 0.0f;
};
