/*
 * Turns an effect template, or an instance made ahead, into a playing effect, and holds the
 * caller's callback until the animation is over. The Launch that takes a prepared effect falls
 * back on the one that builds from the template, and that one runs `done` itself when it finds no
 * animator. A caller therefore starts WaitForAnimation just for a Launched that tests true;
 * otherwise `done` would run twice.
 */
#include "ui/helpers/EffectAnimation.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace EffectAnimation {

Launched Launch(std::string_view templateName, engine::Transform* parent, std::string_view page,
                const std::function<void()>& done, const engine::Object* context) {
  Launched launched;
  if (auto found = engine::Resources::LoadTemplate(templateName)) launched.effect = found->Instantiate(parent);
  launched.animator = launched.effect != nullptr ? launched.effect->GetComponentInChildren<engine::Animator>() : nullptr;
  if (launched) return launched;
  engine::Log::Warning(std::string(page) + ": no multiplier effect " + std::string(templateName) +
                           " with an animator; the count starts at once",
                       context);
  // Launched tests its animator alone, so an effect made without one is still held here and must
  // be destroyed before the pointer is cleared.
  if (launched.effect != nullptr) engine::Object::Destroy(launched.effect);
  launched.effect = nullptr;
  if (done) done();
  return launched;
}

engine::GameObject* Prepare(std::string_view templateName, engine::Transform* parent) {
  auto found = engine::Resources::LoadTemplate(templateName);
  if (!found) return nullptr;
  engine::GameObject* effect = found->Instantiate(parent);
  effect->SetActive(false);
  return effect;
}

Launched Launch(engine::GameObject* prepared, std::string_view templateName, engine::Transform* parent,
                std::string_view page, const std::function<void()>& done, const engine::Object* context) {
  if (prepared != nullptr) {
    // Moved before it is switched on, so that it wakes under the page and not under the parent it
    // was prepared on.
    prepared->transform()->SetParent(parent, false);
    prepared->SetActive(true);
    const Launched launched{prepared, prepared->GetComponentInChildren<engine::Animator>()};
    if (launched) return launched;
    engine::Object::Destroy(prepared);
  }
  return Launch(templateName, parent, page, done, context);
}

engine::Routine WaitForAnimation(engine::Animator* animator, engine::GameObject* effect, std::function<void()> done,
                                 Afterwards afterwards) {
  // The wait spans frames in which the page may destroy either object, so both are held as Refs
  // and looked up again after each suspension.
  engine::Ref<engine::Animator> watched = animator;
  engine::Ref<engine::GameObject> made = effect;
  // Unscaled time keeps the limit running while the game's time scale is 0.
  for (float waited = 0.0f; waited < kMostSeconds; waited += engine::Time::unscaledDeltaTime()) {
    engine::Animator* now = watched.Get();
    if (now == nullptr) break;
    const engine::AnimatorStateInfo state = now->GetCurrentAnimatorStateInfo(0);
    if (state.normalizedTime >= state.length) break;
    co_await nullptr;
  }
  // SwitchOff applies to an `effect` that was passed and still lives; without one, the animator's
  // parent or own object is destroyed.
  if (made && afterwards == Afterwards::SwitchOff) {
    made->SetActive(false);
  } else if (made) {
    engine::Object::Destroy(made.Get());
  } else if (engine::Animator* now = watched.Get()) {
    engine::Transform* parent = now->transform()->parent();
    engine::Object::Destroy(parent != nullptr ? parent->gameObject() : now->gameObject());
  }
  if (done) done();
}

}  // namespace EffectAnimation
