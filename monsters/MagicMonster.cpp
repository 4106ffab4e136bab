/*
 * Drives a summoner that stands waiting, calls children out of the object pool, runs ahead of the
 * heroine along points from a table, then stops and starts the next round. AfterReset looks up the
 * points for the level, and AfterUpdate compares the heroine's distance with the tuned distances
 * each frame and picks the next step. mosterState gates those steps, while resetIdleCount and
 * pointGroupIndex choose the summon row and the path for the current stop. MagicResetIdle closes a
 * round by clearing the run flags and moving both counters on. The animator controller at the end
 * turns each step into animator bools and clears them once the matching state is playing.
 */
#include "monsters/MagicMonster.h"

#include <cstdio>
#include <string>

#include "core/NotificationCenter.h"
#include "core/ObjectPool.h"
#include "core/RandomStreams.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/LevelManager.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "level/road/PathAwareObject.h"
#include "monsters/MonsterLifeBar.h"
#include "monsters/MonsterTableRules.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"

namespace {
// LineStorage: where the summoners' repeated log lines are written, kept between them, with room
// for two level names and the texts around them.
std::string& LineStorage() {
  // The lambda runs once, when the static is first made, so the reservation is paid for a single
  // time. Summoners share this one string: a message has to be logged before the next one is
  // written over it.
  static std::string line = [] {
    std::string made;
    made.reserve(256);
    return made;
  }();
  return line;
}
// Made as the program starts: the first lay without points comes in the middle of a run.
const bool kLineStorageMade = (LineStorage(), true);
}  // namespace

// The three distances are compared with distanceWithPlayer in AfterUpdate, where a value of zero
// or less switches that check off.
void MagicMonster::DescribeFields(engine::Fields<MagicMonster>& fields) {
  fields.Inherit<Monster>()
      .Add("callUpDistance", &MagicMonster::callUpDistance)
      .Add("startRunCallUpDistance", &MagicMonster::startRunCallUpDistance)
      .Add("monsterSpeedLimitingDistance", &MagicMonster::monsterSpeedLimitingDistance)
      .Add("callUpOffSet", &MagicMonster::callUpOffSet)
      .Add("WaitToCallUpTime", &MagicMonster::WaitToCallUpTime);
}

// The base table is filled first, so the messages Monster answers stay in place beside these
// three.
void MagicMonster::Messages(engine::MessageTable& table) {
  Monster::Messages(table);
  table.Add(ZORV_MESSAGE(MagicMonster, PlayerGoToFever));
  table.Add(ZORV_MESSAGE(MagicMonster, ReturnMonsterStateForPlayerOutToFever));
  table.Add(ZORV_MESSAGE(MagicMonster, ReturnMonsterStateForPlayerRiberth));
}

// ---- reset ---------------------------------------------------------------------------------

void MagicMonster::Awake() {
  Monster::Awake();
  constexpr std::size_t kLevelNameRoom = 64;
  // Reserving here lets later level names be assigned without a fresh allocation. A name over 64
  // characters still works, it only makes the string grow.
  monsterLevel.reserve(kLevelNameRoom);
  // The tables summon two at most.
  magicChild.reserve(kChildRoom);
}

// The order matters from the middle on: the world z values must be set before GetNewPointList
// converts points with them, and GetMagicPointDic must run before it because it sets pointList.
void MagicMonster::AfterReset() {
  Monster::AfterReset();
  isBreakShield = false;
  isOverSpeed = false;
  // GetMagicPointDic asks the level manager only when this is empty, so a monster taken from the
  // pool again would otherwise keep the level of its last use.
  monsterLevel.clear();
  mosterState = MonsterState::RESETIDLE;
  pointIndex = pointGroupIndex = resetIdleCount = 0;
  isSaveStateForPlayerDie = finishCallUp = canRuncallUp = false;
  stateForPlayerDie = MonsterState::NONE;
  magicMonsterInfoService = ZorvServiceFactory::SharedZorvServiceFactory()->GetMagicMonsterInfoService();
  magicMonsterAnimatorController = GetComponentInChildren<MagicMonsterAnimatorController>(true);
  monsterPositionZ = PlacedWorldZ();
  bornZ = BornZ();
  showshield();
  GetMagicPointDic();
  GetNewPointList();
  magicChild.clear();
  AddRunnerNotifications();
}

