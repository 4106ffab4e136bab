// The heroine's swipe actions: what a swipe becomes from her state, and the lane changes, climbs,
// rolls, dives and jumps it starts. A lane change towards a monster is stretched so that she
// arrives as the blow lands: the ray distance divided by the attack speed (her saved speed plus
// the attack boost) is the time to the target.
#include <algorithm>
#include <cmath>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ServiceFactory.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/services/ITaskService.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "level/LittleObstacleSide.h"
#include "level/SpecialRoadPath.h"
#include "pickups/FeverModeManager.h"
#include "pickups/fever/FeverStorageInput.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RayCastManager.h"
#include "player/RoadFollower.h"
#include "player/ZorvSpeedManager.h"
#include "monsters/Monster.h"
#include "visuals/FollowCamera.h"
#include "run/InGameDataManager.h"
#include "visuals/camera/CameraManager.h"
#include "visuals/anim/SwitchLaneAnimationPlayerNew.h"
#include "visuals/ParticleActiveManager.h"

namespace {

ZorvAudioService* PlayerSwipeActionsAudio() { return ZorvAudioService::getAudioService(); }

// Without a task service the count is skipped and the swipe goes on.
void CountTask(std::string_view measure) {
  if (ITaskService* tasks = ServiceFactory::SharedFactory()->GetTaskService()) tasks->OnKPIChanged(measure, 1);
}

// Stopped first, so quick repeats start the sound from its beginning instead of layering it.
void Restart(std::string_view sound, float volume) {
  PlayerSwipeActionsAudio()->StopAudio(sound);
  PlayerSwipeActionsAudio()->PlaytAudio(sound, volume);
}

// A blow lands this long before she reaches the target, so the lane change reads as a strike.
constexpr float kStrikeLead = 0.08f;
// kClimbSearches: how many walls after the first a climb may run on to.
constexpr int kClimbSearches = 10;

bool StartsWithE(const engine::GameObject* target) { return target != nullptr && target->name().starts_with("E"); }

}  // namespace

// Height over the ground she is above, not over zero: at y 7 above a level of 5 this is 2. Without
// a movement component the ground counts as 0.
float Player::HeightAboveGround() const {
  return transform()->localPosition().y - (basicMovement != nullptr ? basicMovement->GetCurrentGroundLevel() : 0.0f);
}

// ---- the entry point -----------------------------------------------------------------------

void Player::UserInput(int code) {
  if (!isCanDoUserInput(code)) return;

  if (xiangPath && (isControl || introType >= 0.0f) && (introType == static_cast<float>(code) || introType == -1.0f)) {
    // While this intro waits, a swipe towards the side she already turned to, or one made with
    // frozen lanes, has no lane change to do. It is used up here once to end the intro.
    const bool sideAgrees = freezeLeftRight || (code == 0 && leftRightStatus == LeftRightStatus::LEFT) ||
                            (code == 1 && leftRightStatus == LeftRightStatus::RIGHT);
    if ((code == 0 || code == 1) && !hasSwitchedToXiang && sideAgrees) {
      endIntroIfNecessary();
      hasSwitchedToXiang = true;
      return;
    }
    if (hasSwitchedToXiang && ((introType == 0.0f && leftRightStatus == LeftRightStatus::LEFT) ||
                               (introType == 1.0f && leftRightStatus == LeftRightStatus::RIGHT))) {
      endIntroIfNecessary();
    }
  }

  // Must be set before the swipe is carried out, because canTurnLeftRight reads it to decide on
  // the outer lanes. A swipe used up by the intro above does not get this far.
  userInputLeftRigth = code;
  // A side swipe calls off a prepared impact. AOTIsAttacke is not dropped at once but left to the
  // delayed clear.
  if ((code == 0 || code == 1) && impactReady && !isFever) {
    impactReady = false;
    StartAOTIsAttackeDelay();
  }
  if (code == 0 || code == 1 || code == 2) invincibleMonsterBuff = false;
  // -1 is no swipe: it has cleared the stored side code above and must neither reset the time
  // scale nor reach the queue.
  if (code == -1) return;
  NotificationCenter::Post(this, ZorVNotificationConstant::CHANGE_TIMESCALE_TO_NORMAL);
  // In fever a swipe during a strike waits in the fever input queue, which replays it, or is
  // dropped while the queue is not yet open.
  if (FeverInputCanStore()) {
    feverModeManager->feverStorageInput->AddFeverOperateStrategyFirst(code);
    return;
  }
  if (!FeverInputCanDoOperate()) return;

  // Stays true when no branch takes the code, so a swipe held off by frozen lanes or by another
  // intro step is still noted as the last one.
  bool performed = true;
  // Up and down need control or a waiting intro, and that intro must ask for their own code. The
  // side swipes test only the freeze here.
  const bool introAllows = isControl || introType >= 0.0f;
  if (code == 0 && !freezeLeftRight) {
    performed = SideSwipe(true);
  } else if (code == 1 && !freezeLeftRight) {
    performed = SideSwipe(false);
  } else if (code == 3 && introAllows && (introType == 3.0f || introType == -1.0f)) {
    performed = DownSwipe();
  } else if (code == 2 && introAllows && (introType == 2.0f || introType == -1.0f)) {
    performed = UpSwipe();
  }
  if (performed) lastUserInput = code;
}

