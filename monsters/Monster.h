// Monster: the component on every enemy's root and the base of every monster kind.
//
// A monster stands on a road of the chain, is carried along the road by its own movement and
// lane mover, and reacts each frame to its distance from the heroine: it stands, steps forward
// (advance), warns, attacks, is thrown back, runs away, dies and goes back to the object pool.
// Its kind is its origin name's prefix ("E_N_N", "E_N_F", ... road monsters, "E_F_" fever-road
// ones); the kinds derive from this class and say who they are by class name.
//
// Layout of a monster template (children by index; Monster.cpp takes them by index):
//   child 0          the body: BasicMovement, RoadFollower, lane mover; the hit collider on
//                    layer 21 that the heroine's rays find (the ray names the monster by the
//                    collider's parent). Its children: 0 the attack trigger, 1 the
//                    monster-to-monster trigger ("TounchTrigger"), 2 the body trigger, 4 an
//                    object switched on at reset, 7 the aim marker, 8 the guide arrow.
//   child 1          an object switched off at reset
//   child 2          the model pivot (`centralPivot`) that advances and sits on the road;
//                    2/0 the model with the animator (2/0/2 the life bar point, 2/0/3 the
//                    summoning or shield effect), 2/1 the shadow
// Parts the template lacks are skipped wherever they are used, so a bare root with a body child
// (the test kits') stands, is struck and dies like any other.
//
// One life: the pool hands it out, the road placement calls Reset; the per-frame step (Update)
// drives the state machine by `distanceWithPlayer`; a death (MonsterDie) or falling more than
// 10 units behind the heroine returns it to the pool. Hits, knock moves, death, score and the
// area blasts are in MonsterHits.cpp.
//
// Example:
//   Monster* monster = target->GetComponent<Monster>();
//   monster->SetBackDirection(away, true, AttackType::LEFT_ATTACK);
//   monster->SetMonsterBlood(true);
//   monster->MonsterBackMove(true, monster->monsterBlood > 0 ? MonsterState::BEATTACKBACK : MonsterState::DIEBACK,
//                            false, false, false, false, false, false);
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "monsters/AttackType.h"
#include "player/RoadFollower.h"

class BasicLeftRigthMovement;
class BasicMovement;
class MonsterAnimationController;
class MonsterBasicMovementListener;
class MonsterBasicMovementStrategy;
class MonsterLifeBar;
class Notification;
class Player;
class RayCastManager;
class SpecialRoadPath;
class SuperJumpManager;

namespace engine {
class BoxCollider;
class MessageTable;
}  // namespace engine

// MonsterState: what a monster is doing.
enum class MonsterState {
  IDEL = 0,
  ADVANCE = 1,
  ATTACKING = 2,
  BEATTACKBACK = 3,
  BEHITBACK = 4,
  DIEBACK = 5,
  TREADDIEBACK = 6,
  IDE = 7,
  WARNING = 8,
  RUN = 9,
  SCARERUN = 10,
  ATTACKGETUP = 11,
  HITGETUP = 12,
  SCAREBACK = 13,
  IDLECALLUP = 14,
  RUNCALLUP = 15,
  RESETIDLE = 16,
  NONE = 17
};

class Monster : public engine::ComponentOf<Monster> {
 public:
  ZORV_COMPONENT(Monster);
  static void DescribeFields(engine::Fields<Monster>& fields);
  static void Messages(engine::MessageTable& table);

  // kHitLayer: the physics layer of the monsters' hit colliders.
  static constexpr int kHitLayer = 21;
  // kSleepDistance: a monster further behind the heroine than this goes back to the pool.
  static constexpr float kSleepDistance = -10.0f;
  // kFeverHeight: the fever roads lie above this height.
  static constexpr float kFeverHeight = 3000.0f;
  static constexpr std::string_view kRootName = "Root_Monster";
  static constexpr std::string_view kTouchTriggerName = "TounchTrigger";
  static constexpr std::string_view kSideWallName = "sideWallTrriger";