void MagicMonster::GetMagicPointDic() {
  // Null is the answer for each early return below, and GetNewPointList takes it to mean that
  // there is no path.
  pointList = nullptr;
  if (magicMonsterInfoService == nullptr) return;
  const MagicMonsterInfoService::PointDic& points = magicMonsterInfoService->GetMagicMontserPointDic();
  LevelManager* levels = ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelManager();
  if (monsterLevel.empty() && levels != nullptr) monsterLevel = levels->GetCurrentLevel();
  auto found = points.find(monsterLevel);
  if (found == points.end()) {
    // A level the table holds no points for: the previous level's are taken, and said. Such lays
    // come again and again in a run, so their lines are written in storage kept between them.
    static const std::string kNoLevel;
    const std::string& last = levels != nullptr ? levels->GetLastLevel() : kNoLevel;
    char bornText[64];
    std::snprintf(bornText, sizeof bornText, "%f", static_cast<double>(bornZ));  // as std::to_string writes it
    // The storage is filled and logged for the first message, then reused for the second, so the
    // first must not be needed after its Error call.
    std::string& line = LineStorage();
    line.assign("怪的位置和表不对应  路名===").append(monsterLevel).append("    怪出生位置==").append(bornText);
    line.append("  用上一段路").append(last).append("的数据  （补丁）");
    engine::Log::Error(line, this);
    // The line of a last level without points either names the level first asked for.
    line.assign("再报错就无能为力了。。上帝保佑====newstring==").append(monsterLevel);
    // The replacement stays in monsterLevel, so GetCallUpInfo also builds its summon keys from the
    // previous level until the next reset.
    monsterLevel = last;
    found = points.find(monsterLevel);
    if (found == points.end()) {
      engine::Log::Error(line, this);
      return;
    }
  }
  // This points into the service's own table rather than at a copy, so it holds only as long as
  // that entry stays in place.
  pointList = &found->second;
}

void MagicMonster::GetNewPointList() {
  // The old points go first, so both early returns leave no path behind. AfterUpdate then sees no
  // points and starts no summons, though warning and attack still work.
  ClearRunnerPoints(newPointList);
  if (pointList == nullptr) return;
  // Groups are keyed by decimal text: the third stop, with pointGroupIndex 2, looks up "2".
  const auto group = pointList->find(std::to_string(pointGroupIndex));
  if (group == pointList->end()) {
    engine::Log::Error("表里的路径点不够，跑完了。。", this);
    return;
  }
  std::vector<engine::Vector3>& list = NewRunnerPoints(newPointList);
  // Each point is taken by value because the table is kept for later lookups and must not receive
  // the converted z. Only z changes; x stays as the table has it and is later used as the mover's
  // local x.
  for (engine::Vector3 point : group->second) {
    point.z = LevelToWorldZ(point.z, monsterPositionZ, bornZ);
    list.push_back(point);
  }
}

// ---- the per-frame checks ------------------------------------------------------------------

