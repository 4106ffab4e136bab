/*
 * Update does the per-frame work in a fixed order: it steps the ground level, derives the
 * heroine's clamped height above it, places the target and the follower's height, then looks for
 * new ground and steps the remaining tweens. The Start calls only record a tween, so nothing moves
 * until the next step. The ground level found in one frame therefore first affects the placement
 * of the next. With usedTween set, height comes from that clamped height; otherwise it comes from
 * an offset integrated from her vertical speed.
 */
#include "visuals/camera/CameraManager.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "visuals/FollowCamera.h"

namespace {

// Returns the owning pointer itself, by reference, so that Use can replace the object. The
// function-local static is built on first call, so it does not depend on initialization order
// between source files.
std::unique_ptr<CameraNeighbours>& CurrentNeighbours() {
  static std::unique_ptr<CameraNeighbours> current = std::make_unique<CameraNeighbours>();
  return current;
}

// The camera target is the heroine's parent's child of this name (the scene's first child of it
// when none is named so), and never one of her road followers.
constexpr std::string_view kCameraTargetName = "cameraTarget";

engine::Transform* FindCameraTarget(engine::Transform* heroineRoot) {
  engine::Transform* parent = heroineRoot->parent();
  if (parent == nullptr) return nullptr;
  for (engine::Transform* child : parent->children()) {
    if (child->gameObject()->name() == kCameraTargetName) return child;
  }
  engine::Transform* first = parent->GetChild(0);
  // The heroine's own root is refused as well: as the target it would be moved by the placement
  // that is computed from it. A null result is allowed, since the users of cameraTarget test it
  // first.
  if (first == nullptr || first == heroineRoot || first->GetComponent<RoadFollower>() != nullptr) return nullptr;
  return first;
}

}  // namespace

CameraNeighbours& CameraNeighbours::Shared() { return *CurrentNeighbours(); }

FollowCameraValues* CameraNeighbours::FollowCameraOn(engine::GameObject* heroineRoot) {
  const engine::Transform* parent = heroineRoot != nullptr ? heroineRoot->transform()->parent() : nullptr;
  return parent != nullptr ? parent->gameObject()->GetComponent<FollowCamera>() : nullptr;
}

// Null brings back the default object. Replacing destroys the previous one, so a reference
// obtained from Shared() must not be kept across this call. Managers already awake keep the
// follower they found.
void CameraNeighbours::Use(std::unique_ptr<CameraNeighbours> neighbours) {
  CurrentNeighbours() = neighbours ? std::move(neighbours) : std::make_unique<CameraNeighbours>();
}

// Interpolates from the stored start, not from the current value, so outside writes to the value
// are overwritten while the tween runs. From 0 to 10 over 0.2 s, a first step of 0.05 gives
// fraction 0.25 and value 2.5.
template <typename T>
bool CameraTween<T>::Step(float dt, T& value) {
  if (!running()) return false;
  duration += dt;
  // No total time: the end at the first positive step; a zero step keeps the value (no 0 / 0).
  const float fraction = totalTime > 0.0f ? duration / totalTime : (duration > 0.0f ? 1.0f : 0.0f);
  if (fraction >= 1.0f) {
    // Assigning the end exactly avoids overshoot on a long frame and leaves no rounding residue,
    // which the comparisons with 0 in Update rely on.
    value = end;
    duration = -1.0f;
    return true;
  }
  if (totalTime > 0.0f) value = start + (end - start) * fraction;
  return false;
}

// Step is defined in this source file, so other files can link only against the types instantiated
// here. A tween of another type needs its own line.
template struct CameraTween<float>;
template struct CameraTween<engine::Vector3>;

void CameraManager::DescribeFields(engine::Fields<CameraManager>& fields) {
  fields.Add("usedTween", &CameraManager::usedTween)
      .Add("fallBound", &CameraManager::fallBound)
      .Add("diveBound", &CameraManager::diveBound)
      .Add("jumpResetPositionTime", &CameraManager::jumpResetPositionTime)
      .Add("diveResetPositionTime", &CameraManager::diveResetPositionTime)
      .Add("yawOffset", &CameraManager::yawOffset)
      .Add("yawTweenCamreaOffsetTime", &CameraManager::yawTweenCamreaOffsetTime)
      .Add("feverOffset", &CameraManager::feverOffset)
      .Add("tweenCamreaOffsetTime", &CameraManager::tweenCamreaOffsetTime)
      .Add("backTwennCameraOffsetTime", &CameraManager::backTwennCameraOffsetTime)
      .Add("yawBackTwennCameraOffsetTime", &CameraManager::yawBackTwennCameraOffsetTime)
      .Add("cameraHeigthOffsetLimit", &CameraManager::cameraHeigthOffsetLimit)
      .Add("delayedTime", &CameraManager::delayedTime)
      .Add("targetDelayedLocalPosition", &CameraManager::targetDelayedLocalPosition)
      .Add("attactFlyMonsterRiseTime", &CameraManager::attactFlyMonsterRiseTime)
      .Add("attactFeverFlyMonsterRiseTime", &CameraManager::attactFeverFlyMonsterRiseTime);
}

