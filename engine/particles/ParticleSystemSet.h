// Engine-internal: the particle systems of the world, stepped once a frame after LateUpdate (the
// AfterLateUpdate hook) while they are switched on and their object is active.
// Game code does not include this header.
#pragma once

#include "engine/render/ComponentRoster.h"

namespace engine {

class ParticleSystem;

class ParticleSystemSet {
 public:
  static ParticleSystemSet& Shared();

  ComponentRoster<ParticleSystem>& systems() { return systems_; }
  void Step(float scaledSeconds, float unscaledSeconds);

 private:
  ParticleSystemSet() = default;
  ComponentRoster<ParticleSystem> systems_;
};

}  // namespace engine
