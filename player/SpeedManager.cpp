#include "player/SpeedManager.h"

#include "engine/templates/Fields.h"
#include "player/Player.h"
#include "player/RoadFollower.h"

namespace {
RoadFollower* Follower() {
  Player* heroine = Player::sharedPlayer();
  return heroine != nullptr ? heroine->roadFollower.Get() : nullptr;
}
}  // namespace

void SpeedManager::StartSpeedTween(float _endTweenSpeed, float _speedTweenTotalTime) {
  Begin(Follower(), _endTweenSpeed, _speedTweenTotalTime);
}

void SpeedManager::SaveSpeed() {
  const RoadFollower* follower = Follower();
  if (speedBackup < 0.0f && follower != nullptr) speedBackup = follower->speed;
}

void SpeedManager::ReturnToSavedSpeed(float seconds) {
  if (speedBackup >= 0.0f) StartSpeedTween(speedBackup, seconds);
  speedBackup = -1.0f;
}

void SpeedManager::OnAccelerator() {
  SaveSpeed();
  StartSpeedTween(kAcceleratorSpeed, transitionTime);
  acceleratorDuration = 0.0f;
  // The camera pull-in (the follow camera's height and distance) joins with the run camera.
  cameraTween3.Kill();
  cameraTween4.Kill();
}

void SpeedManager::OnDieRush() {
  SaveSpeed();
  StartSpeedTween(kDieRushSpeed, 0.1f);
}

void SpeedManager::OnDieRushEnd() { ReturnToSavedSpeed(0.2f); }

void SpeedManager::OnSlopeDeaccelerator() {
  SaveSpeed();
  if (speedBackup >= 0.0f) StartSpeedTween(kSlopeFactor * speedBackup, 0.1f);
}

void SpeedManager::OnSlopeDeacceleratorEnd() { ReturnToSavedSpeed(0.2f); }

void SpeedManager::Update() {
  const Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return;
  if (!heroine->isPause && acceleratorDuration >= 0.0f) {
    acceleratorDuration += Player::dt;
    if (acceleratorDuration >= acceleratorTotalTime) {
      acceleratorDuration = -1.0f;
      // A death rush that began meanwhile keeps its own speed.
      if (heroine->deathRushDuration == -1.0f && speedBackup >= 0.0f) StartSpeedTween(speedBackup, 0.1f);
      speedBackup = -1.0f;
      cameraTween1.Kill();
      cameraTween2.Kill();
    }
  }
  Step(Follower(), Player::dt);
}

void SpeedManager::DescribeFields(engine::Fields<SpeedManager>& fields) {
  fields.Add("acceleratorTotalTime", &SpeedManager::acceleratorTotalTime)
      .Add("transitionTime", &SpeedManager::transitionTime);
}
