/*
 * Turns movement requests into state and plays that state out in Update. The request methods
 * mostly set gravity, velocity and timers; a timer of -1 is idle and one at 0 or above is running,
 * so starting one kind of move often means cancelling another. Free flight and timed moves both
 * write the same local height, and the timed move writes later in the step, so it wins. The ground
 * comes from specialRoadPool, whose last entry is normally the current road, which is why the
 * trigger methods care where they insert. Listeners are called in the middle of a step and may
 * start new moves from there.
 */
#include "player/BasicMovement.h"

#include <cmath>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "level/SpecialRoadPath.h"
#include "player/BacicMovementStrategy.h"
#include "player/BaisicMovementListener.h"
#include "player/Player.h"
#include "player/RayCastManager.h"
#include "player/RoadFollower.h"
#include "visuals/camera/CameraManager.h"

namespace {
constexpr std::string_view kHeroineObjectName = "Player";
constexpr float kTimedMoveEndGravity = -20.0f;
}  // namespace

void BasicMovement::DescribeFields(engine::Fields<BasicMovement>& fields) {
  fields.Add("roadFollower", &BasicMovement::roadFollower)
      .Add("currentGroundLevel", &BasicMovement::currentGroundLevel)
      .Add("currentGroundLevelOrigin", &BasicMovement::currentGroundLevelOrigin)
      .Add("normalJumpUpHeight", &BasicMovement::normalJumpUpHeight)
      .Add("normalJumpUpTime", &BasicMovement::normalJumpUpTime)
      .Add("downTotalTime", &BasicMovement::downTotalTime)
      .Add("middleLayerMargin", &BasicMovement::middleLayerMargin);
}

void BasicMovement::Awake() {
  isPlayer_ = gameObject()->name() == kHeroineObjectName;
  specialRoadPool.clear();
  specialRoadPool.reserve(4);
  // Roll overwrites downTotalTime with its own length; this copy is what EndRoll puts back.
  finalRollTotalTime = downTotalTime;
  // With a height of 6 and a time of 0.55 this is -12 / 0.3025 - 20, about -59.7, and the matching
  // start velocity is about 32.8. Both are worked out only here, so later changes to the height or
  // time do not reach them. A time of 0 would divide by zero.
  normalGravity = normalJumpUpHeight * -2.0f / (normalJumpUpTime * normalJumpUpTime) - 20.0f;
  normalUpVelocityY = -normalJumpUpTime * normalGravity;
  SetHeight(currentGroundLevel);
  heightAboveWaypoint = currentGroundLevel;
  lastGroundLevel = currentGroundLevel;
}

void BasicMovement::RemapReferences(const engine::CloneMap& map) { roadFollower = map.Remap(roadFollower); }

float BasicMovement::height() const { return transform()->localPosition().y; }

void BasicMovement::SetHeight(float y) {
  engine::Vector3 local = transform()->localPosition();
  local.y = y;
  transform()->SetLocalPosition(local);
}

// The flag is the one left by the latest timed move or dive landing. After the silent correction
// at a wall top, rises stay unheard until one of those sets it again.
void BasicMovement::TellHeightIncrease() {
  if (localYEndNotif) Tell([](BaisicMovementListener& l) { l.HeightIncrease(); });
}

bool BasicMovement::HeroineFallingToDeath() const {
  const Player* heroine = isPlayer_ ? Player::sharedPlayer() : nullptr;
  return heroine != nullptr && heroine->fallDie;
}

// Unlike HeroineFallingToDeath this does not ask whose movement it is, so a monster's movement
// gets true as well while the heroine dies. Callers that mean only her own movement test isPlayer_
// themselves.
bool BasicMovement::HeroineDying() const {
  const Player* heroine = Player::sharedPlayer();
  return heroine != nullptr && (heroine->fallDie || heroine->crashDie);
}

void BasicMovement::CameraTakesOrigin() const {
  if (!isPlayer_) return;
  const Player* heroine = Player::sharedPlayer();
  if (heroine != nullptr && heroine->cameraManager != nullptr) heroine->cameraManager->SetOrigin();
}

