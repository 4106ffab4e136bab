// LittleObstacleSide: a small side obstacle of a pattern. The heroine's climb reads `canClimb`;
// on contact it pushes monsters that stand, run or are knocked about off itself (unless
// `ignoreMonster`) and blows up missiles (HazardTriggers.cpp). One class serves both: the climb
// and the hazard triggers look at the same component a template creates.
//
// Example:
//   const auto* side = wall->GetComponent<LittleObstacleSide>();
//   if (side != nullptr && side->canClimb) heroine->ClimbLeft(wall);
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "player/Player.h"

class LittleObstacleSide : public engine::ComponentOf<LittleObstacleSide> {
 public:
  ZORV_COMPONENT(LittleObstacleSide);
  static void DescribeFields(engine::Fields<LittleObstacleSide>& fields);
  void OnTriggerEnter(engine::Collider* other) override;

  engine::Ref<Player> playerScript;
  // canClimb: the heroine may climb this wall.
  bool canClimb = false;
  bool ignoreMonster = false;
};
