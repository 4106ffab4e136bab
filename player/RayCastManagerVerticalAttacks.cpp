// The heroine's vertical and area attacks: the jump, in-air, tread and dive checks, the jump and
// tread blows, and the impact on landing from a high drop. The lane-change checks and the blow
// they schedule live in RayCastManager.cpp.
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "level/SpecialRoadPath.h"
#include "monsters/FlyMonster.h"
#include "monsters/Monster.h"
#include "player/BasicMovement.h"
#include "player/HeroineAttackNeighbours.h"
#include "player/Player.h"
#include "player/RayCastManager.h"
#include "player/RoadFollower.h"
#include "player/ZorvSpeedManager.h"

namespace {

// A null target gives null, so callers can chain this with ParentOf or a released target and test
// only the result.
Monster* VerticalAttacksMonsterOf(const engine::GameObject* target) {
  return target != nullptr ? target->GetComponent<Monster>() : nullptr;
}

bool VerticalAttacksIsFlyMonster(const Monster* monster) { return dynamic_cast<const FlyMonster*>(monster) != nullptr; }

// False for a null monster, so callers may pass a failed lookup. The comparison is exact,
// including case and the spelling "FerverFlyMonster".
bool IsNamed(const Monster* monster, std::string_view kind) {
  return monster != nullptr && monster->MonsterTypeName() == kind;
}

// A flyer of either world: only these are targets of the in-air check.
bool IsAnyFlyer(const Monster* monster) { return VerticalAttacksIsFlyMonster(monster) || IsNamed(monster, "FerverFlyMonster"); }

// The kinds a vertical blow kills whatever blood they have left.
bool DiesOnVerticalBlow(const Monster* monster) {
  // Must be asked after SetMonsterBlood, because the first test reads the blood left by the blow.
  // The other tests ignore blood: a flyer, a SpecialMonster, or whatever is struck while the
  // electric knife runs, dies. The monster must not be null.
  return monster->monsterBlood <= 0 || IsAnyFlyer(monster) || IsNamed(monster, "SpecialMonster") ||
         HeroineAttackNeighbours::Shared().ElectricKnifeRuns();
}

// HitMonster: the hit itself (kill type, blood) and the monster's answer to it.
void HitMonster(Monster& monster, int killType, MonsterState dying) {
  // The kill type tells the blows apart: 2 for the jump, 3 for the dive, 4 for the impact and 10
  // for the tread. It is set before the blood is taken, and the blood is taken before the answer
  // is chosen, since the choice between dying and being knocked back depends on what is left.
  monster.SetMonsterKillState(killType);
  monster.SetMonsterBlood(true);
  const bool special = IsNamed(&monster, "SpecialMonster");
  const MonsterState state = DiesOnVerticalBlow(&monster) ? dying : MonsterState::BEATTACKBACK;
  monster.MonsterBackMove(true, state, false, false, false, false, false, special);
}

// The ray meets a collider that sits on a child of the monster's root, so the target is the
// collider's parent object. A collider without a parent gives null, which the single-ray checks
// treat as a miss.
engine::GameObject* ParentOf(const engine::RaycastHit& hit) {
  engine::Transform* collider = hit.transform();
  return collider != nullptr && collider->parent() != nullptr ? collider->parent()->gameObject() : nullptr;
}

// The direction comes from the heroine's parent, not from her own transform, so a turn of her own
// does not bend the ray. World forward stands in when she has no parent.
engine::Vector3 Forward(const engine::Transform* root) {
  return root->parent() != nullptr ? root->parent()->forward().normalized() : engine::Vector3::forward();
}

// With the proportion at 1.7, a saved speed of 17 gives 10 and one of 34 gives 20; a higher speed
// stays at 20. Without a road follower the length is 0.
float TreadLength(const Player* heroine, float proportion) {
  const float saved = heroine->roadFollower != nullptr ? heroine->roadFollower->speedBackup : 0.0f;
  return std::min(saved / proportion, 20.0f);
}

}  // namespace

// ---- the jump check ------------------------------------------------------------------------

