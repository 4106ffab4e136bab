// EffectAnimation: the wait the pages run while a one-shot interface effect plays (the smile
// effect before a multiplier's count-up): until the animator's current state on layer 0 has
// played through, at most 10 s so that a looping state cannot hold a page's frozen buttons back
// for good; then the effect is removed (`effect`, else the animator's parent, else its own
// object) and `done` runs.
//
// Example (in a component):
//   StartRoutine("WaitForAnimation", EffectAnimation::WaitForAnimation(animator, nullptr, [this] { Count(); }));
#pragma once

#include <functional>

#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace EffectAnimation {

// kMostSeconds: the longest an effect is waited for.
inline constexpr float kMostSeconds = 10.0f;

engine::Routine WaitForAnimation(engine::Animator* animator, engine::GameObject* effect, std::function<void()> done);

}  // namespace EffectAnimation
