// RoadCreateManager: the heroine's receiver of road triggers, on her road-follower object beside
// the road manager and the road follower. A road trigger reached for the first time makes the
// next roads; every trigger is also passed to her road follower, which queues its road.
//
// Example:
//   auto* receiver = followerObject->GetComponent<RoadCreateManager>();
//   receiver->OnRoadTrigger(triggerObject);                // an object named "RoadTrigger"
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class Path;
class RoadFollower;
class RoadManager;

class RoadCreateManager : public engine::ComponentOf<RoadCreateManager> {
 public:
  ZORV_COMPONENT(RoadCreateManager);

  void Awake() override;
  // OnRoadTrigger: `contact` is the trigger object met; its parent is the road object.
  void OnRoadTrigger(engine::GameObject* contact);
  // ReachRoad: the roads after `road` are made, as her contact with its start makes them; for a
  // heroine set down on it past its start (a revive), whom that contact never reaches.
  void ReachRoad(Path* road);
  Path* GetRoadManagerSplitLeft() const;
  void SetRoadManagerSplitLeft(Path* path);

  engine::Ref<RoadManager> roadManager;
  engine::Ref<RoadFollower> roadFollower;
};