void BasicMovement::RestoreNormalGravityUnlessTargeting() {
  if (isPlayer_) {
    const Player* heroine = Player::sharedPlayer();
    // An attack in flight keeps her in the air until it lands.
    if (heroine != nullptr && heroine->rayCastManager != nullptr && heroine->rayCastManager->CheckHasTarget()) return;
  }
  SetGravity(normalGravity);
}

// ---- forward movement ----------------------------------------------------------------------

void BasicMovement::StartMove(float _velocityZ, bool _isReverse) {
  isCanMove = true;
  velocityZ = _velocityZ;
  isReverse = _isReverse;
  // Update advances only an enabled follower, so setting the speed alone would not get the mover
  // going.
  if (RoadFollower* follower = roadFollower.Get()) {
    follower->SetEnabled(true);
    follower->reverse = _isReverse;
    follower->speed = _velocityZ;
  }
  // Drops a stop still waiting for the ground, which would otherwise end this new move at the next
  // landing.
  isStopping = false;
}

void BasicMovement::StopMove(bool isImmediately) {
  isStopping = true;
  if (isImmediately) {
    isCanMove = false;
    isReverse = false;
    velocityZ = 0.0f;
  } else {
    // Arms step 4 of Update, which ends the move once isInMiddleLayer holds. Until then the
    // follower keeps running, so a mover stopped in mid-air still travels forward while it comes
    // down.
    isImmediatelyStop = false;
  }
}

void BasicMovement::Reset() {
  specialRoadPool.clear();
  currRoad.Reset();
  isCanMove = false;
  currentGroundLevel = 1.0f;
  lastGroundLevel = 1.0f;
  velocityZ = 0.0f;
  gravity = 0.0f;
  velocityY = 0.0f;
  // Idle is -1 and not 0: Update takes 0 as a move that has just begun.
  localYDuration = -1.0f;
  downDuration = -1.0f;
  constraintTime = -1.0f;
  isReverse = false;
  if (RoadFollower* follower = roadFollower.Get()) {
    follower->SetEnabled(false);
    follower->reverse = false;
    follower->speed = 5.0f;
  }
  isStopping = false;
  isJumping = false;
  isDown = false;
  isRoll = false;
  fixedPostion = false;
  onlyMoveOnZAxis = false;
}

// ---- gravity and jumps ---------------------------------------------------------------------

void BasicMovement::SetGravity(float g) {
  if (g != 0.0f && isPlayer_) {
    jumpStartY = height();
    TellHeightIncrease();
    CameraTakesOrigin();
  }
  // Stored last, so the listeners and the camera called above still see the old gravity.
  gravity = g;
}

void BasicMovement::SetVelocityY(float v) {
  velocityY = v;
  // Zero only halts the mover; the speed of the last real launch stays readable through
  // GetJumpOriginSpeed.
  if (v != 0.0f) jumpOriginSpeed = v;
}

void BasicMovement::Jump(float jumpHeigth, float _jumpTime, bool _isNotifiOpen) {
  if (_jumpTime < 0.0f) return;
  if (jumpHeigth <= 0.0f) {
    // Gravity must be off during the drop, or it would build up velocity underneath the timed
    // move. canSetGravity makes EndTimedMove switch it on again at the end.
    gravity = 0.0f;
    canSetGravity = true;
    velocityY = 0.0f;
    startTweenLocalY(height() + jumpHeigth, _jumpTime, true, true);
    // A second drop restarts the wait, so the heroine's last operation is recovered once, after
    // the latest drop, and not once for each.
    StopRoutine("DelayRcoverLastOperate");
    StartRoutine("DelayRcoverLastOperate", DelayRcoverLastOperate(_jumpTime));
    return;
  }
  if (_jumpTime == 0.0f) {
    SetHeight(height() + jumpHeigth);
    isLanding = false;
    return;
  }
  // A timed move left running would overwrite the jump's height in step 18 of every frame.
  CancelTimedMove();
  isLanding = false;
  jumpStartY = height();
  JumpStartYforAoe = height();
  TellHeightIncrease();
  const float h = std::fabs(jumpHeigth);
  jumpTargetHeight = height() + h;
  isJumping = true;
  // For 6 units in 0.55 s gravity is about -41.7 and the start velocity about 22.9. The velocity
  // reaches zero at 0.55 s, where free flight would be 6.3 up; step 15 then sets the height to
  // jumpTargetHeight, which is 6 up.
  SetGravity(-2.1f * h / (_jumpTime * _jumpTime));
  // A running jump clock also switches off the ground clamp of step 14, so ground rising under the
  // mover cannot cut the way up short.
  jumpCurrentTime = 0.0f;
  jumpTotalTime = _jumpTime;
  constraintTime = -1.0f;
  velocityY = -gravity * _jumpTime;
  jumpOriginSpeed = velocityY;
  jumpFallNotifiIsOn = _isNotifiOpen;
  CameraTakesOrigin();
}

