// EffectAnimation: the one-shot interface effect the pages play before a multiplier's count-up
// (the smile effect "PrimitiveObjects/particles/scoreMul_xiaoshi"). Launch makes it; a page that
// gets no animator from it (the template missing, or made without one) has been told in the log
// and its count-up has already run, since the page's buttons wait on that count. WaitForAnimation
// is the wait the pages run while it plays: until the animator's current state on layer 0 has
// played through, at most 10 s so that a looping state cannot hold a page's frozen buttons back
// for good; then the effect is removed (`effect`, else the animator's parent, else its own
// object), or `effect` switched off when asked, and `done` runs. A page that shows the effect at a moment that must not build it
// (the result page, whose run may not allocate) makes it ahead with Prepare and hands it to Launch.
//
// Example (in a component):
//   const EffectAnimation::Launched smile = EffectAnimation::Launch(kSmileEffect, transform(), "weapon page", done, this);
//   if (!smile) return;   // warned, and `done` has run
//   smile.effect->transform()->SetLocalPosition(at);
//   StartRoutine("WaitForAnimation", EffectAnimation::WaitForAnimation(animator, nullptr, [this] { Count(); }));
#pragma once

#include <functional>
#include <string_view>

#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class GameObject;
class Object;
class Transform;
}  // namespace engine

namespace EffectAnimation {

// kMostSeconds: the longest an effect is waited for.
inline constexpr float kMostSeconds = 10.0f;

// Launched: the effect Launch made and the animator found in it; false when there is none.
struct Launched {
  engine::GameObject* effect = nullptr;
  engine::Animator* animator = nullptr;
  explicit operator bool() const { return animator != nullptr; }
};

// Launch: template `templateName` made under `parent`, with the first animator in it. Without
// one it logs "<page>: no multiplier effect <templateName> with an animator; the count starts at
// once" (on `context`), destroys what it made, runs `done` and answers false.
Launched Launch(std::string_view templateName, engine::Transform* parent, std::string_view page,
                const std::function<void()>& done, const engine::Object* context = nullptr);

// Prepare: template `templateName` made under `parent` (best an inactive one, so that nothing of
// it wakes) and switched off: what Launch with it leaves to do is switch it on. Null when the
// template is missing (Launch then warns).
engine::GameObject* Prepare(std::string_view templateName, engine::Transform* parent);
// Launch with `prepared` (Prepare's effect; null or destroyed is allowed): that effect moved
// under `parent` with its local pose and switched on, with the first animator in it; without
// one, as the Launch above (a prepared effect without an active animator is destroyed first).
Launched Launch(engine::GameObject* prepared, std::string_view templateName, engine::Transform* parent,
                std::string_view page, const std::function<void()>& done, const engine::Object* context = nullptr);

// Afterwards: what WaitForAnimation does with the effect once it has played: removes it, or
// switches it off for a page that keeps it to show again (Launch with it as `prepared`).
enum class Afterwards { Remove, SwitchOff };

engine::Routine WaitForAnimation(engine::Animator* animator, engine::GameObject* effect, std::function<void()> done,
                                 Afterwards afterwards = Afterwards::Remove);

}  // namespace EffectAnimation