Player* CameraManager::heroine() const { return GetComponent<Player>(); }

void CameraManager::Awake() {
  cameraTarget = FindCameraTarget(transform());
  swimDownCameraHeightOffset = 0.0f;
  playerYMove = 0.0f;
  followCamera = CameraNeighbours::Shared().FollowCameraOn(gameObject());
  // Falling back to the manager's own values keeps the pointer non-null after Awake, and it must
  // happen before the two origin values are read through it.
  if (followCamera == nullptr) followCamera = &ownFollowValues_;
  originHeigthOffset = followCamera->heigthOffset;
  originBackWard = followCamera->backward;
}

// ---- ground level ----------------------------------------------------------------------------

void CameraManager::StartTweenCameraGroundLevel(float end, float totalTime) {
  // Starting from the current level lets FollowGround retarget in mid-tween without a jump.
  cameraGroundLevelTween.Start(cameraGroundLevel_, end, totalTime);
}

void CameraManager::AbortTweenCameraGroundLevel() {
  cameraGroundLevelTween.Stop();
  cameraGroundLevel_ = 1.0f;
}

// ---- camera target ---------------------------------------------------------------------------

float CameraManager::CameraPositionX() const { return cameraTarget ? cameraTarget->localPosition().x : 0.0f; }

// Changes x alone. Update calls this with the heroine's x on each frame it runs, so an x set by
// another caller lasts only until then.
void CameraManager::SetCameraPositionX(float x) {
  if (!cameraTarget) return;
  engine::Vector3 local = cameraTarget->localPosition();
  local.x = x;
  cameraTarget->SetLocalPosition(local);
}

float CameraManager::CameraPositionY() const { return cameraTarget ? cameraTarget->localPosition().y : 0.0f; }

void CameraManager::SetCameraPositionY(float y) {
  if (!cameraTarget) return;
  engine::Vector3 local = cameraTarget->localPosition();
  local.y = y;
  cameraTarget->SetLocalPosition(local);
}

// ---- tweens of the follower's values ---------------------------------------------------------

float CameraManager::GetYaw() const { return followCamera != nullptr ? followCamera->yaw : 0.0f; }

void CameraManager::SetYaw(float yaw) {
  if (followCamera != nullptr) followCamera->yaw = yaw;
}

void CameraManager::StartTweenYaw(float yaw, float time) {
  yawTween.Start(GetYaw(), yaw, time);
  // Update reads this flag when the tween ends. The way back reuses yawTween with the flag still
  // set, and stops because it arrives at exactly 0.
  yawBack = true;
}

void CameraManager::StaertTweenYawWithOutBack(float yaw, float time) {
  yawTween.Start(GetYaw(), yaw, time);
  yawBack = false;
}

void CameraManager::StopYaw(float yaw) {
  // The tween is stopped along with the write; left running, its next step would overwrite the
  // given yaw.
  yawTween.Stop();
  SetYaw(yaw);
}

void CameraManager::StartTweenHeigthOffset(float heightOffset, float time) {
  heigthOffsetTween.Start(followCamera != nullptr ? followCamera->heigthOffset : 0.0f, heightOffset, time);
}

void CameraManager::StopHeightOffset(float heightOffset) {
  heigthOffsetTween.Stop();
  if (followCamera != nullptr) followCamera->heigthOffset = heightOffset;
}

void CameraManager::StartTweenBackWard(float backWard, float time) {
  backWardTween.Start(followCamera != nullptr ? followCamera->backward : 0.0f, backWard, time);
}

void CameraManager::stopBackWard(float backWard) {
  backWardTween.Stop();
  if (followCamera != nullptr) followCamera->backward = backWard;
}

void CameraManager::StartTweenCameraOffset(engine::Vector3 cameraOffset, float time) {
  const engine::Vector3 now = followCamera != nullptr ? followCamera->localOffsetAfterAiming : engine::Vector3::zero();
  camreaOffsetTween.Start(now, cameraOffset, time);
}

void CameraManager::StartTweenPlayerYMove(float yMove, float time) { playerYMoveTween.Start(playerYMove, yMove, time); }

void CameraManager::StopEulerAnglesTween(float eulerAnglesX) {
  if (followCamera == nullptr) return;
  if (followCamera->cameraTransform && followCamera->cameraTransform->childCount() > 0) {
    // The angle goes to the first child, leaving the rotation of cameraTransform itself alone. The
    // stored angle is then cleared, so a later SetLocalEulerAnglesX applies 0 unless a new one is
    // set.
    followCamera->cameraTransform->GetChild(0)->SetLocalEulerAngles({eulerAnglesX, 0.0f, 0.0f});
  }
  followCamera->localEulerAnglesX = 0.0f;
}

