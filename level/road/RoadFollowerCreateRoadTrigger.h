// RoadFollowerCreateRoadTrigger: on the heroine's road-follower object beside its trigger volume;
// passes the road triggers that volume meets to the heroine's road-trigger receiver.
//
// Example:
//   followerObject->AddComponent<RoadFollowerCreateRoadTrigger>();
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class RoadFollowerCreateRoadTrigger : public engine::ComponentOf<RoadFollowerCreateRoadTrigger> {
 public:
  ZORV_COMPONENT(RoadFollowerCreateRoadTrigger);
  void OnTriggerEnter(engine::Collider* other) override;
};
