// Monster: the base of every monster component, in the least form the road needs so far: the
// values the object pool writes for each variant, the movement it switches off on return, and
// the reset before a monster is placed again. The monster's states, attacks and death come with
// the monsters' own subsystem.
//
// Example:
//   auto* monster = root->AddComponent<Monster>();
//   monster->advanceDistance = 18.0f;          // how far ahead of the heroine it starts to advance
//   if (monster->basicMovement) monster->basicMovement->SetEnabled(false);
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/templates/Fields.h"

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

  float advanceDistance = 0.0f;
  float advanceVelcityZ = 0.0f;
  // basicMovement: the monster's forward movement; off while the monster sleeps in the pool.
  engine::Ref<engine::Behaviour> basicMovement;
  bool slopeDownComplete = false;
};
