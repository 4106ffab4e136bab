// SpeedManager: the older accelerator on the heroine's root node, beside ZorvSpeedManager: a
// strong speed-up to 70 for 0.4 s (OnAccelerator), a death rush to 55 and a slope slow-down to
// 0.9 of the speed, each back to the saved speed when it ends. Exactly one is placed with her
// root; the lane-switch effects ask it whether an accelerator runs (isInAccelerator).
//
// Its speed tween (SpeedTween) runs also while she is paused; only the accelerator's own clock
// holds then. While an accelerator runs the follow camera pulls in (1 lower, 5 closer, in 0.2 s)
// and afterwards goes back to the height and distance it started the run with (0.5 s).
//
// Example:
//   auto* accelerator = heroine->GetComponent<SpeedManager>();
//   accelerator->OnAccelerator();
//   if (accelerator->isInAccelerator()) { /* no turn-back effect */ }
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/tween/Tween.h"
#include "player/SpeedTween.h"

class RoadFollower;

class SpeedManager : public engine::ComponentOf<SpeedManager>, public SpeedTween {
 public:
  ZORV_COMPONENT(SpeedManager);
  static void DescribeFields(engine::Fields<SpeedManager>& fields);

  static constexpr float kAcceleratorSpeed = 70.0f;
  static constexpr float kDieRushSpeed = 55.0f;
  static constexpr float kSlopeFactor = 0.9f;

  // acceleratorTotalTime: how long an accelerator lasts, seconds.
  float acceleratorTotalTime = 0.4f;
  // acceleratorDuration: time into the running accelerator; negative = none.
  float acceleratorDuration = -1.0f;
  // speedBackup: the speed to return to; negative = none saved.
  float speedBackup = -1.0f;
  float transitionTime = 0.1f;
  // heightBackup, diatance: the follow camera's height and distance when the accelerator began.
  float heightBackup = 0.0f;
  float diatance = 0.0f;
  engine::Ref<engine::GameObject> fx;
  engine::Ref<engine::GameObject> fx2;
  engine::TweenHandle cameraTween1;
  engine::TweenHandle cameraTween2;
  engine::TweenHandle cameraTween3;
  engine::TweenHandle cameraTween4;
  int destroyTime = 0;

  void Update() override;

  void OnAccelerator();
  // EndAccelerator: the accelerator ends at the next frame step that is not paused.
  void EndAccelerator() { acceleratorDuration = acceleratorTotalTime + 1.0f; }
  void OnDieRush();
  void OnDieRushEnd();
  void OnSlopeDeaccelerator();
  void OnSlopeDeacceleratorEnd();
  void StartSpeedTween(float _endTweenSpeed, float _speedTweenTotalTime);
  bool isInAccelerator() const { return acceleratorDuration >= 0.0f; }

 private:
  // SaveSpeed: keeps the current speed to return to, unless one is kept already.
  void SaveSpeed();
  // ReturnToSavedSpeed: tweens back to the kept speed over `seconds` and forgets it; with none
  // kept (an end without its start) the speed stays as it is.
  void ReturnToSavedSpeed(float seconds);
};