void MagicMonster::AfterUpdate() {
  const Player* heroine = playerScript();
  if (heroine == nullptr) return;
  const float d = distanceWithPlayer;
  const bool ahead = transform()->position().z > heroine->transform()->position().z;
  // Worked out once, before the checks below can change mosterState. canRuncallUp is read afresh,
  // so a running summon can be prepared and started in the same frame when the heroine is already
  // inside both distances.
  const bool ready = ahead && mosterState == MonsterState::RESETIDLE && !HeroineIsDown();
  const bool fever = HeroineInFever();
  const bool hasPoints = newPointList.has_value();
  const bool steering = heroine->isControl && heroine->alive;
  if (callUpDistance > 0.0f && d <= callUpDistance && ready && !canRuncallUp && !fever && hasPoints) {
    MagicMonsterCallUp();
  }
  if (startRunCallUpDistance > 0.0f && d <= startRunCallUpDistance && ready && canRuncallUp && !fever && hasPoints) {
    RunCallUp(false);
  }
  // A summoner that has got too far ahead drops to the heroine's own backup speed. isOverSpeed
  // makes this a single change per run; MagicResetIdle clears it for the next one.
  if (monsterSpeedLimitingDistance > 0.0f && d >= monsterSpeedLimitingDistance && ahead &&
      (mosterState == MonsterState::RUNCALLUP || mosterState == MonsterState::RUN) && heroine->alive && !isOverSpeed) {
    const RoadFollower* road = heroine->roadFollower.Get();
    SetMonsterSpeed(road != nullptr ? road->speedBackup : 0.0f);
    isOverSpeed = true;
  }
  // The attack band is tested before the warning band and the two do not overlap. With distances
  // 10 and 20, a heroine at 8 brings the attack and one at 15 the warning.
  if (playAttackAnimationDistance > 0.0f && d <= playAttackAnimationDistance &&
      mosterState == MonsterState::RESETIDLE && steering) {
    ResetIdleToAttack();
  }
  if (playAttackAnimationDistance > 0.0f && warningTriggerDistance > 0.0f && d > playAttackAnimationDistance &&
      d <= warningTriggerDistance && mosterState == MonsterState::RESETIDLE && steering) {
    ResetIdleToWarning();
  }
  // She has passed an attacking summoner, so it may run ahead again, unless she is in its lane or
  // is its target. The lane bound counts only without points: from lane 1, a heroine in lane 3
  // passes it, since 3 < 4, and one in lane 4 does not.
  if (d < 0.0f && mosterState == MonsterState::ATTACKING && heroine->isControl && !fever) {
    const int herLane = heroine->basicLeftRigthMovement != nullptr ? heroine->basicLeftRigthMovement->GetNowRoadIndex() : 0;
    if (herLane != LaneIndex() && (herLane < LaneIndex() + 3 || hasPoints) && !IsHeroineTarget()) MonsterRun(true);
  }
  CheckMonsterPosition();
  CheckChildPosion();
  CheckMonsterStateForPlayerDie();
  CheckMonsterTouchTrigger();
}

void MagicMonster::ResetIdleToAttack() {
  mosterState = MonsterState::ATTACKING;
  if (magicMonsterAnimatorController != nullptr) magicMonsterAnimatorController->PlayResetIdleToAttack();
}

void MagicMonster::ResetIdleToWarning() {
  mosterState = MonsterState::WARNING;
  if (magicMonsterAnimatorController != nullptr) magicMonsterAnimatorController->PlayResetIdleToWarning();
}

// ---- summons -------------------------------------------------------------------------------

const std::vector<MagicMonsterInfo>* MagicMonster::GetCallUpInfo() {
  // Two lookups share one key prefix of level and stop number. With "random" added it gives the
  // highest variant number, and with the drawn number added it gives the children. A null result
  // makes MagicMonsterCallUp go idle without summoning.
  if (magicMonsterInfoService == nullptr) return nullptr;
  const std::size_t stop = tableKey_.Start(monsterLevel).Part(resetIdleCount).size();
  const MagicMonsterInfoService::RandomDic& variants = magicMonsterInfoService->GetMagicMonsterChildRandomDic();
  const auto highest = variants.find(tableKey_.Part("random").view());
  if (highest == variants.end()) return nullptr;
  const int n = static_cast<int>(MonsterTableNumber(highest->second));
  // The upper bound is n + 1 so that variant n itself can be drawn: a highest number of 2 gives
  // the bounds 0 and 3.
  const int v = engine::Random::Range(RandomStreams::kSummons, 0, n + 1);
  const MagicMonsterInfoService::ChildDic& children = magicMonsterInfoService->GetMagicChildDic();
  // Cuts "random" off again, leaving level and stop number for the drawn variant to follow.
  tableKey_.Cut(stop);
  const auto found = children.find(tableKey_.Part(v).view());
  if (found == children.end()) {
    // A variant number the table skipped: no children for this stop.
    engine::Log::Error("MagicMonsterData: no children under " + std::string(tableKey_.view()), this);
    return nullptr;
  }
  return &found->second;
}