void CameraManager::SetLocalEulerAnglesX() {
  if (followCamera == nullptr || !followCamera->cameraTransform || followCamera->cameraTransform->childCount() == 0) return;
  followCamera->cameraTransform->GetChild(0)->SetLocalEulerAngles({followCamera->localEulerAnglesX, 0.0f, 0.0f});
}

// ---- switches --------------------------------------------------------------------------------

void CameraManager::SetNotUsedDelayPosition() {
  if (followCamera != nullptr) followCamera->usedDaleyPosition = false;
}

void CameraManager::SetUsedDelayPostition() { StartRoutine("UsedDelayPostion", UsedDelayPostion()); }

void CameraManager::SetFollowCameraToFalse() { StartRoutine("DelaySetCmaeraTofalse", DelaySetCmaeraTofalse()); }

engine::Routine CameraManager::UsedDelayPostion() {
  co_await engine::WaitForSeconds(delayedTime);
  // Tested after the wait, because followCamera may have been taken away in the meantime.
  if (followCamera != nullptr) followCamera->usedDaleyPosition = true;
}

engine::Routine CameraManager::DelaySetCmaeraTofalse() {
  co_await engine::WaitForSeconds(delayedTime);
  SetShouldFollowCamera(false);
}

void CameraManager::SetShouldFollowCamera(bool follow) {
  if (followCamera != nullptr) followCamera->shouldFollowCamera = follow;
  if (Player* player = heroine()) player->SetPlayerCamerashouldFollowCamera(follow);
}

void CameraManager::SetToOriginalPosition() {
  if (usedTween || swimDownCameraHeightOffset == 0.0f) return;
  // Hands the accumulated difference to heigthOffset, from where it fades to 0: an offset of 1.2
  // with a move of 0.2 starts at 1.0. This must precede the tween start, which reads the current
  // value.
  if (followCamera != nullptr) followCamera->heigthOffset = swimDownCameraHeightOffset - playerYMove;
  StartTweenHeigthOffset(0.0f, 0.2f);
  // Clearing the offset keeps it from being counted twice and makes the next call return early.
  // StepNonTweenHeight can call this every frame, which would otherwise restart the fade each
  // time.
  swimDownCameraHeightOffset = 0.0f;
  playerYMove = 0.0f;
}

void CameraManager::SetOrigin() {
  if (usedTween) return;
  engine::Log::Info("set to origin  .... ", this);
  SetToOriginalPosition();
}

// ---- the frame -------------------------------------------------------------------------------

void CameraManager::Update() {
  Player* player = heroine();
  if (player == nullptr || !player->GetInited()) return;
  const float dt = Player::dt;
  engine::Transform* root = transform();
  const engine::Vector3 local = root->localPosition();

  SetCameraPositionX(local.x);

  // Delay readiness: the target's height is taken on the first frame, ready from the second.
  if (delayFrames_ == 0 && followCamera != nullptr && followCamera->targetObject) {
    targetDelayedHeight = followCamera->targetObject->transform()->localPosition().y;
  }
  // Tested before the counter rises, which gives the one-frame delay. ClearCameraDleay sets the
  // counter to 1, so readiness returns on the next updating frame and the height already taken is
  // kept.
  if (delayFrames_ >= 1) isInitDelayedData = true;
  delayFrames_ = std::min(delayFrames_ + 1, 2);

  cameraGroundLevelTween.Step(dt, cameraGroundLevel_);

  if (!usedTween) StepNonTweenHeight(player, dt);

  float h = local.y - cameraGroundLevel_;
  // The lower bound is lifted during fever, while the upper limit on the next line still applies.
  // At y 20 over level 1, h is 19 and hc is 6; at y 2 under level 10, h is -8 and becomes -5.
  if (h < minCamHeightOffset && !player->isFever) h = minCamHeightOffset;
  const float hc = std::min(h, cameraHeigthOffsetLimit);

  PlaceTargetAndHeight(player, hc);
  FollowGround(player, hc);

  if (followCamera != nullptr) {
    // Step comes first in the condition so that it runs every frame whatever the other tests say.
    // It has already gone idle when it returns true, so the same tween can be started again here.
    if (yawTween.Step(dt, followCamera->yaw) && followCamera->yaw != 0.0f && yawBack) {
      yawTween.Start(followCamera->yaw, 0.0f, yawBackTwennCameraOffsetTime);
    }
    // The threshold equals a length of 0.00001. The return ends at exactly zero, fails this test
    // and so does not start another return.
    if (camreaOffsetTween.Step(dt, followCamera->localOffsetAfterAiming) &&
        followCamera->localOffsetAfterAiming.sqrMagnitude() >= 1e-10f) {
      StartTweenCameraOffset(engine::Vector3::zero(), backTwennCameraOffsetTime);
    }
    if (zMove && followCamera->cameraTransform) {
      const float speed = player->roadFollower ? player->roadFollower->speed : 0.0f;
      followCamera->cameraTransform->SetPosition(followCamera->cameraTransform->position() +
                                                 engine::Vector3::forward() * (speed * dt));
    }
    backWardTween.Step(dt, followCamera->backward);
    heigthOffsetTween.Step(dt, followCamera->heigthOffset);
  }
  playerYMoveTween.Step(dt, playerYMove);
}

