// PlayerBasicMovementStrategy: the heroine's answers to her movement's questions. The rules
// relax while she is being revived, and a fall to death keeps her off the ground.
//
// Example:
//   auto* strategy = heroine->gameObject()->AddComponent<PlayerBasicMovementStrategy>();
//   heroine->basicMovement->SetBasicMovementStrategy(strategy);
#pragma once

#include "engine/scene/Behaviour.h"
#include "player/BacicMovementStrategy.h"

class PlayerBasicMovementStrategy : public engine::ComponentOf<PlayerBasicMovementStrategy>,
                                    public BacicMovementStrategy {
 public:
  bool GetIsCanLerpToMid() override;
  bool GetIsCanUpdatePostion() override { return true; }
  bool GetMovementType() override { return true; }
  bool GetCanEnterChildRoadPoint() override;
  bool GetIsCanLerpToGroundLevel() override;
};