engine::Ray RayCastManager::GetRayByTimeCurve(float timeRate, float jumpHeigth, float jumpTime) const {
  // Needs a heroine with a body; MoveJumpRayCastCheck tests both before calling. `timeRate` counts
  // in units of the time to the top: 0 is take-off, 1 the top, 2 the landing.
  Player* heroine = Player::sharedPlayer();
  engine::Transform* body = heroine->PlayerNoumenon();
  const engine::Transform* mover = heroine->transform()->parent();
  const float v = heroine->roadFollower != nullptr ? heroine->roadFollower->speed : 0.0f;
  // The rise speed at that moment of a jump reaching `jumpHeigth` in `jumpTime`; a jump without
  // time rises at once.
  const float rise = jumpTime > 0.0f ? 2.0f * jumpHeigth / jumpTime : 0.0f;
  // The vertical speed falls evenly from take-off and passes zero at the top. For a height of 3 in
  // 0.5 s, `rise` is 12: rate 0 gives 12, rate 1 gives 0 and rate 2 gives -12.
  float w = rise * (1.0f - timeRate);
  // Late in the fall the ray is flattened, so that it reaches further ahead before it goes down:
  // the -12 of rate 2 becomes -7.
  if (timeRate > 1.5f) w += 5.0f;
  const engine::Vector3 forward = mover != nullptr ? mover->forward() : engine::Vector3::forward();
  const engine::Vector3 up = mover != nullptr ? mover->up() : engine::Vector3::up();
  // Each ray starts at her present position, not at a point on the curve. Only the direction
  // changes with the rate, being her velocity at that moment of the jump.
  return engine::Ray(body->position(), forward * v + up * w);
}

// In fever the blow lands short of the target. At a distance of 10 a fever flyer gives 5.5 and
// another monster 7.7. A distance that the offset would bring to zero or below is returned whole,
// so 2 stays 2, and -1 passes through unchanged.
float RayCastManager::JumpAttakGroundMonsterOffset(float distance, const Monster* monsterDis) const {
  const Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr || !heroine->isFever || !(distance > 0.0f)) return distance;
  const float offset = IsNamed(monsterDis, "FerverFlyMonster") ? feverAttackFlyZOffset : feverJumpAttackGroundMonster;
  return distance - offset > 0.0f ? distance - offset : distance;
}

// Stores first and judges afterwards: target 1 holds the hit's parent even when that is not a
// monster, and the combo lock follows it. A caller that gets false, or rejects the monster, must
// therefore decide whether to release the target. `commonMonsterScript` is set here, so it can be
// read only after this call. Both the heroine and the hit's collider must exist.
bool RayCastManager::TakeTarget(const engine::RaycastHit& hit, AttackType type) {
  engine::GameObject* target = ParentOf(hit);
  beCrashObj_1 = target;
  hitPosition = hit.transform()->position();
  Monster* monster = VerticalAttacksMonsterOf(target);
  Player* heroine = Player::sharedPlayer();
  if (heroine->isFever && target != nullptr) heroine->SetplayerIsAttacking(target, true);
  if (monster != nullptr) monster->SetBackDirection(engine::Vector3::zero(), false, type);
  commonMonsterScript = monster;
  return monster != nullptr;
}