void Player::RcoverLastOperate() {
  if (isFever || fallDie || crashDie) return;
  // Taken out and cleared before the replay, because UserInput may store the swipe again, and
  // clearing afterwards would lose it.
  const int remembered = recoverLastOperateIndex;
  recoverLastOperateIndex = -1;
  if (remembered == 2) {
    UserInput(2);
  } else if (remembered == 3) {
    const float before = introType;
    // With 3 the down branch opens whatever intro is waiting and even without isControl. The real
    // value comes back right after.
    introType = 3.0f;
    UserInput(3);
    introType = before;
  }
}

// ---- left and right ------------------------------------------------------------------------

bool Player::SideSwipe(bool left) {
  // The result tells UserInput whether to note the swipe as the last one; false means it was
  // ignored or put off.
  NotificationCenter::Post(this, ZorVNotificationConstant::LET_MONSTER_NOT_LOOK_AT_PLAYER);
  recoverLastOperateIndex = -1;
  if (basicMovement != nullptr && basicMovement->isRoll) {
    // A blow tied to the roll is settled and its target dropped before the roll ends, so the new
    // side check starts without the old target.
    rayCastManager->SetIsAttack();
    rayCastManager->CleanTarget();
    basicMovement->EndRoll();
  }
  // Wall state 0 is left and 1 is right, so this holds when she swipes away from the wall she is
  // on: left while on the right wall, or the reverse.
  if (basicMovement != nullptr && basicMovement->GetLeftRightWallStatue() == (left ? 1 : 0)) {
    basicMovement->StopClimb(false, true, false, true);
    isLeaveWall = true;
  }
  StopDelayDecline();
  const LeftRightStatus side = left ? LeftRightStatus::LEFT : LeftRightStatus::RIGHT;
  // A second swipe to the side she is already turning to is ignored, while one to the other side
  // passes. A roll or a climb ended above stays ended either way.
  if (basicLeftRigthMovement != nullptr && basicLeftRigthMovement->isTurnning && leftRightStatus == side) return false;

  wallGameObject = left ? rayCastManager->GetLeftWall(-1.0f) : rayCastManager->GetRightWall(-1.0f);
  engine::GameObject* wall = wallGameObject.Get();
  const std::string_view bumper =
      left ? NotificationConstant::INGAME_WALL_BUMPER_LEFT : NotificationConstant::INGAME_WALL_BUMPER_RIGHT;
  if (wall == nullptr) {
    CountTask(ITaskService::TARGET_TYPE_TURN);
    leftRightStateIndex = left ? 0 : 1;
    const int lane = basicLeftRigthMovement != nullptr ? basicLeftRigthMovement->GetNowRoadIndex() : 0;
    // In the outermost lane there is nowhere to go: a climb ends, the bump is posted, and no lane
    // change is tried.
    if (lane == (left ? -3 : 3)) {
      if (basicMovement != nullptr && basicMovement->isClimbing) basicMovement->StopClimb(true, true, true, true);
      NotificationCenter::Post(this, bumper);
    } else {
      // Being in the air is not enough. Below the check height a jump that is nearly over is
      // handled like running on the ground.
      if (basicMovement != nullptr && (basicMovement->isJumping || basicMovement->isClimbing || basicMovement->isDiveDown) &&
          HeightAboveGround() > isJumpingHeigthCheak) {
        AirLaneChange(left);
      } else {
        GroundLaneChange(left);
      }
      HandTo(left);
    }
    return true;
  }
  const auto* sideObstacle = wall->GetComponent<LittleObstacleSide>();
  // A wall without this component takes the swipe without a bump or a climb.
  if (sideObstacle == nullptr) return true;
  if (sideObstacle->canClimb && !beMonsterAttackToClimb) {
    // A wall beside an "E" target is no climb: she would leave the monster she is striking.
    if (StartsWithE(rayCastManager->beCrashObj_2.Get()) || StartsWithE(rayCastManager->beCrashObj_1.Get())) return false;
    HandTo(left);
    // Climbing gives up the present target, so no blow is left waiting for a monster she moves
    // away from.
    rayCastManager->SetIsAttack();
    rayCastManager->CleanTarget();
    Climb(left, wall);
    return true;
  }
  // A wall she may not climb, or one met while beMonsterAttackToClimb is set, stops her: target
  // dropped, climb ended, bump posted.
  rayCastManager->SetIsAttack();
  rayCastManager->CleanTarget();
  if (basicMovement != nullptr && basicMovement->isClimbing) basicMovement->StopClimb(true, true, true, true);
  NotificationCenter::Post(this, bumper);
  return true;
}

