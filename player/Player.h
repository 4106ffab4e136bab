// Player: the heroine of a run. Exactly one lives in the run scene, on her root node; everything
// else reaches her through `sharedPlayer()`.
//
// Layout: the root node carries Player, BasicMovement and CameraManager; its parent is the mover
// node ("Momo") that the road follower carries; root child 0 is the body "PlayerNoumenon" (what
// monsters, pickups and level triggers touch), child 3 the model holder (its child 0 the model
// mount), child 4 the effect anchor. At her creation she finds or adds her companions on her own
// object (movement, lanes, strategy and listener, camera, fever, speed, super jump, attack rays,
// run state, effects, revive) and keeps them in fields.
//
// The frame: she writes the shared frame step `dt` := frame time (with the global time scale) ×
// `clockScale`, runs her timers and distance and tests for a fall, once per frame, *before* any
// component's Update: her step runs on the loop's frame-start hook. So every mover, tool and
// timer of the run sees this frame's `dt` whatever the order of the components (the engine's
// order among components stays open). Triggers on the frame's fixed steps see it too. She does
// none of it before Init or once the result page is reached; then `dt` keeps its last value.
//
// Example:
//   Player* heroine = Player::sharedPlayer();
//   if (heroine != nullptr && heroine->isRealLive()) heroine->basicMovement->Jump(4.2f, 0.4f, false);
//   float step = Player::dt;                 // this frame's step, for every mover
//   heroine->clockScale = 0.000001f;         // the guide freezes the run
#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/time/Loop.h"
#include "engine/tween/Tween.h"

class BasicMovement;
class BasicLeftRigthMovement;
class CameraManager;
class FeverModeManager;
class InGameDataManager;
class LevelManager;
class NormalAttackTimeScaleManerger;
class NotificationCenter;
class ParticleActiveManager;
class SwitchLaneAnimationPlayerNew;
struct Weapon;
class Path;
class PlayerBasicMovementListener;
class PlayerBasicMovementStrategy;
class RayCastManager;
class RebirthManager;
class RoadFollower;
class SpecialRoadPath;
class SuperJumpManager;
class ZorvSpeedManager;
struct FireDSkillsData;
enum class AttackType;
enum class SkillFiredType;

enum class LeftRightStatus { LEFT = 0, RIGHT = 1, MIDDLE = 2 };

enum class PlayerAttackStatus {
  LEFT_ATTACK = 0,
  RIGHT_ATTACK = 1,
  JUMP_ATTACK = 2,
  ROLL_ATTACK = 3,
  TREAD_ATTACK = 4,
  AOE_ATTACK = 5,
  NOT_ATTACK = 6,
  FORWARD_ATTACK = 7
};

enum class GuideContralTips { Left = 0, Right = 1, Up = 2, Down = 3 };

class Player : public engine::ComponentOf<Player> {
 public:
  ZORV_COMPONENT(Player);
  static void Messages(engine::MessageTable& table);

  // ---- class-wide values ----
  // dt: the shared frame step (see the file comment).
  inline static float dt = 0.02f;
  static constexpr float fixedDt = 1.0f / 45.0f;
  static constexpr float normalSpeed = 24.0f;
  inline static float ROAD_WIDTH = 2.9f;
  inline static float WIDTH_LEFT = -3.0f;
  inline static float WIDTH_RIGHT = 3.0f;
  inline static float HEIGHT_UP = 3.48f;
  inline static float HEIGHT_DOWN = 0.5f;
  inline static float seaHeight = 14.5f;
  inline static int DISTANCE_INTERVAL = 500;
  inline static bool canClimbWall = false;
  inline static bool canClimbJump = false;
  inline static bool ClimbingWall = false;
  inline static bool canFly = false;
  // kFallStartHeight, kFallDeathHeight: a root local y at or below the first starts a fall to
  // death; the fall kills below the second.
  static constexpr float kFallStartHeight = -0.9f;
  static constexpr float kFallDeathHeight = -6.0f;
  static constexpr int kTargetFrameRate = 60;
  static constexpr std::string_view kBodyName = "PlayerNoumenon";