engine::Routine BasicMovement::DelayRcoverLastOperate(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  // Looked up after the wait, since the heroine may be gone by then.
  if (Player* heroine = Player::sharedPlayer()) heroine->RcoverLastOperate();
}

void BasicMovement::JumpWithGravityAndVelocity(float _gravity, float _velovity, float _heigth) {
  SetVelocityY(_velovity);
  SetGravity(_gravity);
  CancelTimedMove();
  isLanding = false;
  jumpStartY = height();
  TellHeightIncrease();
  // Step 15 puts the mover at this height when the velocity runs out, however far the flight got.
  // Gravity -40 with velocity 20 rises 5, so a value that does not match start height plus 5 shows
  // as a jump in position.
  jumpTargetHeight = _heigth;
  constraintTime = -1.0f;
  jumpCurrentTime = 0.0f;
  isJumping = true;
  jumpOriginSpeed = velocityY;
  jumpFallNotifiIsOn = true;
}

void BasicMovement::DiveDown(float _initalSpeed, float _gravityAddition, bool _isAddNormalGravity) {
  isJumping = false;
  isDiveDown = true;
  SetVelocityY(_initalSpeed);
  // Set directly and not through SetGravity, so a dive neither moves jumpStartY nor reports a
  // rise.
  gravity = _isAddNormalGravity ? normalGravity + _gravityAddition : _gravityAddition;
}

void BasicMovement::Down(float downTargetY, float downTime) {
  velocityY = 0.0f;
  gravity = 0.0f;
  canSetGravity = true;
  isJumping = false;
  isDown = true;
  startTweenLocalY(downTargetY, downTime, true, true);
  // startTweenLocalY has just set isLanding; a descent by Down is marked by isDown alone.
  isLanding = false;
}

void BasicMovement::JumpWithOutGravity(float downTargetY, float downTime) {
  velocityY = 0.0f;
  gravity = 0.0f;
  // Once the timed move is over, Update returns right after the forward step, so the mover hangs
  // at the height it reached, with no ground, gravity or landing.
  onlyMoveOnZAxis = true;
  startTweenLocalY(downTargetY, downTime, true, true);
}

void BasicMovement::startTweenLocalY(float _localYEnd, float __localYTotalTime, bool _LocalYEndNotif, bool _isLanding) {
  if (__localYTotalTime <= 0.0f) {
    // This way out skips the lower limit of 1 below, starts no timer and reports LandOver, where a
    // move that takes time ends with TreadOver.
    SetHeight(_localYEnd);
    isLanding = false;
    isDown = false;
    localYEndNotif = _LocalYEndNotif;
    if (localYEndNotif) Tell([](BaisicMovementListener& l) { l.LandOver(); });
    return;
  }
  float end = _localYEnd;
  // A target of 0.5 over ground 1 becomes 1, while a target of -3 is kept when the ground is
  // exactly -3.
  if (end < 1.0f && end != currentGroundLevel) end = 1.0f;
  localYStart = height();
  jumpWithOutGravityStartY = height();
  // Told before localYEndNotif takes its new value, so it is the previous setting that decides
  // whether this rise is heard.
  TellHeightIncrease();
  localYEnd = end;
  localYDuration = 0.0f;
  localYTotalTime = __localYTotalTime;
  isLanding = _isLanding;
  localYEndNotif = _LocalYEndNotif;
  CameraTakesOrigin();
}

