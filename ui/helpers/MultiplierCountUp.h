// MultiplierCountUp: the count-up the level pages play when a score multiplier grows: the gain
// counts up from 0 in whole steps over 3 s, linearly, then the label bounces (scale 1, 2, 1 over
// 0.2, 0.03 and 0.2 s), then the page goes on. The role page's level panel and the result page's
// experience panel play it.
//
// Example:
//   steps_ = MultiplierCountUp::Play(nStepAddtion, 12, [this] { ShowGain(); }, label->transform(),
//                                    [this] { countToComplete(); }, gameObject());
#pragma once

#include <functional>

#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace MultiplierCountUp {

// Seconds: the length of one step of a count up to `count`; 0 for a count of 0 or less.
float Seconds(int count);

// Play: counts `value` (kept by the caller's object `owner`, to which the sequence is linked) up
// to `count`, calling `shown` after each step; bounces `target` when there is one; then `done`.
engine::Sequence Play(int& value, int count, std::function<void()> shown, engine::Transform* target,
                      std::function<void()> done, engine::GameObject* owner);

}  // namespace MultiplierCountUp