  // ---- life cycle ----
  void Awake() override;
  void Start() override;
  void Update() override;
  // Reset: the monster leaves the pool and is placed on its road.
  virtual void Reset();

  // ---- model (see the file comment for the layout) ----
  // ChildAt: the child of `t` at the index path (2/0/3 as {2, 0, 3}), or null where one is missing.
  static engine::Transform* ChildAt(const engine::Transform* t, std::initializer_list<int> path);
  engine::GameObject* gobjRootMonster();
  engine::Transform* trsfRootMonster();
  // RunningRoot: the scene's "Root_Monster", which every running monster hangs from; made when
  // the scene has none.
  static engine::GameObject* RunningRoot();
  engine::Transform* m_trsfSelf() const { return transform(); }
  // modelContainer: the body (child 0), or none.
  engine::Transform* modelContainer() const;
  // model: the pivot's child 0, which carries the animator.
  engine::Transform* model() const;
  Player* playerScript() const;
  // CurrectGameLevel: the save-point difficulty level for monsters, at least 1.
  int CurrectGameLevel() const;
  // IsInHeroineLane: the lane mover's lane equals the heroine's.
  int LaneIndex() const;

  MonsterState mosterState = MonsterState::IDEL;
  engine::Vector3 backDirection;
  float advanceDistance = 0.0f;
  float backDistance = 0.0f;
  float backA = 0.666f;
  float backB = 1.333f;
  // The move distances and speeds are template values; the defaults let a bare monster move.
  float backAttackDistance = 8.0f;
  float backDieDistance = 20.0f;
  float backTreadDieDistance = 6.0f;
  float backScareDistance = 6.0f;
  float advanceTime = 0.0f;
  float backTime = 0.0f;
  float backScareTime = 0.3f;
  float backAttackTime = 0.0f;
  float backDieTime = 0.0f;
  float backTreadDieTime = 0.0f;
  float backDieTimeRatio = 0.6f;
  float backTreadDieTimeRatio = 0.6f;
  float advanceTotalTime = 0.0f;
  float backTotalTime = 0.0f;
  float backScareTotalTime = 0.0f;
  float backAttackTotalTime = 0.0f;
  float backDieTotalTime = 0.0f;
  float backTreadDieTotalTime = 0.0f;
  DestinationData backZpoportion;
  DestinationData backScareZpoportion;
  DestinationData backAttackZpoportion;
  DestinationData backDieZpoportion;
  DestinationData backTreadDieZpoportion;
  float advanceVelcityZ = 0.0f;
  float backVelcityZ = 60.0f;
  float backScareVelcityZ = 20.0f;
  float backAttackVelcityZ = 30.0f;
  float backDieVelcityZ = 45.0f;
  float backTreadDieVelcityZ = 20.0f;
  float hitBackJumpHeight = 1.5f;
  float hitScareBackJumpHeight = 1.0f;
  float attackBackJumpHeight = 1.5f;
  float dieBackJumpHeight = 3.0f;
  float treadDieBackJumpHeight = 1.0f;
  float advanceTriggerDistance = 0.0f;
  float warningTriggerDistance = 0.0f;
  float unlockLookAtPlayerDistanceA = 0.0f;
  float unlockLookAtPlayerDistanceAOffSet = 1.0f;
  float resetMonsterDieParticleTime = 0.35f;
  float monsterBlood = 1.0f;
  float monsterTotalBlood = 1.0f;
  bool canAdvancing = true;
  bool isLookAtPlayer = false;
  bool isAddKillEnergy = false;
  int landCount = 0;
  engine::Ref<engine::BoxCollider> attackTrigger;
  engine::Ref<engine::BoxCollider> monsterTrigger;
  engine::Ref<engine::BoxCollider> MonsterAttackMonsterTrigger;
  engine::Ref<engine::GameObject> modelContainerObject;
  engine::Ref<engine::GameObject> centralPivot;
  engine::Ref<engine::GameObject> partical;
  float playAttackAnimationDistance = 0.0f;
  engine::Ref<BasicMovement> basicMovement;
  engine::Ref<MonsterAnimationController> monsterAnimationController;
  engine::Ref<BasicLeftRigthMovement> basicLeftRigthMovement;
  float resetX = 0.0f;
  bool isfalldie = false;
  engine::Vector3 fallDieFrom;
  engine::Ref<MonsterBasicMovementStrategy> monsterBasicMovementStrategy;
  bool isFirstBeAttack = true;
  engine::Ref<MonsterLifeBar> monsterLifeBar;
  float showLifeBarDistance = 45.0f;
  bool isAddScoreByKillMonster = false;
  float montserPlayAttackAnimationDisRatio = 0.2f;
  bool isReset = false;
  float bombToolTotleTime = 1.0f;
  float monsterRunTime = 1.0f;
  float monsterRunVelcity = 0.0f;
  float monsterRunTotalTime = 0.0f;
  float turnLeftRightTime = 0.5f;
  float jumpTime = 0.5f;
  bool isTurning = false;
  float distanceWithPlayer = 0.0f;
  bool isPerfectStatus = false;
  bool isPerfectAttack = false;
  engine::Vector3 diePosition;
  float offSet = 50.0f;
  bool isRuning = false;
  engine::Ref<RayCastManager> raycastmanager;
  float originChildLocalPostionZ = 0.0f;
  int perfectComboCount = 1;
  float lowX = -3.0f;
  float upX = 3.0f;
  float lowY = -3.0f;
  float upY = 3.0f;
  bool isDie = false;
  engine::Color monsterPerctAttackColor = engine::Color::green();
  engine::Color monsterOriginOutlineColor;
  // The attack volume lies in front of the body, not around it: the volumes of one monster
  // never overlap one another, so they cost no contacts among themselves.
  engine::Vector3 attackTriggerforwardSize{1.5f, 2.0f, 2.0f};
  engine::Vector3 attackTriggerforwardCenter{0.0f, 1.0f, -1.65f};
  engine::Vector3 attackTriggerSideSize{1.0f, 2.0f, 1.2f};
  engine::Vector3 attackTriggerSideCenter{0.0f, 1.0f, -1.25f};
  float rayCastLength = 0.0f;
  float warningOffSet = 5.0f;
  float electricRangYUpLength = 9.0f;
  float electricRangYDownLenght = -9.0f;
  float playerSpeed = 0.0f;
  bool isAdvanced = false;
  // lastState: 1 after a hit-back or scare-back began, 2 after an attack-back, 0 at reset.
  int lastState = 0;
  bool isAlreadySelectColider = false;
  // canAttackedByPlayer: the heroine's attack rays may take this monster.
  bool canAttackedByPlayer = true;
  float normalPerfectAttackRatio = 8.0f;
  float usingToolPerfectAttackRatio = 12.0f;
  bool needPlayHappy = false;
  float lastProportion = 0.0f;
  int dieExplosionEeffectsPriority = -1;
  float perfectDist = 25.0f;
  bool isSuperjumping = false;
  bool isByOtherMonsterTouch = false;
  bool isShowModel = true;
  int isCallUp = 0;
  int killState_KillType = -1;
  MonsterState beforByMonsterHitState = MonsterState::NONE;
  engine::Ref<SuperJumpManager> superJumpManager;
  engine::Ref<MonsterBasicMovementListener> monsterBasicMovementListener;
  bool isBeCallUp = false;
  engine::Ref<engine::GameObject> GobjHuodongMaozi;
  engine::Ref<engine::GameObject> HushiBoxTexiao;
  engine::Ref<engine::GameObject> SummerBoxTexiao;
  engine::Ref<engine::GameObject> HallowBoxTexiao;
  engine::Ref<engine::GameObject> Shadow;
  bool isShowGuide = false;