void Player::Turn(bool left, float time, bool isJumpAttack) {
  // When the gate refuses, nothing below happens: no sound, no notification, and leftRightStatus
  // keeps the side of the last turn that really started. SideSwipe and the intro rely on that.
  if (basicLeftRigthMovement == nullptr || !canTurnLeftRight()) return;
  if (left) {
    basicLeftRigthMovement->TurnLeft(time);
  } else {
    basicLeftRigthMovement->TurnRigth(time);
  }
  // The turn has to be started first, because the camera hold below reads leftRightTotalTime,
  // which belongs to the new turn.
  CheckLeftRigthAddTimeScale();
  // The run camera holds its height through the change (the time is the stretched one of a strike).
  if (FollowCamera* follow = FollowCamera::Current()) follow->StartRefrezzeYAxis(basicLeftRigthMovement->leftRightTotalTime);
  if (left) {
    NotificationCenter::Post(this, isJumpAttack ? NotificationConstant::INGAME_ON_SWITCH_READY_ATTACK_LEFT
                            : NotificationConstant::INGAME_ON_SWITCH_LEFT);
  } else {
    NotificationCenter::Post(this, isJumpAttack ? NotificationConstant::INGAME_ON_SWITCH_READY_ATTACK_RIGHT
                            : NotificationConstant::INGAME_ON_SWITCH_RIGHT);
  }
  PlayerWitchLaneAudio();
  leftRightStatus = left ? LeftRightStatus::LEFT : LeftRightStatus::RIGHT;
  shouldNotBounce = false;
}

void Player::GroundLaneChange(bool left) {
  const float d = left ? rayCastManager->MoveLeftRayCastCheck(false, false)
                       : rayCastManager->MoveRightRayCastCheck(false, false);
  // -1 means no target and has to be sorted out before the division below, where it would become a
  // negative time.
  if (d == -1.0f) {
    SetplayerAttackStatus(PlayerAttackStatus::NOT_ATTACK);
    Turn(left, leftRightTime, false);
    return;
  }
  const float g = rayCastManager->GetCrashobjGroundLevel();
  zorvSpeedManager->OnRollAcceleratorEndImmediately();
  SetplayerAttackStatus(left ? PlayerAttackStatus::LEFT_ATTACK : PlayerAttackStatus::RIGHT_ATTACK);
  rayCastManager->TrySetisPerfect(false);
  const float t = d / AttackMonsterSpeed();
  float airTime = t;
  // A far target stretches the turn. Say the target is 0.5 s away and a turn takes 0.3: 0.42 is
  // above 0.3, so the blow falls at 0.42 and the turn lasts 0.5. At 0.35 s away, 0.27 is below 0.3
  // and the turn keeps its usual 0.3.
  if (t - kStrikeLead > leftRightTime) {
    rayCastManager->CrashDo(t - kStrikeLead);
    Turn(left, t, true);
    airTime = t - kStrikeLead;
  } else {
    // For a near target the turn's own length sets the pace, and the blow falls 0.1 s before its
    // end. airTime stays the real time to the target.
    rayCastManager->CrashDo(leftRightTime - 0.1f);
    Turn(left, leftRightTime, false);
  }
  // Only one of the two jumps may run: if the target flies, AttackAir has already sent her to its
  // height and the drop below is skipped.
  const bool towardsFlyer = AttackAir(airTime);
  const float height = transform()->localPosition().y;
  // A ground target standing lower: she drops onto its level as she arrives.
  if (g > 0.0f && g < height && !towardsFlyer) basicMovement->Jump(-(height - g), airTime - 0.07f, true);
}

