// RoadManager: makes the next roads when the heroine reaches a road's trigger: asks the road
// selector for them, places each at the end of the current road, and hands the newest to her road
// follower, the first new one to the pattern manager and the second branch of a split to the
// split spawner under "roadblockSelector".
//
// Example:
//   auto* manager = followerObject->GetComponent<RoadManager>();
//   manager->GenerateNextRoads(currentRoad);
//   Path* pending = manager->splitLeft.Get();            // left branch of the latest split
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"

class Path;
class RoadSelector;

class RoadManager : public engine::ComponentOf<RoadManager> {
 public:
  ZORV_COMPONENT(RoadManager);

  void Awake() override;
  void GenerateNextRoads(Path* currentRoad);
  // HasRoadBeyond: whether a road placed since lies further along than `road`. The two branches of
  // a split lie one after the other, so the heroine meets both triggers; only the second makes
  // the next road, else every split would leave the chain one more road ahead. A road given back
  // to the pool since counts for none.
  bool HasRoadBeyond(const Path* road) const;

  engine::Ref<RoadSelector> roadSelector;
  engine::Ref<Path> splitLeft;
  // newestRoad: the road placed last.
  engine::Ref<Path> newestRoad;
};
