// ReachFirstRoadTrigger: a box volume on the first road; when the heroine's body enters it, the
// volume switches off and the first-road guide counts as done without being shown.
//
// Example:
//   auto* reach = volume->AddComponent<ReachFirstRoadTrigger>();   // beside a BoxCollider
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class ReachFirstRoadTrigger : public engine::ComponentOf<ReachFirstRoadTrigger> {
 public:
  ZORV_COMPONENT(ReachFirstRoadTrigger);
  static constexpr int kFirstRoadGuide = 10012;

  void OnEnable() override;
  void OnTriggerEnter(engine::Collider* other) override;
};