// The height is the difference to the target's level, so it is negative for a flyer below her. The
// result tells the caller whether a jump was started.
bool Player::AttackAir(float toTargetTime) {
  if (rayCastManager->GetMonsterIsInGround()) return false;
  basicMovement->Jump(rayCastManager->GetCrashobjGroundLevel() - transform()->localPosition().y, toTargetTime, true);
  return true;
}

void Player::AirLaneChange(bool left) {
  // She has to let go of the wall before the checks, so that the later jump starts from a heroine
  // who is no longer climbing.
  if (basicMovement->isClimbing) basicMovement->StopClimb(false, true, true, false);
  auto check = [this, left](bool jumping, bool fromGround) {
    return left ? rayCastManager->MoveLeftRayCastCheck(jumping, fromGround)
                : rayCastManager->MoveRightRayCastCheck(jumping, fromGround);
  };
  // A ground target far ahead is left for the check from her starting level.
  auto qualifies = [this](float d) {
    return d != -1.0f && (!rayCastManager->GetMonsterIsInGround() || d <= rayCastManager->GetNormalMonsterLength());
  };
  float d = check(false, false);
  // Each further check runs only if the one before found nothing fit. After the third, any
  // distance but -1 is accepted, so a ground target beyond the normal length can still be struck
  // then.
  if (!qualifies(d)) d = check(true, false);
  if (!qualifies(d)) d = check(false, true);
  if (d == -1.0f) {
    SetplayerAttackStatus(PlayerAttackStatus::NOT_ATTACK);
    Turn(left, leftRightTime, false);
    // Asks for a climb once the change is done: 0 for the left wall, 1 for the right. TryClimb
    // clears it.
    readyTryClimb = left ? 0 : 1;
    return;
  }
  const float t = d / AttackMonsterSpeed();
  SetplayerAttackStatus(left ? PlayerAttackStatus::LEFT_ATTACK : PlayerAttackStatus::RIGHT_ATTACK);
  zorvSpeedManager->OnRollAcceleratorEndImmediately();
  rayCastManager->TrySetisPerfect(false);
  const float h = rayCastManager->GetCrashobjGroundLevel() - transform()->localPosition().y;
  float total = 0.0f;
  if (t - kStrikeLead > leftRightTime) {
    Turn(left, t, true);
    total = t - kStrikeLead;
  } else {
    // Here the time to the target is at most 0.08 s above a normal turn, and the longer of the two
    // is taken. With a turn of 0.3, a target 0.35 s away gives 0.35 and one 0.2 s away gives 0.3.
    total = std::max(t, leftRightTime);
    Turn(left, total, true);
  }
  // Jump and blow share one time, so she reaches the target's level at the moment the hit lands.
  basicMovement->Jump(h, total, true);
  rayCastManager->CrashDo(total);
}

// ---- walls ---------------------------------------------------------------------------------

