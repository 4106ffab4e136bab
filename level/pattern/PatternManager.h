// PatternManager: the road chain's entry into the pattern spawners. When the next road is ready
// it posts the next-road notification, which every spawner observes, with the road under
// "nextRoad".
//
// Example:
//   followerObject->GetComponent<PatternManager>()->OnNextRoadReady(newRoad);
#pragma once

#include <optional>

#include "core/Notification.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class Path;

class PatternManager : public engine::ComponentOf<PatternManager> {
 public:
  ZORV_COMPONENT(PatternManager);

  PatternManager() = default;
  // A copy posts its own notifications.
  PatternManager(const PatternManager& other) : ComponentOf(other) {}

  void OnNextRoadReady(Path* nextRoad);

 private:
  // One notification reused for every road, so handing a road over allocates nothing.
  std::optional<Notification> nextRoadNotification_;
};
