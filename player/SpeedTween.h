// SpeedTween: the linear tween of the heroine's run speed that both speed components run: from
// the road follower's speed when it begins to `endTweenSpeed` over `speedTweenTotalTime`,
// advanced by the heroine's frame step. A total of 0 (or less) lands at the first step.
//
// Example:
//   tween.Begin(follower, 70.0f, 0.1f);
//   tween.Step(follower, Player::dt);   // each frame step; speedTweenDuration < 0 once it landed
#pragma once

class RoadFollower;

struct SpeedTween {
  float endTweenSpeed = 0.0f;
  float startTweenSpeed = 0.0f;
  float speedTweenTotalTime = 0.0f;
  // speedTweenDuration: time into the running tween; negative = none.
  float speedTweenDuration = -1.0f;

  void Begin(const RoadFollower* follower, float endSpeed, float totalTime);
  // Step: moves the follower's speed on by `dt`; nothing when no tween runs or no follower.
  void Step(RoadFollower* follower, float dt);
};
