// ParticleActiveManager: the heroine's run effects (hurt, pickups, shields, speed lines, sparks).
// The heroine adds it at her creation; the effects arrive with the visual-effects subsystem.
//
// Example:
//   ParticleActiveManager* effects = Player::sharedPlayer()->particleActiveManager;
#pragma once

#include "engine/scene/Behaviour.h"

class ParticleActiveManager : public engine::ComponentOf<ParticleActiveManager> {
 public:
  // TVRIDust: the dust of her start; the effect arrives with the visual-effects subsystem.
  void TVRIDust() {}
};
