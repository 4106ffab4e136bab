// Engine-internal: the animators and legacy clip players of the world, stepped once a frame
// after LateUpdate (the AfterLateUpdate hook) while they are enabled on active objects.
// Game code does not include this header.
#pragma once

#include "engine/render/ComponentRoster.h"

namespace engine {

class Animation;
class Animator;

class AnimationSystem {
 public:
  static AnimationSystem& Shared();

  ComponentRoster<Animator>& animators() { return animators_; }
  ComponentRoster<Animation>& animations() { return animations_; }

  // Step: one frame: scaled seconds for the clock-driven players, unscaled for the others.
  void Step(float scaledSeconds, float unscaledSeconds);

 private:
  AnimationSystem() = default;
  ComponentRoster<Animator> animators_;
  ComponentRoster<Animation> animations_;
};

}  // namespace engine
