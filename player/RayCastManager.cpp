/*
 * Finds monsters in the two lanes beside the heroine, holds up to two of them as targets and turns
 * them into a delayed blow. MoveSideRayCastCheck drops the old targets, casts two rays, fills
 * beCrashObj_1 and beCrashObj_2 and returns a distance, or -1 for none. CrashDo then boosts her
 * speed and starts DelayCrush, which waits, ends the boost and lands the blow through CrashDelayDo
 * and HitTarget. A cleanup routine empties the targets shortly afterwards. blowPending_ marks the
 * time between boost and blow, so a cancelled blow must go through StopPendingBlow, and assigning
 * a target also refreshes the run's lock state.
 */
#include "player/RayCastManager.h"

#include <algorithm>
#include <cmath>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "core/services/INewbieGuideService.h"
#include "level/SpecialRoadPath.h"
#include "monsters/FlyMonster.h"
#include "monsters/Monster.h"
#include "monsters/NormalAttackTimeScaleManerger.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/HeroineAttackNeighbours.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "player/ZorvSpeedManager.h"
#include "run/InGameDataManager.h"
#include "visuals/ParticleActiveManager.h"
#include "visuals/anim/SwitchLaneAnimationPlayerNew.h"

namespace {

// Gives null both for an empty target and for an object without a Monster, so callers need to test
// only the result.
Monster* RayCastManagerMonsterOf(const engine::GameObject* target) {
  return target != nullptr ? target->GetComponent<Monster>() : nullptr;
}

// A null monster counts as not flying, because dynamic_cast of null gives null.
bool RayCastManagerIsFlyMonster(const Monster* monster) { return dynamic_cast<const FlyMonster*>(monster) != nullptr; }

// The flying kinds are not knocked back: a blow kills them whatever blood they have left.
bool DiesOnAnyBlow(const Monster* monster) { return RayCastManagerIsFlyMonster(monster); }

bool InFever() {
  const Player* heroine = Player::sharedPlayer();
  return heroine != nullptr && heroine->isFever;
}

// The guide steps in which a blow still lands while the guide holds the heroine's control.
bool GuideLetsBlowLand() {
  INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService();
  // Without a guide service the index is -1, which lies outside both ranges, so the blow is
  // refused. Steps 0, 16 and 27 let it land; 15 and 28 do not.
  const int index = guides != nullptr ? guides->GetGuideIndex() : -1;
  return index == 0 || (index >= 16 && index <= 27);
}

}  // namespace

void RayCastManager::Start() {
  GameStatisticsService* statistics = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
  // MaxTravel is the floor of the level used for the ray length. Without a statistics service it
  // is 1, which gives a ray of 19.3.
  MaxTravel = statistics != nullptr ? statistics->GetMaxTravel() : 1;
  curTravel = 0;
  // The impact's casts refill these lists at every landing: room for more hits than a lane
  // holds, made before the run rather than at its first landing.
  rollHits.reserve(kHitsReserved);
  aoeKniefMonster.reserve(kHitsReserved);
  // The outer list gets room for all its spares at once, but only half of them are filled with
  // ready lists. More can be added up to that number without moving the existing ones.
  spareHitLists_.reserve(kSpareHitLists);
  while (spareHitLists_.size() < kSpareHitLists / 2) spareHitLists_.emplace_back().reserve(kHitsReserved);
  // So is the seam the first impact asks.
  (void)HeroineAttackNeighbours::Shared();
}

// ---- targets -------------------------------------------------------------------------------

void RayCastManager::UpdateLock() {
  Player* heroine = Player::sharedPlayer();
  InGameDataManager* run = heroine != nullptr ? heroine->ingamedatamanager : nullptr;
  // Reads the heroine's own manager and not the one whose target changed, since a Target has no
  // link back to its owner. Without a heroine, her run data or her manager, the lock stays as it
  // was.
  if (run == nullptr || heroine->rayCastManager == nullptr) return;
  if (heroine->rayCastManager->CheckHasTarget()) {
    run->SetIsLockMonster();
  } else {
    run->SetIsUnLockMonster();
  }
}

