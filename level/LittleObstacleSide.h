// LittleObstacleSide: a small side obstacle of a pattern, as the heroine's climb reads it. The
// pushes it gives monsters and missiles arrive with the hazard triggers.
//
// Example:
//   const auto* side = wall->GetComponent<LittleObstacleSide>();
//   if (side != nullptr && side->canClimb) heroine->ClimbLeft(wall);
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/templates/Fields.h"

class LittleObstacleSide : public engine::ComponentOf<LittleObstacleSide> {
 public:
  ZORV_COMPONENT(LittleObstacleSide);
  static void DescribeFields(engine::Fields<LittleObstacleSide>& fields) {
    fields.Add("canClimb", &LittleObstacleSide::canClimb).Add("ignoreMonster", &LittleObstacleSide::ignoreMonster);
  }

  // canClimb: the heroine may climb this wall.
  bool canClimb = false;
  bool ignoreMonster = false;
};
