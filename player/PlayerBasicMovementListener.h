// PlayerBasicMovementListener: turns the heroine's movement events into what she does next:
// notifications for her animation, combo timing, the impact of a high drop, the end of a roll's
// or a climb's speed-up, and the replay of a swipe refused while she was busy (an up swipe during
// a lane change, a down swipe during a landing).
//
// Example:
//   auto* listener = heroine->gameObject()->AddComponent<PlayerBasicMovementListener>();
//   heroine->basicMovement->AddBaisicMovementListener(listener);
#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "player/BaisicMovementListener.h"

class PlayerBasicMovementListener : public engine::ComponentOf<PlayerBasicMovementListener>,
                                    public BaisicMovementListener {
 public:
  // TurnOver: a lane change ended: the wall she asked to climb, then the refused swipe.
  void TurnOver() override;
  void FallStart() override;
  void FallOver() override;
  // LandOver: a jump or drop ended on the ground: the impact lands and the refused swipe plays.
  void LandOver() override;
  void RollOver() override;
  void ClimbOver() override;
  void SavePlayerGroundLevel(float groundLevel) override;
  void JumpClimax() override;
  void HeightIncrease() override;
  void TreadOver() override;
  void ClimbStatusDefeult() override;
  // CloseRollDelay: nothing to close; DelayRollOver: a roll speed-up that ends 0.5 s later (no
  // roll waits for it today: the roll's end ends the speed-up itself).
  void CloseRollDelay() {}
  engine::Routine DelayRollOver();
};