RayCastManager::Target& RayCastManager::Target::operator=(engine::GameObject* target) {
  // The reference has to be stored before UpdateLock, which asks the manager whether it has a
  // target now. Assigning null goes the same way, so emptying the last slot unlocks.
  ref_ = target;
  UpdateLock();
  return *this;
}

bool RayCastManager::CheckObjIsBeattack(const engine::GameObject* object) const {
  // The null test comes first because an empty slot also yields null, and null would otherwise
  // match it.
  return object != nullptr && (object == beCrashObj_1.Get() || object == beCrashObj_2.Get());
}

bool RayCastManager::CheckISAttackedByOtherOperate(const Monster* monster) const {
  return monster != nullptr && CheckObjIsBeattack(monster->gameObject());
}

bool RayCastManager::CheckCanAttacked(const Monster* monster) {
  if (monster == nullptr) return false;
  // These states refuse a blow whatever canAttackedByPlayer says; in other states that flag alone
  // decides. A monster already knocked into DIEBACK therefore can't be struck again.
  switch (monster->mosterState) {
    case MonsterState::DIEBACK:
    case MonsterState::RUN:
    case MonsterState::SCARERUN:
    case MonsterState::SCAREBACK:
    case MonsterState::RUNCALLUP:
      return false;
    default:
      return monster->canAttackedByPlayer;
  }
}

bool RayCastManager::GetMonsterIsInGround() const {
  for (const engine::GameObject* target : {beCrashObj_1.Get(), beCrashObj_2.Get()}) {
    // One target that does not fly is enough. A target without a Monster counts as standing on the
    // ground too.
    if (target != nullptr && !RayCastManagerIsFlyMonster(RayCastManagerMonsterOf(target))) return true;
  }
  return false;
}

float RayCastManager::GetCrashobjGroundLevel() const {
  // The first slot has priority, and the second is asked only when the first is empty. Without a
  // target, a Monster or a model container the level is 0.
  const engine::GameObject* target = beCrashObj_1 ? beCrashObj_1.Get() : beCrashObj_2.Get();
  const Monster* monster = RayCastManagerMonsterOf(target);
  const engine::Transform* model = monster != nullptr ? monster->modelContainer() : nullptr;
  return model != nullptr ? model->localPosition().y : 0.0f;
}

void RayCastManager::TrySetisPerfect(bool isForceTrue) {
  for (const engine::GameObject* target : {beCrashObj_1.Get(), beCrashObj_2.Get()}) {
    if (Monster* monster = RayCastManagerMonsterOf(target)) monster->SetIsPerfectAttack(isForceTrue);
  }
}

void RayCastManager::SetTargetObjState(int state) {
  for (const engine::GameObject* target : {beCrashObj_1.Get(), beCrashObj_2.Get()}) {
    if (Monster* monster = RayCastManagerMonsterOf(target)) monster->SetMonsterKillState(state);
  }
}

void RayCastManager::SetIsAttack() {
  Player* heroine = Player::sharedPlayer();
  // The attacking mark is dropped here only during the fever, and the slots must still be filled
  // for it to find its objects.
  if (heroine == nullptr || !heroine->isFever) return;
  for (engine::GameObject* target : {beCrashObj_1.Get(), beCrashObj_2.Get()}) {
    if (target != nullptr) heroine->SetplayerIsAttacking(target, false);
  }
}

void RayCastManager::StopPendingBlow() {
  StopRoutine("JumpCrash");
  StopRoutine("DelayCrush");
  // With no blow pending the speed manager is not touched, so the reduction that DelayCrush asks
  // for after its wait is left to run.
  if (!blowPending_) return;
  blowPending_ = false;
  // The boost was for the blow; without it she would run fast for the rest of the stretch. It
  // ends at once, so that a blow set up right after starts its own boost cleanly.
  Player* heroine = Player::sharedPlayer();
  if (heroine != nullptr && heroine->zorvSpeedManager != nullptr) heroine->zorvSpeedManager->EndSpeedTween();
}

