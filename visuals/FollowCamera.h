// FollowCamera: places the run camera rig after every mover has moved.
//
// It sits on the heroine's parent (her road frame, "Momo"). Each LateUpdate, while
// `shouldFollowCamera`, it puts the rig (`cameraTransform`, the main camera's parent) behind
// and above the aim object (`targetObject`) in the aim's own frame, so the view turns and tilts
// with the road: rig = aim + aim.forward × (distance − backward) + aim.up × (height +
// heigthOffset), turned to look at the aim with the aim's up (a negative `distance` is behind).
// Then it turns the rig by `yaw` and `pitch` about the heroine's road frame, cuts its height to
// 4 decimals and its pitch to 3 (truncated toward zero, so that tiny float noise does not make
// the picture shimmer), adds `localOffsetAfterAiming` along the road frame's axes, and during a
// lane change (StartRefrezzeYAxis) holds the rig's height and pitch still, except in fever, on a
// slope road, or with the heroine more than 3 above her ground. The camera manager may replace
// the normal placement by a delayed one (the road frame of `delayedTime` seconds ago).
// While it does not follow, the camera stands where it was and the heroine's jump start
// heights are re-based instead.
//
// The camera switch triggers of the level set `targetObject` ("cameraTarget" and
// "cameraSwitchTarget").
//
// Example:
//   FollowCamera* follow = Momo->GetComponent<FollowCamera>();
//   follow->SetshouldFollowCamera(true);
//   follow->StartRefrezzeYAxis(heroine->leftRightTime);
#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class FollowCamera : public engine::ComponentOf<FollowCamera> {
 public:
  ZORV_COMPONENT(FollowCamera);
  static void DescribeFields(engine::Fields<FollowCamera>& fields);

  static constexpr std::string_view kTargetName = "cameraTarget";
  static constexpr std::string_view kSwitchTargetName = "cameraSwitchTarget";

  float distance = 7.0f;
  float distanceBackUp = 7.0f;
  float backward = 0.0f;
  float heigthOffset = 0.0f;
  float heightBackUp = 3.0f;
  float finalHeightBackup = 3.0f;
  float yaw = 0.0f;
  float pitch = 0.0f;
  engine::Ref<engine::Transform> cameraTransform;
  engine::Ref<engine::GameObject> targetObject;
  float cameraBaseFront = 0.0f;
  float cameraBaseHeight = 0.0f;
  float jumpCameraTargetHeightRatio = 0.5f;
  float jumpCameraHeightRatio = 0.35f;
  engine::Vector3 localOffsetAfterAiming;
  bool usedDaleyPosition = true;
  float localEulerAnglesX = 0.0f;
  engine::Ref<engine::GameObject> dummyCamera;
  engine::Ref<engine::GameObject> dummyCenter;
  engine::Ref<engine::GameObject> dummyPastTarget;
  engine::Ref<engine::GameObject> dummyPastMomo;
  float fogDistance = -30000.0f;
  bool followPositionOnly = false;
  bool isTurnNing = false;
  engine::Vector3 cameraLastFramePosition{1.0f, 1.0f, 1.0f};
  float eulerAnglesX = 0.0f;
  float delayTime = -1.0f;
  float endTime = -1.0f;
  bool isCanRefrezze = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  bool shouldFollowCamera() const { return _shouldFollowCamera; }
  // SetshouldFollowCamera: also tells the heroine, when there is one.
  void SetshouldFollowCamera(bool follow);
  float height() const { return _height; }
  void Setheight(float h) { _height = h; }
  engine::Vector3 maiCameraOriginPostion() const { return _maiCameraOriginPostion; }
  void SetmaiCameraOriginPostion(engine::Vector3 at) { _maiCameraOriginPostion = at; }
  engine::Vector3 maiCameraOriginAngle() const { return _maiCameraOriginAngle; }
  void SetmaiCameraOriginAngle(engine::Vector3 angles) { _maiCameraOriginAngle = angles; }

  // AdjustCamera: fits the background to the camera; the background arrives with the scene's
  // colour themes, until then nothing needs fitting.
  void AdjustCamera() {}
  // SetupCameraByPosition: the follower's numbers from the rig's current placement.
  void SetupCameraByPosition();
  // StartRefrezzeYAxis: holds the height during a lane change of `time` seconds.
  void StartRefrezzeYAxis(float time);
  // Apply: this frame's placement.
  void Apply();
  // setFog, TweenFogToSkyBox, EnterReverseFog: the fever's fog distances (linear fog).
  void setFog();
  void TweenFogToSkyBox(float time);
  void EnterReverseFog(float time);

  // Current: the follower of the run scene, or none.
  static FollowCamera* Current() { return current_; }

 private:
  void FindParts();
  engine::GameObject* Dummy(engine::Ref<engine::GameObject>& slot, const char* name);
  void StepFog(float dt);

  bool _shouldFollowCamera = false;
  float _height = 3.0f;
  engine::Vector3 _maiCameraOriginPostion;
  engine::Vector3 _maiCameraOriginAngle;
  // The fog tween: a timed linear change of fogDistance; elapsed -1 is stopped.
  float fogFrom_ = 0.0f;
  float fogTo_ = 0.0f;
  float fogElapsed_ = -1.0f;
  float fogTotal_ = 0.0f;
  static inline FollowCamera* current_ = nullptr;
};

// FreezeTargetCameraX: a marker of the scene; it has no behaviour.
class FreezeTargetCameraX : public engine::ComponentOf<FreezeTargetCameraX> {
 public:
  ZORV_COMPONENT(FreezeTargetCameraX);
};
