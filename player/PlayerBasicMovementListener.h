// PlayerBasicMovementListener: turns the heroine's movement events into what she does next.
// Here so far: after a lane change she tries the wall she asked to climb, leaves a steep dive's
// gravity and tells the animation she is coming down; she keeps the ground level of the last
// frame. The landing, fall, roll, climb and tread reactions arrive with her swipe actions.
//
// Example:
//   auto* listener = heroine->gameObject()->AddComponent<PlayerBasicMovementListener>();
//   heroine->basicMovement->AddBaisicMovementListener(listener);
#pragma once

#include "engine/scene/Behaviour.h"
#include "player/BaisicMovementListener.h"

class PlayerBasicMovementListener : public engine::ComponentOf<PlayerBasicMovementListener>,
                                    public BaisicMovementListener {
 public:
  void TurnOver() override;
  void FallStart() override {}
  void FallOver() override {}
  void LandOver() override {}
  void RollOver() override {}
  void ClimbOver() override {}
  void SavePlayerGroundLevel(float groundLevel) override;
  void JumpClimax() override {}
  void HeightIncrease() override {}
  void TreadOver() override {}
  void ClimbStatusDefeult() override {}
};