void MagicMonster::MagicMonsterCallUp() {
  const std::vector<MagicMonsterInfo>* info = GetCallUpInfo();
  magicChild.clear();
  // The first entry decides for the whole list. A missing or empty list gives a text that matches
  // neither type, so it ends in the last branch.
  const std::string callType = info != nullptr && !info->empty() ? info->front().callType : std::string();
  if (callType == "2") {
    InitMagicMonsterChild(*info, true);
    // The state stays RESETIDLE here; this flag stops a second call and lets AfterUpdate start the
    // run once the heroine is within startRunCallUpDistance.
    canRuncallUp = true;
  } else if (callType == "1") {
    IdleCallUp();
    InitMagicMonsterChild(*info, false);
  } else {
    // Leaving RESETIDLE also keeps AfterUpdate from looking the summons up again on the next
    // frame.
    mosterState = MonsterState::IDEL;
  }
}

void MagicMonster::InitMagicMonsterChild(const std::vector<MagicMonsterInfo>& info, bool isRunCallUp) {
  // One summon per stop: the flag is cleared only by MagicResetIdle and by a reset.
  if (finishCallUp) return;
  finishCallUp = true;
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  RoadFollower* road = basicMovement != nullptr ? basicMovement->roadFollower.Get() : nullptr;
  const engine::Transform* body = modelContainer();
  for (const MagicMonsterInfo& entry : info) {
    engine::GameObject* obj = pool->GetObjectFromPool(entry.enermyType, transform());
    if (obj == nullptr) continue;
    Monster* child = obj->GetComponent<Monster>();
    auto* aware = obj->GetComponent<PathAwareObject>();
    const float z = MonsterTableNumber(entry.offSetZ);
    const float x = MonsterTableNumber(entry.offSetX);
    if (road != nullptr && aware != nullptr && body != nullptr) {
      const DestinationData at = road->GetDestinationZpropotionPath(z);
      const engine::Vector3 local = body->localPosition();
      // The child's place is measured from the summoner: x from the model, z from the mover. With
      // the model at local x 2, the mover at local z 30 and offsets of -1 and 12, the child is
      // born at x 1, z 42, one unit below the model's height.
      aware->setBornPosition(at.destinationPath.Get(), at.destinationZporportion,
                             {local.x + x, local.y - 1.0f, transform()->localPosition().z + z});
    }
    if (child == nullptr) continue;
    // Children are placed at once but stay hidden until ShowMagicChildModel or CheckChildPosion
    // reveals them.
    child->HideMonsterModel();
    magicChild.emplace_back(child);
    child->isBeCallUp = true;
    // The number tells who reveals the child: 1 is shown by WaitToIdel after its wait, 2 by
    // CheckChildPosion when the running summoner has passed it. AfterDie looks for 2 as well.
    child->isCallUp = isRunCallUp ? 2 : 1;
  }
}

void MagicMonster::IdleCallUp() {
  mosterState = MonsterState::IDLECALLUP;
  if (magicMonsterAnimatorController != nullptr) magicMonsterAnimatorController->PlayIdleCallUp();
  StartRoutine("WaitToIdel", WaitToIdel());
}

// Children appear after WaitToCallUpTime, while the summoning pose still plays, and the summoner
// drops to idle 0.15 seconds later. A wait of 1 second thus ends in idle at 1.15.
engine::Routine MagicMonster::WaitToIdel() {
  co_await engine::WaitForSeconds(WaitToCallUpTime);
  ShowMagicChildModel(1);
  co_await engine::WaitForSeconds(0.15f);
  MagicIdle();
}

void MagicMonster::ShowMagicChildModel(int callType) {
  for (const engine::Ref<Monster>& ref : magicChild) {
    Monster* child = ref.Get();
    if (child == nullptr || child->isShowModel || child->isCallUp != callType) continue;
    child->ShowMonsterModel();
    child->ShowPartical();
  }
}