float RayCastManager::MoveJumpRayCastCheck(float jumpHeigth, float jumpTime, int rayNum) {
  BeginCheck();
  Player* heroine = Player::sharedPlayer();
  engine::Transform* body = heroine != nullptr ? heroine->PlayerNoumenon() : nullptr;
  // Written on each call, so a value given to this field elsewhere does not outlast the next jump
  // check.
  jumpForWardMonsterLength = 16.0f;
  if (body == nullptr) return -1.0f;
  float length = startrayCastLength();
  // Fever uses its fixed length and ignores level and height; otherwise the curve rays get 1.5
  // more than the common length.
  length = heroine->isFever ? feverConstLength : length + 1.5f;
  hitPosition = engine::Vector3::zero();
  beCrashObj_1 = nullptr;
  beCrashObj_2 = nullptr;

  bool found = false;
  engine::RaycastHit hit;
  for (int i = 0; i < 3 && !found; ++i) {
    // The rates are spread over rise and fall, 2 being the whole jump. With `rayNum` 3 they are 0,
    // 0.67 and 1.33; with 2 they are 0, 1 and 2. A count of zero or less sends the three rays
    // along the take-off direction.
    const float rate = rayNum > 0 ? 2.0f * static_cast<float>(i) / static_cast<float>(rayNum) : 0.0f;
    jumppingRay = GetRayByTimeCurve(rate, jumpHeigth, jumpTime);
    // The index matches at most once, and the added length stays for a ray that follows. With
    // `rayNum` 3 the third ray gets it; with more than 3 the loop ends before the index is
    // reached.
    if (i == rayNum - 1) length += 2.0f;
    // A miss moves on to the next ray. A hit on a target ends the loop, whether it is accepted or
    // not, so a later ray never overrides an earlier hit.
    if (!engine::Physics::Raycast(jumppingRay, hit, length, kMonsterMask) || ParentOf(hit) == nullptr) continue;
    isAttackingJumpTarget = true;
    const engine::Vector3 at = hit.transform()->position();
    // A collider up to 5 behind her along world z still counts, since she may already be passing
    // it.
    if (at.z - body->position().z > -5.0f) {
      // The first ray is tested first, so with `rayNum` 1 its hit is UP and not Down. With 3 the
      // rays give UP, MIDDLE and Down in turn. JumpCrash picks its notice and effects from this.
      jumpAttackType = i == 0 ? JumpAttackType::UP : (i == rayNum - 1 ? JumpAttackType::Down : JumpAttackType::MIDDLE);
      // TakeTarget has to come first: it fills `commonMonsterScript`, which the second test reads,
      // and its false result keeps a null from being passed on.
      if (TakeTarget(hit, AttackType::JUMP_ATTACK) && CheckCanAttacked(commonMonsterScript.Get())) {
        found = true;
        break;
      }
    }
    // Behind her or out of reach: the curve gives up and the straight ray decides.
    CleanTarget();
    break;
  }

  if (!found) {
    // Runs when the curve rays missed and also when the curve gave up on a hit. It goes straight
    // ahead from her body, without the rise or fall.
    jumppingRay = engine::Ray(body->position(), Forward(heroine->transform()));
    if (!engine::Physics::Raycast(jumppingRay, hit, jumpForWardMonsterLength, kMonsterMask) || ParentOf(hit) == nullptr) {
      endDistance = -1.0f;
      return -1.0f;
    }
    jumpAttackType = JumpAttackType::UP;
    const bool isMonster = TakeTarget(hit, AttackType::JUMP_ATTACK);
    // The first test guards the dereference in the second. On this path the target is released,
    // which also frees the combo lock if no other target is held.
    if (!isMonster || !commonMonsterScript->GetIsCanAttackMonster()) {
      beCrashObj_1 = nullptr;
      endDistance = -1.0f;
      return -1.0f;
    }
    // Not attackable: no blow, but the target stays until the swipe action lets it go.
    if (!CheckCanAttacked(commonMonsterScript.Get())) {
      endDistance = -1.0f;
      return -1.0f;
    }
  }
  // The distance is taken along world z to the collider's own position, not to the point where the
  // ray touched it. The fever offset is applied last.
  endDistance = JumpAttakGroundMonsterOffset(hitPosition.z - body->position().z, commonMonsterScript.Get());
  return endDistance;
}

// ---- the in-air check ----------------------------------------------------------------------

float RayCastManager::InJumpRayCastCheck() {
  BeginCheck();
  Player* heroine = Player::sharedPlayer();
  engine::Transform* body = heroine != nullptr ? heroine->PlayerNoumenon() : nullptr;
  if (body == nullptr) return -1.0f;
  const float length = heroine->isFever ? feverConstLength : startrayCastLength();
  hitPosition = engine::Vector3::zero();
  engine::Transform* root = heroine->transform();
  const engine::Vector3 forward = root->forward().normalized();

  bool found = false;
  engine::RaycastHit hit;
  // The first ray runs at the height of her root; the second, higher one is cast only if this one
  // finds no flyer that can be attacked.
  rayJumpingClicleUp = engine::Ray(root->position(), forward);
  if (engine::Physics::Raycast(rayJumpingClicleUp, hit, length, kMonsterMask) && ParentOf(hit) != nullptr) {
    engine::GameObject* target = ParentOf(hit);
    // The target is filled by hand here instead of through TakeTarget, because a ground monster
    // must be turned down before it is marked as attacked or given a knock-back. The assignment is
    // undone below if the hit is not accepted.
    beCrashObj_1 = target;
    Monster* monster = VerticalAttacksMonsterOf(target);
    if (IsAnyFlyer(monster)) {
      isAttackingJumpTarget = true;
      hitPosition = hit.transform()->position();
      if (heroine->isFever) heroine->SetplayerIsAttacking(target, true);
      commonMonsterScript = monster;
      if (CheckCanAttacked(monster)) {
        found = true;
      } else {
        CleanTarget();
      }
    }
    if (!found) beCrashObj_1 = nullptr;
  }
  if (!found) {
    // Same direction and length, raised by 3 along her own up. Here the target is assigned only
    // once it is known to be a flyer.
    rayJumpingClicleUp = engine::Ray(root->position() + root->up().normalized() * flyMonsterHeigthDisPlayerCanAttack, forward);
    engine::GameObject* target = nullptr;
    if (engine::Physics::Raycast(rayJumpingClicleUp, hit, length, kMonsterMask)) target = ParentOf(hit);
    Monster* monster = VerticalAttacksMonsterOf(target);
    if (IsAnyFlyer(monster)) {
      beCrashObj_1 = target;
      hitPosition = hit.transform()->position();
      if (heroine->isFever) heroine->SetplayerIsAttacking(target, true);
      commonMonsterScript = monster;
      found = CheckCanAttacked(monster);
    }
    if (!found) {
      beCrashObj_1 = nullptr;
      endDistance = -1.0f;
      return -1.0f;
    }
  }
  // The fever shortening comes from GetDisTance, not from the offsets of the jump check, although
  // both start from the same world z distance.
  endDistance = GetDisTance(hitPosition.z - body->position().z, commonMonsterScript.Get());
  return endDistance;
}

