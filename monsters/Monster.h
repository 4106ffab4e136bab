// Monster: the base of every monster component, on the monster's root object.
//
// Layout: child 0 is the model container (`modelContainer`, placed in the monster's lane and
// carrying its hit collider on layer 21, so a ray hit names the monster by the collider's
// parent); the road follower sits on another child. The object pool writes the variant values
// and calls Reset before the monster is placed again.
//
// So far the monster stands, takes the heroine's blows and dies: the first hit costs it the
// heroine's attack value, every later one 1; with blood left it is knocked back along the blow,
// otherwise it dies, flies off and scores the kill in the run state (combo, score, energy). Its
// own moves, attacks on the heroine, kinds and statistics come with the monsters' subsystem; the
// hooks the level's triggers call (pushed off side walls, special roads, knock-back time) do
// nothing yet.
//
// Example:
//   Monster* monster = target->GetComponent<Monster>();
//   monster->SetBackDirection(away, true, AttackType::LEFT_ATTACK);
//   monster->SetMonsterBlood(true);
//   monster->MonsterBackMove(true, monster->blood > 0 ? MonsterState::BEATTACKBACK : MonsterState::DIEBACK,
//                            false, false, false, false, false, false);
#pragma once

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class SpecialRoadPath;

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

enum class AttackType {
  NONE = 0,
  LEFTRIGHTATTACK = 1,
  JUMP_ATTACK = 2,
  ROLL_ATTACK = 3,
  AOE = 4,
  TREAD_ATTACK = 5,
  LEFT_ATTACK = 6,
  RIGHT_ATTACK = 7,
  FORWARD_ATTACK = 8,
  PITCHDOWN_ATTACK = 9
};

class Monster : public engine::ComponentOf<Monster> {
 public:
  ZORV_COMPONENT(Monster);
  static void DescribeFields(engine::Fields<Monster>& fields);

  // kHitLayer: the physics layer of the monsters' hit colliders.
  static constexpr int kHitLayer = 21;
  // kBackDistance, kBackTime: how far and how long a knock-back pushes the model.
  static constexpr float kBackDistance = 6.0f;
  static constexpr float kBackTime = 0.3f;
  static constexpr float kDieFlightTime = 0.5f;

  void Awake() override { blood = maxBlood; }
  // Reset: back to the state it had when first made, before it is placed again.
  virtual void Reset();
  // SlopeDownHasComplete: its descent from a slope ended.
  virtual void SlopeDownHasComplete() { slopeDownComplete = true; }

  float advanceDistance = 0.0f;
  float advanceVelcityZ = 0.0f;
  // basicMovement: the monster's forward movement; off while the monster sleeps in the pool.
  engine::Ref<engine::Behaviour> basicMovement;
  bool slopeDownComplete = false;

  MonsterState mosterState = MonsterState::IDEL;
  // lastState: the state before the current one, as a number (2 is ATTACKING).
  int lastState = 0;
  bool isRuning = false;
  // canAttackedByPlayer: cleared while a knock-back carries it off.
  bool canAttackedByPlayer = true;
  int maxBlood = 1;
  int blood = 1;
  // monsterScore: what a kill is worth before the multipliers.
  float monsterScore = 100.0f;
  // isPerfectStatus: within its perfect distance of the heroine; isPerfectAttack: the mark the
  // blow gave this hit.
  bool isPerfectStatus = false;
  bool isPerfectAttack = false;
  int killState_KillType = 0;
  bool isDie = false;
  engine::Vector3 backDirection;
  AttackType backAttackType = AttackType::NONE;

  // modelContainer: child 0, or none.
  engine::Transform* modelContainer() const;
  SpecialRoadPath* GetNowSpecialRoadPath() const;

  void SetBackDirection(engine::Vector3 direction, bool isLeftRigthAttack, AttackType type);
  void SetMonsterKillState(int killType) { killState_KillType = killType; }
  // SetMonsterBlood: one hit: the first costs the heroine's attack value, each later one 1.
  virtual void SetMonsterBlood(bool isAttack);
  // SetIsPerfectAttack: forced, the hit counts as perfect; otherwise as the monster stands.
  void SetIsPerfectAttack(bool isForceSet);
  // MonsterBackMove: a blow lands. A dying or dead monster ignores it. It dies at DIEBACK, at no
  // blood left, and scores the kill; BEATTACKBACK knocks it back. A hit of the heroine (not of
  // another monster, nor a second hit of the same blow) extends her combo.
  void MonsterBackMove(bool isNeedJump, MonsterState state, bool isMonster, bool isfromPlayer, bool isBombAttack,
                       bool isThiefMonster, bool isBeAttacked, bool isSpecialMonster);
  virtual void MonsterDie();
  // MonsterTypeName: the kind's class name, which the kill statistics count kills by.
  virtual std::string_view MonsterTypeName() const { return kComponentName; }
  // moveBackLeftRight: pushes the monster sideways away from `sideWall`.
  virtual void moveBackLeftRight(engine::GameObject* /*sideWall*/, engine::GameObject* /*monster*/) {}
  // SetBackAttactTimeForMonster: how long its knock-back lasts.
  virtual void SetBackAttactTimeForMonster() {}
  // GoInToSpecialRoad, ExitSpecialRoad: it enters (leaves) a special road's ground.
  virtual void GoInToSpecialRoad(SpecialRoadPath* /*road*/) {}
  virtual void ExitSpecialRoad(SpecialRoadPath* /*road*/) {}

 private:
  engine::Routine KnockBack();
  engine::Routine DieFlight();

  bool hitBefore_ = false;
};