  // ---- the kinds' operations (base behaviour here) ----
  virtual void SelectLifeBar();
  virtual void AddNotifacation();
  virtual void SetBackDirection(engine::Vector3 backDirectionVector, bool isLeftRigthAttack, AttackType attackType);
  virtual engine::Vector3 GetBackDirection(MonsterState state);
  virtual void PlayFirstAnimation() {}
  virtual void SetModelConvertPostion(engine::GameObject* convert, engine::Vector3 convertLocalPostion);
  virtual void ChangeStatusToAttacking();
  virtual void AttactedByShield();
  virtual void SetMonsterBlood(bool isAttack);
  virtual void MonsterDie();
  virtual void PlayDieParticle();
  virtual void MonsterAdvanceMove(bool orientation);
  virtual void MonsterWarning();
  virtual void MonsterRun(bool isRightNow);
  virtual void WhenTheRun() {}
  virtual void WhenStopRun() {}
  virtual void MonsterScare();
  virtual void MonsterDieMove(float VelcityZ, bool orientation);
  virtual void MonsterTreadDieMove(float VelcityZ, bool orientation);
  virtual void MonsterHitBackStopMove();
  virtual void SetComfirmStatus(bool /*canComfirmStatus*/) {}
  virtual void MonsterHitScareBackStopMove();
  virtual void SelectTriggerRange();
  virtual void CheckDistanceForHitBackStop();
  virtual void CheckDistanceForAttackBackStop();
  virtual void MonsterDieStopMove();
  virtual void CloseColliderWithDelay(MonsterState state, bool isfromPlayer);
  virtual bool CanShowTrigger() { return false; }
  virtual float GetYiedTime();
  virtual bool GetCanHideMonsterAttackMonsterTrrigger() { return true; }
  virtual void PlayMonsterHappyAnimator();
  // moveBackLeftRight: outside fever, the side wall pushes the monster back through its lane mover.
  virtual void moveBackLeftRight(engine::GameObject* sideWall, engine::GameObject* monster);
  virtual void GetMonsterTreasure() {}
  virtual void AfterDie() {}
  virtual void AfterUpdate() {}
  virtual void AfterReset();
  virtual void CheckPlayAttackAnimationDistance();
  virtual float GetMonsterBasicScore();
  virtual float GetMonsterFinalScore();
  virtual float GetMonsterTotalBlood() { return monsterTotalBlood; }
  virtual void ferverMontserDisaper();
  virtual void HideMonster();
  virtual void PlayAttackSound() {}
  virtual void PlayWarningSound();
  virtual void PlayMonsterDieSound();
  virtual void MonsterJump(float height, float time);
  virtual void AfterHitBackStop() { CheckDistanceForHitBackStop(); }
  virtual void AfterAttackBackStop() { CheckDistanceForAttackBackStop(); }
  virtual void LookAt();
  virtual void NotLookAt() { isLookAtPlayer = false; }
  virtual void CoinBonus();
  virtual void RotateMonsterModle(int index);
  virtual void LetAllMonsterIdel();
  virtual bool GetIsCanAttackMonster() { return true; }
  virtual void CheckMonsterTouchTrigger();
  // MonsterTypeName: the kind's run-time class name ("Monster", "FlyMonster", ...), which the
  // contact rules and the kill statistics tell kinds apart by; a subclass names itself.
  virtual std::string_view MonsterTypeName() const { return kComponentName; }
  // SetBackAttactTimeForMonster: the contact rules lengthen the attack-back by 0.3 s.
  virtual void SetBackAttactTimeForMonster();
  // Special roads: forwarded to the movement.
  virtual void GoInToSpecialRoad(SpecialRoadPath* road);
  virtual void ExitSpecialRoad(SpecialRoadPath* road);
  virtual void SlopeDownHasComplete();
  SpecialRoadPath* GetNowSpecialRoadPath() const;

