// The heroine's small operations for the swipe actions, the automatic turners, the super jump,
// the road side and the guide: the lane gate, automatic turns, climb tries, super-jump flags,
// attack flags and the guide's arrow direction.
#include <cmath>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ObjectPool.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "ui/popups/PageIds.h"
#include "core/services/ZorvEventService.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "level/LittleObstacleSide.h"
#include "level/pattern/ObstacleManager.h"
#include "monsters/Monster.h"
#include "monsters/NormalAttackTimeScaleManerger.h"
#include "pickups/FeverModeManager.h"
#include "pickups/fever/FeverStorageInput.h"
#include "pickups/fever/FeverTimeScaleManager.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RayCastManager.h"
#include "player/RoadFollower.h"
#include "player/SuperJumpManager.h"
#include "player/ZorvSpeedManager.h"
#include "run/InGameDataManager.h"

// The fever input queue on her object (FeverStorageInput): outside fever it stores and forbids
// nothing.
bool Player::FeverInputCanStore() const {
  const FeverStorageInput* queue = feverModeManager != nullptr ? feverModeManager->feverStorageInput.Get() : nullptr;
  return queue != nullptr && queue->GetCanStorage();
}
// A missing queue answers true here but false in FeverInputCanStore, so without fever objects
// UserInput neither stores a swipe nor drops it.
bool Player::FeverInputCanDoOperate() const {
  const FeverStorageInput* queue = feverModeManager != nullptr ? feverModeManager->feverStorageInput.Get() : nullptr;
  return queue == nullptr || queue->GetCanDoOperate();
}

// ---- lanes ---------------------------------------------------------------------------------

bool Player::canTurnLeftRight() {
  // A bounce blocks a repeat of the same side only: after a left swipe (0) another left is refused
  // while she bounces, but a right swipe (1) goes on to the lane check.
  const bool repeatedSide = (userInput == 0 && lastUserInput == 0) || (userInput == 1 && lastUserInput == 1);
  if (repeatedSide && (isCameraBouncingFromSide || isBouncingFromSide)) return false;
  if (basicLeftRigthMovement != nullptr) {
    const int lane = basicLeftRigthMovement->GetNowRoadIndex();
    const int bound = basicLeftRigthMovement->GetLeftrigthBound();
    // The guided missile steers with the swipes, so the outer lanes do not bump then; it joins
    // with the tools, and until then it never runs.
    constexpr bool inGuidedMissile = false;
    // The bound is used on both sides with opposite signs. With a bound of 3, a left swipe in lane
    // -3 bumps and is refused, while one in lane -2 passes.
    if (userInputLeftRigth == 0 && lane <= -bound) {
      if (!inGuidedMissile) NotificationCenter::Post(this, NotificationConstant::INGAME_WALL_BUMPER_LEFT);
      return false;
    }
    if (userInputLeftRigth == 1 && lane >= bound) {
      if (!inGuidedMissile) NotificationCenter::Post(this, NotificationConstant::INGAME_WALL_BUMPER_RIGHT);
      return false;
    }
  }
  // A freeze or a running automatic turn refuses without a bump, unlike the outer lanes above.
  return !freezeLeftRight && !isAutoTurning;
}

void Player::autoTurnLeft() { AutoTurn(true); }
void Player::autoTurnRight() { AutoTurn(false); }

// Lifts the freeze for the length of the call, because canTurnLeftRight refuses while it is set,
// and then puts the earlier value back. isAutoTurning is raised after the turn has started: the
// same gate refuses on it, so raising it first would block the very turn it marks.
void Player::AutoTurn(bool left) {
  const bool frozen = freezeLeftRight;
  freezeLeftRight = false;
  if (left) {
    turnLeft(false);
  } else {
    turnRight(false);
  }
  isAutoTurning = true;
  freezeLeftRight = frozen;
}

void Player::setToMiddle() {
  if (basicLeftRigthMovement != nullptr) basicLeftRigthMovement->SetToMiddle();
}

void Player::SetToRoadWithIndex(int index) {
  if (basicLeftRigthMovement != nullptr) basicLeftRigthMovement->SetToMiddleWithIndex(index);
}

void Player::moveBackLeftRight(engine::GameObject* sideWall) {
  engine::Transform* mover = transform()->parent();
  if (sideWall == nullptr || mover == nullptr || basicLeftRigthMovement == nullptr) return;
  // The wall's position is turned into the space of her parent, so the lane movement gets it
  // relative to the mover and not to the world.
  basicLeftRigthMovement->moveBackLeftRight(mover->InverseTransformPoint(sideWall->transform()->position()), sideWall);
}

