// RoadAutoReturn: on every road object; sends its road back to the pool once it lies more than
// 150 units behind the heroine in the same world (the fever world lies 4000 units to the side).
// Tested on each "AutoReturnRoad" notification, posted once a second during a run.
//
// Example:
//   roadObject->AddComponent<RoadAutoReturn>();            // usually part of the road template
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class RoadAutoReturn : public engine::ComponentOf<RoadAutoReturn> {
 public:
  ZORV_COMPONENT(RoadAutoReturn);
  static void Messages(engine::MessageTable& table) { table.Add(ZORV_MESSAGE(RoadAutoReturn, AutoReturnRoad)); }

  void Start() override;
  void AutoReturnRoad();

  // returnedCount: roads this component type has sent back since the process started.
  static inline long long returnedCount = 0;
};
