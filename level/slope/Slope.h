// Slope, SlopeDown, SlopeDownEndTrigger: trigger volumes of ramp pieces. A slope lifts the
// heroine toward its recorder's height + heightOffset when she enters; a slope-down lets her down
// toward the recorder's height + 1 with her vertical speed and gravity zeroed first; the end
// trigger completes a descent (hers or a monster's) and, near the start of a road, has the pool
// make the current pattern's second level block ahead of time.
//
// Example:
//   auto* ramp = volume->AddComponent<Slope>();            // under an object with a SlopeResetter
//   ramp->heightOffset = 5.3f;
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class SlopeResetter;

class Slope : public engine::ComponentOf<Slope> {
 public:
  ZORV_COMPONENT(Slope);
  static void DescribeFields(engine::Fields<Slope>& fields);

  void Awake() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  // resetter: on the parent, which takes this volume with it when it goes.
  SlopeResetter* resetter = nullptr;
  float heightOffset = 5.3f;
  float slopeUpRatio = 1.0f;
  bool shouldFallUponLeftRightTurn = true;
};

class SlopeDown : public engine::ComponentOf<SlopeDown> {
 public:
  ZORV_COMPONENT(SlopeDown);
  static void DescribeFields(engine::Fields<SlopeDown>& fields);

  void Awake() override;
  void OnTriggerEnter(engine::Collider* other) override;

  // resetter: on the parent, which takes this volume with it when it goes.
  SlopeResetter* resetter = nullptr;
  float slopeUpRatio = 1.0f;
  bool shouldFallUponLeftRightTurn = true;
};

class SlopeDownEndTrigger : public engine::ComponentOf<SlopeDownEndTrigger> {
 public:
  ZORV_COMPONENT(SlopeDownEndTrigger);
  // kPreloadBelowZ: end triggers nearer the world's start than this preload the next block.
  static constexpr float kPreloadBelowZ = 50.0f;

  void OnTriggerEnter(engine::Collider* other) override;

 private:
  engine::Routine FristPreloadRoad();
};