void RayCastManager::ReleaseTargetsNow() {
  Player* heroine = Player::sharedPlayer();
  // StopClimb is called only while a target is held, so this has to run before the slots are
  // emptied. The slots themselves are left to the caller.
  if (CheckHasTarget() && heroine != nullptr && heroine->basicMovement != nullptr) {
    heroine->basicMovement->StopClimb(true, true, true, true);
  }
  isAttackingJumpTarget = false;
  rollHits.clear();
  StopPendingBlow();
  if (heroine != nullptr && heroine->normalAttackTimeScaleManerger != nullptr) {
    heroine->normalAttackTimeScaleManerger->NormalizedTimeScale();
  }
}

void RayCastManager::CleanTarget() {
  // Same release as DelayCleanTarget, but the slots are emptied at once, so a new check starts
  // with no old target in them.
  ReleaseTargetsNow();
  beCrashObj_1 = nullptr;
  beCrashObj_2 = nullptr;
}

engine::Routine RayCastManager::DelayCleanTarget() {
  ReleaseTargetsNow();
  // The slots stay filled for this short time, so CheckObjIsBeattack still recognises the struck
  // objects. Everything else has already been released.
  co_await engine::WaitForSeconds(0.05f);
  beCrashObj_1 = nullptr;
  beCrashObj_2 = nullptr;
}

bool RayCastManager::isPlayerMoveing() const {
  const Player* heroine = Player::sharedPlayer();
  // A leftRightDuration of -1 stands for no lane change in progress.
  return heroine != nullptr && heroine->basicLeftRigthMovement != nullptr &&
         heroine->basicLeftRigthMovement->leftRightDuration != -1.0f;
}

// ---- lengths -------------------------------------------------------------------------------

float RayCastManager::startrayCastLength() {
  const auto level = static_cast<float>(std::max(MaxTravel, curTravel));
  // The ray loses 0.7 for each level and never gets shorter than 15: level 1 gives 19.3, level 7
  // gives 15.1, and level 8 would give 14.4 and is held at 15.
  return std::max(20.0f - 0.7f * level, 15.0f);
}

float RayCastManager::GetJianShaoShexian() {
  const auto level = static_cast<float>(std::max(MaxTravel, curTravel));
  // The amount startrayCastLength takes off its full 20, with the matching cap: level 3 gives 2.1,
  // and from level 8 on it stays at 5.
  return std::min(0.7f * level, 5.0f);
}

// Outside the fever this is a fixed 20 that does not shrink with the level, unlike
// startrayCastLength.
float RayCastManager::GetNormalMonsterLength() const { return InFever() ? feverConstLength : 20.0f; }

float RayCastManager::GetDisTance(float distance, const Monster* monsterDis) const {
  // Distances of 0 or less pass unchanged, so the -1 that stands for no target keeps its meaning.
  if (!InFever() || !(distance > 0.0f)) return distance;
  // The fever's flying monsters hang further ahead of their hit point than the others.
  const bool feverFlyer = monsterDis != nullptr && monsterDis->MonsterTypeName() == "FerverFlyMonster";
  const float offset = feverFlyer ? feverAttackFlyZOffset : feverAttackZOffset;
  // The offset is taken off only when something is left over. With an offset of 3, a distance of
  // 10 becomes 7, but 2 stays 2 and does not turn negative.
  return distance - offset > 0.0f ? distance - offset : distance;
}

// ---- lane-change checks --------------------------------------------------------------------

void RayCastManager::BeginCheck() {
  // The attacking marks must go first, as SetIsAttack finds its objects through the slots that
  // CleanTarget empties.
  SetIsAttack();
  // A cleanup still waiting from the last blow would otherwise wake up and wipe the targets this
  // check is about to store.
  StopRoutine("DelayCleanTarget");
  CleanTarget();
}

