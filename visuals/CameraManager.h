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
