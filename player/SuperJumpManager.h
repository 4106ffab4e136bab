// SuperJumpManager: the heroine's super jump from springboards. She adds it at her creation; the
// jump itself arrives with the super-jump part of the game.
//
// Example:
//   Player::sharedPlayer()->superJumpManager->SetSpeedToOrigin();
#pragma once

#include "engine/scene/Behaviour.h"

class SuperJumpManager : public engine::ComponentOf<SuperJumpManager> {
 public:
  // SetSpeedToOrigin: back to the speed from before the super jump.
  void SetSpeedToOrigin() {}
};
