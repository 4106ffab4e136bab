// HudTweens and HudPulse: the transform tweens of the battle HUD's pulses and moves, built so
// that a tween keeps one pointer only: kill pop-ups and combo steps start them by the hundred in
// a run, and a larger capture (or a sequence's timeline) would take a heap block each time.
//
// HudPulse scales a transform uniformly from its scale at the start to a peak and on to an end
// scale, after an optional delay and with an optional hold at the peak, as one linear tween.
//
// Example:
//   pulse_.Play(label, {.peak = 1.6f, .end = 1.0f, .up = 0.05f, .down = 0.09f});
//   HudTweens::LocalMove(cell, {0, -30, 0}, 0.45f);
#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace HudTweens {

// LocalMove: the local position to `end` in `seconds`, with the library's default ease.
inline engine::Tween LocalMove(engine::Transform* at, engine::Vector3 end, float seconds) {
  return engine::Tween::To<engine::Vector3>([at] { return at->localPosition(); },
                                            [at](engine::Vector3 p) { at->SetLocalPosition(p); }, end, seconds)
      .SetLink(at->gameObject());
}

}  // namespace HudTweens

class HudPulse {
 public:
  struct Shape {
    float peak = 1.0f;
    float end = 1.0f;
    float delay = 0.0f;
    float up = 0.0f;
    float hold = 0.0f;
    float down = 0.0f;
  };

  HudPulse() = default;
  // A copy (a cloned component's) starts with no pulse of its own.
  HudPulse(const HudPulse& /*other*/) {}
  HudPulse& operator=(const HudPulse& other) {
    if (this != &other) tween_.Kill();
    return *this;
  }
  ~HudPulse() { tween_.Kill(); }

  // Play: replaces a running pulse; it starts from the transform's scale at its first step.
  void Play(engine::Transform* at, Shape shape);
  void Kill() { tween_.Kill(); }
  bool IsPlaying() const { return tween_.IsActive(); }

 private:
  void Apply(float t);

  engine::Transform* at_ = nullptr;
  Shape shape_;
  float from_ = 1.0f;
  float phase_ = 0.0f;
  bool started_ = false;
  engine::Tween tween_;
};
