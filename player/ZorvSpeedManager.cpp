/*
 * Changes the heroine's road speed for rolls and attacks and brings it back to her follower's
 * saved speed. Gradual changes go through the inherited tween, which Update advances each frame;
 * the others write the follower's speed directly. `speedBackup` here is the base of a roll
 * speed-up, separate from the follower's value of the same name, and is held from the roll's start
 * to its end.
 */
#include "player/ZorvSpeedManager.h"

#include <string>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/text/Format.h"
#include "player/Player.h"
#include "player/RoadFollower.h"

RoadFollower* ZorvSpeedManager::Follower() {
  Player* heroine = Player::sharedPlayer();
  return heroine != nullptr ? heroine->roadFollower.Get() : nullptr;
}

// Covers both the wait before take-off and the flight. It blocks starting a tween or a roll
// change, but Update does not ask it, so a tween already begun runs on.
bool ZorvSpeedManager::SuperJumpGuard() {
  const Player* heroine = Player::sharedPlayer();
  return heroine != nullptr && (heroine->IsSuperJumping() || heroine->isReadyForSuperJump);
}

void ZorvSpeedManager::Update() {
  const Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr || heroine->isPause) return;
  Step(Follower(), Player::dt);
}

void ZorvSpeedManager::StartSpeedTween(float _endTweenSpeed, float _speedTweenTotalTime) {
  if (SuperJumpGuard()) return;
  Begin(Follower(), _endTweenSpeed, _speedTweenTotalTime);
}

void ZorvSpeedManager::OnRollAcceleratorStart() {
  if (SuperJumpGuard()) return;
  const RoadFollower* follower = Follower();
  // A second start during a speed-up keeps the first saved speed, so the target stays put.
  if (speedBackup < 0.0f && follower != nullptr) speedBackup = follower->GetSpeedBackUp();
  const Player* heroine = Player::sharedPlayer();
  // Fever replaces the saved base: 20 + 18 gives 38, whatever her level speed is.
  if (heroine != nullptr && heroine->isFever) speedBackup = kFeverRollBase;
  isAccelerator = true;
  speedIncreaseFactor = AddSpeed;
  // With `transitionTime` at 0 the tween lands on the next step; from a saved 24 that is 42.
  StartSpeedTween(speedBackup + AddSpeed, transitionTime);
  NotificationCenter::DefaultCenter()->PostNotification(
      this, ZorVNotificationConstant::ZORV_INGAME_SHOWSPEEDUP,
      NotificationData{{"Speedincrease", IncreaseText(speedIncreaseFactor)}});
  acceleratorDuration = 0.0f;
}

// The roll's banner text is made before the first roll: a run's first speed-up comes mid-run.
void ZorvSpeedManager::Awake() { (void)IncreaseText(AddSpeed); }

const std::string& ZorvSpeedManager::IncreaseText(float factor) {
  // An exact comparison is enough, since the same factor value comes back each time. The initial
  // -1 makes the call for 18 in Awake format the text.
  if (speedIncreaseTextOf != factor) {
    speedIncreaseText = engine::Format("{0}", factor);
    speedIncreaseTextOf = factor;
  }
  return speedIncreaseText;
}

void ZorvSpeedManager::OnRollAcceleratorEnd() {
  if (SuperJumpGuard()) return;
  // Drops the running tween so that the new one starts from the speed she has now.
  speedTweenDuration = -1.0f;
  if (const RoadFollower* follower = Follower()) StartSpeedTween(follower->GetSpeedBackUp(), 1.0f);
  NotificationCenter::DefaultCenter()->PostNotification(this, ZorVNotificationConstant::Notify_Stop_SpeedupEffect);
  speedIncreaseFactor = 0.0f;
  isAccelerator = false;
  // A negative value lets the next roll start save a fresh base; otherwise it would build on this
  // roll's.
  speedBackup = -1.0f;
}

void ZorvSpeedManager::OnRollAcceleratorEndImmediately() {
  if (SuperJumpGuard()) return;
  speedTweenDuration = -1.0f;
  if (RoadFollower* follower = Follower()) {
    endTweenSpeed = follower->GetSpeedBackUp();
    follower->speed = endTweenSpeed;
  }
  NotificationCenter::DefaultCenter()->PostNotification(this, ZorVNotificationConstant::Notify_Stop_SpeedupEffect);
  speedIncreaseFactor = 0.0f;
  isAccelerator = false;
  speedBackup = -1.0f;
}

void ZorvSpeedManager::EndSpeedTween() {
  speedTweenDuration = -1.0f;
  if (RoadFollower* follower = Follower()) follower->speed = follower->GetSpeedBackUp();
}

// Writes the speed without touching the tween, so a running tween overwrites the boost on its next
// step.
void ZorvSpeedManager::NEWSetAttackMonsterSpeed() {
  if (RoadFollower* follower = Follower()) follower->speed = follower->GetSpeedBackUp() + AttackMonsterAddSpeed;
}

void ZorvSpeedManager::ReduceAttackMonsterSpeed() {
  if (const RoadFollower* follower = Follower()) StartSpeedTween(follower->GetSpeedBackUp(), ReduceSpeedTime);
}

void ZorvSpeedManager::SetAttackMonsterSpeed(float times) {
  // The tween must end before the boost is written, or it would replace it a frame later.
  EndSpeedTween();
  NEWSetAttackMonsterSpeed();
  // Stops an earlier wait, which would cut the new boost short: with two calls of 2 s made 1 s
  // apart, the boost lasts until second 3, not 2.
  StopRoutine("ReduceSpeed");
  StartRoutine("ReduceSpeed", ReduceSpeed(times));
}

engine::Routine ZorvSpeedManager::ReduceSpeed(float times) {
  co_await engine::WaitForSeconds(times);
  ReduceAttackMonsterSpeed();
}