void Player::Climb(bool left, engine::GameObject* wall) {
  wallGameObject = wall;
  if (basicMovement == nullptr || wall == nullptr) return;
  // Going from one climb into another gives her a burst of speed, which the delayed call takes
  // away again after half a second. This also happens in fever, before the return below.
  if (basicMovement->isClimbing) {
    zorvSpeedManager->OnRollAcceleratorStart();
    StartDelayReduceClimbWallSpeed();
  }
  if (isFever) return;
  // Has to come before the speed is read below: ending a super jump sets the follower's speed
  // back, and the climb time is worked out from that speed.
  CheckSuperJumpStatus();
  StopImpact();

  const int side = left ? 0 : 1;
  const auto* box = wall->GetComponent<engine::Collider>();
  const float herZ = transform()->position().z;
  const float wallHeight = wall->transform()->position().y;
  // The climbable length ahead of her on this wall, then on the walls that continue it.
  float reach = (box != nullptr ? box->bounds().max.z : wall->transform()->position().z) - wallEndLength - herZ;
  const RoadFollower* follower = roadFollower.Get();
  const float speedNow = follower != nullptr ? follower->speed : 0.0f;
  // Stops as soon as the walls cover the way she makes in a full climb. At speed 20 and a climb
  // time of 1.5 that is 30 units.
  for (int i = 0; i < kClimbSearches && reach < speedNow * climbTime; ++i) {
    // wallEndLength is added back to find the true end of the walls so far. With her at z 10, a
    // wall ending at 50 and an end length of 2, reach is 38 and the search goes on at 50.
    const float at = herZ + reach + wallEndLength;
    engine::GameObject* next = left ? rayCastManager->GetLeftWall(at) : rayCastManager->GetRightWall(at);
    const auto* nextSide = next != nullptr ? next->GetComponent<LittleObstacleSide>() : nullptr;
    const auto* nextBox = next != nullptr ? next->GetComponent<engine::Collider>() : nullptr;
    if (nextSide == nullptr || !nextSide->canClimb || nextBox == nullptr) break;
    if (!left && std::fabs(next->transform()->position().y - wallHeight) >= 2.0f) break;
    // The whole next wall counts, since the end length was already taken off once for the entire
    // chain.
    reach += nextBox->bounds().size().z;
  }
  // Short walls cut the climb: 15 units at speed 20 give 0.75 s. Standing still would divide by
  // zero, so the full time is used.
  const float climbFor = speedNow > 0.0f ? std::min(climbTime, reach / speedNow) : climbTime;

  const std::string_view onClimb = left ? NotificationConstant::INGAME_ON_CLIMB_LEFT : NotificationConstant::INGAME_ON_CLIMB_RIGHT;
  // A new climb starts only on a wall she is not already on. On the same side a running climb is
  // just announced again, with its time unchanged, and otherwise the wall acts as a bump.
  if (basicMovement->GetLeftRightWallStatue() != side) {
    isLeaveWall = false;
    NotificationCenter::Post(this, onClimb);
    basicMovement->ClimbWall(wallHeight + climbHeight, climbFor, side);
    CountTask(ITaskService::TARGET_TYPE_CLIMB);
  } else if (basicMovement->isClimbing && !isLeaveWall) {
    NotificationCenter::Post(this, onClimb);
  } else {
    NotificationCenter::Post(this, left ? NotificationConstant::INGAME_WALL_BUMPER_LEFT : NotificationConstant::INGAME_WALL_BUMPER_RIGHT);
  }
}

// ---- down ----------------------------------------------------------------------------------

bool Player::DownSwipe() {
  if (!isFever) {
    if (basicMovement->isLanding) {
      // 3 is the down swipe's code, and RcoverLastOperate replays it. The false result keeps the
      // postponed swipe from being noted as done.
      recoverLastOperateIndex = 3;
      return false;
    }
    // Unlike the landing case this does not return: the swipe is carried out now and also kept for
    // a replay.
    if (basicLeftRigthMovement->isTurnning) recoverLastOperateIndex = 3;
    // A strike on a flyer is not broken off; the down swipe waits until it is over.
    if (rayCastManager->CheckHasTarget() && !rayCastManager->GetMonsterIsInGround()) {
      recoverLastOperateIndex = 3;
      return false;
    }
  }
  const float height = transform()->localPosition().y;
  if (height < 1.0f) return false;
  const SpecialRoadPath* road = basicMovement->GetNowSpecialRoadPath();
  // The heights are compared exactly, so this holds once the movement has put her right on the
  // level. A rising road counts as ground whatever her height.
  const bool onGround = height == basicMovement->GetCurrentGroundLevel() || (road != nullptr && road->isSlowpUp) ||
                        height == basicMovement->GetCurrentGroudLevelByRay();
  if (onGround) {
    if (animationPlayer != nullptr) animationPlayer->ChangeHad();
    RollLaserDetection();
    if (!impactReady) CountTask(ITaskService::TARGET_TYPE_ROLL);
  } else {
    TreadLaserDetection();
  }
  return true;
}

// Despite its name it casts no ray: it settles the model, clears the attack status and starts the
// roll.
void Player::RollLaserDetection() {
  // A roll during the model's rise towards a flyer snaps the model back to its rest place.
  if (upTweener.IsActive()) {
    // The rise is killed first so that it stops moving the mount. OtherMove then creates the way
    // down, and completing it at once puts the mount at its end place.
    upTweener.Kill();
    OtherMove();
    downTweener.Complete();
  }
  SetplayerAttackStatus(PlayerAttackStatus::NOT_ATTACK);
  SwimRoll(0.6f);
  ingamedatamanager->SetComboCanEnd();
}

void Player::SwimRoll(float endRollTime) {
  // When refused, the speed, the sound and the notification are left out together with the roll.
  if (isJumpingByAutoPilot || !canSwimDown) return;
  zorvSpeedManager->OnRollAcceleratorStart();
  // An impact's own sound is not cut by the roll's.
  if (isFever || !PlayerSwipeActionsAudio()->GetIsPlaying("SFX_AOE")) Restart("SFX_F_Sweep", 0.5f);
  NotificationCenter::Post(this, NotificationConstant::INGAME_ON_SWIMDOWN_START);
  basicMovement->Roll(endRollTime);
}

