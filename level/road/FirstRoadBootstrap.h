// FirstRoadBootstrap: on the run scene's first road ("road-vvv"). In its first frame it hands
// that road to the pattern spawners (the next-road notification) and puts the heroine's carrier
// at the origin, once each.
//
// Example:
//   firstRoad->AddComponent<FirstRoadBootstrap>();          // works in the next frame
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class FirstRoadBootstrap : public engine::ComponentOf<FirstRoadBootstrap> {
 public:
  ZORV_COMPONENT(FirstRoadBootstrap);

  void Update() override;

  bool started = false;
  bool initPlayer = false;
};
