// RoadStart: marks the start volume of a road piece; contacts with it have no effect.
//
// Example:
//   startVolume->AddComponent<RoadStart>();
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class RoadStart : public engine::ComponentOf<RoadStart> {
 public:
  ZORV_COMPONENT(RoadStart);
};