void Player::DiveDown() {
  NotificationCenter::Post(this, NotificationConstant::INGMAE_ON_DIVE);
  basicMovement->DiveDown(-15.0f, -5.0f, true);
}

void Player::TreadLaserDetection() {
  // She leaves the wall before looking down, as neither a tread nor a dive can start from a
  // running climb.
  if (basicMovement->isClimbing) basicMovement->StopClimb(true, false, true, true);
  zorvSpeedManager->OnRollAcceleratorEndImmediately();
  const float d = rayCastManager->DownTreadRayCastCheck();
  const float height = transform()->localPosition().y;
  if (d != -1.0f) {
    SetplayerAttackStatus(PlayerAttackStatus::TREAD_ATTACK);
    InvincibleStart(0.25f, false);
    rayCastManager->TrySetisPerfect(true);
    isReadyTread = true;
    NotificationCenter::Post(this, NotificationConstant::INGAME_ON_TREAD);
    // She stops 4 units short of the measured distance but drops at least 0.5. With d 10 the drop
    // is 6 and takes 0.18 s, with d 3 it is 0.5 and takes 0.015 s.
    const float drop = d - 4.0f > 0.0f ? d - 4.0f : 0.5f;
    SwimDown(height - drop - 0.1f, drop * 0.03f);
    if (rayCastManager->beCrashObj_1) StartAttackSlowMotion(AttackType::TREAD_ATTACK);
    return;
  }
  SetplayerAttackStatus(PlayerAttackStatus::NOT_ATTACK);
  const float ground = basicMovement->GetCurrentGroudLevelByRay();
  const float h = height - ground;
  // Between these two heights she looks for a monster to strike on the way down. At exactly
  // impactHeight neither this nor the impact below applies, and she simply dives.
  if (h >= airPitchdown && h < impactHeight) {
    const float t = rayCastManager->DownRollRayCastCheck(ground);
    // t is a distance here and becomes a time only when divided by the attack speed below.
    if (t != -1.0f) {
      leftRightStateIndex = 7;
      if (animationPlayer != nullptr) animationPlayer->onSwitchReadyPitchDownAttack();
      TrySetAttackTimeScale(AttackType::PITCHDOWN_ATTACK);
      rayCastManager->TrySetisPerfect(false);
      const float toTarget = t / AttackMonsterSpeed();
      basicMovement->Jump(-h, toTarget, false);
      rayCastManager->CrashDo(toTarget - 0.1f);
      // Returns before the swipe is stored, so this attack is not followed by a roll on landing.
      return;
    }
  }
  // Without a target below, the down swipe is kept for the landing, where it becomes a roll.
  if (!isFever) recoverLastOperateIndex = 3;
  if (h > impactHeight) {
    impactReady = true;
    // Raised for the high dive and lowered by the delayed clear started below, provided the impact
    // is still pending by then.
    AOTIsAttacke = true;
    StartAttackSlowMotion(AttackType::AOE);
    invincibleMonsterBuff = true;
    StartDelaySetFever();
  }
  DiveDown();
}

void Player::SwimDown(float endLocalY, float endTime) {
  if (isJumpingByAutoPilot || !canSwimDown || transform()->localPosition().y < 1.0f) {
    // A refused drop must not leave the attack flag standing, as no movement follows that would
    // end it.
    AOTIsAttacke = false;
    return;
  }
  basicMovement->Down(endLocalY, endTime);
}

// ---- up ------------------------------------------------------------------------------------

bool Player::UpSwipe() {
  // A paused intro counts as standing on the ground, so the up swipe it waits for gets the full
  // jump check.
  const bool onGround = basicMovement->isInMiddleLayer() || introPause;
  if (!isFever && (basicLeftRigthMovement->isTurnning || rayCastManager->isAttackingJumpTarget)) {
    // 2 is the up swipe's code. Outside fever it waits until the lane change or the jump attack is
    // over instead of breaking into it.
    recoverLastOperateIndex = 2;
    return false;
  }
  // -1 means that no roll or drop is running. Otherwise the target is let go and the move ended
  // before she goes up.
  if (basicMovement->downDuration != -1.0f) {
    rayCastManager->SetIsAttack();
    rayCastManager->CleanTarget();
    basicMovement->EndRoll();
  }
  if (basicMovement->isClimbing) {
    AirJumpLaserDetection(true);
  } else if (onGround) {
    StopDelayDecline();
    JumpLaserDetection();
  } else if (HeightAboveGround() > isJumpingHeigthCheak) {
    // High in the air she may still strike something above, but false forbids a second plain jump.
    // Lower down, the swipe does nothing and still counts as done.
    AirJumpLaserDetection(false);
  }
  return true;
}