void BasicMovement::EndTimedMove() {
  // Cleared before the listeners are told, so a new timed move started from TreadOver is not wiped
  // out here.
  localYDuration = -1.0f;
  isLanding = false;
  isDown = false;
  if (canSetGravity) {
    canSetGravity = false;
    SetGravity(kTimedMoveEndGravity);
  }
  Tell([](BaisicMovementListener& l) { l.TreadOver(); });
}

// ---- rolls and climbs ----------------------------------------------------------------------

void BasicMovement::Roll(float downTime) {
  downDuration = 0.0f;
  isRoll = true;
  downTotalTime = downTime;
}

void BasicMovement::EndRoll() {
  isRoll = false;
  downDuration = -1.0f;
  downTotalTime = finalRollTotalTime;
  // Ends a timed move wherever it has got to, with no TreadOver and without the gravity that would
  // follow it.
  CancelTimedMove();
  Tell([](BaisicMovementListener& l) { l.RollOver(); });
}

void BasicMovement::ClimbWall(float _climbHeight, float _climbTotaltime, int _leftOrRightWall) {
  if (_leftOrRightWall == -1) return;
  if (isDiveDown || isLanding || isJumping) {
    isDiveDown = false;
    isLanding = false;
    isJumping = false;
    CancelTimedMove();
    jumpCurrentTime = -1.0f;
  }
  const Player* heroine = Player::sharedPlayer();
  const float rise = heroine != nullptr ? heroine->climbHeight : 6.0f;
  SetGravity(-rise);
  // With the fallback rise of 6, gravity is -6 and the velocity 12, enough for 12 units in 2 s.
  // Step 17 catches the mover on the way, at climbTargetHeight.
  velocityY = -2.0f * gravity;
  jumpOriginSpeed = velocityY;
  climbCurrentTime = 0.0f;
  climbTotalTime = _climbTotaltime;
  climbTargetHeight = _climbHeight;
  leftOrRightWall = _leftOrRightWall;
  constraintTime = -1.0f;
  isClimbing = true;
  climbOverMove = false;
  NotificationCenter::DefaultCenter()->PostNotification(this, ZorVNotificationConstant::ZORV_ADD_SOORE_BY_CLIMB_START);
}

void BasicMovement::StopClimb(bool _setDownWall, bool _setGravity, bool _setClimbingStatus, bool _postNotifi) {
  if (isClimbing) {
    if (_setGravity) SetGravity(normalGravity);
    if (_setClimbingStatus) isClimbing = false;
    if (climbCurrentTime >= 0.0f) {
      // Kept before the clock goes idle, because GetLastClimbTime is asked after the climb.
      lastClimbTime = climbCurrentTime;
      climbCurrentTime = -1.0f;
    }
    // An ended climb is announced in one way only, to the listeners or through the notification
    // centre.
    if (_postNotifi) {
      Tell([](BaisicMovementListener& l) { l.ClimbOver(); });
    } else {
      NotificationCenter::DefaultCenter()->PostNotification(this, ZorVNotificationConstant::ZORV_ADD_SOORE_BY_CLIMB_END);
    }
  }
  if (_setDownWall) leftOrRightWall = -1;
  Tell([](BaisicMovementListener& l) { l.ClimbStatusDefeult(); });
}

// ---- queries -------------------------------------------------------------------------------

bool BasicMovement::isInMiddleLayer() const {
  if (constraintTime >= 0.0f) return true;
  return std::fabs(height() - currentGroundLevel) <= middleLayerMargin + 0.2f;
}

float BasicMovement::GetTweenLocalYOffset() const {
  return localYDuration < 0.0f ? 0.0f : height() - jumpWithOutGravityStartY;
}