float RayCastManager::LaneOffset() const {
  const Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return 0.0f;
  const int lane = heroine->basicLeftRigthMovement != nullptr ? heroine->basicLeftRigthMovement->GetNowRoadIndex() : 0;
  // Her distance from the middle of her current lane, 0 when she stands in it. With a WIDTH of 4,
  // lane 1 and a local x of 3 give 1.
  return std::fabs(WIDTH * static_cast<float>(lane) - heroine->transform()->localPosition().x);
}

JumpAfterAttackParam RayCastManager::GetAttackMonsterDist() const {
  JumpAfterAttackParam result;
  const Player* heroine = Player::sharedPlayer();
  // Without a heroine or a target the caller gets the default value of JumpAfterAttackParam.
  if (heroine == nullptr || !CheckHasTarget()) return result;
  const engine::Transform* root = heroine->transform();
  const auto pairOf = [root](const engine::GameObject* target) {
    const Monster* monster = RayCastManagerMonsterOf(target);
    const engine::Transform* pivot = monster != nullptr ? monster->modelContainer() : nullptr;
    // The model container's height is preferred, because a monster's model can hang above its own
    // object. Without a container the object's local height is used.
    const float height = pivot != nullptr ? pivot->localPosition().y : target->transform()->localPosition().y;
    return JumpAfterAttackParam{height - root->localPosition().y, target->transform()->position().z - root->position().z};
  };
  result = beCrashObj_1 ? pairOf(beCrashObj_1.Get()) : JumpAfterAttackParam{0.0f, 0.0f};
  if (beCrashObj_2) {
    const JumpAfterAttackParam second = pairOf(beCrashObj_2.Get());
    // The second target is used only when it lies at least 2 further ahead. With the first at 5, a
    // second at 7 is taken and one at 6.5 is not. If the first slot is empty, the comparison is
    // with 0.
    if (second.distZ - result.distZ >= 2.0f) result = second;
  }
  return result;
}

float RayCastManager::ForwardDistance(engine::Vector3 world) const {
  const Player* heroine = Player::sharedPlayer();
  // Measured along her own forward axis, so a point behind her gives a negative value.
  return heroine != nullptr ? heroine->transform()->InverseTransformPoint(world).z : 0.0f;
}

void RayCastManager::SetBackDirectionFor(Monster* monster, engine::GameObject* /*target*/, bool left) const {
  const Player* heroine = Player::sharedPlayer();
  const engine::Transform* model = monster->modelContainer();
  const engine::Vector3 from = heroine != nullptr ? heroine->transform()->position() : engine::Vector3::zero();
  const engine::Vector3 to = model != nullptr ? model->position() : monster->transform()->position();
  // The vector points from the heroine to the monster, so it leads away from her. Without a model
  // container the monster's own position stands in.
  monster->SetBackDirection(to - from, true, left ? AttackType::LEFT_ATTACK : AttackType::RIGHT_ATTACK);
}