void Player::JumpLaserDetection() {
  ingamedatamanager->SetComboCanNotEnd();
  // The check gives a distance, so the quotient is the time to the target. Zero or less means
  // nothing to strike and leads to the plain jump.
  const float t = rayCastManager->MoveJumpRayCastCheck(jumpUpHeight, jumpUpTime, 5) / AttackMonsterSpeed();
  if (t > 0.0f) {
    rayCastManager->TrySetisPerfect(false);
    zorvSpeedManager->OnRollAcceleratorEndImmediately();
    // A ground target is struck while running on, without a jump; a flyer needs the jump up to its
    // level.
    if (rayCastManager->GetMonsterIsInGround()) {
      leftRightStateIndex = 2;
      ForwardAttack(t);
    } else {
      JumpUpAttak(t);
    }
  } else {
    SetplayerAttackStatus(PlayerAttackStatus::NOT_ATTACK);
    rayCastManager->isAttackingJumpTarget = false;
    rayCastManager->CleanTarget();
    SwimUp(-1.0f);
    CountTask(ITaskService::TARGET_TYPE_JUMP);
  }
  // Comes after the attack or the jump, so the up swipe ends its intro whichever of them it
  // became.
  endIntroIfNecessary();
}

void Player::ForwardAttack(float time) {
  // A timer left from an earlier forward attack is stopped, or it would end the enlarged
  // protection in the middle of this one.
  StopRoutine("DelayenlargeInvincibleFalse");
  if (!isFever) enlargeInvincible = true;
  rayCastManager->CrashDo(time - 0.1f);
  if (particleActiveManager != nullptr) particleActiveManager->CreateForwardAttack(transform(), time);
  SetplayerAttackStatus(PlayerAttackStatus::FORWARD_ATTACK);
  TrySetAttackTimeScale(AttackType::FORWARD_ATTACK);
  if (animationPlayer != nullptr) animationPlayer->onSwitchReadyAttackForward();
  DelayenlargeInvincibleFalse(time);
}

void Player::JumpUpAttak(float time) {
  SetplayerAttackStatus(PlayerAttackStatus::JUMP_ATTACK);
  // The blow comes 0.1 s before the jump ends: for 0.5 s it falls at 0.4 and the jump lasts 0.5. A
  // time of 0.05 is not shortened, so the blow falls at 0.05 and the jump lasts 0.15.
  float t = time > 0.1f ? time - 0.1f : time;
  if (t <= 0.0f) t = 0.01f;
  basicMovement->Jump(rayCastManager->GetCrashobjGroundLevel() - transform()->localPosition().y, t + 0.1f, true);
  if (animationPlayer != nullptr) animationPlayer->onSwitchReadyJumpRushAttack();
  rayCastManager->CrashJumpMonster(t);
  if (isFever) {
    // In fever the plain jump's height and time follow at once, while the blow keeps the time
    // worked out above.
    basicMovement->Jump(jumpUpHeight, jumpUpTime, true);
    playerGroudLevel = basicMovement->GetCurrentGroundLevel();
    NotificationCenter::Post(this, NotificationConstant::INGAME_ON_SWIMUP_RISE);
    // The camera's ground level follows with the follow camera.
    shouldChangeCameraGround = false;
    Restart("SFX_F_Jump", 1.0f);
    endIntroIfNecessary();
  }
  TrySetAttackTimeScale(AttackType::JUMP_ATTACK);
}

void Player::SwimUp(float _jumpUpHeight) {
  // -1 asks for the usual height, and any other value is taken as given. A jump off a wall passes
  // 2 units more than usual.
  const float height = _jumpUpHeight == -1.0f ? jumpUpHeight : _jumpUpHeight;
  playerGroudLevel = basicMovement->GetCurrentGroundLevel();
  NotificationCenter::Post(this, NotificationConstant::INGAME_ON_SWIMUP_RISE);
  // The camera's ground level follows with the follow camera.
  shouldChangeCameraGround = false;
  basicMovement->Jump(height, jumpUpTime, true);
  Restart(isFever ? "SFX_F_Jump" : "SFX_Jump", 1.0f);
}

