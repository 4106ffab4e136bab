// Hazard triggers besides Demise: the hurting obstacle, small side obstacles and walls that bounce
// the heroine and knocked-back monsters, and the hazard markers that only tag their objects.
//
// HurtTrigger takes one blood from the heroine (not while the shield tool is up; during her
// forward attack it ends her enlarged invincibility instead) and kills a monster thrown into it.
// LittleObstacleSide pushes monsters that stand, run or are knocked about off itself and blows
// up missiles; LittleWallSide bounces the heroine, and monsters being knocked back, off itself.
//
// Example (an obstacle template's components):
//   {"type": "HurtTrigger"}                                      with a trigger collider
//   {"type": "LittleObstacleSide", "fields": {"canClimb": true}}
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/Fields.h"

class Player;

class HurtTrigger : public engine::ComponentOf<HurtTrigger> {
 public:
  ZORV_COMPONENT(HurtTrigger);
  void OnTriggerEnter(engine::Collider* other) override;
};

class LittleObstacleSide : public engine::ComponentOf<LittleObstacleSide> {
 public:
  ZORV_COMPONENT(LittleObstacleSide);
  static void DescribeFields(engine::Fields<LittleObstacleSide>& fields) {
    fields.Add("canClimb", &LittleObstacleSide::canClimb).Add("ignoreMonster", &LittleObstacleSide::ignoreMonster);
  }
  void OnTriggerEnter(engine::Collider* other) override;

  engine::Ref<Player> playerScript;
  // canClimb: the heroine may climb this wall (read by her climbing).
  bool canClimb = false;
  bool ignoreMonster = false;
};

class LittleWallSide : public engine::ComponentOf<LittleWallSide> {
 public:
  ZORV_COMPONENT(LittleWallSide);
  void OnTriggerEnter(engine::Collider* other) override;

  engine::Ref<Player> playerScript;
};

// FallDemise: a demise marker on the demise layer; contact does nothing.
class FallDemise : public engine::ComponentOf<FallDemise> {
 public:
  ZORV_COMPONENT(FallDemise);
  void Awake() override;
};

// DemiseTurnLimite, ReduceBloodForwardBumpBox: markers; contact does nothing.
class DemiseTurnLimite : public engine::ComponentOf<DemiseTurnLimite> {
 public:
  ZORV_COMPONENT(DemiseTurnLimite);
};

class ReduceBloodForwardBumpBox : public engine::ComponentOf<ReduceBloodForwardBumpBox> {
 public:
  ZORV_COMPONENT(ReduceBloodForwardBumpBox);
};
