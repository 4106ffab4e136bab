#include "ui/helpers/EffectAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace EffectAnimation {

engine::Routine WaitForAnimation(engine::Animator* animator, engine::GameObject* effect, std::function<void()> done) {
  engine::Ref<engine::Animator> watched = animator;
  engine::Ref<engine::GameObject> made = effect;
  for (float waited = 0.0f; waited < kMostSeconds; waited += engine::Time::unscaledDeltaTime()) {
    engine::Animator* now = watched.Get();
    if (now == nullptr) break;
    const engine::AnimatorStateInfo state = now->GetCurrentAnimatorStateInfo(0);
    if (state.normalizedTime >= state.length) break;
    co_await nullptr;
  }
  if (made) {
    engine::Object::Destroy(made.Get());
  } else if (engine::Animator* now = watched.Get()) {
    engine::Transform* parent = now->transform()->parent();
    engine::Object::Destroy(parent != nullptr ? parent->gameObject() : now->gameObject());
  }
  if (done) done();
}

}  // namespace EffectAnimation