void Player::AirJumpLaserDetection(bool shouldJump) {
  // Must be read before StopClimb, because the jump height at the end depends on where she came
  // from.
  const bool wasClimbing = basicMovement->isClimbing;
  if (wasClimbing) {
    NotificationCenter::Post(this, NotificationConstant::INGAME_ON_SWIMUP_RISE);
    basicMovement->StopClimb(false, true, true, false);
  }
  const float t = rayCastManager->InJumpRayCastCheck() / AttackMonsterSpeed();
  if (t > 0.0f) {
    CheckSuperJumpStatus();
    zorvSpeedManager->OnRollAcceleratorEndImmediately();
    SetplayerAttackStatus(PlayerAttackStatus::JUMP_ATTACK);
    rayCastManager->TrySetisPerfect(false);
    rayCastManager->jumpAttackType = JumpAttackType::MIDDLE;
    // The blow leads the jump's end by 0.1 s. For t 0.3 that is 0.2 and 0.3; for t 0.05 the blow
    // is immediate and the jump still lasts 0.1 s.
    const float lead = t > 0.1f ? t - 0.1f : 0.0f;
    rayCastManager->CrashJumpMonster(lead);
    basicMovement->Jump(rayCastManager->GetCrashobjGroundLevel() - transform()->localPosition().y, lead + 0.1f, true);
    TrySetAttackTimeScale(AttackType::JUMP_ATTACK);
    return;
  }
  // From a free jump an up swipe without a target ends here; only one made on a wall goes on to a
  // new jump.
  if (!shouldJump) return;
  CheckSuperJumpStatus();
  SetplayerAttackStatus(PlayerAttackStatus::NOT_ATTACK);
  rayCastManager->isAttackingJumpTarget = false;
  rayCastManager->CleanTarget();
  SwimUp(wasClimbing ? jumpUpHeight + 2.0f : -1.0f);
  CountTask(ITaskService::TARGET_TYPE_JUMP);
}

// ---- small operations ----------------------------------------------------------------------

void Player::CheckSuperJumpStatus() {
  if (!isSuperjumping) return;
  // Clears the flag directly and restores the speed itself, leaving the combo hold as it is,
  // unlike SetIsSuperJump(false, true).
  isSuperjumping = false;
  if (RoadFollower* follower = roadFollower.Get()) follower->speed = follower->GetSpeedBackUp();
}

void Player::StopImpact() {
  // In fever a prepared impact stays prepared.
  if (isFever) return;
  impactReady = false;
  StartAOTIsAttackeDelay();
}

void Player::ImpactRelease() {
  invincibleMonsterBuff = false;
  // The blast needs a dive from above impactHeight that was not called off on the way. The landing
  // sound below plays in either case.
  if (impactReady) {
    SetplayerAttackStatus(PlayerAttackStatus::AOE_ATTACK);
    InvincibleStart(0.1f, false);
    if (particleActiveManager != nullptr) particleActiveManager->CreateSlopeAOEParticle(1.0f);
    Restart(isFever ? "SFX_F_AOE" : "SFX_AOE", 1.0f);
    rayCastManager->RayCastImpact();
    rayCastManager->TrySetisPerfect(false);
    StartAOTIsAttackeDelay();
  }
  PlayerSwipeActionsAudio()->PlaytAudio(isFever ? "SFX_F_CharacterLanding" : "SFX_CharacterLanding", 1.0f);
}

void Player::HandTo(bool left) {
  if (animationPlayer == nullptr) return;
  if (left) {
    animationPlayer->ChangeLeftHad();
  } else {
    animationPlayer->ChangeRightHad();
  }
}

void Player::StopDelayDecline() {
  // Called before a side swipe or a ground jump acts, so a decline still waiting from an earlier
  // attack cannot play over the new move.
  if (animationPlayer != nullptr) animationPlayer->StopSwimupDeclineAfterAttack();
}

void Player::OtherMove() {
  // The fever camera's own animation keeps the model where it is; it joins with fever mode.
  engine::Transform* mount = avatarMount();
  if (mount == nullptr) return;
  // Without a camera manager the way down takes no time.
  const float riseTime = cameraManager == nullptr ? 0.0f
                         : isFever                ? cameraManager->attactFeverFlyMonsterRiseTime
                                                  : cameraManager->attactFlyMonsterRiseTime;
  // y -1.3 and z -0.4 are the mount's rest place. AttackFlyMonsterMove rises from the same base,
  // so a rise of 2 goes up to 0.7 and comes back to -1.3 here.
  downTweener = engine::TransformTweens::LocalMove(mount, {0.0f, -1.3f, -0.4f}, riseTime).SetEase(engine::Ease::InQuad);
}
