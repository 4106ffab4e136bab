// Easing curves for tweens: each maps the linear progress of one cycle, 0..1, to the eased
// progress the tweened value follows.
//
// Every curve returns exactly 0 at progress 0 and exactly 1 at progress 1, so a tween starts
// and ends on its values bit for bit; the back curves overshoot in between.
//
// Example:
//   float p = engine::EaseCurve::Evaluate(engine::Ease::OutBack, 0.5f);   // about 1.09
//   engine::Tween::To(get, set, 10.0f, 0.3f).SetEase(engine::Ease::Linear);
#pragma once

#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t {
  // Default: the library's default curve, chosen once for every tween that sets none: OutQuad
  // (`EaseCurve::kDefault`), a gentle slow-down that suits most interface and camera moves.
  Default,
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
};

class EaseCurve {
 public:
  static constexpr Ease kDefault = Ease::OutQuad;

  // Evaluate: eased progress for linear progress t; t is clamped to [0, 1].
  static float Evaluate(Ease ease, float t);
};

}  // namespace engine
