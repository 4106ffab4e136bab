// RayCastManager: the heroine's sense of the monsters and walls around her, and the executor of
// her blows. She adds it to her own object at her creation; it has no per-frame work.
//
// A swipe action calls a check at the moment of the swipe. The lane-change checks cast two rays
// forward from her body, 3 and 6 to that side (raised 3 for the jumping check), against the
// monsters' hit colliders (layer 21), keep at most two monsters as the targets `beCrashObj_1`
// and `beCrashObj_2` (only the nearer when they are more than 7 apart) and return the forward
// distance to them, or -1. The rays are max(20 - 0.7 x level, 15) long, the level being the
// higher of the best level ever reached and the run's level; 6 longer when she is off the
// ground; 20 in fever. The action turns the distance into a time and calls `CrashDo`, which
// boosts her speed and delivers the blow when the time is up: the first hit costs a monster her
// attack value, each later hit 1; it is knocked back or dies, she lands on its ground level,
// and 0.05 s later the targets are forgotten. A new check cancels a blow not yet delivered, and
// a cancelled blow gives back its speed boost.
//
// Walls: `GetLeftWall` and `GetRightWall` cast one ray `ROAD_WIDTH` (2.9) long sideways from the
// centre of her lane against the side walls (layer 25); a wall found also fixes her lane.
//
// While a target is held the run state's combo cannot end, and a monster ignores its contact
// with her.
//
// Example:
//   RayCastManager* rays = Player::sharedPlayer()->rayCastManager;
//   float d = rays->MoveLeftRayCastCheck(false, false);
//   if (d != -1.0f) rays->CrashDo(d / heroine->AttackMonsterSpeed() - 0.08f);
//   if (engine::GameObject* wall = rays->GetLeftWall(-1.0f)) { /* her lane now agrees with it */ }
#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class Monster;
class Player;
enum class AttackType;

// JumpAfterAttackParam: where the target stands from the heroine: `distH` above her (local
// heights), `distZ` ahead (world z); both -1 without a target.
struct JumpAfterAttackParam {
  float distH = -1.0f;
  float distZ = -1.0f;
};

enum class JumpAttackType { UP = 0, MIDDLE = 1, Down = 2 };

class RayCastManager : public engine::ComponentOf<RayCastManager> {
 public:
  static constexpr int kMonsterMask = 1 << 21;
  static constexpr int kWallMask = 1 << 25;
  // kFeverWorldX: fever roads lie this far to the side of the normal roads.
  static constexpr float kFeverWorldX = 4000.0f;

  // ---- tuning values ----
  float notAttackDist = 7.0f;
  float proportion = 1.7f;
  float jumpForWardMonsterLength = 15.0f;
  float airAttackAdditionLength = 6.0f;
  float feverConstLength = 20.0f;
  float airAttackZoffSet = 1.0f;
  float rayMoreSideZoffSet = 0.55f;
  float AOERayCastLength = 20.0f;
  float AOEBackOffset = -4.0f;
  float flyMonsterHeigthDisPlayerCanAttack = 3.0f;
  float WIDTH = 3.0f;
  float feverAttackZOffset = 2.4f;
  float feverAttackFlyZOffset = 4.5f;
  float feverRollAttackZOffset = 0.3f;
  float feverJumpAttackGroundMonster = 2.3f;
  // MaxTravel, curTravel: the best level ever reached and the run's level.
  int MaxTravel = 1;
  int curTravel = 0;

  // ---- working state ----
  float endDistance = 0.0f;
  bool isAttackingJumpTarget = false;
  JumpAttackType jumpAttackType = JumpAttackType::UP;
  engine::Vector3 hitPosition;
  // The rays of the last checks, kept for the debug view.
  engine::Ray jumppingRay;
  engine::Ray rayJumpingClicleUp;
  engine::Ray rayTread;
  engine::Ray rayRoll;
  engine::Ray rayLeft;
  engine::Ray rayLeftMore;
  engine::Ray rayRight;
  engine::Ray rayRightMore;
  // commonMonsterScript: the monster of the last vertical check's target.
  engine::Ref<Monster> commonMonsterScript;
  // The impact: the last cast's hits, the monsters found for the electric knife (each once, in
  // the order found), and whether any ray hit something.
  static constexpr std::size_t kHitsReserved = 32;
  std::vector<engine::RaycastHit> rollHits;
  bool aoeAttackKnief = false;
  std::vector<engine::Ref<Monster>> aoeKniefMonster;
  // spareHitLists_: the impact's per-ray lists of monsters, kept between impacts (five rays a
  // landing, each list held 0.02 s), made before the run.
  static constexpr std::size_t kSpareHitLists = 16;
  std::vector<std::vector<engine::Ref<Monster>>> spareHitLists_;
  bool isAoeCanAttackedMonster = false;

  void Start() override;

  // ---- targets ----
  // Target: an attack target (a monster's root object) or none; assigning one also locks the
  // run state's combo while the heroine holds any target, and unlocks it when she holds none.
  class Target {
   public:
    Target& operator=(engine::GameObject* target);
    engine::GameObject* Get() const { return ref_.Get(); }
    operator engine::GameObject*() const { return ref_.Get(); }
    explicit operator bool() const { return static_cast<bool>(ref_); }

