#include "ui/helpers/MultiplierCountUp.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"

namespace MultiplierCountUp {

float Seconds(int count) { return count > 0 ? 3.0f / static_cast<float>(count) : 0.0f; }

engine::Sequence Play(int& value, int count, std::function<void()> shown, engine::Transform* target,
                      std::function<void()> done, engine::GameObject* owner) {
  engine::Sequence steps = engine::Sequence::Create();
  // `shown` runs as the tween's update, right after each step's write: a setter carrying it would
  // outgrow the callback's small buffer and be made on the heap at every count-up.
  steps.Append(engine::Tween::To<int>([&value] { return value; }, [&value](int now) { value = now; }, count, Seconds(count))
                   .SetEase(engine::Ease::Linear)
                   .OnUpdate(std::move(shown)));
  if (target != nullptr) {
    for (const auto& [scale, seconds] : {std::pair{1.0f, 0.2f}, std::pair{2.0f, 0.03f}, std::pair{1.0f, 0.2f}}) {
      steps.Append(engine::TransformTweens::Scale(target, scale, seconds).SetEase(engine::Ease::InBounce));
    }
  }
  steps.AppendCallback(std::move(done));
  steps.SetLink(owner);
  steps.Play();
  return steps;
}

}  // namespace MultiplierCountUp