void MagicMonster::MagicIdle() {
  mosterState = MonsterState::IDEL;
  if (magicMonsterAnimatorController != nullptr) magicMonsterAnimatorController->PlayMagicIdle();
}

void MagicMonster::RunCallUp(bool /*playerIsDie*/) {
  mosterState = MonsterState::RUNCALLUP;
  if (magicMonsterAnimatorController != nullptr) magicMonsterAnimatorController->PlayRunCallUp();
  const Player* heroine = playerScript();
  const RoadFollower* road = heroine != nullptr ? heroine->roadFollower.Get() : nullptr;
  // Running faster than the heroine by offSet opens the gap: a backup speed of 20 and an offSet of
  // 5 give 25. AfterUpdate takes the extra away once the gap is wide enough.
  if (basicMovement != nullptr) basicMovement->StartMove((road != nullptr ? road->speedBackup : 0.0f) + offSet, false);
  isRuning = true;
}

void MagicMonster::CheckChildPosion() {
  const float z = transform()->position().z;
  for (const engine::Ref<Monster>& ref : magicChild) {
    Monster* child = ref.Get();
    if (child == nullptr || child->isShowModel || child->isCallUp != 2) continue;
    // A child waiting at z 112 stays hidden while the summoner runs up from 100 and appears on the
    // first frame it is beyond 112, as if dropped behind it. The isShowModel test above keeps this
    // from repeating.
    if (child->transform()->position().z < z) {
      child->ShowMonsterModel();
      child->ShowPartical();
    }
  }
}

// ---- the run -------------------------------------------------------------------------------

void MagicMonster::MonsterRun(bool isRightNow) {
  // A refusal leaves state, pose and speed untouched, so the caller may simply try again later.
  if (!HeroineLetsRunAhead()) return;
  RunAheadOfHeroine();
  if (isRightNow) {
    if (magicMonsterAnimatorController != nullptr) magicMonsterAnimatorController->PlayMagicRun();
  } else if (monsterAnimationController != nullptr) {
    monsterAnimationController->PlayRunAnimationByPlayerRiberth();
  }
  mosterState = MonsterState::RUN;
  // The run may start part of the way along the path, so points already behind are skipped instead
  // of being turned back to.
  CheckPointIndex(transform()->position().z);
  ShadowOn(true);
  isRuning = true;
}

void MagicMonster::CheckPointIndex(float z) {
  // The number of points at or behind z is also the index of the first one ahead: for points at
  // 10, 30 and 50 and a z of 35 it is 2, the point at 50. With the whole path behind, the index
  // equals the size, which CheckMonsterPosition rejects.
  pointIndex = newPointList ? PointsAtOrBehind(*newPointList, z) : 0;
}

void MagicMonster::CheckMonsterPosition() {
  if (!isRuning || mosterState == MonsterState::DIEBACK || !newPointList) return;
  const std::vector<engine::Vector3>& points = *newPointList;
  if (pointIndex < 0 || pointIndex >= static_cast<int>(points.size())) return;
  // A copy, not a reference: MagicResetIdle below replaces the list through GetNewPointList, and
  // point.x is still needed after that.
  const engine::Vector3 point = points[static_cast<std::size_t>(pointIndex)];
  // Steering goes on frame by frame until this reports the point as done; only then does the index
  // move on.
  if (!TurnTowardsPoint(point)) return;
  if (pointIndex + 1 < static_cast<int>(points.size())) {
    ++pointIndex;
    return;
  }
  // The last point ends the run. The mover is then set exactly on that point's x, so no sideways
  // remainder of the steering is carried into the next stop.
  MagicResetIdle();
  SetMoverLocalX(point.x);
}

void MagicMonster::WhenStopRun() {
  // Besides turning the touch trigger on, a stop part of the way puts the mover on the x of the
  // point it was heading for, so it does not stand between two lanes.
  SetTouchTrigger(true);
  if (newPointList && pointIndex >= 0 && pointIndex < static_cast<int>(newPointList->size())) {
    SetMoverLocalX((*newPointList)[static_cast<std::size_t>(pointIndex)].x);
  }
}

