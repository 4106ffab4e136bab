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
#include "visuals/camera/FollowCameraValues.h"

class FollowCamera : public engine::ComponentOf<FollowCamera>, public FollowCameraValues {
 public:
  ZORV_COMPONENT(FollowCamera);
  static void DescribeFields(engine::Fields<FollowCamera>& fields);

  // A follower put into a scene by code stays still until told to follow.
  FollowCamera() { FollowCameraValues::shouldFollowCamera = false; }

  static constexpr std::string_view kTargetName = "cameraTarget";
  static constexpr std::string_view kSwitchTargetName = "cameraSwitchTarget";

  // The values the camera manager tweens (distance, height, yaw, aim, rig...) are the
  // FollowCameraValues base, so the manager and the follower share one stored set.
  float distanceBackUp = 7.0f;
  float finalHeightBackup = 3.0f;
  float pitch = 0.0f;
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

  // shouldFollowCamera, height: the stored values of FollowCameraValues (which these accessors
  // hide by name inside this class).
  bool shouldFollowCamera() const { return FollowCameraValues::shouldFollowCamera; }
  // SetshouldFollowCamera: also tells the heroine, when there is one.
  void SetshouldFollowCamera(bool follow);
  float height() const { return FollowCameraValues::height; }
  void Setheight(float h) { FollowCameraValues::height = h; }
  engine::Vector3 maiCameraOriginPostion() const { return _maiCameraOriginPostion; }
  void SetmaiCameraOriginPostion(engine::Vector3 at) { _maiCameraOriginPostion = at; }
  engine::Vector3 maiCameraOriginAngle() const { return _maiCameraOriginAngle; }
  void SetmaiCameraOriginAngle(engine::Vector3 angles) { _maiCameraOriginAngle = angles; }

  // The background's switches (GameBackGround), forwarded when the scene has one: the camera's
  // far clip and fog, the sky camera's colour in and out of fever, and which backdrop shows.
  void AdjustCamera();
  void ShowFerverStart();
  void ShowFerverEnd();
  void SetBackGroundColorToFever();
  void SetBaclGroundColorToGround();
  void TweenBackGroundColor(float time);
  void HideWall1();
  void ChangeBigSkyRenderActive(bool isShowNomal);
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