// Returns the distance to the chosen target, or -1 when nothing can be hit. The previous targets
// are dropped first in every case, even if she has no body to cast from.
float RayCastManager::MoveSideRayCastCheck(bool left, bool jumpingCheck, bool originGround) {
  BeginCheck();
  Player* heroine = Player::sharedPlayer();
  engine::Transform* body = heroine != nullptr ? heroine->PlayerNoumenon() : nullptr;
  if (body == nullptr) return -1.0f;
  const bool fever = heroine->isFever;
  BasicMovement* movement = heroine->basicMovement;

  float length = startrayCastLength();
  if (!originGround && !fever && movement != nullptr && !movement->isInMiddleLayer()) length += airAttackAdditionLength;
  // Set last, so that during the fever the fixed length replaces the one worked out from the
  // level.
  if (fever) length = feverConstLength;

  engine::Transform* root = heroine->transform();
  const float k = LaneOffset();
  // A jumping check lifts both rays to reach monsters hanging in the air; otherwise they start at
  // body height.
  const float raise = jumpingCheck ? flyMonsterHeigthDisPlayerCanAttack : 0.0f;
  const engine::Vector3 right = root->right();
  const engine::Vector3 up = root->up() * raise;
  // The near ray covers the neighbouring lane and the far ray the one beyond it, both widened by
  // her offset k. If WIDTH_RIGHT is 4 and k is 1, the right-hand rays start 5 and 9 to her side.
  const float nearSide = left ? Player::WIDTH_LEFT - k : k + Player::WIDTH_RIGHT;
  const float farSide = left ? 2.0f * Player::WIDTH_LEFT - k : k + 2.0f * Player::WIDTH_RIGHT;
  engine::Vector3 nearOrigin = body->position() + right * nearSide + up;
  engine::Vector3 farOrigin = body->position() + right * farSide + up;

  if (originGround && movement != nullptr) {
    const float height = root->localPosition().y;
    float ground = movement->GetCurrentGroudLevelByRay();
    // The rays start at ground height, but at most 4.2 below her. At height 10 over ground at 3
    // the gap is 7, so they start at 5.8.
    if (height - ground > 4.2f) ground = height - 4.2f;
    nearOrigin = {nearOrigin.x, ground, nearOrigin.z + airAttackZoffSet};
    farOrigin = {farOrigin.x, ground, farOrigin.z + airAttackZoffSet};
    // The origin was moved by airAttackZoffSet along z, so the ray is shortened by as much. On a
    // road running along z its far end stays where it was.
    length -= airAttackZoffSet;
  }

  // The direction comes from her parent and not from her own transform, so a turn of her root
  // alone does not swing the rays out of the lanes.
  const engine::Vector3 forward =
      root->parent() != nullptr ? root->parent()->forward().normalized() : engine::Vector3::forward();
  engine::GameObject* first = nullptr;
  engine::GameObject* second = nullptr;
  hitPosition = engine::Vector3::zero();
  engine::RaycastHit hit;
  // The ray hits a collider below the monster's object, so the target is the parent of what was
  // hit. A hit without a parent is ignored.
  if (engine::Physics::Raycast(nearOrigin, forward, hit, length, kMonsterMask) && hit.transform() != nullptr &&
      hit.transform()->parent() != nullptr) {
    first = hit.transform()->parent()->gameObject();
    hitPosition = hit.transform()->position();
  }
  // The far ray's start is shifted along z only when the near lane gave no target.
  if (first == nullptr) farOrigin.z += rayMoreSideZoffSet;
  if (engine::Physics::Raycast(farOrigin, forward, hit, length, kMonsterMask) && hit.transform() != nullptr &&
      hit.transform()->parent() != nullptr) {
    second = hit.transform()->parent()->gameObject();
    // Overwrites the near hit. The value is used for the distance only when a single target was
    // found, and then it belongs to that target.
    hitPosition = hit.transform()->position();
  }
  beCrashObj_1 = first;
  beCrashObj_2 = second;

  float result = -1.0f;
  // Two hits: each monster that can be struck gets its knock-back direction and its own distance
  // before the two are compared.
  if (first != nullptr && second != nullptr) {
    Monster* m1 = RayCastManagerMonsterOf(first);
    Monster* m2 = RayCastManagerMonsterOf(second);
    // A monster that cannot be hit counts as standing right here.
    float d1 = 0.0f;
    float d2 = 0.0f;
    if (CheckCanAttacked(m1)) {
      SetBackDirectionFor(m1, first, left);
      d1 = ForwardDistance(first->transform()->position());
    }
    if (CheckCanAttacked(m2)) {
      SetBackDirectionFor(m2, second, left);
      d2 = ForwardDistance(second->transform()->position());
    }
    // Targets too far apart for one blow are cut down to the nearer one. With distances 5 and 12
    // and a notAttackDist below 7, slot 2 is emptied and 5 is measured.
    if (std::fabs(d1 - d2) > notAttackDist) {
      const bool keepFirst = d1 < d2;
      engine::GameObject* kept = keepFirst ? first : second;
      if (keepFirst) {
        beCrashObj_2 = nullptr;
      } else {
        beCrashObj_1 = nullptr;
      }
      if (fever) heroine->SetplayerIsAttacking(kept, true);
      result = GetDisTance(keepFirst ? d1 : d2, keepFirst ? m1 : m2);
    } else {
      // Close enough together, both stay in their slots and the blow reaches both. The distance
      // returned is that of the first, in the near lane.
      if (fever) heroine->SetplayerIsAttacking(first, true);
      result = GetDisTance(d1, m1);
    }
  } else if (first != nullptr || second != nullptr) {
    engine::GameObject* only = first != nullptr ? first : second;
    Monster* monster = RayCastManagerMonsterOf(only);
    // A lone monster that can't be struck is no target at all: both slots are emptied and the
    // result stays -1.
    if (!CheckCanAttacked(monster)) {
      beCrashObj_1 = nullptr;
      beCrashObj_2 = nullptr;
    } else {
      SetBackDirectionFor(monster, only, left);
      if (fever) heroine->SetplayerIsAttacking(only, true);
      // A lone target is measured to the object the ray hit, whereas a pair is measured to the
      // parent objects.
      result = GetDisTance(ForwardDistance(hitPosition), monster);
    }
  }
  endDistance = result;
  return result;
}

