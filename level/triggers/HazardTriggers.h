// Hazard triggers besides Demise: the hurting obstacle, small side obstacles and walls that bounce
// the heroine and knocked-back monsters, and the hazard markers that only tag their objects.
//
// HurtTrigger takes one blood from the heroine (not while the shield tool is up; during her
// forward attack it ends her enlarged invincibility instead) and kills a monster thrown into it.
// LittleObstacleSide (level/LittleObstacleSide.h) pushes monsters that stand, run or are knocked about off itself and blows
// up missiles; LittleWallSide bounces the heroine, and monsters being knocked back, off itself.
//
// Example (an obstacle template's components):
//   {"type": "HurtTrigger"}                                      with a trigger collider
//   {"type": "LittleObstacleSide", "fields": {"canClimb": true}}
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "level/LittleObstacleSide.h"

class Player;

class HurtTrigger : public engine::ComponentOf<HurtTrigger> {
 public:
  ZORV_COMPONENT(HurtTrigger);
  void OnTriggerEnter(engine::Collider* other) override;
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