void CameraManager::StepNonTweenHeight(Player* player, float dt) {
  BasicMovement* movement = player->basicMovement;
  if (movement == nullptr) return;
  const bool follows = followCamera != nullptr && followCamera->shouldFollowCamera;
  float& offset = swimDownCameraHeightOffset;
  if (movement->GetGravity() != 0.0f && follows) {
    // The threshold caps how fast the offset rises. With a jump speed of 20 it is 16, so at dt
    // 0.02 a velocity of 18 adds 0.32, 10 adds 0.2, and -10 takes off only 0.1.
    const float threshold = cameraJumpYVelocity * movement->GetJumpOriginSpeed() / 20.0f;
    speedThreholdValue = threshold;
    const float v = movement->GetVelocityY();
    if (v >= threshold) {
      offset += threshold * dt;
    } else if (v >= 0.0f) {
      offset += v * dt;
    } else {
      offset += v * dt * camerJumpDownRatio;
    }
  } else if (!movement->isTweenY()) {
    SetToOriginalPosition();
  }
  if (movement->isTweenY() && follows) {
    // Assigned rather than accumulated: during a vertical tween this replaces whatever the gravity
    // branch added in the same frame.
    offset = movement->GetTweenLocalYOffset() * camerJumpTweenRatio;
  } else if (movement->GetGravity() == 0.0f) {
    SetToOriginalPosition();
  }
}

void CameraManager::PlaceTargetAndHeight(Player* player, float hc) {
  if (followCamera == nullptr) {
    engine::Log::Error("road follower follow camera is NULL", this);
    return;
  }
  const engine::Vector3 local = transform()->localPosition();
  float y = followCamera->cameraBaseHeight + local.y;
  if (usedTween) y -= hc * (1.0f - followCamera->jumpCameraTargetHeightRatio);
  if (cameraTarget) {
    cameraTarget->SetLocalPosition({cameraTarget->localPosition().x, y, local.z + followCamera->cameraBaseFront});
  }
  if (usedTween) {
    // With heightBackUp 3, ratios 0.5 and 0.35 and hc 2, the height is 3 - 1 + 0.7 = 2.7, while
    // the target was lowered by 1 above.
    followCamera->height = followCamera->heightBackUp - hc * followCamera->jumpCameraTargetHeightRatio +
                           hc * followCamera->jumpCameraHeightRatio;
    return;
  }
  // Restarting from the backup each frame keeps the offset below from piling up in height.
  followCamera->height = followCamera->heightBackUp;
  if (swimDownCameraHeightOffset != 0.0f && followCamera->shouldFollowCamera && player->basicMovement) {
    playerYMove = player->basicMovement->GetTotalYMove();
  }
  followCamera->height = std::min(followCamera->height - playerYMove + swimDownCameraHeightOffset, maxNonTweenHeight);
}

void CameraManager::FollowGround(Player* player, float hc) {
  BasicMovement* movement = player->basicMovement;
  if (movement == nullptr) return;
  float g = movement->GetCurrentGroundLevel();
  // A level of -1 is taken as no known ground, and the ray's answer is used instead.
  if (g == -1.0f) g = movement->GetCurrentGroudLevelByRay();
  cameraTargetGroundLevel = g;
  if (std::fabs(cameraGroundLevel_ - g) <= 0.001f) return;
  // At the lower bound the level snaps to 5 above her, for example from 10 to 7 when she is at 2.
  // This precedes the comparison below, so the direction and time are chosen from the snapped
  // level.
  if (hc <= minCamHeightOffset) cameraGroundLevel_ = transform()->localPosition().y - minCamHeightOffset;
  if (cameraGroundLevel_ > g) {
    // A tenth of a second per unit gives a steady 10 units per second, even though the tween is
    // restarted every frame until the level arrives.
    StartTweenCameraGroundLevel(g, std::fabs(g - cameraGroundLevel_) * 0.1f);
  } else {
    // Restarting with a fixed 0.2 s makes the rise slow down near its end: at dt 0.05 each frame
    // closes a quarter of the remaining gap, so 4 becomes 3, then 2.25.
    StartTweenCameraGroundLevel(g, 0.2f);
  }
}
