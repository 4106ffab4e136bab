// The heroine's jump after a blow on a flying monster: she rises to it while her model mount is
// lifted, and falls back by her movement.
#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RayCastManager.h"
#include "player/RoadFollower.h"
#include "player/ZorvSpeedManager.h"
#include "visuals/camera/CameraManager.h"

namespace {

// kShortestFlyJump: a monster right in front of her still gives her a jump she can be seen to make.
constexpr float kShortestFlyJump = 0.21f;

}  // namespace

void Player::AttackFlyMonsterJump() {
  if (isFever || rayCastManager == nullptr || !rayCastManager->CheckHasTarget() || basicMovement == nullptr ||
      FeverCameraFlies()) {
    return;
  }
  const JumpAfterAttackParam d = rayCastManager->GetAttackMonsterDist();
  if (zorvSpeedManager != nullptr) zorvSpeedManager->EndSpeedTween();
  const float saved = roadFollower != nullptr ? roadFollower->speedBackup : 0.0f;
  // A stopped follower would give no time at all: the shortest jump stands in.
  const float time = saved > 0.0f ? std::max((d.distZ + attackMonsterJumpTargetDist) / saved, kShortestFlyJump)
                                  : kShortestFlyJump;
  basicMovement->Jump(std::fabs(attackMonsterJumpTargetHeight + d.distH), time, true);
  AttackFlyMonsterMove(time);
}

void Player::AttackFeverFlyMonster() {
  if (rayCastManager == nullptr || basicMovement == nullptr) return;
  const JumpAfterAttackParam d = rayCastManager->GetAttackMonsterDist();
  const float speed = roadFollower != nullptr ? roadFollower->speed : 0.0f;
  const float time = speed > 0.0f ? (d.distZ + attackMonsterJumpTargetDist) / speed : kShortestFlyJump;
  if (!(time > 0.0f)) return;
  basicMovement->Jump(attackMonsterJumpTargetHeight + d.distH, time, true);
  AttackFlyMonsterMove(time);
}

void Player::AttackFlyMonsterMove(float time) {
  engine::Transform* mount = avatarMount();
  if (mount == nullptr || cameraManager == nullptr || !cameraManager->usedTween || FeverCameraFlies()) return;
  upTweener.Kill();
  downTweener.Kill();
  const float rise = isFever ? cameraManager->attactFeverFlyMonsterRiseHeigth : cameraManager->attactFlyMonsterRiseHeigth;
  upTweener = engine::TransformTweens::LocalMove(mount, {0.0f, rise - 1.3f, -0.4f}, time)
                  .SetEase(engine::Ease::OutQuad)
                  .OnComplete([this] { OtherMove(); });
}

bool Player::PlayerisInTheAir() const {
  return basicMovement != nullptr && (basicMovement->isJumping || basicMovement->isClimbing || basicMovement->isDiveDown);
}