// ---- the jump blow -------------------------------------------------------------------------

void RayCastManager::CrashJumpMonster(float time) {
  // The speed boost and `blowPending_` belong together: the flag records that a blow is scheduled
  // and its boost still has to be given back if it is cancelled. The boost starts now, before the
  // wait, so that she closes the distance during it.
  Player* heroine = Player::sharedPlayer();
  if (heroine != nullptr && heroine->zorvSpeedManager != nullptr) heroine->zorvSpeedManager->NEWSetAttackMonsterSpeed();
  blowPending_ = true;
  StartRoutine("JumpCrash", JumpCrash(time));
}

engine::Routine RayCastManager::JumpCrash(float time) {
  if (Player* heroine = Player::sharedPlayer()) heroine->SetIsSuperJump(false, true);
  // The waits add up to the whole time: 0.5 + 0.3 + 0.2. With `time` 0.4 the notice falls at 0.32
  // s and the hit at 0.4 s.
  co_await engine::WaitForSeconds(0.5f * time);
  co_await engine::WaitForSeconds(0.3f * time);
  Player* heroine = Player::sharedPlayer();
  // Heroine and target are looked up again after the waits, as either may have gone meanwhile.
  // Ground monsters get their notice here, ahead of the hit; for flyers it is posted at the hit
  // itself.
  if (beCrashObj_1 && heroine != nullptr && heroine->isRealLive() && GetMonsterIsInGround()) {
    NotificationCenter::DefaultCenter()->PostNotification(this, jumpAttackType == JumpAttackType::UP
                                                                    ? NotificationConstant::INGAME_ON_JUMP_UP_ATTACK
                                                                    : NotificationConstant::INGAME_ON_JUMP_DOWN_ATTACK);
  }
  co_await engine::WaitForSeconds(0.2f * time);
  heroine = Player::sharedPlayer();
  HeroineAttackNeighbours& seam = HeroineAttackNeighbours::Shared();
  if (beCrashObj_1 && heroine != nullptr && heroine->isRealLive()) {
    Monster* monster = VerticalAttacksMonsterOf(beCrashObj_1.Get());
    // A flyer met on the way down gets a spark, and the notice only if it is a FlyMonster. Met
    // earlier in the jump, it gets the upward effect and the notice whichever kind of flyer it is.
    if (!GetMonsterIsInGround()) {
      if (jumpAttackType == JumpAttackType::Down) {
        if (VerticalAttacksIsFlyMonster(monster)) {
          NotificationCenter::DefaultCenter()->PostNotification(this, NotificationConstant::INGAME_ON_JUMP_UP_ATTACK);
        }
        if (monster != nullptr) seam.AttackSpark(*monster, 0.35f, true);
      } else {
        seam.UpAttackParticle();
        NotificationCenter::DefaultCenter()->PostNotification(this, NotificationConstant::INGAME_ON_JUMP_UP_ATTACK);
      }
    } else if (jumpAttackType != JumpAttackType::Down) {
      seam.UpAttackParticle();
    }
  }
  // Cleared before the blow, because AttackJumpMonsterDo calls CleanTarget, which would otherwise
  // take this blow as still pending and give back the boost a second time. The boost is returned
  // here even when the target is gone.
  blowPending_ = false;
  if (heroine != nullptr && heroine->zorvSpeedManager != nullptr) heroine->zorvSpeedManager->ReduceAttackMonsterSpeed();
  AttackJumpMonsterDo("");
}