// Both tests are strict and read her present x, so at exactly 0 she is on neither side, and a lane
// change in progress counts from the first step off the middle.
bool Player::isOnLeftLane() const { return transform()->localPosition().x < 0.0f; }
bool Player::isOnRightLane() const { return transform()->localPosition().x > 0.0f; }

void Player::CheckLeftRigthAddTimeScale() { TrySetAttackTimeScale(AttackType::LEFTRIGHTATTACK); }

// Needs a live object in one of the two crash slots, so the swipe actions call it after their ray
// checks. Without a target the time scale is left alone.
void Player::TrySetAttackTimeScale(AttackType attackType) {
  if (rayCastManager == nullptr || (!rayCastManager->beCrashObj_1 && !rayCastManager->beCrashObj_2)) return;
  StartAttackSlowMotion(attackType);
}

// Has no target check of its own, which lets a high dive start its slow motion with nothing struck
// yet. In fever the normal manager is not used, even if the fever one is missing.
void Player::StartAttackSlowMotion(AttackType attackType) {
  if (isFever) {
    FeverTimeScaleManager* scale = feverModeManager != nullptr ? feverModeManager->feverTimeScaleManager.Get() : nullptr;
    if (scale != nullptr) scale->SetTimeScaleToFast(attackType);
    return;
  }
  if (normalAttackTimeScaleManerger != nullptr) normalAttackTimeScaleManerger->SetTimeScaleToFast(attackType);
}

void Player::PlayerWitchLaneAudio() {
  ZorvAudioService::getAudioService()->PlaytAudioInterrupted(isFever ? "SFX_F_Switch" : "SFX_Switch", 1.0f);
}

// ---- climbing ------------------------------------------------------------------------------

engine::GameObject* Player::GetLeftWall() { return rayCastManager != nullptr ? rayCastManager->GetLeftWall(-1.0f) : nullptr; }
engine::GameObject* Player::GetRightWall() {
  return rayCastManager != nullptr ? rayCastManager->GetRightWall(-1.0f) : nullptr;
}

void Player::TryClimbLeft() { TryClimb(true); }
void Player::TryClimbRight() { TryClimb(false); }

void Player::TryClimb(bool left) {
  // Cleared before the checks, so a refused try is used up as well and is not made again later.
  readyTryClimb = -1;
  if (fallDie || crashDie || (feverModeManager != nullptr && feverModeManager->isInFever)) return;
  // Remembered even when the wall turns out not to be climbable. The handle says which wall was
  // found, not that she climbs it.
  wallGameObject = left ? GetLeftWall() : GetRightWall();
  engine::GameObject* wall = wallGameObject.Get();
  const auto* side = wall != nullptr ? wall->GetComponent<LittleObstacleSide>() : nullptr;
  if (side == nullptr || !side->canClimb) return;
  if (left) {
    ClimbLeft(wall);
  } else {
    ClimbRight(wall);
  }
}

void Player::StartDelayReduceClimbWallSpeed() {
  // A wait still running is dropped first, so a second wall within the half second begins a full
  // new wait instead of losing its speed early.
  StopRoutine("DelayReduceClimbWallSpeed");
  StartRoutine("DelayReduceClimbWallSpeed", WaitThenReduceClimbWallSpeed());
}

engine::Routine Player::WaitThenReduceClimbWallSpeed() {
  co_await engine::WaitForSeconds(0.5);
  // The roll is looked up after the wait, because SwimRoll starts the same accelerator: ending it
  // here would take the speed from a roll begun meanwhile.
  if (basicMovement != nullptr && !basicMovement->isRoll && zorvSpeedManager != nullptr) {
    zorvSpeedManager->OnRollAcceleratorEnd();
  }
}

bool Player::GetIsLianxuFeiYanZouBi(engine::GameObject* wall, float TriggerChangdu) {
  const RoadFollower* follower = roadFollower.Get();
  // The spawner sits on the follower's second child, so fewer than two children means there is
  // none to ask.
  if (follower == nullptr || follower->transform()->childCount() < 2) return false;
  const auto* spawner = follower->transform()->GetChild(1)->gameObject()->GetComponent<ObstacleManager>();
  return spawner != nullptr && spawner->GetFeiYanZoubiLianxu(wall, TriggerChangdu);
}

void Player::CreateClimbParticle(bool left) {
  if (isFever || particle() == nullptr) return;
  // The old effect goes back first, because climbParticle holds one handle and overwriting it
  // would lose the effect to the pool.
  RecycleClimbParticle();
  engine::GameObject* effect = ObjectPool::DefaultObjectPool()->GetObjectFromPool("particles/feiyanzoubi");
  if (effect == nullptr) return;
  engine::Transform* at = effect->transform();
  at->SetParent(particle(), false);
  // An effect from the pool may carry the placement of its last use, so scale, rotation and
  // position are all set again.
  at->SetLocalScale({1.0f, 1.0f, 1.0f});
  at->SetLocalRotation(engine::Quaternion::identity());
  at->SetLocalPosition({left ? -0.85f : 0.85f, -0.75f, 0.0f});
  climbParticle = effect;
}