float BasicMovement::GetTotalYMove() const {
  if (localYDuration >= 0.0f) return height() - jumpWithOutGravityStartY;
  if (gravity == 0.0f) return 0.0f;
  // JumpStartYforAoe is set by Jump alone. SetGravity and SetStartPsition move jumpStartY but not
  // this, so the result still counts from the take-off.
  return height() - JumpStartYforAoe;
}

void BasicMovement::SetStartPsition() {
  // Only the reference for the offset queries moves; localYStart stays, so the timed move keeps
  // its path.
  if (localYDuration >= 0.0f) jumpWithOutGravityStartY = height();
  if (gravity != 0.0f) jumpStartY = height();
}

float BasicMovement::GetCurrentDistYFormPlayerToGround() const {
  const Player* heroine = Player::sharedPlayer();
  // The height is the heroine's even when this is a monster's movement, but the ground subtracted
  // is this mover's own.
  const float y = heroine != nullptr ? heroine->transform()->localPosition().y : height();
  return y - currentGroundLevel;
}

float BasicMovement::GetCurrentGroudLevelByRay() {
  const Player* heroine = Player::sharedPlayer();
  const float heroineY = heroine != nullptr ? heroine->transform()->localPosition().y : height();
  const engine::Vector3 origin = transform()->position() + engine::Vector3{0.0f, 4.0f, 0.0f};
  // Half a unit forward for each unit down, so the ray meets the road a little ahead of the mover.
  const engine::Vector3 direction = -transform()->up().normalized() + transform()->forward().normalized() * 0.5f;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(origin, direction, hit, (heroineY + 1.0f) / 0.70710677f, kSpecialRoadMask)) {
    return currentGroundLevel;
  }
  engine::Transform* hitNode = hit.transform();
  SpecialRoadPath* road = hitNode != nullptr ? hitNode->gameObject()->GetComponent<SpecialRoadPath>() : nullptr;
  if (road == nullptr) return currentGroundLevel;
  return road->GetYHeigthOffset(roadFollower.Get(), hit.point.z);
}

void BasicMovement::AddBaisicMovementListener(BaisicMovementListener* listener) {
  if (listener == nullptr) return;
  for (BaisicMovementListener* known : wiring_.listenerLists) {
    if (known == listener) return;
  }
  wiring_.listenerLists.push_back(listener);
}

// ---- special roads -------------------------------------------------------------------------

namespace {
bool Holds(const std::vector<engine::Ref<SpecialRoadPath>>& pool, const SpecialRoadPath* road) {
  for (const auto& entry : pool) {
    if (entry.Get() == road) return true;
  }
  return false;
}
}  // namespace

