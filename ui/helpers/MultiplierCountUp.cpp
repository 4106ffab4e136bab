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
  steps.Append(engine::Tween::To<int>([&value] { return value; },
                                      [&value, shown = std::move(shown)](int now) {
                                        value = now;
                                        if (shown) shown();
                                      },
                                      count, Seconds(count))
                   .SetEase(engine::Ease::Linear));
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