void MagicMonster::MagicResetIdle() {
  // A summoner already thrown back by its death must not be stood up again by reaching a point.
  if (mosterState == MonsterState::DIEBACK) return;
  LookAt();
  if (basicMovement != nullptr) basicMovement->StopMove(false);
  // Clearing these together opens the next round: finishCallUp and canRuncallUp allow a new
  // summon, isOverSpeed a new speed limit, and isRuning stops the path following.
  finishCallUp = canRuncallUp = isOverSpeed = isRuning = false;
  mosterState = MonsterState::RESETIDLE;
  if (magicMonsterAnimatorController != nullptr) magicMonsterAnimatorController->PlayRunToResetIdle();
  ChangeMonsterResetIdelIndex();
  ShadowOn(true);
}

void MagicMonster::ChangeMonsterResetIdelIndex() {
  // Both counters start at 0 and move together, so summon row and path belong to the same stop:
  // after the first run both are 1. When the table has no further group, the summoner keeps
  // standing without points and summons no more.
  ++resetIdleCount;
  ++pointGroupIndex;
  pointIndex = 0;
  GetNewPointList();
}

void MagicMonster::ShadowOn(bool on) {
  if (Shadow != nullptr) Shadow->SetActive(on);
}

// ---- blows, taunts, jumps ------------------------------------------------------------------

void MagicMonster::SetMonsterBlood(bool isAttack) {
  // The first blow is spent on the shield and never reaches the base method, whatever isAttack
  // says. The second blow is the first to cost blood.
  if (isBreakShield) {
    Monster::SetMonsterBlood(isAttack);
    return;
  }
  isBreakShield = true;
  HidePartical();
  if (monsterLifeBar != nullptr) monsterLifeBar->SetGreenLifeBar();
}

void MagicMonster::PlayMonsterHappyAnimator() {
  // The order counts: during fever the test ends at once and DeferHappyWhileMoved is not called.
  if (HeroineInFever() || DeferHappyWhileMoved() || distanceWithPlayer > kHappyReach) return;
  if (monsterAnimationController != nullptr) monsterAnimationController->PlayHappyAnimation();
  // Back in RESETIDLE, the distance checks of AfterUpdate can act on the summoner again.
  mosterState = MonsterState::RESETIDLE;
}

void MagicMonster::AfterDie() {
  for (const engine::Ref<Monster>& ref : magicChild) {
    Monster* child = ref.Get();
    // Children of a running summon are revealed only by the summoner passing them. One that dies
    // first would leave them hidden on the road, so they are put away here; children already shown
    // are left alone.
    if (child != nullptr && child->isCallUp == 2 && !child->isShowModel) child->HideMonster();
  }
}

void MagicMonster::MonsterJump(float height, float time) {
  ShadowOn(false);
  if (basicMovement != nullptr) basicMovement->Jump(height, time, true);
  if (monsterAnimationController != nullptr) monsterAnimationController->PlayJumpAnimation();
  StartRoutine("WaitStopJump", WaitStopJump(time));
}

engine::Routine MagicMonster::WaitStopJump(float time) {
  // The wait is twice the time handed to Jump, so a time of 0.4 brings the landing pose and the
  // shadow back after 0.8 seconds.
  co_await engine::WaitForSeconds(2.0f * time);
  if (monsterAnimationController != nullptr) monsterAnimationController->PlayStopJumpAnimation();
  ShadowOn(true);
}

void MagicMonster::AfterHitBackStop() {
  // A summoner knocked by another monster stays where it is, in IDEL, which the summon, warning
  // and attack checks ignore. After any other hit it tries to run ahead.
  if (isByOtherMonsterTouch) {
    if (monsterAnimationController != nullptr) monsterAnimationController->PlayRandomIdel();
    mosterState = MonsterState::IDEL;
    return;
  }
  MonsterRun(true);
}