void BasicMovement::EnterSpecialRoadTrigger(SpecialRoadPath* road) {
  if (road == nullptr) return;
  BacicMovementStrategy* strategy = wiring_.bacicMovementStrategy;
  if (strategy != nullptr && strategy->GetCanEnterChildRoadPoint()) {
    // With the strategy's leave the road is simply appended, with no comparison of heights or
    // slopes.
    if (!Holds(specialRoadPool, road)) specialRoadPool.emplace_back(road);
    return;
  }
  if (!currRoad && !specialRoadPool.empty()) currRoad = specialRoadPool.back();
  if (SpecialRoadPath* current = currRoad.Get()) {
    RoadFollower* follower = roadFollower.Get();
    const float hN = road->GetYHeigthOffset(follower, -1.0f);
    const float hC = current->GetYHeigthOffset(follower, -1.0f);
    // A stretch far above the current one is another level of the pattern, not ground ahead.
    if (hN - hC > 7.5f) return;
    const bool forward = !isReverse;
    // On an up slope taken forwards, a road that is no higher and not itself an up slope must not
    // take over. It goes in front of the last up slope: [flat, slope] becomes [flat, road, slope],
    // so the slope stays last and current, and the new road follows when the slope is left. A down
    // slope taken in reverse leaves the pool as it is.
    if (((current->isSlowpUp && forward) || (current->isSlowpDown && !forward)) && hC >= hN && !road->isSlowpUp) {
      if (current->isSlowpUp) {
        std::size_t at = 0;
        for (std::size_t i = specialRoadPool.size(); i-- > 0;) {
          const SpecialRoadPath* entry = specialRoadPool[i].Get();
          if (entry != nullptr && entry->isSlowpUp) {
            at = i;
            break;
          }
        }
        specialRoadPool.insert(specialRoadPool.begin() + static_cast<std::ptrdiff_t>(at), engine::Ref<SpecialRoadPath>(road));
      }
      return;
    }
    // Going downhill towards a lower road. Placed before the current one, it waits until that is
    // left; appended, it would become the ground in the next frame and drop the mover early.
    if (((current->isSlowpUp && !forward) || (current->isSlowpDown && forward)) && hC > hN) {
      std::size_t at = 0;
      if (!Holds(specialRoadPool, road)) {
        for (std::size_t i = specialRoadPool.size(); i-- > 0;) {
          if (specialRoadPool[i].Get() == current) {
            at = i;
            break;
          }
        }
      }
      specialRoadPool.insert(specialRoadPool.begin() + static_cast<std::ptrdiff_t>(at), engine::Ref<SpecialRoadPath>(road));
      return;
    }
  }
  if (!Holds(specialRoadPool, road)) {
    specialRoadPool.emplace_back(road);
    // Other roads become current at the next Update, an up slope at once, so another trigger in
    // the same frame is already compared with it.
    if (road->isSlowpUp) currRoad = road;
  }
}

void BasicMovement::ExitSpecialRoadTrigger(SpecialRoadPath* road) {
  const bool wasSlopeUp = road != nullptr && road->isSlowpUp;
  // Removes every entry for this road, so one held twice is left in one go.
  std::erase_if(specialRoadPool, [&](const engine::Ref<SpecialRoadPath>& entry) {
    if (entry.Get() == road) return true;
    if (!isPlayer_) return false;
    // The heroine also drops the roads whose pattern has gone back to the pool.
    const SpecialRoadPath* held = entry.Get();
    if (held == nullptr) return true;
    const engine::Transform* parent = held->transform()->parent();
    return parent != nullptr && !parent->gameObject()->activeInHierarchy();
  });
  if (wasSlopeUp) {
    if (specialRoadPool.empty()) {
      currRoad.Reset();
    } else {
      currRoad = specialRoadPool.back();
    }
  }
}

SpecialRoadPath* BasicMovement::GetNowSpecialRoadPath() const { return currRoad.Get(); }

void BasicMovement::SetNowSpecialRoadPath(SpecialRoadPath* road) {
  currRoad = road;
  if (road == nullptr) specialRoadPool.clear();
}

// ---- the frame step ------------------------------------------------------------------------

void BasicMovement::LerpToMiddle() {
  BacicMovementStrategy* strategy = wiring_.bacicMovementStrategy;
  // On refusal gravity and velocity stay as they are; callers set the height themselves either
  // way.
  if (strategy != nullptr && !strategy->GetIsCanLerpToMid()) return;
  constraintLerpStartY = height();
  constraintTime = kSettleTime;
  gravity = 0.0f;
  velocityY = 0.0f;
}