   private:
    engine::Ref<engine::GameObject> ref_;
  };
  Target beCrashObj_1;
  Target beCrashObj_2;
  bool CheckHasTarget() const { return beCrashObj_1 || beCrashObj_2; }
  bool CheckObjIsBeattack(const engine::GameObject* object) const;
  bool CheckISAttackedByOtherOperate(const Monster* monster) const;
  // CheckCanAttacked: the monster is in none of the fleeing or dying states and may be hit.
  static bool CheckCanAttacked(const Monster* monster);
  // GetMonsterIsInGround: a target stands on the ground (is not a flying kind).
  bool GetMonsterIsInGround() const;
  // GetCrashobjGroundLevel: the local height of the target's model container (target 1 first).
  float GetCrashobjGroundLevel() const;
  void TrySetisPerfect(bool isForceTrue);
  void SetTargetObjState(int state);
  // SetIsAttack: in fever, tells the heroine her targets are no longer being attacked.
  void SetIsAttack();
  // CleanTarget: forgets the targets at once and cancels a blow not yet delivered.
  void CleanTarget();
  bool isPlayerMoveing() const;

  // ---- lengths ----
  float startrayCastLength();
  float GetrayCastLength() { return startrayCastLength(); }
  float GetJianShaoShexian();
  float GetNormalMonsterLength() const;
  void SetRayCurTravel(int tempTravel) { curTravel = tempTravel; }
  // GetDisTance: in fever a blow lands a little short of its target.
  float GetDisTance(float distance, const Monster* monsterDis) const;

  // ---- checks: the forward distance to the chosen target, or -1 ----
  float MoveLeftRayCastCheck(bool jumpingCheck, bool originGround) { return MoveSideRayCastCheck(true, jumpingCheck, originGround); }
  float MoveRightRayCastCheck(bool jumpingCheck, bool originGround) {
    return MoveSideRayCastCheck(false, jumpingCheck, originGround);
  }
  // MoveJumpRayCastCheck: up to three rays along the curve of the coming jump (height, time to
  // the top, rays the jump is cut into), then one straight ray 16 long.
  float MoveJumpRayCastCheck(float jumpHeigth, float jumpTime, int rayNum);
  engine::Ray GetRayByTimeCurve(float timeRate, float jumpHeigth, float jumpTime) const;
  float JumpAttakGroundMonsterOffset(float distance, const Monster* monsterDis) const;
  // InJumpRayCastCheck: a flying monster ahead, at her height or 3 above.
  float InJumpRayCastCheck();
  // DownTreadRayCastCheck: a monster below and ahead to tread on; the ray is the saved speed /
  // 1.7 long, at most 20.
  float DownTreadRayCastCheck();
  // DownAttackMonster: the tread blow (a spark for a roll); false without a target.
  bool DownAttackMonster(bool isRoll);
  // DownRollRayCastCheck: a monster ahead of a dive to the ground level given (-1: none found).
  float DownRollRayCastCheck(float _SetCurrentGround);
  float GetRollAttackZOffset(float distance, const Monster* monsterDis) const;
  void RollAttackMonster();
  // CrashJumpMonster: the jump blow: its notice after 0.8 x time, the hit after `time`.
  void CrashJumpMonster(float time);
  void AttackJumpMonsterDo(std::string_view monsterStr);
  // RayCastImpact: the blow around her on landing from a high drop: five rays forward from 4
  // behind her, in her lane and two on each side, all ending on the circle of radius 20; every
  // monster they pass through is struck 0.04 s later. It ends her impact charge.
  void RayCastImpact();
  void SetKniefAoeMonster(const std::vector<engine::RaycastHit>& aoeRollHits);
  bool GetMonsterInAoeKniefMonster(const Monster* _findmonster) const;
  void SetIsAoeAttackedMoster();
  JumpAfterAttackParam GetAttackMonsterDist() const;

  // ---- walls ----
  // GetLeftWall, GetRightWall: the wall beside her (newZ -1), or beside her lane at world z
  // newZ + 1; a wall found also sets her lane to the one the ray started in.
  engine::GameObject* GetLeftWall(float newZ) { return GetWall(true, newZ); }
  engine::GameObject* GetRightWall(float newZ) { return GetWall(false, newZ); }

  // ---- blows ----
  // CrashDo: the blow falls `time` seconds from now (a negative time: after 0.001 s).
  void CrashDo(float time);
  void CrashDelayDo();
  void AttackEffect(int attactIndex);
  void UpAndDownCreshDo() {}

 private:
  float MoveSideRayCastCheck(bool left, bool jumpingCheck, bool originGround);
  engine::GameObject* GetWall(bool left, float newZ);
  // BeginCheck: every check first releases the previous attack.
  void BeginCheck();
  void SetBackDirectionFor(Monster* monster, engine::GameObject* target, bool left) const;
  float ForwardDistance(engine::Vector3 world) const;
  // UpdateLock: the run state's combo lock follows whether the heroine holds a target.
  static void UpdateLock();
  // StopPendingBlow: cancels a scheduled blow and gives back the speed boost it started.
  void StopPendingBlow();
  void ReleaseTargetsNow();
  void HitTarget(engine::GameObject* target, bool isSecond, bool& hitAny);

  // LaneOffset: how far her root stands from the centre of her lane.
  float LaneOffset() const;
  // TakeTarget: the hit's monster becomes target 1, its knock-back set; false when it is none.
  bool TakeTarget(const engine::RaycastHit& hit, AttackType type);

  engine::Routine JumpCrash(float time);
  // AttackAllHits: the monsters one ray of the impact hit (`monsters`, a list lent by LendHitList),
  // held for `time` and then knocked back; a ray that hit nothing (`hitAny` false) ends her impact
  // instead. The list goes back to the spares when the routine ends.
  engine::Routine AttackAllHits(std::vector<engine::Ref<Monster>> monsters, bool hitAny, float time);
  std::vector<engine::Ref<Monster>> LendHitList();
  engine::Routine AttackImpactMoster(engine::Ref<Monster> mosterScript, float time);
  engine::Routine DelayCrush(float time);
  engine::Routine DelayCleanTarget();
  engine::Routine DelaySetIsAttcaked(engine::Ref<engine::GameObject> target);

  bool blowPending_ = false;
};