void Player::RecycleClimbParticle() {
  // The handle is emptied after the return, so a second call does not give the same object back
  // twice.
  if (climbParticle) ObjectPool::DefaultObjectPool()->returnObjectToPool(climbParticle.Get());
  climbParticle = nullptr;
}

// ---- super jump ----------------------------------------------------------------------------

void Player::SetIsSuperJump(bool superValue, bool isSetSpeed) {
  // Speed and combo are restored only on a real end of a super jump. The old flag must be read
  // before it is overwritten below, and a second call with false finds it down and changes
  // nothing.
  if (!superValue && isSetSpeed && isSuperjumping) {
    if (superJumpManager != nullptr) superJumpManager->SetSpeedToOrigin();
    if (ingamedatamanager != nullptr) ingamedatamanager->SetComboCanEnd();
  }
  isSuperjumping = superValue;
}

void Player::AnyHeigthSuperJump(float superJumpGravity, float superJumpVelocity, float superJumpHeigth) {
  isSuperjumping = true;
  if (ingamedatamanager != nullptr) {
    // The combo is held for the flight. SetIsSuperJump(false, true) lets it end again, so a caller
    // that passes false for isSetSpeed leaves the hold in place.
    ingamedatamanager->SetComboCanNotEnd();
    ingamedatamanager->SetComboHoldInTargetTiming(1.8f);
  }
  if (basicMovement != nullptr) basicMovement->JumpWithGravityAndVelocity(superJumpGravity, superJumpVelocity, superJumpHeigth);
  NotificationCenter::Post(this, NotificationConstant::INGAME_ON_SWIMUP_RISE);
}

void Player::CancelSuperJumpZhuangtai() {
  // Readiness is dropped even when no super jump is running, while speed and combo are touched
  // only when one is.
  isReadyForSuperJump = false;
  if (isSuperjumping) SetIsSuperJump(false, true);
}

// ---- attack flags --------------------------------------------------------------------------

void Player::SetplayerIsAttacking(engine::GameObject* attackedMonster, bool isAttacked) {
  if (!isFever) return;
  // Reports follow one monster at a time. While A is tracked as attacked, (B, false) keeps A and
  // its flags, whereas (B, true) makes B the tracked one. An empty handle takes whichever monster
  // is reported first.
  if (!nowAttackMonster) {
    nowAttackMonster = attackedMonster;
    isAttackMontser = isAttacked;
    isNotAttackedMonster = isAttacked;
  } else if (nowAttackMonster.Get() != attackedMonster) {
    if (!isAttacked) {
      // A negative report about another monster must not end the blow on the tracked one, so the
      // flag is taken from that one again.
      isNotAttackedMonster = isAttackMontser;
      return;
    }
    nowAttackMonster = attackedMonster;
    isAttackMontser = true;
    isNotAttackedMonster = true;
  } else {
    isAttackMontser = isAttacked;
    isNotAttackedMonster = isAttacked;
  }
}

void Player::StartAOTIsAttackeDelay() {
  StopRoutine("AOTIsAttackeDelay");
  StartRoutine("AOTIsAttackeDelay", WaitThenClearAOTIsAttacke());
}

engine::Routine Player::WaitThenClearAOTIsAttacke() {
  co_await engine::WaitForSeconds(feverClocleScaleDelayTime);
  // Fever is read after the wait: if it is off at that moment, AOTIsAttacke keeps its value.
  if (isFever) AOTIsAttacke = false;
}

void Player::StartDelaySetFever() {
  StopRoutine("DelaySetFever");
  StartRoutine("DelaySetFever", WaitThenClearAOTIsAttackeWhileImpact());
}

engine::Routine Player::WaitThenClearAOTIsAttackeWhileImpact() {
  co_await engine::WaitForSeconds(feverClocleScaleDelayTime + 0.7f);
  // An impact called off during the wait has impactReady down by now and leaves the flag to the
  // wait that StopImpact or the side swipe started.
  if (impactReady) AOTIsAttacke = false;
}

// True only when the queue is not storing and lets her act. Without a queue both halves allow it,
// so the answer is true.
bool Player::GetCanAttaclMonster() const { return FeverInputCanStore() ? false : FeverInputCanDoOperate(); }

// ---- guide ---------------------------------------------------------------------------------