// ---- walls ---------------------------------------------------------------------------------

engine::GameObject* RayCastManager::GetWall(bool left, float newZ) {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return nullptr;
  engine::Transform* body = heroine->PlayerNoumenon();
  if (body == nullptr) return nullptr;
  const engine::Vector3 at = body->position();
  int lane = 0;
  engine::Vector3 origin;
  if (heroine->isFever) {
    // The fever lanes lie around kFeverWorldX, so that offset is taken off to find the lane and
    // added again to place the origin in its middle.
    lane = BasicLeftRigthMovement::GetFixIndex(at.x - kFeverWorldX);
    origin = {Player::ROAD_WIDTH * static_cast<float>(lane) + kFeverWorldX, at.y, at.z};
  } else {
    lane = BasicLeftRigthMovement::GetFixIndex(at.x);
    float y = at.y;
    const BasicMovement* movement = heroine->basicMovement;
    // Falling from high up she looks for the wall lower down, where she will be.
    if (movement != nullptr && movement->GetVelocityY() < 0.0f && at.y - movement->GetCurrentGroundLevel() >= 2.0f) {
      y -= 3.5f;
    }
    origin = {Player::ROAD_WIDTH * static_cast<float>(lane), y, at.z + 1.5f};
  }
  engine::Vector3 direction = heroine->transform()->right().normalized();
  if (left) direction = -direction;
  // A newZ of -1 stands for none given. Otherwise the ray starts just beyond that z and one unit
  // back from the side it looks to, which is +1 in x for a look to the left.
  if (newZ != -1.0f) origin = {origin.x + (left ? 1.0f : -1.0f), origin.y, newZ + 1.0f};

  engine::RaycastHit hit;
  // The ray is one lane wide, so it finds only a wall between her lane and the next. Without one,
  // her lane data stays untouched.
  if (!engine::Physics::Raycast(origin, direction, hit, Player::ROAD_WIDTH, kWallMask)) return nullptr;
  if (BasicLeftRigthMovement* lanes = heroine->basicLeftRigthMovement) {
    // A wall blocks the change, so the end point and the index are both set to the lane she is in
    // now.
    lanes->SetEnd(Player::ROAD_WIDTH * static_cast<float>(lane));
    lanes->SetCurrentLeftRigthIndex(lane);
  }
  engine::Transform* wall = hit.transform();
  return wall != nullptr ? wall->gameObject() : nullptr;
}

// ---- blows ---------------------------------------------------------------------------------

void RayCastManager::CrashDo(float time) {
  Player* heroine = Player::sharedPlayer();
  if (heroine != nullptr && heroine->zorvSpeedManager != nullptr) heroine->zorvSpeedManager->NEWSetAttackMonsterSpeed();
  // A negative time, such as the -1 of a check without a target, becomes a very short wait, so the
  // blow still goes through the routine.
  if (time < 0.0f) time = 0.001f;
  // Raised before the routine starts, since the routine lowers it again after its wait. Until then
  // StopPendingBlow knows that there is a boost to end.
  blowPending_ = true;
  StartRoutine("DelayCrush", DelayCrush(time));
}

