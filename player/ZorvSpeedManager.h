// ZorvSpeedManager: the heroine's speed component (roll speed-up, its end, the attack boost).
// She adds it at her creation and copies its attack boost; the speed changes arrive with the
// run-speed part of the game.
//
// Example:
//   Player::sharedPlayer()->zorvSpeedManager->OnRollAcceleratorEnd();
#pragma once

#include "engine/scene/Behaviour.h"

class ZorvSpeedManager : public engine::ComponentOf<ZorvSpeedManager> {
 public:
  // AttackMonsterAddSpeed: added to the normal speed while she attacks monsters.
  float AttackMonsterAddSpeed = 8.0f;
  void OnRollAcceleratorEnd() {}
};