  // ---- further operations ----
  // GetMonsterTotalBlood: the blood rule for a monster named `MonsterName`.
  int GetMonsterTotalBlood(std::string_view MonsterName);
  void RestMonsterBlood();
  void MonsterLifeBarShow();
  void CheckObjectIsNull();
  // AttachBodyParts, AttachMovementStrategy: the body's movement listener, super-jump manager and
  // movement strategy, each added once (by the awakening, else the reset and start).
  void AttachBodyParts();
  void AttachMovementStrategy();
  void SetMonsterSpeed(float veloctiy);
  void MonsterTurnLeft() { MonsterTurnLeftN(1); }
  void MonsterTurnRight() { MonsterTurnRightN(1); }
  void MonsterTurnLeftN(int index);
  void MonsterTurnRightN(int index);
  void LetMonsterNotLookAtPlayer();
  void CheckLookAtPlayerByPlayerDie();
  void ShowMonsterModel();
  void HideMonsterModel();
  void ShowPartical();
  void showshield();
  void HidePartical();
  void HideColliderImmediate();
  void ShowColliderImmediate();
  void SetSelectColider(bool value) { isAlreadySelectColider = value; }
  engine::Vector3 GetPosition() const;
  void ResetBackDirection() { backDirection = engine::Vector3::zero(); }
  void ResetIdelState() {}
  void MonsterCrashBack() {}
  void ReduceMonsterBlood() {}
  void ChangeToPerfectShader();
  void ChangeToNormalShader();
  void RestGuideTrigger();
  void RestZhunXin();
  void ShowGuideTrigger();
  void CloseZhunXin();
  void CloseGuideTips();
  // guideTipDepth: the swipe tip's box depth as its template made it, read at the first reset.
  std::optional<float> guideTipDepth;
  void MonsterAdvanceStopMove();
  void MonsterRunStop();
  void MonsterAttack() { ChangeStatusToAttacking(); }
  void MonsterHitStandUp();
  void MonsterAttackStandUp();
  void HitBackToWarning();
  void HitBackToAttack();
  void AttackBackToWarning();
  void AttackBackToAttack();
  void HitGetUpToWarning();
  void HitGetUpToAttack();
  void AttackGetUpToWarning();
  void AttackGetUpToAttack();
  // PlayInto: the controller's `play` (when the monster has a controller), then `state`: the step
  // of each stand-up and of each hit-back and get-up into warning or attack.
  void PlayInto(void (MonsterAnimationController::*play)(), MonsterState state);

