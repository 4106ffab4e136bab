/*
 * Owns the one shared system and steps its enabled players once a frame, animators before legacy
 * clip players, from a loop hook that passes both scaled and unscaled time.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/render/WorldScopedState.h"
#include "engine/time/Time.h"

namespace engine {

AnimationSystem& AnimationSystem::Shared() {
  // Never destroyed: components freed at exit still leave its rosters.
  static AnimationSystem& shared = []() -> AnimationSystem& {
    auto* system = new AnimationSystem();
    // Registered inside the static's initialiser, so the hook is added once, on the first call of
    // Shared.
    KeepLoopHook(LoopPhase::AfterLateUpdate, [system] { system->Step(Time::deltaTime(), Time::unscaledDeltaTime()); });
    return *system;
  }();
  return shared;
}

void AnimationSystem::Step(float scaledSeconds, float unscaledSeconds) {
  animators_.ForEach([&](Animator& animator) {
    if (!animator.isActiveAndEnabled()) return;
    animator.Advance(animator.updateMode() == AnimatorUpdateMode::UnscaledTime ? unscaledSeconds : scaledSeconds);
  });
  animations_.ForEach([&](Animation& animation) {
    if (animation.isActiveAndEnabled()) animation.Advance(scaledSeconds);
  });
}

}  // namespace engine
