/*
 * Turns linear progress into eased progress with one formula per curve. Evaluate settles the end
 * points and the default curve first, so the formulas only see values strictly between 0 and 1.
 * Both bounce curves share one helper, which InBounce plays backwards and upside down.
 */
#include "engine/tween/Ease.h"

namespace engine {
namespace {

// The usual overshoot of the back curves: about 10 % past the end.
constexpr float kBack = 1.70158f;
// Each half of InOutBack covers half the range, so the constant grows to about 2.59 to keep the
// overshoot near 10 %.
constexpr float kBackInOut = kBack * 1.525f;

// Four arcs of one parabola, each shifted so that its lowest point lies mid-arc: the second dips
// to 0.75 at t = 1.5 / 2.75 and is back at 1 where the third begins.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

}  // namespace

float EaseCurve::Evaluate(Ease ease, float t) {
  // The end points are pinned so that rounding inside a curve never moves a finished value.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  if (ease == Ease::Default) ease = kDefault;
  switch (ease) {
    case Ease::Default:
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2.0f - t);
    case Ease::InOutQuad: {
      if (t < 0.5f) return 2.0f * t * t;
      // Both halves meet at 0.5: there u is 1, and 1 - 0.5 equals 2 * 0.25.
      const float u = 2.0f - 2.0f * t;
      return 1.0f - u * u * 0.5f;
    }
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      const float u = 1.0f - t;
      return 1.0f - u * u * u;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4.0f * t * t * t;
      const float u = 2.0f - 2.0f * t;
      return 1.0f - u * u * u * 0.5f;
    }
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      if (t < 0.5f) {
        const float u = 2.0f * t;
        return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) * 0.5f;
      }
      const float u = 2.0f * t - 2.0f;
      return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) * 0.5f;
    }
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
  }
  return t;
}

}  // namespace engine
