// FeverModeManager: the fever controller on the heroine's object. A fever is a stretch of the run
// on a road of its own, 4000 units along x and above height 3000 ("road-Fever-Start", then pooled
// "road-vvv-fever" pieces), with a blood of its own (5 hits). It begins only on "StartFever" (the
// fever trigger of a road or the HUD's fever button), which the controller refuses in the result,
// in a checkpoint zone, before the last fever's exit has finished, with no run blood left, after a
// fatal fall or crash, or below height 0. Accepted, the entry runs (the heroine stops, the fog
// closes, the camera flies in; about 3 s later she is carried to the fever road, and about 3.2 s
// after that she has control again); the fever ends at the road's end trigger ("EndFeverMode",
// once she has landed) or half-way when her fever blood is gone, through the exit back to her lane
// and the fever settlement. Every timed step is a routine on this component in scaled game time.
// The entry is in FeverEntry.cpp, the exit in FeverExit.cpp.
//
// Example:
//   if (Player::sharedPlayer()->feverModeManager->isInFever) { /* no climbing in fever */ }
//   int left = heroine->feverModeManager->GetFeverBlood();   // the HUD's fever blood bar
#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/physics/Physics.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {
class GameObject;
class MessageTable;
class Transform;
}  // namespace engine
class FeverStorageInput;
class FeverTimeScaleManager;
class Player;

class FeverModeManager : public engine::ComponentOf<FeverModeManager> {
 public:
  ZORV_COMPONENT(FeverModeManager);
  static void DescribeFields(engine::Fields<FeverModeManager>& fields);
  static void Messages(engine::MessageTable& table);

  // isCanNextFever: a new fever may be accepted (false from an accepted start until the exit has
  // finished); the heroine allows it at her creation.
  inline static bool isCanNextFever = false;
  inline static float enterFogTweenTime = 0.5f;
  inline static float exitFogTweenTime = 2.0f;

  int feverBlood = 0;
  int feverMaxBlood = 5;
  int feverBGMnumber = 0;
  engine::Ref<Player> playerScript;
  engine::Ref<FeverTimeScaleManager> feverTimeScaleManager;
  engine::Ref<FeverStorageInput> feverStorageInput;
  bool isInFever = false;
  bool isTweenFog = false;
  bool fallToGround = false;
  bool endFeverDuring = false;
  bool isEndinHalfWay = false;
  bool isAttacking = false;
  // isPlayInCameraAnimation, isInoutCmeraAnimation: the entry's or an exit's camera flight runs;
  // the heroine ignores swipes and the HUD does not pause meanwhile.
  bool isPlayInCameraAnimation = false;
  bool isInoutCmeraAnimation = false;
  // startRay: the camera ray that hides the scenery between the camera and the heroine is on.
  bool startRay = false;
  std::vector<engine::RaycastHit> rollHits;
  std::vector<engine::RaycastHit> lastRollHits;
  engine::Ref<engine::GameObject> ruchangUI;
  engine::Ref<engine::GameObject> reliveGameObj;
  float fogDistance = -30000.0f;
  float dt = 0.0f;
  float currentGroundLevelBackup = 0.0f;
  float enterFeverGravity = 0.0f;
  float enterFeverYVelocity = 0.0f;
  float ferverEndHeight = 1.0f;
  float enterFogComeTime = 2.99f;
  float exitFogComeTime = 1.0f;
  float playerEntercamreaAnimation = 0.01f;
  float showUiTime = 2.0f;
  float eixtFeverAnimationTime = 5.3f;
  float eixtFeverAnimationTimeHalf = 4.4f;
  float eixtInFloorTime = 3.8f;
  float eixtHalfInFloorTime = 2.0f;
  float eixtFeverWaitforTweenFog = 4.5f;
  float eixtFeverHalfWaitforTweenFog = 2.1f;
  float feverTweenFogTo208DelayTime = 1.5f;
  float feverTweenFogTo208DuringTime = 0.5f;
  float feverTweenFogTo80DuringTime = 1.0f;
  float feverFixCameraPostionTime = 0.2f;
  float tweenBackGroundColorTime = 2.0f;
  float showFeverEndUiDelayTime = 2.0f;
  float delayShowFeverSettleMentUITime = 2.3f;
  float delayShowFeverSettleMentUITimeInHalfWay = 0.5f;
  float hideGroundGameobjectDelatTime = 0.0f;
  float yawOfsset = -10.0f;
  float cameraHeigthOffset = -3.0f;
  float camerBackWard = 5.0f;
  float eulerAnglesX = -10.0f;
  float enterSlopeUpAnimationDuring = 0.6f;
  float outSlopeUpAnimationDuring = 0.6f;
  float yawOfsset_normal = -10.0f;
  float cameraHeigthOffset_normal = -3.0f;
  float camerBackWard_normal = 5.0f;
  float eulerAnglesX_normal = -10.0f;
  float enterSlopeUpAnimationDuring_normal = 0.6f;
  float outSlopeUpAnimationDuring_normal = 0.6f;
  // Kept with the class; fever drains no energy over time and empties it once at the start.
  float reduceEnergyPerSecond = 0.0f;
  float reduceEnergyPerAttacted = 0.0f;
  float speedUpNum = 10.0f;
  float cameraAnimationOriginSpeed = 0.0f;