  // ---- hits, moves and death (MonsterHits.cpp) ----
  void MonsterBackMove(bool isNeedJump, MonsterState state, bool isMonster, bool isfromPlayer, bool isBombAttack,
                       bool isThiefMonster, bool isBeAttacked, bool isSpecialMonster);
  void MonsterHitBackMove(float VelcityZ, bool orientation);
  void MonsterHitScareBackMove(float VelcityZ, bool orientation);
  void MonsterAttackMove(float VelcityZ, bool orientation);
  void MonsterAttackBackStopMove();
  void SetMonsterKillState(int _KillType) { killState_KillType = _KillType; }
  void SetIsPerfectAttack(bool isForceSet);
  void FinalAttackPerfectChangge();
  void AddPerfectAttackCount();
  void ShowPerfectComboCount() { AddPerfectAttackCount(); }
  void ClearPerfectAttackMutiple(bool _clearComboMutiple);
  void SetDieExplosionPriority(int priority);
  float GetHitBackYiedTime() const { return backTime; }
  void DieImmediately();
  void FeverMontserAttackPlayer();
  // ChestBonus: a kill's event chest, the holiday market's Christmas chest before the nurse chest.
  void ChestBonus();
  bool CanGetChristmasChest();
  bool CanGetHuShiChest();
  // ChestCountAtCap: a run's chest count of one kind is at its cap at difficulty `level`.
  static bool ChestCountAtCap(int count, int level);
  // ChristmasChestThreshold, NurseChestThreshold: the highest draw that wins the chest.
  static int ChristmasChestThreshold(int level, int multiplier);
  static int NurseChestThreshold(int level, bool chanceUp, int buff, int upGaiLv);
  void PlayRandowAttckAudio();
  void CheckIsPerfect(bool _beattack);
  // The notification handlers of the area blasts.
  void ZorvInBombRangeMonster(Notification* notification);
  void ZorvInGuidedMissileRangeMonster(Notification* notification);
  void ZorvRebirthAoe(Notification* notification);
  void ZorvGetCanElectricMontser() {}

