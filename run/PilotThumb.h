// PilotThumb: the thumb of the main job's scripted players (the run's pilot, the fever's pilot).
// A swipe is a touch down one frame and up the next, as the swipe detector reads it, from the
// middle of a 1080 x 1920 screen; a tap is the same without a move, on a button's screen point;
// after either the thumb rests a given number of frames.
//
// Example (in a pilot's BeforeFrame):
//   if (thumb_.Release() || thumb_.Resting(frame)) return;   // lifting a swipe, or resting
//   thumb_.Swipe(frame, {300.0f, 0.0f});                     // to the right
#pragma once

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"

class PilotThumb {
 public:
  explicit PilotThumb(int restFrames) : restFrames_(restFrames) {}

  // Release: lifts the touch of the swipe made the frame before; false when there is none.
  bool Release() {
    if (!release_) return false;
    engine::Input::Inject(engine::InputEvent::TouchUp(0, releaseAt_));
    release_ = false;
    return true;
  }
  // Resting: frame `frame` falls in the rest after the last swipe.
  bool Resting(int frame) const { return frame < quietUntil_; }
  // Swipe: the touch down at frame `frame`, to be lifted `d` away at the next Release.
  void Swipe(int frame, engine::Vector2 d) {
    const engine::Vector2 from{540.0f, 960.0f};
    engine::Input::Inject(engine::InputEvent::TouchDown(0, from));
    releaseAt_ = from + d;
    release_ = true;
    quietUntil_ = frame + restFrames_;
  }
  // Tap: the touch down at screen point `at` at frame `frame`, lifted there at the next Release.
  void Tap(int frame, engine::Vector2 at) {
    engine::Input::Inject(engine::InputEvent::TouchDown(0, at));
    releaseAt_ = at;
    release_ = true;
    quietUntil_ = frame + restFrames_;
  }

 private:
  int restFrames_;
  bool release_ = false;
  engine::Vector2 releaseAt_;
  int quietUntil_ = 0;
};