void MagicMonster::LetAllMonsterIdel() {
  canAdvancing = true;
  needPlayHappy = false;
  // The two flags above are set even for a dying summoner; only its pose and state are left alone.
  if (mosterState == MonsterState::DIEBACK) return;
  if (monsterAnimationController != nullptr) monsterAnimationController->PlayRandomIdel();
  mosterState = MonsterState::RESETIDLE;
}

// ---- the heroine's death, revive and fever -------------------------------------------------

void MagicMonster::ReturnMonsterStateForPlayerRiberth() {
  isSaveStateForPlayerDie = false;
  // Within the limit the flag is cleared, so the resumed run can be slowed again when the gap
  // grows.
  if (distanceWithPlayer < monsterSpeedLimitingDistance) isOverSpeed = false;
  if (mosterState != MonsterState::DIEBACK) {
    // Only the two running states need restarting, since they depend on movement as well as on a
    // pose. The saved state is dropped afterwards in each case, so it cannot be replayed by a
    // later revive.
    if (stateForPlayerDie == MonsterState::RUNCALLUP) {
      RunCallUp(true);
    } else if (stateForPlayerDie == MonsterState::RUN) {
      MonsterRun(true);
    }
  }
  stateForPlayerDie = MonsterState::NONE;
}

void MagicMonster::PlayerGoToFever() {
  if (basicMovement != nullptr) basicMovement->StopMove(false);
}

void MagicMonster::ReturnMonsterStateForPlayerOutToFever() {
  // The opposite argument to the one used when fever begins and when a run ends.
  if (basicMovement != nullptr) basicMovement->StopMove(true);
}

// ---- the animator driver -------------------------------------------------------------------

namespace {

// The names carry the layer because CheckAnimatorState compares them with fullPathHash; a bare
// state name would hash to something else.
struct MagicIds {
  int resetIdle = engine::Animator::StringToHash("Base Layer.resetIdle");
  int idle = engine::Animator::StringToHash("Base Layer.idle");
  int happy = engine::Animator::StringToHash("Base Layer.happy");
  int die = engine::Animator::StringToHash("Base Layer.die");
};

const MagicIds& MagicHashes() {
  // Made on first use and then shared, so the names are hashed once and not on each frame's check.
  static const MagicIds ids;
  return ids;
}

}  // namespace

void MagicMonsterAnimatorController::SetBools(std::initializer_list<const char*> names, bool value) {
  engine::Animator* animator = monsterAnimator.Get();
  // With no animator this does nothing, which is why the pose methods below call it without a
  // check of their own.
  if (animator == nullptr) return;
  for (const char* name : names) animator->SetBool(name, value);
}

void MagicMonsterAnimatorController::PlayRunCallUp() {
  SetBools({"IsResetIdle"}, false);
  SetBools({"IsRunCallUp"}, true);
}

void MagicMonsterAnimatorController::PlayIdleCallUp() {
  SetBools({"IsResetIdle"}, false);
  SetBools({"IsIdleCallUp"}, true);
}

void MagicMonsterAnimatorController::PlayMagicIdle() {
  // Both summoning poses are cleared because the standing summon ends here and a leftover bool
  // could pull the animator back into it.
  SetBools({"IsRunCallUp", "IsIdleCallUp"}, false);
  SetBools({"IsIdle"}, true);
}

void MagicMonsterAnimatorController::PlayResetIdleToWarning() {
  SetBools({"IsIdleCallUp"}, false);
  SetBools({"IsWarning"}, true);
}

void MagicMonsterAnimatorController::PlayResetIdleToAttack() {
  SetBools({"IsIdleCallUp"}, false);
  SetBools({"IsAttack"}, true);
}

void MagicMonsterAnimatorController::PlayRunToResetIdle() {
  // Play jumps straight to the state's start without waiting for a transition. The other bools are
  // then cleared so that none of them leads out of it again.
  if (engine::Animator* animator = monsterAnimator.Get()) animator->Play("resetIdle", 0, 0.0f);
  SetBools({"IsResetIdle"}, true);
  SetBools({"IsHappy", "IsAttack", "IsAdvance", "IsHitBack", "IsIdle", "IsDie", "IsHitStandUp", "IsWarning", "IsScare",
            "IsAttackBack", "IsAttackStandUp", "IsRunCallUp", "IsIdleCallUp", "IsRun"},
           false);
}