// Runs without a target too: the hit is skipped, but the targets are still released and the last
// operation may still be recovered.
void RayCastManager::AttackJumpMonsterDo(std::string_view /*monsterStr*/) {
  Player* heroine = Player::sharedPlayer();
  engine::GameObject* target = beCrashObj_1.Get();
  Monster* monster = VerticalAttacksMonsterOf(target);
  if (monster != nullptr && heroine != nullptr && heroine->isRealLive()) {
    HeroineAttackNeighbours& seam = HeroineAttackNeighbours::Shared();
    if (heroine->isFever) ZorvAudioService::getAudioService()->PlaytAudioInterrupted("SFX_F_JumpAttack", 1.0f);
    // Read before the hit, while the target is held and has not yet been sent flying or dying.
    const bool inAir = !GetMonsterIsInGround();
    monster->SetMonsterKillState(2);
    monster->SetMonsterBlood(true);
    // The steps of HitMonster are spelled out here because the result is also needed for the
    // heroine's own answer to a killed FlyMonster, which comes before the monster moves.
    const bool dies = DiesOnVerticalBlow(monster);
    if (dies && VerticalAttacksIsFlyMonster(monster)) heroine->AttackFlyMonsterJump();
    monster->MonsterBackMove(true, dies ? MonsterState::DIEBACK : MonsterState::BEATTACKBACK, false, false, false,
                             false, false, IsNamed(monster, "SpecialMonster"));
    seam.CreateLigthing(*monster);
    // The routine gets its own reference, since CleanTarget below forgets the target before the
    // routine has finished.
    StartRoutine(DelaySetIsAttcaked(engine::Ref<engine::GameObject>(target)));
    if (heroine->isFever) {
      seam.FeverCameraOffset();
      if (inAir) heroine->AttackFeverFlyMonster();
    }
    NotificationCenter::DefaultCenter()->PostNotification(this, NotificationConstant::INGAME_ON_DECLINE_AFTER_ATTACK);
  }
  // The targets are released at once, so a delayed release left from an earlier blow is stopped;
  // it could otherwise wipe a target chosen after this point.
  StopRoutine("DelayCleanTarget");
  CleanTarget();
  // Comes last, so that a target taken by the recovered operation is not cleared by this blow.
  if (heroine != nullptr && heroine->GetRecoverLastOperateIndex() == 3) heroine->RcoverLastOperate();
}

// ---- the tread ------------------------------------------------------------------------------

float RayCastManager::DownTreadRayCastCheck() {
  // Has to precede CleanTarget: it speaks to the heroine about the targets she holds, and
  // afterwards there are none.
  SetIsAttack();
  CleanTarget();
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return -1.0f;
  engine::Transform* root = heroine->transform();
  const float length = TreadLength(heroine, proportion);
  // The ray leans forward by 0.4 for each unit down, about 22 degrees from straight down, so it
  // finds a monster she will be above after moving on a little.
  rayTread = engine::Ray(root->position(), -root->up() + root->forward() * 0.4f);
  hitPosition = engine::Vector3::zero();
  engine::RaycastHit hit;
  // Set before the cast, so that each early return below leaves the field at -1, in agreement with
  // the result.
  endDistance = -1.0f;
  if (!engine::Physics::Raycast(rayTread, hit, length, kMonsterMask) || ParentOf(hit) == nullptr) return -1.0f;
  if (!TakeTarget(hit, AttackType::TREAD_ATTACK) || !CheckCanAttacked(commonMonsterScript.Get())) {
    beCrashObj_1 = nullptr;
    return -1.0f;
  }
  // This check measures downwards, not ahead: a collider 4 below her in her own frame has y -4 and
  // gives 4.
  const float depth = -root->InverseTransformPoint(hitPosition).y;
  endDistance = GetDisTance(depth, commonMonsterScript.Get());
  return endDistance;
}