engine::Routine RayCastManager::DelayCrush(float time) {
  co_await engine::WaitForSeconds(time);
  // Lowered before CrashDelayDo, whose cleanup calls StopPendingBlow. With the flag still up, that
  // would treat the landed blow as cancelled and end the speed change just asked for.
  blowPending_ = false;
  Player* heroine = Player::sharedPlayer();
  if (heroine != nullptr && heroine->zorvSpeedManager != nullptr) heroine->zorvSpeedManager->ReduceAttackMonsterSpeed();
  CrashDelayDo();
}

void RayCastManager::HitTarget(engine::GameObject* target, bool isSecond, bool& hitAny) {
  Player* heroine = Player::sharedPlayer();
  Monster* monster = RayCastManagerMonsterOf(target);
  if (heroine == nullptr || monster == nullptr) return;
  engine::Transform* model = monster->modelContainer();
  // The position, like the road below, is read before the blow, because MonsterBackMove sends the
  // monster off.
  const engine::Vector3 modelAt = model != nullptr ? model->position() : monster->transform()->position();
  BasicMovement* movement = heroine->basicMovement;
  engine::Transform* root = heroine->transform();
  // She lands on the road she will be over: her own when the monster stands far to the side.
  SpecialRoadPath* road = std::fabs(root->position().x - modelAt.x) >= 6.0f
                              ? (movement != nullptr ? movement->GetNowSpecialRoadPath() : nullptr)
                              : monster->GetNowSpecialRoadPath();
  // Asked again at landing, as the monster may have started to run or die during the delay.
  if (!CheckCanAttacked(monster)) return;
  // Only ever set to true, so a second target that can't be struck does not undo the hit on the
  // first.
  hitAny = true;

  monster->SetMonsterKillState(heroine->leftRightStateIndex);
  monster->SetMonsterBlood(true);
  // Read after SetMonsterBlood, so it judges the blood left by this blow. A monster with some left
  // is knocked back; one with none, or a flying one, goes to DIEBACK.
  const bool knockBack = monster->monsterBlood > 0.0f && !DiesOnAnyBlow(monster);
  monster->MonsterBackMove(true, knockBack ? MonsterState::BEATTACKBACK : MonsterState::DIEBACK, false, false, false,
                           false, false, false);

  const float b = modelAt.y;
  // Only a blow on a ground monster, outside the fever and a super jump, sets her down. After
  // hitting a flying one she keeps her height.
  if (!RayCastManagerIsFlyMonster(monster) && root->position().y != b && !heroine->isFever && !heroine->IsSuperJumping() &&
      movement != nullptr) {
    movement->SetNowSpecialRoadPath(road);
    // A height of -1 stands for none, and then the model's height from before the blow is used. A
    // road height of 2 puts both her ground level and her root at 2.
    const float h = road != nullptr ? road->GetYHeigthOffset(movement->roadFollower.Get(), -1.0f) : -1.0f;
    const engine::Vector3 at = root->position();
    if (h != -1.0f) {
      movement->SetCurrentGroundLevel(h);
      root->SetPosition({at.x, h, at.z});
    } else {
      root->SetPosition({at.x, b, at.z});
      if (isSecond) movement->SetCurrentGroundLevel(b);
    }
  }
  // Started without a name, so the StopRoutine calls in this class, which go by name, do not end
  // it. It holds a Ref because the target may be destroyed during its wait.
  StartRoutine(DelaySetIsAttcaked(engine::Ref<engine::GameObject>(target)));
}

