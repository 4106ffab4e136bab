/*
 * Runs the temporary speed changes by saving the run speed, starting a speed tween and later
 * tweening back. The accelerator, death rush and slope share one speedBackup and one tween, so a
 * newer effect replaces the running tween while the first saved speed is kept. Update advances the
 * accelerator's clock, starts the way back when it runs out and then steps the speed tween. The
 * camera is moved by separate engine tweens.
 */
#include "player/SpeedManager.h"

#include "engine/templates/Fields.h"
#include "engine/tween/Tween.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "visuals/FollowCamera.h"

namespace {
RoadFollower* Follower() {
  Player* heroine = Player::sharedPlayer();
  return heroine != nullptr ? heroine->roadFollower.Get() : nullptr;
}

// The follow camera's height and distance, tweened with the tweening library's default ease; a
// tween ends with the follower it moves.
engine::Tween TweenHeight(FollowCamera* follow, float to, float seconds) {
  // Both lambdas hold a raw pointer, so the link to the follower's object must stay: it stops the
  // tween before the pointer dangles.
  return engine::Tween::To<float>([follow] { return follow->heightBackUp; }, [follow](float v) { follow->heightBackUp = v; },
                                  to, seconds)
      .SetLink(follow->gameObject());
}

engine::Tween TweenDistance(FollowCamera* follow, float to, float seconds) {
  return engine::Tween::To<float>([follow] { return follow->distance; }, [follow](float v) { follow->distance = v; }, to,
                                  seconds)
      .SetLink(follow->gameObject());
}
}  // namespace

void SpeedManager::StartSpeedTween(float _endTweenSpeed, float _speedTweenTotalTime) {
  Begin(Follower(), _endTweenSpeed, _speedTweenTotalTime);
}

void SpeedManager::SaveSpeed() {
  const RoadFollower* follower = Follower();
  // An effect that starts during another finds a saved speed and leaves it, so a boosted 70 is not
  // mistaken for the run speed.
  if (speedBackup < 0.0f && follower != nullptr) speedBackup = follower->speed;
}

void SpeedManager::ReturnToSavedSpeed(float seconds) {
  if (speedBackup >= 0.0f) StartSpeedTween(speedBackup, seconds);
  // Forgetting the speed lets the next effect save a fresh one.
  speedBackup = -1.0f;
}

void SpeedManager::OnAccelerator() {
  SaveSpeed();
  StartSpeedTween(kAcceleratorSpeed, transitionTime);
  acceleratorDuration = 0.0f;
  // The camera pulls in while the accelerator runs, from the heights the follower started with.
  FollowCamera* follow = FollowCamera::Current();
  if (follow == nullptr) return;
  // The camera's own backups are read, not its current values, so repeated accelerators do not add
  // up: from 3 and 7 the targets are 2 and 2 each time.
  heightBackup = follow->finalHeightBackup;
  diatance = follow->distanceBackUp;
  // A way back still running would write the same two camera values as the new tweens.
  cameraTween3.Kill();
  cameraTween4.Kill();
  cameraTween1 = TweenHeight(follow, heightBackup - 1.0f, 0.2f);
  cameraTween2 = TweenDistance(follow, diatance - 5.0f, 0.2f);
}

void SpeedManager::OnDieRush() {
  SaveSpeed();
  StartSpeedTween(kDieRushSpeed, 0.1f);
}

void SpeedManager::OnDieRushEnd() { ReturnToSavedSpeed(0.2f); }

void SpeedManager::OnSlopeDeaccelerator() {
  SaveSpeed();
  // The factor applies to the saved speed, not the current one: with 24 saved the target is 21.6.
  if (speedBackup >= 0.0f) StartSpeedTween(kSlopeFactor * speedBackup, 0.1f);
}

void SpeedManager::OnSlopeDeacceleratorEnd() { ReturnToSavedSpeed(0.2f); }

void SpeedManager::Update() {
  const Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return;
  if (!heroine->isPause && acceleratorDuration >= 0.0f) {
    acceleratorDuration += Player::dt;
    // EndAccelerator sets the clock past this limit, so an early end takes the same path as a
    // normal one.
    if (acceleratorDuration >= acceleratorTotalTime) {
      acceleratorDuration = -1.0f;
      // A death rush that began meanwhile keeps its own speed.
      if (heroine->deathRushDuration == -1.0f && speedBackup >= 0.0f) StartSpeedTween(speedBackup, 0.1f);
      speedBackup = -1.0f;
      cameraTween1.Kill();
      cameraTween2.Kill();
      if (FollowCamera* follow = FollowCamera::Current()) {
        cameraTween3 = TweenHeight(follow, heightBackup, 0.5f);
        cameraTween4 = TweenDistance(follow, diatance, 0.5f);
      }
    }
  }
  // Stepping last lets a return tween begun above make its first move in the same frame.
  Step(Follower(), Player::dt);
}

void SpeedManager::DescribeFields(engine::Fields<SpeedManager>& fields) {
  fields.Add("acceleratorTotalTime", &SpeedManager::acceleratorTotalTime)
      .Add("transitionTime", &SpeedManager::transitionTime);
}
