#include "player/Player.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "player/RoadFollower.h"
#include "run/InGameDataManager.h"

namespace {

engine::Ref<Player>& Shared() {
  static engine::Ref<Player> player;
  return player;
}

}  // namespace

Player* Player::sharedPlayer() { return Shared().Get(); }

void Player::Awake() {
  Shared() = this;
  ingamedatamanager = GetComponent<InGameDataManager>();
  if (ingamedatamanager == nullptr) ingamedatamanager = gameObject()->AddComponent<InGameDataManager>();
  if (engine::Transform* carrier = transform()->parent()) {
    if (engine::Transform* follower = carrier->Find("RoadFollowerTrigger")) {
      roadFollower = follower->gameObject()->GetComponent<RoadFollower>();
    }
  }
}

void Player::OnDestroy() {
  if (Shared().Is(this)) Shared().Reset();
}

void Player::Update() {
  dt = engine::Time::deltaTime() * clockScale;
  if (isStarted && roadFollower != nullptr) roadFollower->UpdatePosition(false);
}

void Player::slopeUp(float topY, bool shouldFallUponLeftRightTurn) {
  onSlope = true;
  slopeTopY = topY;
  slopeFallsOnTurn = shouldFallUponLeftRightTurn;
  ++slopeEntries;
}

void Player::slopeDown(float topY, bool shouldFallUponLeftRightTurn) {
  onSlope = true;
  slopeDownComplete = false;
  slopeTopY = topY;
  slopeFallsOnTurn = shouldFallUponLeftRightTurn;
  ++slopeEntries;
}