void RayCastManager::CrashDelayDo() {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return;
  // Checked when the blow lands and not when it is set up, since control or life can be lost
  // during the delay.
  if (!heroine->isControl && !GuideLetsBlowLand()) return;
  if (!heroine->isRealLive()) return;
  // The cleanup of an earlier blow must not empty the slots while this one reads them.
  StopRoutine("DelayCleanTarget");

  bool hitAny = false;
  if (engine::GameObject* first = beCrashObj_1.Get()) HitTarget(first, false, hitAny);
  if (engine::GameObject* second = beCrashObj_2.Get()) HitTarget(second, true, hitAny);

  if (hitAny) {
    // Ended only after both HitTarget calls, which ask IsSuperJumping to decide whether to set her
    // down.
    heroine->SetIsSuperJump(false, false);
    SwitchLaneAnimationPlayerNew* hands = heroine->animationPlayer.Get();
    switch (heroine->leftRightStateIndex) {
      case 0:
      case 1:
        AttackEffect(heroine->leftRightStateIndex);
        if (hands != nullptr) heroine->HandTo(heroine->leftRightStateIndex == 0);
        break;
      case 2:
        AttackEffect(2);
        if (hands != nullptr) hands->ChangeHad();
        break;
      default:
        AttackEffect(3);
        if (hands != nullptr) hands->ChangeHad();
        // The downward attack is the one case that resets her gravity to normal.
        if (heroine->basicMovement != nullptr) heroine->basicMovement->SetGravityToNormal();
        break;
    }
    const BasicMovement* movement = heroine->basicMovement;
    // Posted only when she is more than 1 above the ground level: over ground at 0, a height of
    // 1.5 posts it and 1 does not. HitTarget may have set her down already, so this reads her
    // height after the blow.
    if (movement != nullptr && heroine->transform()->localPosition().y > movement->GetCurrentGroundLevel() + 1.0f) {
      NotificationCenter::DefaultCenter()->PostNotification(this, NotificationConstant::INGAME_ON_DECLINE_AFTER_ATTACK);
    }
  }
  // Starts whether or not anything was hit, so a blow that missed also gives up its targets.
  StartRoutine("DelayCleanTarget", DelayCleanTarget());
}

engine::Routine RayCastManager::DelaySetIsAttcaked(engine::Ref<engine::GameObject> target) {
  Player* heroine = Player::sharedPlayer();
  co_await engine::WaitForSeconds(heroine != nullptr ? heroine->feverClocleScaleDelayTime : 0.4f);
  // Fetched again because the heroine may have been destroyed or replaced during the wait.
  heroine = Player::sharedPlayer();
  // The mark is cleared only if the fever still runs and the target still exists.
  if (heroine != nullptr && heroine->isFever && target) heroine->SetplayerIsAttacking(target.Get(), false);
}

void RayCastManager::AttackEffect(int attactIndex) {
  Player* heroine = Player::sharedPlayer();
  if (heroine != nullptr) heroine->isNotAttackedMonster = false;
  if (heroine != nullptr && heroine->isFever) {
    ZorvAudioService::getAudioService()->PlaytAudioInterrupted("SFX_F_SwitchAttack", 0.7f);
  }
  ParticleActiveManager* effects = heroine != nullptr ? heroine->particleActiveManager.Get() : nullptr;
  SwitchLaneAnimationPlayerNew* animation = heroine != nullptr ? heroine->animationPlayer.Get() : nullptr;
  // Left and right attacks are announced by notification, while the upward and downward ones call
  // the animation player directly. Either works without the particle manager, which is skipped
  // when absent.
  if (attactIndex == 0) {
    if (effects != nullptr) effects->CreateAttackToLeftParticle(1.0f);
    NotificationCenter::DefaultCenter()->PostNotification(this, NotificationConstant::INGAME_ON_SWITCH_LEFT_ATTACK);
  } else if (attactIndex == 1) {
    if (effects != nullptr) effects->CreateAttackToRightParticle(1.0f);
    NotificationCenter::DefaultCenter()->PostNotification(this, NotificationConstant::INGAME_ON_SWITCH_RIGHT_ATTACK);
  } else if (attactIndex == 2) {
    if (effects != nullptr) effects->CreateattackUpParticle(1.0f);
    if (animation != nullptr) animation->onSwitchForwardAttack();
  } else {
    if (effects != nullptr) effects->PlayerPitchDownAttack(1.0f);
    if (animation != nullptr) animation->onSwitchPitchDownAttack();
  }
}