void BasicMovement::Update() {
  // 1. Held in place.
  if (fixedPostion) return;
  BacicMovementStrategy* strategy = wiring_.bacicMovementStrategy;

  // 2. The current special road: the last one entered, unless one lies inside another.
  if (specialRoadPool.empty()) {
    currRoad.Reset();
    // A weak pull from -5 to -1 does not outlast the special roads; with none left the mover falls
    // normally.
    if (gravity >= -5.0f && gravity <= -1.0f) RestoreNormalGravityUnlessTargeting();
  } else {
    currRoad = specialRoadPool.back();
    // A flagged road wins over the last one entered, and with several flagged the latest in the
    // pool wins.
    for (const auto& entry : specialRoadPool) {
      const SpecialRoadPath* road = entry.Get();
      if (road != nullptr && road->isInSideInOtherTrigger) currRoad = entry;
    }
  }
  SpecialRoadPath* road = currRoad.Get();

  // 3. Frozen on flat ground when the strategy says so.
  if (gravity == 0.0f && road == nullptr && strategy != nullptr && !strategy->GetIsCanUpdatePostion()) return;

  // 4. A stop that waited for the ground.
  if (isStopping && !isImmediatelyStop && isCanMove && isInMiddleLayer()) {
    isCanMove = false;
    isReverse = false;
    isImmediatelyStop = true;
    velocityZ = 0.0f;
    return;
  }

  // 5, 6. Forward.
  dt = Player::dt;
  if (isCanMove) {
    // A follower switched off (a stopped obstacle, a mover back in the pool) stays where it is.
    RoadFollower* follower = roadFollower.Get();
    // Done before the ground is read below, so the ground belongs to the place the mover has just
    // reached.
    if (follower != nullptr && follower->enabled()) follower->UpdatePosition(false);
  }
  // Lets a timed move finish first; after it nothing below runs until the flag is cleared.
  if (onlyMoveOnZAxis && localYDuration < 0.0f) return;

  // 7. Settle window.
  if (constraintTime >= 0.0f) {
    constraintPassedTime += dt;
    constraintLerpTime = constraintPassedTime / constraintTime;
    if (constraintLerpTime >= 1.0f) {
      constraintTime = -1.0f;
      constraintPassedTime = 0.0f;
    }
  }

  // 8 - 10. Ground.
  if (!(isPlayer_ && HeroineDying())) {
    // Both levels stay frozen while the heroine dies, so no new ground or fall start turns up
    // under her.
    lastGroundLevel = currentGroundLevel;
    currentGroundLevel = road != nullptr ? road->GetYHeigthOffset(roadFollower.Get(), -1.0f) : currentGroundLevelOrigin;
  }
  const float previousGround = lastGroundLevel;
  Tell([previousGround](BaisicMovementListener& l) { l.SavePlayerGroundLevel(previousGround); });
  isSlowpDown = road != nullptr && road->isSlowpDown;

  // 11. The ground dropped away under a mover on its feet.
  if (lastGroundLevel > currentGroundLevel && std::fabs(gravity) <= 1.0f && !isSlowpDown && !isClimbing) {
    Tell([](BaisicMovementListener& l) { l.FallStart(); });
    RestoreNormalGravityUnlessTargeting();
  }

  // 12. Riding a special road: follow its ground.
  float y = height();
  // Step 11 has already given gravity to a mover whose ground dropped, so this moves only one
  // still on its feet: up with rising ground, or down along a down slope. NaN is kept out because
  // it differs from everything and would end up in the position.
  if (y != currentGroundLevel && !std::isnan(y) && !std::isnan(currentGroundLevel) && gravity == 0.0f &&
      localYDuration < 0.0f && road != nullptr && !isClimbing) {
    LerpToMiddle();
    SetHeight(currentGroundLevel);
    y = currentGroundLevel;
  }

  // 13, 14. Gravity. A heroine falling to her death is not held up: her ground is kept from
  // the fall's start, and a fall that started with ground under her (a road's lowering carried
  // her below the fall height over a ground that came back) would hold her just under it, her
  // movement stopped, never dead and never revived.
  velocityY += gravity * dt;
  const float next = y + velocityY * dt;
  // Placed 0.2 under the ground on purpose: step 16 lands only a mover strictly below it, so over
  // ground 1 the height is 0.8 here and 1 after the landing.
  if (currentGroundLevel != -1.0f && next < currentGroundLevel && jumpCurrentTime < 0.0f && !HeroineFallingToDeath()) {
    y = currentGroundLevel - 0.2f;
  } else {
    y = next;
  }
  SetHeight(y);

  // 15. Top of a jump.
  if (jumpCurrentTime >= 0.0f) {
    jumpCurrentTime += dt;
    if (velocityY <= 0.0f && isJumping) {
      // Going idle turns the ground clamp back on for the fall, and does so before JumpClimax, so
      // a listener may start another jump.
      jumpCurrentTime = -1.0f;
      SetHeight(jumpTargetHeight);
      Tell([](BaisicMovementListener& l) { l.JumpClimax(); });
    }
  }

  // 16. Landing.
  if (velocityY <= 0.0f && height() < currentGroundLevel && constraintTime < 0.0f &&
      (strategy == nullptr || strategy->GetIsCanLerpToGroundLevel())) {
    // LerpToMiddle clears gravity, and the choice of event below still needs the value the mover
    // fell with.
    fallGravaty = gravity;
    LerpToMiddle();
    SetHeight(currentGroundLevel);
    isJumping = false;
    if (isDiveDown) {
      isDiveDown = false;
      localYEndNotif = true;
      Tell([](BaisicMovementListener& l) { l.LandOver(); });
    } else if (jumpFallNotifiIsOn || std::fabs(fallGravaty - 800.0f) > 1.0f) {
      // Silent only for a fall at gravity 800, give or take 1, whose jump did not ask for the
      // event.
      Tell([](BaisicMovementListener& l) { l.FallOver(); });
    }
  }

  // 17. Climb: rise to the top, stick to it, jump off when the climb time is up.
  if (climbCurrentTime >= 0.0f) {
    climbCurrentTime += dt;
    if (height() >= climbTargetHeight && ((gravity != 0.0f && velocityY != 0.0f) || isClimbDownCalibration) &&
        !climbOverMove) {
      // Over a top at 5, a height of 5.2 is set to 5 at once, while 5.4 is led down by a timed
      // move. isClimbDownCalibration keeps this branch open meanwhile, since gravity and velocity
      // are zero by then.
      if (height() - climbTargetHeight <= 0.3f) {
        isClimbDownCalibration = false;
        CancelTimedMove();
        isLanding = false;
        SetHeight(climbTargetHeight);
      } else {
        isClimbDownCalibration = true;
        startTweenLocalY(climbTargetHeight, 0.2f, false, false);
      }
      gravity = 0.0f;
      velocityY = 0.0f;
    }
    if (climbCurrentTime > climbTotalTime && !climbOverMove) {
      CancelTimedMove();
      // Set before the jump, so the mover rising past the top is not caught and stuck to it again.
      climbOverMove = true;
      Jump(normalJumpUpHeight * 0.8f, normalJumpUpTime * 0.5f, true);
      lastClimbTime = climbCurrentTime;
      Tell([](BaisicMovementListener& l) { l.ClimbOver(); });
    }
    if (climbCurrentTime > climbTotalTime) {
      climbCurrentTime = -1.0f;
      isClimbing = false;
    }
  }

  // 18. Timed move.
  if (localYDuration >= 0.0f) {
    localYDuration += dt;
    const float r = localYDuration / localYTotalTime;
    localYOffsetLastFrame = r * (localYEnd - localYStart);
    SetHeight(localYStart + localYOffsetLastFrame);
    bool ended = false;
    // Ends early, once the rest is under half of what has been covered, or under 0.5. A move of 6
    // snaps to its end just past 4, about two thirds of its time; a move of 1 does so just past
    // the middle.
    if (std::fabs(height() - localYEnd) < std::fmax(0.5f * std::fabs(localYOffsetLastFrame), 0.5f) && !HeroineDying()) {
      SetHeight(localYEnd);
      EndTimedMove();
      ended = true;
    }
    if (!ended && r >= 1.0f) {
      // Reached when the heroine is dying, which turns the early end off, or when a very long
      // frame carries the height far past its end. Ground less than 1 away is preferred to the
      // target.
      localYOffsetLastFrame = currentGroundLevel - height();
      SetHeight(std::fabs(height() - currentGroundLevel) < 1.0f ? currentGroundLevel : localYEnd);
      EndTimedMove();
    }
  }

  // 19. Roll timer.
  if (downDuration >= 0.0f) {
    // Runs last, so EndRoll cancels a timed move only after that has taken its step for this
    // frame.
    downDuration += dt;
    if (downDuration > downTotalTime) EndRoll();
  }
}