  // sharedPlayer: the heroine of the current run scene; none before her creation and after her
  // destruction.
  static Player* sharedPlayer() { return shared_; }

  // ---- run flags ----
  bool inited = false;
  bool isStarted = false;
  bool alive = true;
  bool crashDie = false;
  bool fallDie = false;
  bool isControl = false;
  bool isPause = false;
  bool isInResult = false;
  bool isFever = false;
  bool isStop = false;
  bool isInPreGameToolPage = true;
  bool isInCheckPoint = false;
  bool isInTotal = false;
  bool zidongpao = false;
  bool diePost = false;
  // clockScale: the run's clock; the guide freezes the run with 0.000001 and releases it with 1.
  float clockScale = 1.0f;
  bool introPause = false;

  // ---- companions (components of her own object) ----
  engine::Ref<BasicMovement> basicMovement;
  engine::Ref<BasicLeftRigthMovement> basicLeftRigthMovement;
  engine::Ref<CameraManager> cameraManager;
  engine::Ref<FeverModeManager> feverModeManager;
  engine::Ref<PlayerBasicMovementStrategy> playerBasicMovementStrategy;
  engine::Ref<PlayerBasicMovementListener> playerBasicMovementListener;
  engine::Ref<NormalAttackTimeScaleManerger> normalAttackTimeScaleManerger;
  engine::Ref<ZorvSpeedManager> zorvSpeedManager;
  engine::Ref<SuperJumpManager> superJumpManager;
  engine::Ref<RayCastManager> rayCastManager;
  engine::Ref<InGameDataManager> ingamedatamanager;
  engine::Ref<ParticleActiveManager> particleActiveManager;
  // animationPlayer: her run animator driver on her model (none on a model without an animator).
  engine::Ref<SwitchLaneAnimationPlayerNew> animationPlayer;
  engine::Ref<RebirthManager> rebirthManager;
  // levelManager: a service of the factory, which outlives every run scene.
  LevelManager* levelManager = nullptr;
  engine::Ref<NotificationCenter> pauseCenter;
  // deleteRoadCenter: a second centre for MotificationDelete; nothing assigns one.
  engine::Ref<NotificationCenter> deleteRoadCenter;

  // ---- road followers and roads ----
  engine::Ref<RoadFollower> roadFollower;
  engine::Ref<RoadFollower> underRoadFollower;
  engine::Ref<RoadFollower> feverRoadFollower;
  engine::Ref<RoadFollower> seaRoadFollower;
  engine::Ref<engine::GameObject> feverRoadStart;
  std::string RealCurrectLevelName;
  int RealCurrectLevelGroupID = 0;
  std::string xiangLevelName;
  engine::Ref<Path> xiangPath;
  bool hasSwitchedToXiang = false;
  bool rebirthSwitchingToXiang = false;
  int transTofeverRoadIndex = 0;
  float playerGroundLevel = 0.0f;
  float playerGroundLevelHeigth = 0.0f;
  float enterFeverZPosition = 0.0f;
  engine::Ref<SpecialRoadPath> feverSpecialPath;
  bool justReturnedToRoad = false;
  int justReturnedFrameCount = 0;
  bool CreateRoadFever = false;
  bool slopeUpTimeScale = false;
  float nextGroundLevel = 0.0f;
  bool shouldChangeCameraGround = false;
  bool isJumpingByAutoPilot = false;
  engine::Ref<engine::GameObject> superJumpEffect;
  // upTweener, downTweener: the model mount's rise towards a flying monster and its return.
  engine::TweenHandle upTweener;
  engine::TweenHandle downTweener;

  // ---- invincibility: four independent kinds ----
  bool invincibleBuff = false;
  float invinciblePassedTime = 0.0f;
  float invincibleTotalTime = 5.0f;
  bool invincibleMonsterBuff = false;
  bool enlargeInvincible = false;
  float deathRushDuration = -1.0f;
  float deathRushTotalTime = 0.0f;

