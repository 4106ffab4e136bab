// Monster: the base of every monster component, in the least form the road needs so far: the
// values the object pool writes for each variant, the movement it switches off on return, the
// reset before a monster is placed again, and the state and hooks the level's triggers read and
// call (its state, dying, being pushed off side walls, special roads). What the hooks do (death,
// push-back, ground height) comes with the monsters' own subsystem; here they do nothing.
//
// Example:
//   auto* monster = root->AddComponent<Monster>();
//   monster->advanceDistance = 18.0f;          // how far ahead of the heroine it starts to advance
//   if (monster->basicMovement) monster->basicMovement->SetEnabled(false);
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/templates/Fields.h"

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

class Monster : public engine::ComponentOf<Monster> {
 public:
  ZORV_COMPONENT(Monster);
  static void DescribeFields(engine::Fields<Monster>& fields) {
    fields.Add("advanceDistance", &Monster::advanceDistance)
        .Add("advanceVelcityZ", &Monster::advanceVelcityZ)
        .Add("basicMovement", &Monster::basicMovement);
  }

  // Reset: back to the state it had when first made, before it is placed again.
  virtual void Reset() {}
  // SlopeDownHasComplete: its descent from a slope ended.
  virtual void SlopeDownHasComplete() { slopeDownComplete = true; }
  // MonsterDie: kills the monster (once).
  virtual void MonsterDie() {}
  // moveBackLeftRight: pushes the monster sideways away from `sideWall`.
  virtual void moveBackLeftRight(engine::GameObject* /*sideWall*/, engine::GameObject* /*monster*/) {}
  // SetBackAttactTimeForMonster: how long its knock-back lasts.
  virtual void SetBackAttactTimeForMonster() {}
  // GoInToSpecialRoad, ExitSpecialRoad: it enters (leaves) a special road's ground.
  virtual void GoInToSpecialRoad(SpecialRoadPath* /*road*/) {}
  virtual void ExitSpecialRoad(SpecialRoadPath* /*road*/) {}

  float advanceDistance = 0.0f;
  float advanceVelcityZ = 0.0f;
  // basicMovement: the monster's forward movement; off while the monster sleeps in the pool.
  engine::Ref<engine::Behaviour> basicMovement;
  bool slopeDownComplete = false;
  MonsterState mosterState = MonsterState::IDEL;
  // lastState: the state before the current one, as a number (2 is ATTACKING).
  int lastState = 0;
  bool isRuning = false;
};