bool Player::isGuide() {
  const std::string& name = RealCurrectLevelName;
  // Four names must match exactly, the last one is a prefix: lv_preLevel_07 is a guide level,
  // lv_normal_01 is not. The answer is also kept in isGuide_.
  const bool guide = name == ZorvServiceFactory::SharedZorvServiceFactory()->feverlevelName() ||
                     name == "lv_NHTutorial_01" || name == "lv_FYZBNFTutorial_01" || name == "lv_Tutorial_01" ||
                     name == "lv_TutorialFinal_01" || name.starts_with("lv_preLevel");
  isGuide_ = guide;
  return guide;
}

void Player::endIntroIfNecessary() {
  // A negative introType means no intro is waiting. It is set to -1 below, so when JumpUpAttak and
  // then JumpLaserDetection call this for one swipe, the second call does nothing.
  if (introType < 0.0f || introType != static_cast<float>(userInput)) return;
  lastIntroType = introType;
  introType = -1.0f;
  engine::Tween::To([this] { return clockScale; }, [this](float scale) { clockScale = scale; }, 1.0f, 0.2f)
      .SetTarget(this)
      .SetLink(this);
  introPause = false;
}

engine::GameObject* Player::gobjRootMonster() {
  // The handle is looked up again once it is empty, and a missing root is created, so callers can
  // use the result without a null check.
  if (!rootMonster_) {
    rootMonster_ = engine::GameObject::Find("Root_Monster");
    if (!rootMonster_) rootMonster_ = engine::GameObject::Create("Root_Monster");
  }
  return rootMonster_.Get();
}

engine::Vector3 Player::FindeNestMonsterVector3() {
  const engine::Vector3 root = transform()->localPosition();
  const engine::Transform* mover = transform()->parent();
  // Her x and y are her own, but the z along the road belongs to her parent. Monsters are split
  // likewise: the body, child 2, gives x and y, the monster itself z.
  const engine::Vector3 her{root.x, root.y, mover != nullptr ? mover->localPosition().z : 0.0f};
  engine::Vector3 nearest;
  float best = 99999.0f;
  for (const engine::Transform* monster : gobjRootMonster()->transform()->children()) {
    if (monster->childCount() < 3) continue;
    const engine::Vector3 body = monster->GetChild(2)->localPosition();
    const engine::Vector3 at{body.x, body.y, monster->localPosition().z};
    const float distance = engine::Vector3::Distance(her, at);
    // Strictly less, so of two monsters at equal distance the first child wins. With none to
    // choose, a default vector is returned.
    if (distance < best) {
      best = distance;
      nearest = {at.x, at.y, 0.0f};
    }
  }
  return nearest;
}

GuideContralTips Player::GetRealContralTips() {
  const engine::Vector3 monster = FindeNestMonsterVector3();
  const engine::Vector3 root = transform()->localPosition();
  const float dx = root.x - monster.x;
  // Within 2.5 units sideways the height decides. At x 2.6 with the monster at x 0 the tip is
  // Left, at 2.5 it is Up or Down, and equal heights give Up.
  if (dx > 2.5f) return GuideContralTips::Left;
  if (dx < -2.5f) return GuideContralTips::Right;
  return root.y <= monster.y ? GuideContralTips::Up : GuideContralTips::Down;
}

// ---- rewards and multipliers --------------------------------------------------------------

int Player::GetAddtionMutiple() {
  // -1 marks a value not yet taken. After the first call the result stays, even if the event
  // changes, until someone writes -1 again.
  if (addtionMutiple != -1) return addtionMutiple;
  ZorvEventService* events = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvEventService();
  addtionMutiple = events->GetEventModeStatus() && events->GetAddtionMode() == 1 ? events->GetAddtionSum() : 1;
  return addtionMutiple;
}

void Player::CollectGetReward(const std::string& chestId) { pages::OpenChestOpening(pages::ChestOpening::Chests({chestId}, false)); }

// ---- notifications -------------------------------------------------------------------------

void Player::PlayerSkillEffect() { NotificationCenter::Post(this, NotificationConstant::SKILL_FIRE_EFFECT); }
void Player::Shadow_Run() { NotificationCenter::Post(this, NotificationConstant::UI_SHADOW_CONVERT_RUN); }
void Player::Shadow_iDle() { NotificationCenter::Post(this, NotificationConstant::UI_SHADOW_CONVERT_Idle); }
void Player::Shadow_TVRI() { NotificationCenter::Post(this, NotificationConstant::UI_SHADOW_ChangetoTVRI); }
void Player::UpDeclineAnimation() { NotificationCenter::Post(this, NotificationConstant::INGAME_ON_SWIMUP_DECLINE_FORCE); }

void Player::MotificationDelete() {
  // Goes through the centre in deleteRoadCenter, so observers of the default centre are not the
  // ones addressed here.
  if (deleteRoadCenter != nullptr) deleteRoadCenter->PostNotification(this, NotificationConstant::INGAME_DELETE_ROAD);
}
