// ZorvSpeedManager: the heroine's speed component. Her run speed is her road follower's `speed`;
// the follower's `speedBackup` is her normal speed for the current stretch (set by the run start
// and the level speed triggers), and every change made here returns to it.
//
// - The roll speed-up (a roll or a wall climb): 18 above the saved speed, or 38 in fever, held
//   from the next frame step; it ends with a 1 s tween back (OnRollAcceleratorEnd) or at once.
// - The attack boost: saved speed + 8 while a blow is on its way, then 0.3 s back.
// - The speed tween is linear and advances by the heroine's frame step `Player::dt`; it holds
//   while she is paused. While she is (about to be) super jumping the roll speed-up and the
//   tween stay out of the way, since the super jump sets the speed itself.
//
// Example:
//   ZorvSpeedManager* speeds = Player::sharedPlayer()->zorvSpeedManager;
//   speeds->OnRollAcceleratorStart();      // she rolls
//   speeds->OnRollAcceleratorEnd();        // back to the level speed over 1 s
//   speeds->NEWSetAttackMonsterSpeed();    // a strike is on its way
#pragma once

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "player/SpeedTween.h"

class RoadFollower;

// The speed tween's fields (endTweenSpeed, startTweenSpeed, speedTweenTotalTime,
// speedTweenDuration) come from SpeedTween.
class ZorvSpeedManager : public engine::ComponentOf<ZorvSpeedManager>, public SpeedTween {
 public:
  float acceleratorDuration = -1.0f;
  // speedBackup: the speed the roll speed-up is built on; negative = none.
  float speedBackup = -1.0f;
  bool isAccelerator = false;
  float transitionTime = 0.0f;
  // speedIncreaseFactor: the increase the speed-up banner shows.
  float speedIncreaseFactor = 0.0f;
  // speedIncreaseText: speedIncreaseFactor as the banner's text, formatted again only when the
  // factor changes (every roll posts it); made for AddSpeed in Awake.
  std::string speedIncreaseText;
  float speedIncreaseTextOf = -1.0f;
  float AddSpeed = 18.0f;
  // AttackMonsterAddSpeed: added to the normal speed while she attacks monsters.
  float AttackMonsterAddSpeed = 8.0f;
  float ReduceSpeedTime = 0.3f;
  // kFeverRollBase: the speed a roll in fever builds on, whatever was saved.
  static constexpr float kFeverRollBase = 20.0f;

  void Awake() override;
  void Update() override;

  void OnRollAcceleratorStart();
  void OnRollAcceleratorEnd();
  void OnRollAcceleratorEndImmediately();
  // StartSpeedTween: a linear tween from the current speed; a total of 0 lands at the next step.
  void StartSpeedTween(float _endTweenSpeed, float _speedTweenTotalTime);
  // EndSpeedTween: no tween; the speed is the saved speed at once.
  void EndSpeedTween();
  void NEWSetAttackMonsterSpeed();
  void ReduceAttackMonsterSpeed();
  // SetAttackMonsterSpeed: an attack boost that tweens back by itself after `times` seconds.
  void SetAttackMonsterSpeed(float times);

 private:
  // IncreaseText: `factor` as the banner's text.
  const std::string& IncreaseText(float factor);
  // Follower: the heroine's road follower, or null outside a run.
  static RoadFollower* Follower();
  // SuperJumpGuard: true while the super jump owns the speed.
  static bool SuperJumpGuard();
  engine::Routine ReduceSpeed(float times);
};