 protected:
  // ---- running ahead along path points (the magic monster and the thief, MonsterPointRun.cpp) ----
  // AddRunnerNotifications: the revive and fever notifications a runner keeps its run across
  // (its class handles PlayerGoToFever, ReturnMonsterStateForPlayerOutToFever and
  // ReturnMonsterStateForPlayerRiberth).
  void AddRunnerNotifications();
  // ClearRunnerPoints: `list` none, its storage kept for the runner's next list; NewRunnerPoints:
  // `list` made, empty, on that storage. A runner laid again and again allocates nothing for it.
  void ClearRunnerPoints(std::optional<std::vector<engine::Vector3>>& list);
  std::vector<engine::Vector3>& NewRunnerPoints(std::optional<std::vector<engine::Vector3>>& list);
  // HeroineLetsRunAhead: she is at most 2 ahead, no fever camera flight plays and she is not in
  // fever: a summoner or thief may set off.
  bool HeroineLetsRunAhead() const;
  // RunAheadOfHeroine: the monster-to-monster trigger off, no look-at, the model turned to run
  // away from her, and the mover off at her base speed + 17 + `offSet`.
  void RunAheadOfHeroine();
  // TurnTowardsPoint: when `point` lies less than 3 ahead, the lane change towards its x (whole
  // lanes of 3) starts and true is returned.
  bool TurnTowardsPoint(engine::Vector3 point);
  // PointsAtOrBehind: how many of `points` lie at or behind the world z `z`.
  static int PointsAtOrBehind(const std::vector<engine::Vector3>& points, float z);
  // LevelToWorldZ: a level z (as born positions) moved by how far this monster's level starts
  // along the world: z + (monsterPositionZ - bornZ), the shift truncated to a whole number.
  static float LevelToWorldZ(float z, float monsterPositionZ, float bornZ);
  // SaveStateForHeroineDeath: once after she died by falling or crashing, the state is kept in
  // `saved` and the mover stops (unless thrown back by a hit).
  void SaveStateForHeroineDeath(MonsterState& saved, bool& isSaved);
  // BornZ, PlacedWorldZ: the born z on the level and the world z of the placement.
  float BornZ() const;
  float PlacedWorldZ() const;
  // MoverLocalX, SetMoverLocalX: the body's lane offset.
  float MoverLocalX() const;
  void SetMoverLocalX(float x);
  // DeferHappyWhileMoved: in an advance or a throw the taunt waits for the move's end
  // (`needPlayHappy`); true when it was deferred.
  bool DeferHappyWhileMoved();
  // HeroineIsDown: she died by falling or crashing.
  bool HeroineIsDown() const;
  bool HeroineInFever() const;
  bool IsHeroineTarget() const;

  // AddKillScore, AddKillEnergy, ReportKill: once per life each.
  void AddKillScore();
  void AddKillEnergy();
  void ReportKill();
  void TrackBackMoves();
  void QueueNextRoad(const Player& heroine);
  void CheckFall();
  // Stand: the heroine being knocked off or dying; the get-up choices by distance.
  bool HeroineCanBeAttacked() const;
  void SetTriggers(bool attack, bool body, bool touch);
  void SetTouchTrigger(bool on);
  engine::Routine DelayShowCllider(MonsterState state, bool isfromPlayer);
  engine::Routine WaitScare();
  engine::Routine GoIntoTrigger(float bornY);
  engine::Routine TurnFor(float seconds);
  engine::Routine RotateModelTo(engine::Vector3 angles, float seconds);

 private:
  // runnerPointSpare_: the point list's storage while a runner has no list; kRunnerPointsKept
  // points are reserved as the pool makes the monster.
  static constexpr std::size_t kRunnerPointsKept = 8;
  std::vector<engine::Vector3> runnerPointSpare_;
  engine::Ref<engine::GameObject> gobjRootMonster_;
};