void MagicMonsterAnimatorController::PlayMagicRun() {
  // The run also starts at once from its first frame; clearing IsResetIdle matters because
  // PlayRunToResetIdle may have set it shortly before.
  if (engine::Animator* animator = monsterAnimator.Get()) animator->Play("run", 0, 0.0f);
  SetBools({"IsRun"}, true);
  SetBools({"IsAttack", "IsAdvance", "IsHitBack", "IsHitStandUp", "IsWarning", "IsScare", "IsAttackBack",
            "IsAttackStandUp", "IsResetIdle", "IsRunCallUp", "IsIdleCallUp"},
           false);
}

void MagicMonsterAnimatorController::PlayRandomIdel() {
  const int n = engine::Random::Range(RandomStreams::kMonsters, 0, 21);
  // The drawn number shifts the starting point within the idle clip, 13 giving 0.13 of its length,
  // so summoners standing together do not move in step.
  if (engine::Animator* animator = monsterAnimator.Get()) animator->Play("resetIdle", 0, 0.01f * static_cast<float>(n));
  SetBools({"IsDie"}, false);
}

void MagicMonsterAnimatorController::FeverToIdel() {
  if (engine::Animator* animator = monsterAnimator.Get()) animator->Play("idle", 0, 0.0f);
}

void MagicMonsterAnimatorController::CheckAnimatorState() {
  engine::Animator* animator = monsterAnimator.Get();
  if (animator == nullptr) return;
  const MagicIds& id = MagicHashes();
  // The bools act as requests: once the state they asked for is playing they are cleared here, or
  // the animator could enter it a second time.
  const int state = animator->GetCurrentAnimatorStateInfo(0).fullPathHash;
  if (state == id.resetIdle) {
    SetBools({"IsResetIdle", "IsRun"}, false);
  } else if (state == id.idle) {
    const std::pair<const char*, bool> copied[] = {
        {"IsAttack", isAttack}, {"IsAdvance", isAdvance},         {"IsHitBack", isHitBack},
        {"IsIdle", isIdle},     {"IsDie", isDie},                 {"IsHappy", isHappy},
        {"IsHitStandUp", isHitStandUp}, {"IsScare", isScare}, {"IsAttackStandUp", isAttackStandUp}};
    // Poses asked for through the member flags are handed to the animator only while it is in
    // idle. The members are cleared right after, so a request is passed on once.
    for (const auto& [name, value] : copied) animator->SetBool(name, value);
    SetBools({"IsRun", "IsResetIdle", "IsRunCallUp", "IsIdleCallUp"}, false);
    isScare = isAttackBack = isAttackStandUp = isRun = isAttack = isAdvance = false;
    isHitBack = isIdle = isDie = isHappy = isHitStandUp = isWarning = false;
  } else if (state == id.happy) {
    SetBools({"IsHappy", "IsAttack", "IsAdvance", "IsHitBack", "IsIdle", "IsDie", "IsHitStandUp", "IsWarning",
              "IsScare", "IsAttackBack", "IsAttackStandUp", "IsResetIdle", "IsRunCallUp", "IsIdleCallUp", "IsRun"},
             false);
  } else if (state == id.die) {
    // IsIdle and IsDie are left out of this list on purpose of the state itself: the death pose
    // keeps its own bool, which PlayRandomIdel or PlayRunToResetIdle clears when the summoner
    // stands again.
    SetBools({"IsHappy", "IsAttack", "IsAdvance", "IsHitBack", "IsHitStandUp", "IsWarning", "IsScare",
              "IsAttackBack", "IsAttackStandUp", "IsResetIdle", "IsRunCallUp", "IsIdleCallUp", "IsRun"},
             false);
  }
}