// Tread and roll differ in the effect and in the way a killed monster dies; the kill type is 10
// for both. The caller must have run a check first, since the blow takes target 1 as it finds it.
bool RayCastManager::DownAttackMonster(bool isRoll) {
  engine::GameObject* target = beCrashObj_1.Get();
  Monster* monster = VerticalAttacksMonsterOf(target);
  Player* heroine = Player::sharedPlayer();
  if (monster == nullptr || heroine == nullptr) return false;
  HeroineAttackNeighbours& seam = HeroineAttackNeighbours::Shared();
  if (isRoll) {
    seam.AttackSpark(*monster, 0.35f, true);
  } else {
    seam.TreadParticle();
  }
  const bool inAir = !GetMonsterIsInGround();
  HitMonster(*monster, 10, isRoll ? MonsterState::DIEBACK : MonsterState::TREADDIEBACK);
  heroine->SetUnInvincible();
  seam.CreateLigthing(*monster);
  StartRoutine(DelaySetIsAttcaked(engine::Ref<engine::GameObject>(target)));
  if (heroine->isFever) {
    seam.FeverCameraOffset();
    if (inAir) heroine->AttackFeverFlyMonster();
  }
  // Only target 1 is let go, without CleanTarget. The delayed routine above keeps its own
  // reference to the monster.
  beCrashObj_1 = nullptr;
  return true;
}

// ---- the dive -------------------------------------------------------------------------------

float RayCastManager::DownRollRayCastCheck(float _SetCurrentGround) {
  SetIsAttack();
  CleanTarget();
  // A release still waiting from an earlier blow would otherwise drop the target this check is
  // about to choose.
  StopRoutine("DelayCleanTarget");
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return -1.0f;
  engine::Transform* root = heroine->transform();
  engine::Vector3 origin = root->position();
  const SpecialRoadPath* road = heroine->basicMovement != nullptr ? heroine->basicMovement->GetNowSpecialRoadPath() : nullptr;
  // On a slope her present height is not the height at which the dive ends, so the ray takes the
  // height of the road's last point.
  if (road != nullptr && (road->isSlowpUp || road->isSlowpDown)) origin.y = road->GetLastPointY();
  // Starting 2 behind her keeps a monster level with her in front of the origin. Of the 4 added to
  // the length, 2 make up for this step back and 2 are extra reach.
  origin.z -= 2.0f;
  float length = TreadLength(heroine, proportion) + 4.0f;
  // -1 means that no ground was found, so the height chosen above stays. A given ground level
  // replaces even the slope's height and makes the ray longer.
  if (_SetCurrentGround != -1.0f) {
    origin.y = heroine->isFever ? _SetCurrentGround + kFeverWorldX : _SetCurrentGround;
    length += 5.0f;
  }
  // Replaces the whole sum. A saved speed of 17 gives 10 + 4 = 14, or 19 with a ground level; in
  // fever it is 20 in either case.
  if (heroine->isFever) length = feverConstLength;
  rayRoll = engine::Ray(origin, Forward(root));
  hitPosition = engine::Vector3::zero();
  endDistance = -1.0f;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(rayRoll, hit, length, kMonsterMask) || ParentOf(hit) == nullptr) return -1.0f;
  // The order matters: TakeTarget sets `commonMonsterScript`, and its false result stops the two
  // later tests from using a null monster.
  if (!TakeTarget(hit, AttackType::ROLL_ATTACK) || !CheckCanAttacked(commonMonsterScript.Get()) ||
      !commonMonsterScript->GetIsCanAttackMonster()) {
    beCrashObj_1 = nullptr;
    return -1.0f;
  }
  // Measured along her own forward axis from her root, so the step back of the ray's origin does
  // not enter the distance.
  endDistance = GetRollAttackZOffset(root->InverseTransformPoint(hitPosition).z, commonMonsterScript.Get());
  return endDistance;
}

// In fever a ground monster at 5 gives 4.7, while one at 0.2 stays at 0.2 because the offset would
// pass it. Fever flyers keep the full distance.
float RayCastManager::GetRollAttackZOffset(float distance, const Monster* monsterDis) const {
  const Player* heroine = Player::sharedPlayer();
  const bool fever = heroine != nullptr && heroine->isFever;
  if (distance > 0.0f && fever && distance - feverRollAttackZOffset > 0.0f && !IsNamed(monsterDis, "FerverFlyMonster")) {
    return distance - feverRollAttackZOffset;
  }
  return distance;
}