  void Awake() override;
  void Start() override;
  void Update() override;

  // ---- notifications ----
  void StartFever();
  void ReduceEnergyPerAttacted();
  void EndFeverMode() { EndFever(); }

  // EndFever: freezes every button and asks for the destination exit once she has landed.
  void EndFever();
  int GetFeverBlood() const { return feverBlood; }
  // The slope triggers' camera poses: "Come" tweens to the pose, "Out" back to the normal one.
  void PlayerComeEndCameraAnimation();
  void PlayerOutEndCamerAnimation();
  void PlayerComeEndCameraAnimationInNormal();
  void PlayerOutEndCamerAnimationInNormal();
  // SetCameraParament: the camera manager's yaw, height offset, backward and pitch at rest.
  void SetCameraParament();

  // ---- the entry (FeverEntry.cpp) ----
  void EnterFog(float time);
  void EnterReverseFogTo208(float time);
  void EnterFog80(float time);
  void HideGamePlan();
  void ShowGamePlan();

  // ---- the exit (FeverExit.cpp) ----
  void EndFeverInDestination();
  void EndFeverInHalfWay();
  bool GetCanBornAtRebirthPoint();
  void SetPlayerPositionToRelivePoint();

  // fevertimes: the run's count of ended fevers; the battle HUD's energy bar resets it at a run's
  // start and raises it as the fever display hides ("ZorvFerverUiHide").
  inline static int fevertimes = 0;
  // SharedCount: the fever count other parts read (the fever level service, the audio service).
  static int SharedCount();

 private:
  friend class FeverModeManagerTest;

  void AcceptStart();
  void StepCameraRay();
  void StepFog(float step);
  void TweenFog(float from, float to, float time);
  void StartHalfWayExitProper();
  engine::Transform* HeroineChild(int index) const;
  engine::Transform* CameraRig() const;
  void PutRigOnAnchor();
  void PlayMainCameraAnimation(std::string_view clip);
  void SetFollowCamera(bool follow);

  engine::Routine SetIsAttacked();
  engine::Routine ActualStartFever();
  engine::Routine PlayEnterCamreaAnimation();
  engine::Routine EndEnterAnimation();
  engine::Routine PlayEnterCamreaAnimationFever();
  engine::Routine PlayRuChangUi();
  engine::Routine PlayChangeUI();
  engine::Routine DelayPlayBGM();
  engine::Routine HideGamaObjectEffect();
  engine::Routine TweenFogCompelet();
  engine::Routine ShowShutDown();
  engine::Routine ShowBravo();
  engine::Routine ActualEndFever(float delyTime, float toGroundTime, float tweenFogWaitTime, bool isHalfWayEnd);
  engine::Routine SetToGround(float delyTime);
  engine::Routine ShowFeverEndUi();
  engine::Routine DelayShowFeverSettleMentUI();
  engine::Routine DelayShowPause();
  engine::Routine DelayPlayerEndBack();
  engine::Routine TweenMusicVolume(std::string name, float to, float time);

  bool registered_ = false;
  // The fog tween: a timed linear change of fogDistance; elapsed -1 is stopped.
  float fogFrom_ = 0.0f;
  float fogTo_ = 0.0f;
  float fogElapsed_ = -1.0f;
  float fogTotal_ = 0.0f;
  engine::Color fogColor_;
  std::string feverMusic_;
};