  // ---- timers, distance and tweens ----
  float totalDist = 0.0f;
  // totalDistAsDouble: the same distance, summed in double, for runs of any length: the float sum
  // (kept as it was, the recorded runs' summaries read it) rounds each frame's run to its step,
  // a quarter unit past two million units.
  double totalDistAsDouble = 0.0;
  float starttonow = 0.0f;
  int nextDistance = 500;
  float localYStart = 0.0f;
  float localYEnd = 0.0f;
  float localYDuration = -1.0f;
  float localYTotalTime = 0.0f;
  engine::Vector3 playerRisingStart;
  engine::Vector3 playerRisingEnd;
  float playerRisingDuration = -1.0f;
  float playerRisingTotalTime = 0.0f;
  float topCoinPitchDuraiton = -1.0f;
  bool useFixedDt = false;

  // ---- input and guide ----
  float introType = -1.0f;
  float lastIntroType = -1.0f;
  int userInputLeftRigth = -1;
  int lastUserInput = -1;
  int userInput = -1;
  int recoverLastOperateIndex = -1;
  bool freezeLeftRight = false;
  bool isAutoTurning = false;
  LeftRightStatus leftRightStatus = LeftRightStatus::MIDDLE;
  bool isLeaveWall = true;
  bool isBouncingFromSide = false;
  bool isCameraBouncingFromSide = false;

  // ---- attack, climb and movement parameters ----
  int leftRightStateIndex = 0;
  float jumpUpHeight = 4.2f;
  float jumpUpTime = 0.4f;
  float leftRightTime = 0.16f;
  float attackMonsterJumpTargetHeight = 5.5f;
  float attackMonsterJumpTargetDist = 6.0f;
  float afterAttackHangTime = 0.6f;
  float afterJumpAttackHangTime = 0.6f;
  float impactHeight = 5.0f;
  float airPitchdown = 2.0f;
  float swimUpHeight = 4.5f;
  float swimDownHeight = -0.4f;
  float swimDownTransitionTime = 0.1f;
  bool canSwimDown = true;
  float climbHeight = 6.0f;
  float climbTime = 2.0f;
  float wallEndLength = 2.5f;
  float flyTopY = 10.0f;
  float isJumpingHeigthCheak = 1.0f;
  float AttackMonsterAddSpeed = 0.0f;
  bool isSuperjumping = false;
  bool isReadyForSuperJump = false;
  // readyTryClimb: the side whose wall is tried after the running lane change (0 left, 1 right).
  int readyTryClimb = -1;
  engine::Ref<engine::GameObject> wallGameObject;
  bool impactReady = false;
  bool isReadyTread = false;
  bool beMonsterAttackToClimb = false;
  // beAttacking: a shield monster's push is under way (0.1 s); a second push waits for it.
  bool beAttacking = false;
  bool shouldNotBounce = false;
  float fallFromY = 0.0f;
  int addtionMutiple = -1;

  // ---- model and camera offsets ----
  engine::Vector3 addUpdatePlayerVector{0.0f, 0.02f, -0.008f};
  engine::Vector3 avatarLoction;
  engine::Vector3 m_trsfSelfLoction;
  bool PlayerCamerashouldFollowCamera = false;
  bool isMoveToBound = false;
  float bound = 0.0f;
  engine::Vector3 zViewPoint;
  engine::TweenHandle modelPostionTweener;
  engine::TweenHandle modelScaleTweener;

  // ---- time scales ----
  float DieTimeScale = 0.25f;
  float feverEndRate = 1.0f;
  float feverClocleScaleDelayTime = 0.4f;