void RayCastManager::RollAttackMonster() {
  engine::GameObject* target = beCrashObj_1.Get();
  Monster* monster = VerticalAttacksMonsterOf(target);
  Player* heroine = Player::sharedPlayer();
  // A monster already in its dying knock-back is not struck again; the target is then left as it
  // is.
  if (monster == nullptr || heroine == nullptr || monster->mosterState == MonsterState::DIEBACK) return;
  HeroineAttackNeighbours& seam = HeroineAttackNeighbours::Shared();
  const bool inAir = !GetMonsterIsInGround();
  monster->SetMonsterKillState(3);
  monster->SetMonsterBlood(true);
  monster->SetBackDirection(engine::Vector3::zero(), false, AttackType::ROLL_ATTACK);
  const bool special = IsNamed(monster, "SpecialMonster");
  // Narrower than DiesOnVerticalBlow: being a flyer is not enough to die here, so a flyer with
  // blood left is knocked back.
  const bool dies = monster->monsterBlood <= 0 || seam.ElectricKnifeRuns() || special;
  monster->MonsterBackMove(true, dies ? MonsterState::DIEBACK : MonsterState::BEATTACKBACK, false, false, false, false,
                           false, special);
  seam.CreateLigthing(*monster);
  StartRoutine(DelaySetIsAttcaked(engine::Ref<engine::GameObject>(target)));
  if (heroine->isFever) {
    seam.FeverCameraOffset();
    if (inAir) heroine->AttackFeverFlyMonster();
    ZorvAudioService::getAudioService()->PlaytAudioInterrupted("SFX_F_SweepAttack", 0.7f);
  }
  beCrashObj_1 = nullptr;
}

// ---- the impact -----------------------------------------------------------------------------

bool RayCastManager::GetMonsterInAoeKniefMonster(const Monster* _findmonster) const {
  return std::any_of(aoeKniefMonster.begin(), aoeKniefMonster.end(),
                     [&](const engine::Ref<Monster>& listed) { return listed.Get() == _findmonster; });
}

void RayCastManager::SetKniefAoeMonster(const std::vector<engine::RaycastHit>& aoeRollHits) {
  for (const engine::RaycastHit& hit : aoeRollHits) {
    Monster* monster = VerticalAttacksMonsterOf(ParentOf(hit));
    // One monster can lie in the path of several rays; listing it once gives it one lightning
    // effect.
    if (monster != nullptr && !GetMonsterInAoeKniefMonster(monster)) aoeKniefMonster.emplace_back(monster);
  }
}

void RayCastManager::SetIsAoeAttackedMoster() {
  if (!rollHits.empty()) isAoeCanAttackedMonster = true;
}

void RayCastManager::RayCastImpact() {
  BeginCheck();
  Player* heroine = Player::sharedPlayer();
  engine::Transform* body = heroine != nullptr ? heroine->PlayerNoumenon() : nullptr;
  if (body == nullptr) return;
  const float length = AOERayCastLength;
  endDistance = length;
  const float k = LaneOffset();
  const float w = Player::WIDTH_RIGHT;
  // A side ray ends where its line meets the circle of the longest ray around the shifted body.
  const auto reach = [length](float side) {
    // This is the other leg of a right triangle: with a length of 20, a side of 12 gives 16 and a
    // side of 0 gives 20. The clamp keeps acos within its domain, so a side beyond the length
    // gives a ray of length 0 instead of NaN.
    const float c = std::clamp(side / length, -1.0f, 1.0f);
    return length * std::sin(std::acos(c));
  };
  const engine::Vector3 right = heroine->transform()->right();
  const engine::Vector3 back{0.0f, 0.0f, AOEBackOffset};
  const engine::Vector3 at = body->position() + back;
  const engine::Vector3 forward = Forward(heroine->transform());
  rayRoll = engine::Ray(at, forward);
  rayRight = engine::Ray(at + right * (k + w), forward);
  rayRightMore = engine::Ray(at + right * (k + 2.0f * w), forward);
  rayLeft = engine::Ray(at + right * (Player::WIDTH_LEFT - k), forward);
  rayLeftMore = engine::Ray(at + right * (2.0f * Player::WIDTH_LEFT - k), forward);

  aoeAttackKnief = true;
  aoeKniefMonster.clear();
  isAoeCanAttackedMonster = false;
  const std::pair<const engine::Ray*, float> casts[] = {{&rayRoll, length},
                                                        {&rayLeft, reach(w - k)},
                                                        {&rayRight, reach(k + w)},
                                                        {&rayLeftMore, reach(2.0f * w - k)},
                                                        {&rayRightMore, reach(k + 2.0f * w)}};
  for (const auto& [ray, reachOf] : casts) {
    // `rollHits` is reused for each ray, so everything needed from a cast has to be taken out of
    // it before the next one.
    engine::Physics::RaycastAll(ray->origin, ray->direction, reachOf, kMonsterMask, rollHits);
    SetKniefAoeMonster(rollHits);
    if (!rollHits.empty()) isAoeCanAttackedMonster = true;
    std::vector<engine::Ref<Monster>> monsters = LendHitList();
    for (const engine::RaycastHit& hit : rollHits) {
      if (Monster* monster = VerticalAttacksMonsterOf(ParentOf(hit))) {
        // Switched off for the short time until the blow. AttackImpactMoster switches it on again
        // just before it decides whether to strike.
        monster->canAttackedByPlayer = false;
        monsters.emplace_back(monster);
      }
    }
    // The list moves into the routine, which owns it until it returns it to the spares. The 0.02 s
    // is waited twice, here and in AttackImpactMoster, so the blow falls 0.04 s after the landing.
    StartRoutine(AttackAllHits(std::move(monsters), !rollHits.empty(), 0.02f));
  }
  // The lightning is shown at once, ahead of the blows, and once for each listed monster.
  if (aoeAttackKnief) {
    HeroineAttackNeighbours& seam = HeroineAttackNeighbours::Shared();
    for (const engine::Ref<Monster>& monster : aoeKniefMonster) {
      if (monster) seam.CreateLigthing(*monster);
    }
    aoeAttackKnief = false;
  }
  // A hit on any collider of the layer counts, even one whose parent carries no Monster.
  if (isAoeCanAttackedMonster) {
    HeroineAttackNeighbours::Shared().ImpactHitSomething();
    isAoeCanAttackedMonster = false;
  } else {
    HeroineAttackNeighbours::Shared().ImpactHitNothing();
  }
}

