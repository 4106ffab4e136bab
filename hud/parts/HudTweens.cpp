/*
 * Runs a pulse as one linear tween whose value is the elapsed time, counted from 0 to the sum of
 * the four phase lengths; each step turns that time into a scale.
 */
#include "hud/parts/HudTweens.h"

#include "engine/tween/Ease.h"

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * (t < 0.0f ? 0.0f : t > 1.0f ? 1.0f : t); }
}  // namespace

void HudPulse::Play(engine::Transform* at, Shape shape) {
  tween_.Kill();
  at_ = at;
  shape_ = shape;
  phase_ = 0.0f;
  started_ = false;
  if (at_ == nullptr) return;
  const float total = shape.delay + shape.up + shape.hold + shape.down;
  tween_ = engine::Tween::To<float>([this] { return phase_; }, [this](float t) { Apply(t); }, total, total)
               .SetEase(engine::Ease::Linear)
               .SetLink(at_->gameObject());
}

void HudPulse::Apply(float t) {
  phase_ = t;
  // Read here and not in Play, so the pulse grows from whatever scale the transform has at the
  // first step.
  if (!started_) {
    from_ = at_->localScale().x;
    started_ = true;
  }
  const Shape& s = shape_;
  float scale = from_;
  if (t <= s.delay) {
    scale = from_;
  } else if (t <= s.delay + s.up) {
    // From 1 to a peak of 2 with delay 0 and up 0.05, t = 0.025 gives 1.5.
    scale = Lerp(from_, s.peak, s.up > 0.0f ? (t - s.delay) / s.up : 1.0f);
  } else if (t <= s.delay + s.up + s.hold) {
    scale = s.peak;
  } else {
    scale = Lerp(s.peak, s.end, s.down > 0.0f ? (t - s.delay - s.up - s.hold) / s.down : 1.0f);
  }
  at_->SetLocalScale({scale, scale, scale});
}
