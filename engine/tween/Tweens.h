// Tweens: the calls on all tweens of the shared manager at once, by target.
//
// Example:
//   engine::Tween::To(getAlpha, setAlpha, 0.0f, 0.5f).SetTarget(&panel);
//   if (engine::Tweens::IsTweening(&panel)) engine::Tweens::Kill(&panel);   // stays where it is
//   engine::Tweens::KillAll();                                              // on leaving a page
#pragma once

#include "engine/tween/TweenRecord.h"

namespace engine {

class Tweens {
 public:
  // Kill: kills the tweens and sequences set to `target` (a null target finds none).
  // complete: each jumps to its end and completes first. Returns how many were killed.
  static int Kill(TweenTarget target, bool complete = false);
  static int KillAll(bool complete = false);
  // IsTweening: a tween or sequence set to `target` is active and not completed, playing or paused.
  static bool IsTweening(TweenTarget target);
};

}  // namespace engine