  // ---- values other parts read and nothing here changes ----
  float playerGroudLevel = 1.0f;
  float speed = 0.0f;
  bool rebirthChangeLane = false;
  bool isAttackMontser = false;
  bool AOTIsAttacke = false;
  bool isNotAttackedMonster = false;
  engine::Ref<engine::GameObject> nowAttackMonster;
  bool isSuccessMode = false;
  bool inDieAnimation = false;
  bool isSuitCase = false;
  float leftRightDuration = -1.0f;
  int topLevelCount = 0;

  // ---- life cycle ----
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Init: prepares the run (the preloader calls it once the run scene's pool is filled).
  void Init();

  // ---- nodes ----
  engine::Transform* m_trsfSelf() const { return transform(); }
  engine::Transform* PlayerNoumenon();
  engine::Transform* avatar();
  engine::Transform* particle();
  engine::Transform* avatarMount();

  // ---- pass-throughs to the movement ----
  float velocityY() const;
  void SetVelocityY(float v);
  float gravity() const;
  void SetGravity(float g);
  float normalGravity() const;
  float normalVelocityY() const;
  void completeLeftRightMovement();

  // ---- plain accessors ----
  bool isEnegyMax() const { return isEnegyMax_; }
  void SetisEnegyMax(bool full) { isEnegyMax_ = full; }
  bool iswudiforMonster() const { return iswudiforMonster_; }
  void SetiswudiforMonster(bool immune) { iswudiforMonster_ = immune; }
  PlayerAttackStatus playerAttackStatus() const { return playerAttackStatus_; }
  void SetplayerAttackStatus(PlayerAttackStatus status) { playerAttackStatus_ = status; }
  bool GetInited() const { return inited; }
  bool GetIsInvincible() const { return invincibleBuff; }
  float GetFallFrom() const { return fallFromY; }
  int GetTopLevel() const { return topLevelCount; }
  bool IsSuperJumping() const { return isSuperjumping; }
  bool IsAutoTurning() const { return isAutoTurning; }
  bool isFreezeLeftRight() const { return freezeLeftRight; }
  void setFreezeLeftRight(bool freeze) { freezeLeftRight = freeze; }
  bool IsBouncingFromSide() const { return isBouncingFromSide; }
  float GetIntroType() const { return introType; }
  void SetIntroType(float type) { introType = type; }
  float getLastIntroType() const { return lastIntroType; }
  int GetRecoverLastOperateIndex() const { return recoverLastOperateIndex; }
  void PublicSetRecoverLastOperateIndex(int index) { recoverLastOperateIndex = index; }
  float GetAfterAttackHangTime() const { return afterAttackHangTime; }
  void SetCanSwimDown(bool can) { canSwimDown = can; }
  void SetIsInCheckPoint(bool inside) { isInCheckPoint = inside; }
  void SetPlayerCamerashouldFollowCamera(bool follow) { PlayerCamerashouldFollowCamera = follow; }
  void SetEnlargeInvincible(bool on) { enlargeInvincible = on; }
  bool isFixedDt() const { return useFixedDt; }
  void startFixedDt() { useFixedDt = true; }
  void endFixedDt() { useFixedDt = false; }
  // AttackMonsterSpeed: the normal speed plus the attack boost.
  float AttackMonsterSpeed() const;

  // ---- queries ----
  // isCanDoUserInput: a swipe may act (only a clock scale of exactly 0 refuses, not a guide freeze).
  bool isCanDoUserInput(int input) const;
  bool isRealLive() const;
  int GetLastDistance() const { return nextDistance - DISTANCE_INTERVAL; }
  // GetCurrentWeaponLevel: the run weapon's level; before the run start gave her one, the weapon
  // service's equipped weapon's, held to the attack limit of the event started last while an
  // event run plays (a limit of 0 or less holds nothing). No weapon at all reads 0.
  int GetCurrentWeaponLevel() const;
  // InitCurrentWeapon: the run's weapon becomes the weapon service's equipped one (the run start).
  void InitCurrentWeapon();
  // currentWeapon: the run's weapon, a record the weapon service keeps for the game's life.
  const Weapon* currentWeapon = nullptr;

  // ---- timed movements and invincibility ----
  void startTweenLocalY(float end, float totalTime);
  void startRising(engine::Vector3 start, engine::Vector3 end, float totalTime);
  void InvincibleStart(float totalTime, bool shouldBlink);
  void EndInviceble();
  void SetUnInvincible() { invincibleMonsterBuff = false; }
  void DelayenlargeInvincibleFalse(float seconds);

  // ---- the model's offsets (the dive and jump-down animation states ask for them) ----
  // SetPosition: each frame of a dive (or of the fall of a jump) the model holder steps along
  // its local z so that the model stays on a fixed height line of the screen; KillModelTween
  // ends the glide back, SetLocalPostionToORiginal starts it (PlayerModelOffsets.cpp).
  void KillModelTween();
  void SetPosition(bool isOnDive);
  void SetLocalPostionToORiginal(bool isOnDive);
  // CreateClimbParticle, RecycleClimbParticle: the wall-climb effect at her effect anchor, on the
  // climbing side (none in fever), and its return to the object pool.
  void CreateClimbParticle(bool left);
  void RecycleClimbParticle();
  engine::Ref<engine::GameObject> climbParticle;

  // ---- death, result and revive hand-overs (PlayerDeath.cpp) ----
  // Die: a crash, the loss of her last blood or the end of a fall kills her (not in fever, not
  // once the run has ended): the shield count or her blood goes, and GotoRebirthPage runs.
  void Die(engine::GameObject* obstacle, bool _rebirthChangeLane);
  // fallDown: a fall to death from `fromY` (not while invincible or once the run has ended).
  void fallDown(float fromY);
  // GoToReultPage: ends the run and posts the result page, once per run whoever calls it.
  void GoToReultPage();
  void SaveShowGuideTimes();
  void reallyGoResultPage();
  void PauseGame() { isPause = true; }
  void ReturnGame() { isPause = false; }
  void ResumeGame();
  // StopRebirth: aborts a running revive (the pause dialog's quit and retry).
  void StopRebirth();
  void SkipStart() { isControl = false; }
  void DeathRush();
  void StartHidePlayer();
  void ActualDie() {}
  void RebirthFromDeath() {}
  void RelivePointRestart(engine::GameObject*, engine::GameObject*) {}

  // ---- road changes ----
  // AdjustHeightUp, AdjustHeightDown: the follower handed her to a higher or lower road. Her
  // root and the camera's ground level are lowered by the road step (2.8) times the new road's
  // integer height, along world up, so that she stays where she was while her mover node jumps
  // to the new road's level (a negative height raises them).
  void AdjustHeightUp();
  void AdjustHeightDown();
  // ---- transfers (PlayerTransfers.cpp) ----
  // kFeverPlace, kFeverCameraPlace: where the fever road puts her mover and the camera's rig.
  static constexpr engine::Vector3 kFeverPlace{4000.0f, 4000.0f, 0.0f};
  static constexpr engine::Vector3 kFeverCameraPlace{3999.986f, 4000.0f, 0.366759f};
  static constexpr float kFeverRoadSpeed = 25.0f;
  // TransmitToFever: onto the fever road, remembering her lane, height and place for the return;
  // FeverToRoad: back to the normal road in the remembered lane; TransmitToRoad: from a sea road.
  void TransmitToFever();
  void FeverToRoad();
  // ResetAllCameraTweener: the model's offset and fly-attack tweens end, the model holder and mount
  // stand at rest, the lane move stops, and the camera manager's own tweens stop where they stand
  // (the fever's camera flight takes the rig over).
  void ResetAllCameraTweener();
  // FeverCameraFlies: the fever's entry camera flight is playing; the model offsets keep still.
  bool FeverCameraFlies() const;
  // ChangeSkyBoxToFever: the big sky off, the fever's backdrop on (the follow camera's background).
  void ChangeSkyBoxToFever();
  void TransmitToRoad();
  bool isBelowSea() const;
  void SwitchToXiang() { hasSwitchedToXiang = true; }
  // TransferToXiang: onto the branch road the branch trigger offered (after a branch swipe, or
  // while invincible where the road freezes lanes); SwitchTweenComplete puts her on its path.
  void TransferToXiang();
  void SwitchTweenComplete();
  void GoInToSpecialRoad(SpecialRoadPath* road);
  void ExitSpecialRoad(SpecialRoadPath* road);
  void SlopeDownHasComplete();
  // IsSlopingUp, IsSlopingDown: she is climbing onto a slope, or descending from one.
  bool IsSlopingUp() const { return slopingUp; }
  bool IsSlopingDown() const { return slopingDown; }
  // slopeUp, slopeDown, leaveSlopeBox: the slope volumes tell her; the movement's special roads
  // carry her up and down, so she keeps what the slope asked for last and whether she is on it.
  // A climb lasts from slopeUp until she leaves the slope's volume; a descent from slopeDown
  // until its end volume (SlopeDownHasComplete). The death and automatic-jump volumes ask.
  void slopeUp(float topY, bool shouldFallUponLeftRightTurn) {
    RecordSlope(topY, shouldFallUponLeftRightTurn);
    slopingUp = true;
  }
  void slopeDown(float topY, bool shouldFallUponLeftRightTurn) {
    RecordSlope(topY, shouldFallUponLeftRightTurn);
    slopingDown = true;
  }
  void leaveSlopeBox() {
    onSlope = false;
    slopingUp = false;
  }
  bool onSlope = false;
  bool slopingUp = false;
  bool slopingDown = false;
  float slopeTopY = 0.0f;
  bool slopeFallsOnTurn = false;
  int slopeEntries = 0;

  // ---- lanes ----
  // canTurnLeftRight: the lane gate every lane change asks; at an outer lane it posts the wall
  // bumper of that side (unless the guided missile runs) and refuses.
  bool canTurnLeftRight();
  // turnLeft, turnRight: one lane over the lane-change time (or over `time`) when the gate
  // allows it; an attacking change tells the animation it readies a strike.
  void turnLeft(bool isJumpAttack) { Turn(true, leftRightTime, isJumpAttack); }
  void turnRight(bool isJumpAttack) { Turn(false, leftRightTime, isJumpAttack); }
  void turnLeft(float time, bool isJumpAttack) { Turn(true, time, isJumpAttack); }
  void turnRight(float time, bool isJumpAttack) { Turn(false, time, isJumpAttack); }
  // autoTurnLeft, autoTurnRight: a turn that goes through a lane freeze and keeps it afterwards.
  void autoTurnLeft();
  void autoTurnRight();
  void autoTurnMiddle() { isAutoTurning = true; }
  void setToMiddle();
  void SetToRoadWithIndex(int index);
  // moveBackLeftRight: a small side wall sends her back (its position seen from her mover node).
  void moveBackLeftRight(engine::GameObject* sideWall);
  // PlayerWitchLaneAudio: the lane-change sound, restarted if it still plays.
  void PlayerWitchLaneAudio();
  bool isOnLeftLane() const;
  bool isOnRightLane() const;

  // ---- climbing ----
  void TryClimbLeft();
  void TryClimbRight();
  engine::GameObject* GetLeftWall();
  engine::GameObject* GetRightWall();
  // ClimbLeft, ClimbRight: climb the wall on that side, as far as it and the walls that follow
  // it reach (in fever only the climb speed-up changes).
  void ClimbLeft(engine::GameObject* wall) { Climb(true, wall); }
  void ClimbRight(engine::GameObject* wall) { Climb(false, wall); }
  void StartDelayReduceClimbWallSpeed();
  // GetIsLianxuFeiYanZouBi: whether the wall run goes on past `wall` (asked of the spawner that
  // lays the current patterns).
  bool GetIsLianxuFeiYanZouBi(engine::GameObject* wall, float TriggerChangdu);
  // CheckLeftRigthAddTimeScale: a lane change with a target in reach runs in the attack slow motion.
  void CheckLeftRigthAddTimeScale();

  // ---- super jump ----
  void SetIsSuperJump(bool superValue, bool isSetSpeed);
  void AnyHeigthSuperJump(float superJumpGravity, float superJumpVelocity, float superJumpHeigth);
  void CancelSuperJumpZhuangtai();

  // ---- attack flags ----
  void SetplayerIsAttacking(engine::GameObject* attackedMonster, bool isAttacked);
  void StartAOTIsAttackeDelay();
  void StartDelaySetFever();
  // GetCanAttaclMonster: a swipe may strike now (not while the fever queue stores swipes).
  bool GetCanAttaclMonster() const;

  // ---- guide ----
  bool isGuide();
  void SetIsGuide(bool guide) { isGuide_ = guide; }
  void SetCurrectLevelName();
  void endIntroIfNecessary();
  engine::GameObject* gobjRootMonster();
  engine::Vector3 FindeNestMonsterVector3();
  GuideContralTips GetRealContralTips();

  // ---- rewards and multipliers ----
  // GetAddtionMutiple: the event's score addition in an event run that adds by sum, else 1;
  // computed once and kept for the run.
  int GetAddtionMutiple();
  // CollectGetReward: the chest page opens on the one chest `chestId`.
  void CollectGetReward(const std::string& chestId);

  // ---- notifications ----
  void PlayerSkillEffect();
  void Shadow_Run();
  void Shadow_iDle();
  void Shadow_TVRI();
  void UpDeclineAnimation();
  void MotificationDelete();

  // ---- swipe actions (PlayerSwipeActions.cpp) ----
  // UserInput: one swipe (0 left, 1 right, 2 up, 3 down): dropped, remembered for a replay, or
  // performed as a lane change (attacking when a monster stands in the lane), a climb, a bump,
  // a roll, a dive, or a jump.
  void UserInput(int userInput);
  // RcoverLastOperate: replays a remembered up or down swipe (not in fever, not after a death).
  void RcoverLastOperate();
  void SetRecoverLastOperateIndex(int index) { recoverLastOperateIndex = index; }
  void LeftLaserDetection() { GroundLaneChange(true); }
  void RightLaserDetection() { GroundLaneChange(false); }
  void JumpLeftLaserDetection() { AirLaneChange(true); }
  void JumpRightLaserDetection() { AirLaneChange(false); }
  void RollLaserDetection();
  void TreadLaserDetection();
  void SwimRoll(float endRollTime);
  void SwimDown(float endLocalY, float endTime);
  void JumpLaserDetection();
  void AirJumpLaserDetection(bool shouldJump);
  // SwimUp: a jump of `_jumpUpHeight` (-1: jumpUpHeight) over jumpUpTime.
  void SwimUp(float _jumpUpHeight);
  void ForwardAttack(float time);
  void JumpUpAttak(float time);
  // AttackAir: towards a flying target's height over `toTargetTime`; false for a ground target.
  bool AttackAir(float toTargetTime);
  // CheckSuperJumpStatus: ends a running super jump at the saved speed.
  void CheckSuperJumpStatus();
  void StopImpact();
  // ImpactRelease: the landing of a high drop hits everything around her.
  void ImpactRelease();
  void StopDelayDecline();
  // HandTo: the animation leads with the hand of a move to that side.
  void HandTo(bool left);
  // TrySetAttackTimeScale: the slow motion of `attackType` while a target is held (the fever's own
  // in fever).
  void TrySetAttackTimeScale(AttackType attackType);
  // OtherMove: the model mount falls back to its rest place after a rise (not while the fever
  // camera animation plays).
  void OtherMove();
  // AttackFlyMonsterJump: after a blow on a flying monster she jumps after it (not in fever);
  // AttackFeverFlyMonster: the same in fever, without the guard. Both lift the model mount
  // (AttackFlyMonsterMove) for the jump's time (PlayerFlyMonsterMoves.cpp).
  void AttackFlyMonsterJump();
  void AttackFeverFlyMonster();
  void AttackFlyMonsterMove(float time);
  // PlayerisInTheAir: her movement jumps, climbs or dives down.
  bool PlayerisInTheAir() const;
  void SavePlayerGroundLevel(float groundLevel) { playerGroudLevel = groundLevel; }
  // HeightAboveGround: her local height over her movement's ground level.
  float HeightAboveGround() const;

  // ---- empty and constant operations, kept for their callers ----
  bool IsIllegalFlying() const { return false; }
  bool isOnTop() const { return false; }
  float getHeightAboveWaypoint() const { return 1.0f; }
  void setHeightAboveWaypoint(float) {}
  void fallOnTop(float, engine::GameObject*, engine::GameObject*) {}
  void exitTop(engine::GameObject*, engine::GameObject*) {}
  void centerCamera() {}
  void turnMiddle() {}
  void putOnLeft() {}
  void putOnRight() {}
  void StartScoreMultiplierBonus() {}
  void SetGetCoinInGame() {}
  // ReadyToSuperJump: a springboard's take-off values; the super-jump manager acts on them.
  void ReadyToSuperJump(float, float, engine::Vector3, float, Path*) {}
  void PlayerSkillExpUp(SkillFiredType, float) {}
  void TrigerSkillsFeedBack(const std::vector<FireDSkillsData>&) {}

 private:
  // shared_: set at her creation, cleared by her OnDestroy (which always follows a creation).
  static inline Player* shared_ = nullptr;

  // ClearRunWideFlags: the process-wide climb, flight, revive, swipe and flying-obstacle side
  // flags back to their values at a run's start (the constants above them are kept on purpose:
  // they are settings, not state).
  static void ClearRunWideFlags();
  // FrameStep: the heroine's part of every frame (see the file comment).
  void FrameStep();
  engine::Transform* CachedChild(engine::Ref<engine::Transform>& cache, int index);
  void Turn(bool left, float time, bool isJumpAttack);
  void Climb(bool left, engine::GameObject* wall);
  void GroundLaneChange(bool left);
  void AirLaneChange(bool left);
  // SideSwipe, DownSwipe, UpSwipe: false when the whole swipe is dropped.
  bool SideSwipe(bool left);
  bool DownSwipe();
  bool UpSwipe();
  void DiveDown();
  void ShiftDownByRoadHeight(float step);
  void RecordSlope(float topY, bool fallsOnTurn) {
    onSlope = true;
    slopeTopY = topY;
    slopeFallsOnTurn = fallsOnTurn;
    ++slopeEntries;
  }
  void AutoTurn(bool left);
  // FeverInputCanStore, FeverInputCanDoOperate: the fever input queue's answers.
  bool FeverInputCanStore() const;
  bool FeverInputCanDoOperate() const;
  // StartAttackSlowMotion: the fever's or the normal attack slow motion of `attackType`.
  void StartAttackSlowMotion(AttackType attackType);
  void TryClimb(bool left);
  engine::Routine GotoRebirthPage();
  engine::Routine Delayplayhappy();
  engine::Routine HidePlayer();
  engine::Routine WaitThenClearEnlargeInvincible(float seconds);
  engine::Routine WaitThenReduceClimbWallSpeed();
  engine::Routine WaitThenClearAOTIsAttacke();
  engine::Routine WaitThenClearAOTIsAttackeWhileImpact();

  bool isEnegyMax_ = false;
  bool iswudiforMonster_ = false;
  PlayerAttackStatus playerAttackStatus_ = PlayerAttackStatus::NOT_ATTACK;
  bool isGuide_ = false;
  engine::Ref<engine::Transform> bodyNode_;
  engine::Ref<engine::Transform> avatarNode_;
  engine::Ref<engine::Transform> particleNode_;
  engine::Ref<engine::Transform> avatarMountNode_;
  engine::Ref<engine::GameObject> rootMonster_;
  engine::HookHandle frameHook_;
};
