/*
 * Holds the one roster that particle systems join and leave, and steps those that are active and
 * enabled with both frame times.
 */
#include "engine/particles/ParticleSystemSet.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/WorldScopedState.h"
#include "engine/time/Time.h"

namespace engine {

ParticleSystemSet& ParticleSystemSet::Shared() {
  // Never destroyed: systems freed at exit still leave its roster.
  static ParticleSystemSet& shared = []() -> ParticleSystemSet& {
    auto* set = new ParticleSystemSet();
    // Placed inside the static's initialiser, so the hook is added once, on the first call to
    // Shared.
    KeepLoopHook(LoopPhase::AfterLateUpdate, [set] { set->Step(Time::deltaTime(), Time::unscaledDeltaTime()); });
    return *set;
  }();
  return shared;
}

void ParticleSystemSet::Step(float scaledSeconds, float unscaledSeconds) {
  systems_.ForEach([&](ParticleSystem& system) {
    if (system.isActiveAndEnabled()) system.Advance(scaledSeconds, unscaledSeconds);
  });
}

}  // namespace engine
