/*
 * Begin records the start and end speeds and Step writes the speed between them until the tween
 * lands.
 */
#include "player/SpeedTween.h"

#include "player/RoadFollower.h"

void SpeedTween::Begin(const RoadFollower* follower, float endSpeed, float totalTime) {
  endTweenSpeed = endSpeed;
  speedTweenTotalTime = totalTime;
  speedTweenDuration = 0.0f;
  startTweenSpeed = follower != nullptr ? follower->speed : 0.0f;
}

void SpeedTween::Step(RoadFollower* follower, float dt) {
  if (speedTweenDuration < 0.0f || follower == nullptr) return;
  speedTweenDuration += dt;
  // From 24 to 70 over 0.1 s, 0.05 s gives r = 0.5 and speed 47; an r above 1 is corrected below.
  const float r = speedTweenTotalTime > 0.0f ? speedTweenDuration / speedTweenTotalTime : 1.0f;
  follower->speed = startTweenSpeed + r * (endTweenSpeed - startTweenSpeed);
  if (r >= 1.0f) {
    follower->speed = endTweenSpeed;
    speedTweenDuration = -1.0f;
  }
}
