// FadingMessage: the short message that the popup hub's toast and the older message component
// share: a label and its background grow to their size, hold, then fade out together; when the
// label's fade ends a callback hides the panel. A new message kills the running fades first.
//
// Durations are in scaled seconds; callers that must play during a pause scale them themselves.
//
// Example:
//   fade_.Play(label, background, {.labelScale = 1, .backgroundScale = 1, .grow = 0.2f, .hold = 2, .fade = 1},
//              [this] { Hide(); });
#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {
class Widget;
}

class FadingMessage {
 public:
  struct Timing {
    float labelScale = 1.0f;       // the scale the label grows to
    float backgroundScale = 1.0f;  // the scale the background grows to
    float grow = 0.2f;             // seconds of growing
    float hold = 2.0f;             // seconds before the fade begins
    float fade = 1.0f;             // seconds of fading
  };

  // Play: grows both widgets linearly and fades their alpha to 0 after the hold; `onFaded` runs
  // when the label's fade completes. Null widgets are skipped.
  void Play(engine::Widget* label, engine::Widget* background, const Timing& timing, std::function<void()> onFaded);
  // Kill: stops both fades (and the growth) where they are; the callback does not run.
  void Kill();
  // Forget: drops the handles without stopping anything (the fades have ended).
  void Forget();
  // fading: a label fade is still referenced.
  bool fading() const { return labelFade_.IsActive(); }

 private:
  engine::Tween labelFade_;
  engine::Tween backgroundFade_;
  engine::Tween labelGrow_;
  engine::Tween backgroundGrow_;
};