std::vector<engine::Ref<Monster>> RayCastManager::LendHitList() {
  // With no spare left a new list is made. It joins the spares when its routine ends, so the store
  // can grow beyond its first size.
  if (spareHitLists_.empty()) return {};
  std::vector<engine::Ref<Monster>> list = std::move(spareHitLists_.back());
  spareHitLists_.pop_back();
  return list;
}

// The parameters are taken by value because the routine outlives the call; a reference to the
// caller's list would dangle after the wait.
engine::Routine RayCastManager::AttackAllHits(std::vector<engine::Ref<Monster>> monsters, bool hitAny, float time) {
  co_await engine::WaitForSeconds(time);
  if (!hitAny) {
    if (Player* heroine = Player::sharedPlayer()) heroine->impactReady = false;
  } else {
    for (const engine::Ref<Monster>& monster : monsters) {
      if (monster) StartRoutine(AttackImpactMoster(monster, time));
    }
  }
  // Emptied before it goes back, so LendHitList can hand it out as it is. Clearing keeps the
  // capacity, which spares later impacts the allocation.
  monsters.clear();
  spareHitLists_.push_back(std::move(monsters));
}

// The monster must exist at the start, which AttackAllHits tests just before. The knock-back
// points from the heroine to the monster's model, or to its root without one, so it is thrown away
// from her. It is set before the wait, from where both stand then.
engine::Routine RayCastManager::AttackImpactMoster(engine::Ref<Monster> mosterScript, float time) {
  if (const Player* heroine = Player::sharedPlayer()) {
    const engine::Transform* model = mosterScript->modelContainer();
    const engine::Vector3 from = model != nullptr ? model->position() : mosterScript->transform()->position();
    mosterScript->SetBackDirection(from - heroine->transform()->position(), false, AttackType::NONE);
  }
  co_await engine::WaitForSeconds(time);
  Player* heroine = Player::sharedPlayer();
  if (Monster* monster = mosterScript.Get()) {
    // Restored whether or not the blow follows; otherwise a monster that is spared here would stay
    // closed to later attacks.
    monster->canAttackedByPlayer = true;
    // A monster that another of her attacks already holds is left to that attack, so the two blows
    // do not both land on it.
    if (CheckCanAttacked(monster) && !CheckISAttackedByOtherOperate(monster)) {
      monster->SetIsPerfectAttack(true);
      HeroineAttackNeighbours::Shared().AttackSpark(*monster, 1.5f, false);
      HitMonster(*monster, 4, MonsterState::DIEBACK);
    }
  }
  // Ends the impact charge even if the monster vanished during the wait. Several routines of one
  // landing may write this same value.
  if (heroine != nullptr) heroine->impactReady = false;
}
