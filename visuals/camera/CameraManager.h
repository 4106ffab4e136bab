// CameraManager: the run camera's manager, on the heroine's root beside Player; the camera
// follower (`FollowCamera`) sits on her parent. Each frame it puts the camera target beside the
// heroine, sets the follower's height from her height above a lagging camera ground level, lets
// that level follow the ground under her, and steps six linear tweens (ground level, yaw,
// height offset, backward distance, aim offset, vertical move) that gameplay starts by calls.
// Every tween counts the run's frame step `Player::dt`, so it follows the run's clock scale; the
// two delayed switches wait in scaled time.
//
// A tween is idle while its elapsed time is below 0 (-1). A tween with no total time takes its
// end at the first frame with a positive step; a zero step leaves the value where it was.
//
// Example:
//   CameraManager* camera = Player::sharedPlayer()->cameraManager;
//   camera->StartTweenYaw(camera->yawOffset, camera->yawTweenCamreaOffsetTime);  // and back
//   camera->SetCameraPositionX(camera->CameraPositionX() + Player::WIDTH_RIGHT);
#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "visuals/camera/FollowCameraValues.h"

class Player;

// CameraTween: one linear tween of the manager: start, end, elapsed time and total time.
template <typename T>
struct CameraTween {
  T start{};
  T end{};
  float duration = -1.0f;  // elapsed time; below 0: idle
  float totalTime = 0.0f;

  bool running() const { return duration >= 0.0f; }
  void Start(T from, T to, float time) {
    start = from;
    end = to;
    duration = 0.0f;
    totalTime = time;
  }
  void Stop() { duration = -1.0f; }
  // Step: advances by `dt` and writes the value; true on the frame the tween ends.
  bool Step(float dt, T& value);
};

class CameraManager : public engine::ComponentOf<CameraManager> {
 public:
  ZORV_COMPONENT(CameraManager);
  static void DescribeFields(engine::Fields<CameraManager>& fields);

  static constexpr float cameraJumpYVelocity = 16.0f;
  static constexpr float camerJumpDownRatio = 0.5f;
  static constexpr float camerJumpTweenRatio = 0.95f;
  static constexpr float minCamHeightOffset = -5.0f;
  static constexpr float maxNonTweenHeight = 82.0f;

  // ---- scene settings (code defaults) ----
  bool usedTween = true;
  float fallBound = 6.5f;
  float diveBound = 6.5f;
  float jumpResetPositionTime = 0.2f;
  float diveResetPositionTime = 0.8f;
  float yawOffset = 10.0f;
  float yawTweenCamreaOffsetTime = 0.2f;
  engine::Vector3 feverOffset = engine::Vector3::zero();
  float tweenCamreaOffsetTime = 0.2f;
  float backTwennCameraOffsetTime = 0.3f;
  float yawBackTwennCameraOffsetTime = 0.2f;
  float cameraHeigthOffsetLimit = 6.0f;
  float delayedTime = 0.0f;
  engine::Vector3 targetDelayedLocalPosition = engine::Vector3::zero();
  // attactFlyMonsterRiseTime, attactFeverFlyMonsterRiseTime: how long the heroine's model rises
  // towards a flying monster (and falls back), seconds.
  float attactFlyMonsterRiseTime = 0.2f;
  float attactFeverFlyMonsterRiseTime = 0.15f;

  // ---- set at creation ----
  // followCamera: the values of the FollowCamera on the heroine's parent (the manager's own while
  // the scene has no follower);
  // null only when a caller took it away, and then the camera target and height stay put.
  FollowCameraValues* followCamera = nullptr;
  float originHeigthOffset = 0.0f;
  float originBackWard = 0.0f;
  engine::Ref<engine::Transform> cameraTarget;

  // ---- run-time state ----
  float cameraTargetGroundLevel = 0.0f;
  float swimDownCameraHeightOffset = 0.0f;
  float playerYMove = 0.0f;
  float speedThreholdValue = 0.0f;
  bool zMove = false;
  bool isInitDelayedData = false;
  float targetDelayedHeight = 0.0f;
  CameraTween<float> cameraGroundLevelTween;
  CameraTween<float> yawTween;
  bool yawBack = false;
  CameraTween<float> heigthOffsetTween;
  CameraTween<float> backWardTween;
  CameraTween<engine::Vector3> camreaOffsetTween;
  CameraTween<float> playerYMoveTween;

  // ---- ground level ----
  float cameraGroundLevel() const { return cameraGroundLevel_; }
  void SetCameraGroundLevel(float groundLevel) { cameraGroundLevel_ = groundLevel; }
  void StartTweenCameraGroundLevel(float end, float totalTime);
  // AbortTweenCameraGroundLevel: idles the tween and puts the level at 1 (the fever start).
  void AbortTweenCameraGroundLevel();

  // ---- camera target ----
  float CameraPositionX() const;
  void SetCameraPositionX(float x);
  float CameraPositionY() const;
  void SetCameraPositionY(float y);

  // ---- tweens of the follower's values ----
  float GetYaw() const;
  void SetYaw(float yaw);
  void StartTweenYaw(float yaw, float time);               // returns to 0 when it ends
  void StaertTweenYawWithOutBack(float yaw, float time);   // keeps the yaw
  void StopYaw(float yaw);
  void StartTweenHeigthOffset(float heightOffset, float time);
  void StopHeightOffset(float heightOffset);
  void StartTweenBackWard(float backWard, float time);
  void stopBackWard(float backWard);
  void StartTweenCameraOffset(engine::Vector3 cameraOffset, float time);  // back to zero after
  void StartTweenPlayerYMove(float yMove, float time);
  // GetIsCanReset: both the backward and the height-offset tweens run.
  bool GetIsCanReset() const { return backWardTween.running() && heigthOffsetTween.running(); }
  void StopEulerAnglesTween(float eulerAnglesX);
  void SetLocalEulerAnglesX();

  // ---- switches ----
  void CameraMoveZ(bool forwardMove) { zMove = forwardMove; }
  void SetNotUsedDelayPosition();
  void SetUsedDelayPostition();
  void SetFollowCameraToFalse();
  // SetShouldFollowCamera: the follower's switch, passed on to the heroine as the follower does.
  void SetShouldFollowCamera(bool follow);
  void SetToOriginalPosition();
  void SetOrigin();
  void ClearCameraDleay() { isInitDelayedData = false; delayFrames_ = 1; }
  void FixCameraHeigth() {}

  void Awake() override;
  void Update() override;

 private:
  engine::Routine UsedDelayPostion();
  engine::Routine DelaySetCmaeraTofalse();
  void StepNonTweenHeight(Player* heroine, float dt);
  void PlaceTargetAndHeight(Player* heroine, float hc);
  void FollowGround(Player* heroine, float hc);
  Player* heroine() const;

  float cameraGroundLevel_ = 0.0f;
  int delayFrames_ = 0;  // updating frames that reached the delay step (until two)
  FollowCameraValues ownFollowValues_;
};
