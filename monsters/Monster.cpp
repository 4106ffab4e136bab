/*
 * Runs one pooled road monster from the moment it is made until it goes back to the pool. Awake
 * attaches the body's parts, Reset clears the last life and derives distances and times from the
 * heroine's speed, and Update then takes it through its states by its distance to her along z. The
 * steps share mosterState: warning, attack, advance and flight test it and set it, so their order
 * within Update matters. Posts from the notification centre can also taunt, idle or refill the
 * monster. A derived monster adds its own behaviour in hooks such as AfterReset, AfterUpdate and
 * WhenStopRun.
 */
#include "monsters/Monster.h"

#include <algorithm>
#include <cmath>

#include "core/MonsterGuideMark.h"
#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ObjectPool.h"
#include "core/RandomStreams.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/INewbieGuideService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/SceneTables.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "level/road/PathAwareObject.h"
#include "monsters/MonsterAnimationController.h"
#include "monsters/MonsterLifeBar.h"
#include "monsters/MonsterMovementHooks.h"
#include "monsters/MonsterNeighbours.h"
#include "pickups/FeverModeManager.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RayCastManager.h"
#include "player/RoadFollower.h"
#include "level/road/Path.h"
#include "player/SuperJumpManager.h"
#include "run/InGameDataManager.h"
#include "run/RebirthManager.h"
#include "run/TemporarySavePointDataManager.h"

namespace {

// Ratio: a / b, 0 when b is 0 (a template without a speed gives a move of no time).
float Ratio(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

// Returns the component already on the object before adding one, so attaching code can run again
// on a reused monster without doubling it. A null object gives null.
template <class T>
T* FindOrAdd(engine::GameObject* obj) {
  if (obj == nullptr) return nullptr;
  if (T* found = obj->GetComponent<T>()) return found;
  return obj->AddComponent<T>();
}

// A missing heroine or fever manager counts as no fever, so callers need no checks of their own.
bool MonsterInFever() {
  const Player* heroine = Player::sharedPlayer();
  return heroine != nullptr && heroine->feverModeManager != nullptr && heroine->feverModeManager->isInFever;
}

void SetActive(engine::Transform* t, bool on) {
  if (t != nullptr) t->gameObject()->SetActive(on);
}

ZorvAudioService* MonsterAudio() { return ZorvAudioService::getAudioService(); }

}  // namespace

// ---- model ---------------------------------------------------------------------------------

engine::Transform* Monster::ChildAt(const engine::Transform* t, std::initializer_list<int> path) {
  // Follows the child indices one level at a time and gives null as soon as a level is missing,
  // which lets callers pass model() or modelContainer() in unchecked. The path {2, 0, 3} means
  // child 2, its child 0, then that one's child 3; an empty path returns the start itself.
  const engine::Transform* at = t;
  for (int index : path) {
    if (at == nullptr || index >= at->childCount()) return nullptr;
    at = at->GetChild(index);
  }
  return const_cast<engine::Transform*>(at);
}

engine::GameObject* Monster::RunningRoot() {
  // The root is shared by name: the first monster that finds none creates it, and later ones find
  // that same object.
  engine::GameObject* found = engine::GameObject::Find(kRootName);
  return found != nullptr ? found : engine::GameObject::Create(std::string(kRootName));
}

engine::GameObject* Monster::gobjRootMonster() {
  // Looked up again whenever the kept reference is null, so the root need not exist before the
  // first monster asks for it.
  if (gobjRootMonster_ == nullptr) gobjRootMonster_ = RunningRoot();
  return gobjRootMonster_.Get();
}

engine::Transform* Monster::trsfRootMonster() { return gobjRootMonster()->transform(); }

engine::Transform* Monster::modelContainer() const {
  // Until modelContainerObject is set, the first child stands in for it, so the body can be asked
  // for before the first Reset.
  if (modelContainerObject != nullptr) return modelContainerObject->transform();
  return transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
}

engine::Transform* Monster::model() const {
  // The model hangs under the pivot, not under the body. That is why Update has to copy the body's
  // position to the pivot, and why the pivot can stand ahead of the body before an advance.
  const engine::Transform* pivot = centralPivot != nullptr ? centralPivot->transform() : Monster::ChildAt(transform(), {2});
  return Monster::ChildAt(pivot, {0});
}

Player* Monster::playerScript() const { return Player::sharedPlayer(); }

int Monster::CurrectGameLevel() const {
  const Player* heroine = playerScript();
  const InGameDataManager* run = heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
  const TemporarySavePointDataManager* tallies = run != nullptr ? run->temporarySavePointDataManager.Get() : nullptr;
  // Never below 1: a missing heroine, run manager or tally object also gives 1, so blood derived
  // from the level cannot come out as zero.
  return std::max(1, tallies != nullptr ? tallies->GetDifficultLevel() : 1);
}

int Monster::LaneIndex() const {
  if (basicLeftRigthMovement != nullptr) return basicLeftRigthMovement->GetNowRoadIndex();
  const engine::Transform* body = modelContainer();
  // Without a lane mover the lane comes from the body's x, with lanes 3 units apart and the
  // fraction cut towards zero: x = -3 gives -1, x = 2.9 gives 0.
  return body != nullptr ? static_cast<int>(body->localPosition().x / 3.0f) : 0;
}

SpecialRoadPath* Monster::GetNowSpecialRoadPath() const {
  // Falls back to a search through the children, so the question can be asked before basicMovement
  // has been filled in.
  const BasicMovement* movement = basicMovement != nullptr ? basicMovement.Get() : GetComponentInChildren<BasicMovement>();
  return movement != nullptr ? movement->GetNowSpecialRoadPath() : nullptr;
}

void Monster::GoInToSpecialRoad(SpecialRoadPath* road) {
  if (basicMovement == nullptr || road == nullptr) return;
  // Into the movement's pool, as the heroine's entry goes: a road only made current would be
  // dropped again by the movement's next step, which takes the current road from the pool. A
  // monster standing still takes no steps: the road is its current one at once, so that a blow
  // that sets the heroine down on it finds her ground.
  basicMovement->EnterSpecialRoadTrigger(road);
  if (basicMovement->GetNowSpecialRoadPath() == nullptr) basicMovement->SetNowSpecialRoadPath(road);
}

void Monster::ExitSpecialRoad(SpecialRoadPath* road) {
  if (basicMovement != nullptr) basicMovement->ExitSpecialRoadTrigger(road);
}

void Monster::SlopeDownHasComplete() {
  if (basicMovement != nullptr) basicMovement->SlopeDownHasComplete();
}

// ---- blood rule ----------------------------------------------------------------------------

int Monster::GetMonsterTotalBlood(std::string_view name) {
  // Blood comes from one of three sources: the mode's own value in the dark and gold city modes,
  // the fixed number of the monster's table row, or the difficulty level. A name outside "E_N_"
  // has 1, and so has an "E_N_" name without a row, which is also logged.
  MonsterNeighbours& neighbours = MonsterNeighbours::Shared();
  const MonsterParameter* row = neighbours.MonsterParameterOf(name);
  const bool huge = name.starts_with("E_N_H");
  const GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
  if (modes.GetisDarkMode() || modes.GetisGoldCityMode()) {
    // In these modes only an "E_N_H" monster whose row has an offset of 0 keeps its table blood. A
    // missing row is no error here, as the mode's value needs none.
    if (huge && row != nullptr && row->haveBloodOffset == 0.0f) return row->monsterBlood;
    return neighbours.LevelModeMonsterBlood();
  }
  if (!name.starts_with("E_N_")) return 1;
  if (row == nullptr) {
    engine::Log::Warning("Warning!!!配置表缺少origanalame！怪物配置将不起作用！！", gameObject());
    return 1;
  }
  // A row offset of 0 marks the fixed blood as usable: for "E_N_H" names at any time, for the
  // others only until guide 0 has occurred. After that they follow the level like the rest.
  if ((huge && row->haveBloodOffset == 0.0f) || (row->haveBloodOffset == 0.0f && !Factory()->GetNewbieGuideService()->IsGuideOccured(0))) {
    return row->monsterBlood;
  }
  const int level = CurrectGameLevel();
  // Gives these two kinds a floor of 3: an "E_N_S" monster has 3 at levels 1 to 3, 4 at level 4
  // and 6 at level 6, while an "E_N_N" one has 2 at level 2.
  if ((name.starts_with("E_N_S") || name.starts_with("E_N_T")) && level < 4) return 3;
  return level;
}

void Monster::RestMonsterBlood() {
  // Refills the monster: the total is worked out again, since level or mode may have changed since
  // Reset, and the current blood and the bar follow it. MonsterLifeBarShow, in contrast, leaves
  // the blood as it stands.
  monsterTotalBlood = static_cast<float>(GetMonsterTotalBlood(gameObject()->name()));
  monsterBlood = monsterTotalBlood;
  if (monsterLifeBar != nullptr) monsterLifeBar->InitMonsterBlood(monsterBlood);
}

void Monster::MonsterLifeBarShow() {
  if (monsterLifeBar == nullptr) return;
  // The bar is reset before it is given the monster's current blood, so a bar handed back earlier
  // starts again from the present value.
  monsterLifeBar->Reset();
  monsterLifeBar->InitMonsterBlood(monsterBlood);
}

// ---- start and reset -----------------------------------------------------------------------

void Monster::Awake() {
  // The body's parts the first reset and start would add are added as the pool makes the
  // monster, in the run scene's preload: no frame of a run adds a component. The order is the
  // reset's, then the start's.
  AttachBodyParts();
  AttachMovementStrategy();
  // A runner's point list (thief, magic) takes this storage at each reset; the point tables give
  // a variant one or two points, so this much covers them and the first lay allocates nothing.
  runnerPointSpare_.reserve(kRunnerPointsKept);
  // The seam the first reset asks (the blood tables) is made with the first monster, not by it.
  (void)MonsterNeighbours::Shared();
}

// Connects the body's movement to this monster. The strategy gets its monster pointer before the
// movement receives it, so the movement never holds a strategy without an owner. Once the strategy
// is set, further calls do nothing, which is why both Awake and Start may call it.
void Monster::AttachMovementStrategy() {
  engine::Transform* body = Monster::ChildAt(transform(), {0});
  engine::GameObject* bodyObject = body != nullptr ? body->gameObject() : nullptr;
  if (monsterBasicMovementStrategy == nullptr && bodyObject != nullptr) {
    monsterBasicMovementStrategy = FindOrAdd<MonsterBasicMovementStrategy>(bodyObject);
    monsterBasicMovementStrategy->monster = this;
    basicMovement = bodyObject->GetComponent<BasicMovement>();
    if (basicMovement != nullptr) basicMovement->SetBasicMovementStrategy(monsterBasicMovementStrategy.Get());
  }
}

void Monster::Start() {
  engine::Transform* body = Monster::ChildAt(transform(), {0});
  engine::GameObject* bodyObject = body != nullptr ? body->gameObject() : nullptr;
  AttachMovementStrategy();
  const std::string_view name = gameObject()->name();
  monsterTotalBlood = static_cast<float>(GetMonsterTotalBlood(name));
  monsterBlood = monsterTotalBlood;
  if (name.starts_with("E_N_H")) normalPerfectAttackRatio = 13.0f;
  // The part sits at a different place in the two models: under child 0 of the model for "E_N_N"
  // and under child 1 for "E_N_F". Where the path does not exist the field keeps its value.
  if (name.starts_with("E_N_N")) {
    if (engine::Transform* hat = Monster::ChildAt(transform(), {2, 0, 0, 0, 2})) GobjHuodongMaozi = hat->gameObject();
  } else if (name.starts_with("E_N_F")) {
    if (engine::Transform* hat = Monster::ChildAt(transform(), {2, 0, 1, 0, 2})) GobjHuodongMaozi = hat->gameObject();
  }
  if (modelContainerObject == nullptr && bodyObject != nullptr) modelContainerObject = bodyObject;
}

// Called from Awake and again from each Reset through CheckObjectIsNull. The null checks keep the
// listener registered with the movement a single time; without them every reuse of the monster
// would add it again. Without a movement neither the listener nor the jump manager is attached.
void Monster::AttachBodyParts() {
  engine::Transform* body = Monster::ChildAt(transform(), {0});
  engine::GameObject* bodyObject = body != nullptr ? body->gameObject() : nullptr;
  if (basicMovement == nullptr) basicMovement = GetComponentInChildren<BasicMovement>(true);
  if (bodyObject != nullptr && basicMovement != nullptr) {
    if (monsterBasicMovementListener == nullptr) {
      monsterBasicMovementListener = FindOrAdd<MonsterBasicMovementListener>(bodyObject);
      monsterBasicMovementListener->mo = this;
      basicMovement->AddBaisicMovementListener(monsterBasicMovementListener.Get());
    }
    if (superJumpManager == nullptr) superJumpManager = FindOrAdd<SuperJumpManager>(bodyObject);
  }
}

// Fills in the references that are still null, so on a reused monster little is left to do but
// reset the animation controller. The order of the body's children is fixed: 0 holds the attack
// volume, 1 the one for touching other monsters, 2 the monster's own.
void Monster::CheckObjectIsNull() {
  engine::Transform* body = Monster::ChildAt(transform(), {0});
  engine::GameObject* bodyObject = body != nullptr ? body->gameObject() : nullptr;
  // The lane mover takes its lane as it starts: it is added where the monster is placed.
  if (basicLeftRigthMovement == nullptr && bodyObject != nullptr) {
    basicLeftRigthMovement = FindOrAdd<BasicLeftRigthMovement>(bodyObject);
  }
  AttachBodyParts();
  if (monsterAnimationController == nullptr) monsterAnimationController = GetComponentInChildren<MonsterAnimationController>(true);
  if (monsterAnimationController != nullptr) monsterAnimationController->Resett();
  if (attackTrigger == nullptr && body != nullptr) {
    if (engine::Transform* t = Monster::ChildAt(body, {0})) attackTrigger = t->gameObject()->GetComponent<engine::BoxCollider>();
    if (engine::Transform* t = Monster::ChildAt(body, {2})) monsterTrigger = t->gameObject()->GetComponent<engine::BoxCollider>();
  }
  if (MonsterAttackMonsterTrigger == nullptr && body != nullptr) {
    if (engine::Transform* t = Monster::ChildAt(body, {1})) MonsterAttackMonsterTrigger = t->gameObject()->GetComponent<engine::BoxCollider>();
  }
  if (modelContainerObject == nullptr && bodyObject != nullptr) modelContainerObject = bodyObject;
  if (centralPivot == nullptr) {
    if (engine::Transform* pivot = Monster::ChildAt(transform(), {2})) centralPivot = pivot->gameObject();
  }
}

// Makes a used or new monster ready for its next placement. It returns before changing anything
// when there is no heroine, because her speed, ray caster and fever feed the values below. Flags
// come first, then the parts, then the derived distances, then the pose, and AfterReset runs near
// the end so that a derived monster can overrule the common values.
void Monster::Reset() {
  Player* heroine = playerScript();
  if (heroine == nullptr) return;
  // Has to come before the fields are cleared: a routine left from the last life, such as
  // WaitScare, would otherwise wake up later and put the new monster into SCARERUN.
  StopAllRoutines();
  transform()->SetParent(trsfRootMonster(), true);
  SetEnabled(true);
  monsterTotalBlood = static_cast<float>(GetMonsterTotalBlood(gameObject()->name()));
  if (engine::Transform* shadow = Monster::ChildAt(transform(), {2, 1})) Shadow = shadow->gameObject();

  isBeCallUp = false;
  isCallUp = 0;
  isSuperjumping = false;
  isByOtherMonsterTouch = false;
  needPlayHappy = false;
  isAddScoreByKillMonster = false;
  canAttackedByPlayer = true;
  mosterState = MonsterState::IDEL;
  beforByMonsterHitState = MonsterState::NONE;
  canAdvancing = true;
  isLookAtPlayer = false;
  isfalldie = false;
  isFirstBeAttack = true;
  advanceTotalTime = backTotalTime = backAttackTotalTime = backDieTotalTime = 0.0f;
  isAddKillEnergy = false;
  isTurning = false;
  isPerfectAttack = false;
  isPerfectStatus = false;
  isRuning = false;
  perfectComboCount = 1;
  isDie = false;
  isAlreadySelectColider = false;
  backDirection = engine::Vector3::zero();
  lastState = 0;
  if (Shadow != nullptr) Shadow->SetActive(true);

  // In fever the monster falls to a single point of blood, while monsterTotalBlood keeps the full
  // amount. A total of 0 leaves the current blood untouched.
  if (heroine->isFever) {
    monsterBlood = 1.0f;
  } else if (monsterTotalBlood != 0.0f) {
    monsterBlood = monsterTotalBlood;
  }

  // The parts must be in place from here on: the movement reset, the triggers and the animation
  // calls below all go through references that this call fills.
  CheckObjectIsNull();
  if (basicMovement != nullptr) {
    basicMovement->SetEnabled(true);
    basicMovement->Reset();
  }
  if (basicLeftRigthMovement != nullptr) basicLeftRigthMovement->Reset();

  const RoadFollower* heroineRoad = heroine->roadFollower.Get();
  playerSpeed = heroineRoad != nullptr ? heroineRoad->speedBackup : 0.0f;
  SetTriggers(true, true, true);
  raycastmanager = heroine->rayCastManager;
  // The flight speed is the heroine's speed plus offSet, so a fleeing monster gains on her by
  // offSet units a second if she keeps that speed.
  monsterRunVelcity = offSet + playerSpeed;
  // The run clock starts full, and MonsterRun is what sets it to zero. A SCARERUN state reached
  // without MonsterRun would therefore end at the next Update.
  monsterRunTotalTime = monsterRunTime;

  // The upper bound is exclusive, so n is 1 to 5 and an "E_N_N" monster's warn index below is 1 to
  // 3. n is drawn even when the advance distance leaves it unused, so that distance does not
  // change how many numbers are taken from the stream.
  const int n = engine::Random::Range(RandomStreams::kMonsters, 1, 6);
  if (monsterAnimationController != nullptr) {
    if (advanceDistance == 10.0f || advanceDistance == 20.0f || advanceDistance == 30.0f) {
      monsterAnimationController->SetAdvanceIndex(n);
    }
    const bool walker = gameObject()->name().starts_with("E_N_N");
    monsterAnimationController->SetWarnAttackIndex(walker ? engine::Random::Range(RandomStreams::kMonsters, 1, 4) : 1);
  }

  const auto* placed = GetComponent<PathAwareObjectChildForMonster>();
  if (placed != nullptr) resetX = placed->bornLocalPosition.x;
  // Lanes are 3 units apart: a monster placed at x = -3 starts in lane -1, one at 3 in lane 1.
  // Without a placement component resetX keeps its earlier value.
  if (basicLeftRigthMovement != nullptr) basicLeftRigthMovement->SetCurrentLeftRigthIndex(static_cast<int>(resetX / 3.0f));

  // The times below are distance over speed, and Ratio turns a speed of 0 into a time of 0.
  // MonsterAdvanceMove reads an advance time of 0 as a monster that does not advance.
  backAttackTime = Ratio(backAttackDistance, backAttackVelcityZ);
  backDieTime = Ratio(backDieDistance, backDieVelcityZ);
  backDistance = backA * 36.0f + backB;
  backTime = Ratio(backDistance, backVelcityZ);
  advanceTime = Ratio(advanceDistance, advanceVelcityZ);
  playAttackAnimationDistance = playerSpeed * montserPlayAttackAnimationDisRatio + 1.0f;
  backTreadDieTime = Ratio(backTreadDieDistance, backTreadDieVelcityZ);
  unlockLookAtPlayerDistanceA = unlockLookAtPlayerDistanceAOffSet;
  // The longer the advance takes, the earlier it has to start. With a distance of 20, an advance
  // speed of 10 and a heroine speed of 20, this gives 20 * 36 / 10 + 20 = 92 units ahead of her; a
  // monster without an advance time gets 60.
  advanceTriggerDistance =
      advanceTime == 0.0f ? 60.0f : advanceDistance * (playerSpeed + 16.0f) / advanceVelcityZ + 20.0f;
  const float proportion = raycastmanager != nullptr ? raycastmanager->proportion : 1.0f;
  // The length is capped at 20: a speed of 30 with a proportion of 1.5 gives 20, a speed of 15
  // gives 10. The warning distance on the next line starts from this capped length, so it grows
  // more slowly with speed once the cap is reached.
  rayCastLength = std::min(Ratio(playerSpeed, proportion), 20.0f);
  warningTriggerDistance = rayCastLength + Ratio(playerSpeed, warningOffSet);

  engine::Transform* body = Monster::ChildAt(transform(), {0});
  if (body != nullptr) modelContainerObject = body->gameObject();
  if (engine::Transform* pivot = Monster::ChildAt(transform(), {2})) centralPivot = pivot->gameObject();
  if (engine::Transform* effect = Monster::ChildAt(model(), {3})) {
    partical = effect->gameObject();
    partical->SetActive(false);
  }
  if (monsterAnimationController != nullptr) {
    monsterAnimationController->ResetState();
    monsterAnimationController->PlayRandomIdel();
  }

  SetActive(Monster::ChildAt(transform(), {1}), false);
  SetActive(Monster::ChildAt(transform(), {2}), true);
  SetActive(Monster::ChildAt(body, {4}), true);
  // Half a turn makes the model face back down the road, towards a heroine who comes from smaller
  // z.
  if (engine::Transform* m = model()) m->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});

  const float bornY = placed != nullptr ? placed->bornLocalPosition.y : 0.0f;
  if (body != nullptr) {
    const engine::Vector3 at = body->localPosition();
    body->SetLocalPosition({at.x, bornY + 1.0f, at.z});
    // The pivot takes its z from the body as well. A pivot that the last life left standing ahead
    // is brought back here, before the advance distance is added again further down.
    if (centralPivot != nullptr) centralPivot->transform()->SetLocalPosition({at.x, bornY + 1.0f, at.z});
    StartRoutine("GoIntoTrigger", GoIntoTrigger(bornY));
  }

  // Has to precede ShowMonsterModel, which fills the bar chosen here with the blood set above.
  SelectLifeBar();
  diePosition = engine::Vector3::zero();
  AddNotifacation();

  engine::Transform* pivot = centralPivot != nullptr ? centralPivot->transform() : nullptr;
  // Read before the pivot is pushed ahead, because this is where the advance ends. With z = 0 and
  // an advance distance of 20 the model waits at 20, and Update brings it back to 0 while the body
  // stays where it is.
  originChildLocalPostionZ = pivot != nullptr ? pivot->localPosition().z : 0.0f;
  isAdvanced = false;
  if (advanceDistance > 0.0f && pivot != nullptr) {
    engine::Vector3 at = pivot->localPosition();
    at.z += advanceDistance;
    pivot->SetLocalPosition(at);
  }

  ShowMonsterModel();
  RotateMonsterModle(0);
  killState_KillType = -1;
  dieExplosionEeffectsPriority = -1;
  AfterReset();
  // Monsters laid while the heroine is being reborn start with the taunt, but only those without
  // an advance, since the others still have to walk to their place.
  if (RebirthManager::isRebirthing && advanceDistance < 0.5f && monsterAnimationController != nullptr) {
    monsterAnimationController->PlayHappyAnimation();
  }
  RestGuideTrigger();
  RestZhunXin();
}

void Monster::AfterReset() {
  // The monster stands on the height it was placed at. (Our movement reads a ground of -1 as
  // "no ground": a monster on it would drop through the road as soon as it warned.)
  BasicMovement* movement = basicMovement.Get();
  const engine::Transform* body = modelContainer();
  if (movement == nullptr || body == nullptr) return;
  // Reset has already put the body one unit above its placed height, so a monster placed at 0 gets
  // a ground of 1. The lift in GoIntoTrigger cannot disturb this reading, as that routine waits a
  // frame before it moves anything.
  const float ground = body->localPosition().y;
  movement->SetOriginalCurrentGroundLevel(ground);
  movement->SetCurrentGroundLevel(ground);
  movement->lastGroundLevel = ground;
}

engine::Routine Monster::GoIntoTrigger(float bornY) {
  // The first wait lets the placement settle for a frame. A monster that has a special road by
  // then needs no lift and the routine ends.
  co_await nullptr;
  if (GetNowSpecialRoadPath() != nullptr) co_return;
  const auto lift = [this](float y) {
    if (engine::Transform* body = modelContainer()) {
      const engine::Vector3 at = body->localPosition();
      body->SetLocalPosition({at.x, y, at.z});
    }
    if (centralPivot != nullptr) {
      engine::Transform* pivot = centralPivot->transform();
      const engine::Vector3 at = pivot->localPosition();
      // The pivot follows the body's x but keeps its own z, since it may be standing ahead of the
      // body for an advance that has not begun.
      pivot->SetLocalPosition({modelContainer() != nullptr ? modelContainer()->localPosition().x : at.x, y, at.z});
    }
  };
  // Lifted out and back over two frames, the volumes are entered anew: a monster placed inside a
  // special road's volume takes its ground.
  lift(bornY + 6.0f);
  co_await nullptr;
  lift(bornY + 1.0f);
}

// ---- notifications -------------------------------------------------------------------------

void Monster::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(Monster, PlayMonsterHappyAnimator));
  table.Add(ZORV_MESSAGE(Monster, ZorvGetCanElectricMontser));
  table.Add(ZORV_MESSAGE(Monster, ferverMontserDisaper));
  table.Add(ZORV_MESSAGE(Monster, ZorvInBombRangeMonster));
  table.Add(ZORV_MESSAGE(Monster, ZorvInGuidedMissileRangeMonster));
  table.Add(ZORV_MESSAGE(Monster, ZorvRebirthAoe));
  table.Add(ZORV_MESSAGE(Monster, LetAllMonsterIdel));
  table.Add(ZORV_MESSAGE(Monster, LetMonsterNotLookAtPlayer));
  table.Add(ZORV_MESSAGE(Monster, CheckLookAtPlayerByPlayerDie));
  table.Add(ZORV_MESSAGE(Monster, RestMonsterBlood));
  table.Add(ZORV_MESSAGE(Monster, MonsterLifeBarShow));
}

void Monster::AddNotifacation() {
  // Every reset registers again; the centre keeps one registration per observer and name, so a
  // monster handed out many times still hears each post once.
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  centre->AddObserver(this, NotificationConstant::PLAY_MONSTER_HAPPY_ANIMATOR);
  centre->AddObserver(this, ZorVNotificationConstant::ZORV_GET_CAN_ELECTRIC_MONSTER);
  centre->AddObserver(this, ZorVNotificationConstant::INGAME_FERVER_MONTSER_DISAPER);
  centre->AddObserver(this, ZorVNotificationConstant::ZORV_IN_BOMB_RANGE_MONTSER);
  centre->AddObserver(this, ZorVNotificationConstant::ZORV_IN_GUIDED_MISSILE_RANGE_MONTSER);
  centre->AddObserver(this, ZorVNotificationConstant::ZORV_REBIRTH_AOE);
  centre->AddObserver(this, ZorVNotificationConstant::LET_ALL_MONSTER_IDEL);
  centre->AddObserver(this, ZorVNotificationConstant::LET_MONSTER_NOT_LOOK_AT_PLAYER);
  centre->AddObserver(this, ZorVNotificationConstant::CHECK_LOOK_AT_PLAYER_BY_PLAYER_DIE);
  centre->AddObserver(this, ZorVNotificationConstant::ZORV_REST_MONSTER_BLOOD);
  centre->AddObserver(this, ZorVNotificationConstant::JIN_MONSTER_LIFEBAR_SHOW);
}

// ---- the per-frame step --------------------------------------------------------------------

void Monster::Update() {
  // The frame's work in order: measure the distance, place the model, then warn, attack, advance
  // and flee, and at the very end hand the monster back if it lies far enough behind. The distance
  // has to be fresh before any range is tested.
  Player* heroine = playerScript();
  // Before her run starts the shared step `dt` is the last run's: a monster placed while the
  // run scene loads stands until then.
  if (heroine == nullptr || !heroine->GetInited() || transform()->localScale() == engine::Vector3::zero()) return;
  const float dt = Player::dt;
  engine::Transform* body = modelContainer();
  BasicMovement* movement = basicMovement.Get();
  // Worked out anew each frame: while the movement has any gravity the heroine cannot strike the
  // monster.
  if (movement != nullptr) canAttackedByPlayer = movement->GetGravity() == 0.0f;
  // Positive while the monster is ahead of her: at z 120 with the heroine at 100 it is 20, and it
  // turns negative once she has passed. Tests with only an upper bound therefore stay true for a
  // monster behind her.
  distanceWithPlayer = transform()->position().z - heroine->transform()->position().z;
  if (movement != nullptr && transform()->position().y < -1.0f) movement->StopMove(true);

  // Comes before the check further down that kills a monster without a road, so that a follower
  // near the end of its road has the next one queued in time.
  QueueNextRoad(*heroine);

  engine::Transform* pivot = centralPivot != nullptr ? centralPivot->transform() : nullptr;
  if (pivot != nullptr && body != nullptr) {
    // Before the advance is done the pivot takes over only the body's x and y, because its z is
    // the distance still to walk. Afterwards, or without an advance, it follows the body
    // completely.
    if (advanceDistance <= 0.0f || isAdvanced) {
      SetModelConvertPostion(centralPivot.Get(), body->localPosition());
    } else {
      const engine::Vector3 at = body->localPosition();
      pivot->SetLocalPosition({at.x, at.y, pivot->localPosition().z});
    }
  }
  if (isLookAtPlayer) {
    // The model turns towards her about the vertical axis only: the heading of the line to her,
    // seen from the model's parent.
    engine::Transform* m = model();
    const engine::Transform* holder = m != nullptr ? m->parent() : nullptr;
    if (holder != nullptr) {
      const engine::Vector3 to = holder->InverseTransformPoint(heroine->transform()->position()) - m->localPosition();
      if (to.x != 0.0f || to.z != 0.0f) {
        // atan2 gives radians and the factor turns them into degrees. A heroine straight behind,
        // at x = 0 and z = -5, gives 180, the same heading Reset sets; if she is exactly at the
        // model's place the old heading stays.
        m->SetLocalEulerAngles({0.0f, std::atan2(to.x, to.z) * 57.29578f, 0.0f});
      }
    }
  }

  const bool fever = MonsterInFever();
  const bool heroineDown = heroine->fallDie || heroine->crashDie;
  MonsterNeighbours& neighbours = MonsterNeighbours::Shared();
  // WARNING is accepted along with IDEL, so the call is repeated each frame within the range;
  // MonsterWarning itself keeps the voice to the first one. The lower bound is the attack
  // distance, below which CheckPlayAttackAnimationDistance takes over.
  if (warningTriggerDistance > 0.0f && distanceWithPlayer >= playAttackAnimationDistance &&
      distanceWithPlayer <= warningTriggerDistance &&
      (mosterState == MonsterState::IDEL || mosterState == MonsterState::WARNING) && !heroineDown &&
      !neighbours.IsPlayInCameraAnimation()) {
    // Less than 6 units is the heroine's own lane or the one beside it. This counts in fever only;
    // outside fever monsters in all lanes warn.
    const bool nearLane =
        body == nullptr || std::abs(body->localPosition().x - heroine->transform()->localPosition().x) < 6.0f;
    if (!fever || nearLane) MonsterWarning();
  }
  CheckPlayAttackAnimationDistance();
  // Runs a single time for each placement, as MonsterAdvanceMove clears canAdvancing;
  // LetAllMonsterIdel can allow it again. A monster that the step above has just put into WARNING
  // no longer qualifies.
  if (advanceTriggerDistance > 0.0f && distanceWithPlayer <= advanceTriggerDistance && canAdvancing &&
      mosterState == MonsterState::IDEL && !fever) {
    MonsterAdvanceMove(true);
  }
  const engine::Transform* heroineParent = heroine->transform()->parent();
  const float heroineHeight = heroineParent != nullptr ? heroineParent->position().y : 0.0f;
  // While the monster warns and still watches her, the attack volume is chosen again each frame,
  // so it follows her lane changes. Losing control, being down or flying at fever height suspends
  // the choice.
  if (unlockLookAtPlayerDistanceA > 0.0f && distanceWithPlayer <= unlockLookAtPlayerDistanceA &&
      mosterState == MonsterState::WARNING && isLookAtPlayer && heroineHeight < kFeverHeight && heroine->isControl &&
      !heroineDown) {
    SelectTriggerRange();
  }
  if (mosterState == MonsterState::ADVANCE && pivot != nullptr) {
    advanceTotalTime += dt;
    engine::Vector3 at = pivot->localPosition();
    // The step is tested before it is taken, so the model never walks past its goal. With 0.5
    // units left, a speed of 30 and a step of 0.02 s the move would be 0.6, so it is set exactly
    // on the goal and the advance ends.
    if (at.z - advanceVelcityZ * dt <= originChildLocalPostionZ) {
      MonsterAdvanceStopMove();
      isAdvanced = true;
      pivot->SetLocalPosition({at.x, at.y, originChildLocalPostionZ});
    } else {
      at.z -= advanceVelcityZ * dt;
      pivot->SetLocalPosition(at);
    }
  }
  TrackBackMoves();
  AttactedByShield();
  // The touch volume is switched off in every frame of the flight, not just at its start, so that
  // nothing else leaves it on. MonsterRunStop switches it on again.
  if (mosterState == MonsterState::SCARERUN) {
    SetTouchTrigger(false);
    monsterRunTotalTime += dt;
    if (monsterRunTotalTime >= monsterRunTime) MonsterRunStop();
  }
  CheckIsPerfect(false);
  CheckFall();
  // A monster whose follower has run out of road dies instead of hanging there; isDie keeps this
  // from being repeated.
  if (movement != nullptr && movement->roadFollower != nullptr && movement->roadFollower->pathScript() == nullptr &&
      !isDie) {
    MonsterDie();
  }
  // Ahead of the return to the pool, so a derived monster's step still works on a monster that is
  // in play.
  AfterUpdate();
  if (distanceWithPlayer < kSleepDistance) {
    // The life bar is given back first, so that it does not leave with the monster into the pool.
    // Nothing in this step may use the monster after it has been returned.
    if (monsterLifeBar != nullptr) monsterLifeBar->ReturnLifeBar();
    ObjectPool::DefaultObjectPool()->returnObjectToPool(gameObject());
  }
}

void Monster::QueueNextRoad(const Player& heroine) {
  // A monster's follower meets no road triggers: a knock that carries it past the end of its
  // road would leave it without a road. It takes the next road of the chain from the heroine's
  // follower while both stand on the same road.
  RoadFollower* follower = basicMovement != nullptr ? basicMovement->roadFollower.Get() : nullptr;
  RoadFollower* hers = heroine.roadFollower.Get();
  // A next road that is already queued is left alone, so the switch is made once for each road and
  // not in every frame.
  if (follower == nullptr || hers == nullptr || follower->nextPathScript() != nullptr) return;
  Path* path = follower->pathScript();
  Path* next = hers->nextPathScript();
  if (path != nullptr && next != nullptr && path == hers->pathScript()) follower->OnSwitchRoad("RoadTrigger", next);
}

void Monster::SetModelConvertPostion(engine::GameObject* convert, engine::Vector3 convertLocalPostion) {
  if (convert != nullptr) convert->transform()->SetLocalPosition(convertLocalPostion);
}

// ---- advance, warning, attack --------------------------------------------------------------

void Monster::MonsterAdvanceMove(bool /*orientation*/) {
  // Looking at her and clearing canAdvancing happen even when the advance time is 0. Such a
  // monster turns to the heroine, stays in IDEL and is not asked again.
  LookAt();
  canAdvancing = false;
  if (advanceTime == 0.0f) return;
  mosterState = MonsterState::ADVANCE;
  if (monsterAnimationController != nullptr) monsterAnimationController->PlayAdvanceAnimation();
}

void Monster::MonsterAdvanceStopMove() {
  canAttackedByPlayer = true;
  // A taunt that arrived during the advance was put off by DeferHappyWhileMoved and is played now
  // in place of the idle animation. Clearing the flag keeps it from being played twice.
  if (needPlayHappy) {
    needPlayHappy = false;
    if (monsterAnimationController != nullptr) monsterAnimationController->PlayHappyAnimation();
  } else if (monsterAnimationController != nullptr) {
    monsterAnimationController->PlayRandomIdel();
  }
  mosterState = MonsterState::IDEL;
}

void Monster::MonsterWarning() {
  // The old state is tested before it is overwritten, which gives one voice line for each warning
  // although Update calls this every frame.
  if (mosterState != MonsterState::WARNING) PlayWarningSound();
  mosterState = MonsterState::WARNING;
  if (monsterAnimationController != nullptr) monsterAnimationController->PlayWarningAnimation();
}

void Monster::PlayWarningSound() {
  const Player* heroine = playerScript();
  const engine::Transform* parent = heroine != nullptr ? heroine->transform()->parent() : nullptr;
  // Silent while the heroine is at fever height or above, where the monsters on the road are far
  // below her.
  if (parent != nullptr && parent->position().y >= kFeverHeight) return;
  static constexpr std::string_view kWarnings[] = {"VO_Enemy_warning1", "VO_Enemy_warning2", "VO_Enemy_warning3",
                                                   "VO_Enemy_warning4"};
  MonsterAudio()->PlaytAudio(kWarnings[engine::Random::Range(RandomStreams::kMonsters, 0, 4)], 0.8f);
}

void Monster::ChangeStatusToAttacking() {
  mosterState = MonsterState::ATTACKING;
  if (monsterAnimationController != nullptr) monsterAnimationController->PlayAttackAnimation();
}

bool Monster::HeroineCanBeAttacked() const {
  const Player* heroine = playerScript();
  return heroine != nullptr && heroine->isControl && !heroine->fallDie && !heroine->crashDie;
}

// Starts the attack of a warning monster, then brings a monster that is getting up back into
// attack or warning, whichever fits its distance. Unlike the warning, the attack has no lower
// bound on the distance.
void Monster::CheckPlayAttackAnimationDistance() {
  const Player* heroine = playerScript();
  if (heroine == nullptr) return;
  const bool fever = MonsterInFever();
  const float y = transform()->position().y;
  // In fever only monsters above the fever height attack, otherwise only those below it, so the
  // two groups do not strike at a heroine on the other level.
  const bool heightRule = fever ? y > kFeverHeight : y < kFeverHeight;
  const bool downed = heroine->fallDie || heroine->crashDie;
  const InGameDataManager* run = heroine->ingamedatamanager.Get();
  const bool hasBlood = run == nullptr || run->getBlood() > 0;
  // A running guide counts as steering, so that monsters still attack in guided parts where her
  // control is taken away; -1 stands for no guide.
  const bool steering = heroine->isControl || Factory()->GetNewbieGuideService()->GetGuideIndex() != -1;
  if (heightRule && distanceWithPlayer <= playAttackAnimationDistance && mosterState == MonsterState::WARNING &&
      hasBlood && steering && playAttackAnimationDistance > 0.0f && !downed) {
    ChangeStatusToAttacking();
  }
  // The two ranges meet at the attack distance but never overlap: with 12 and 30, a distance of 12
  // is attack, 12.1 is warning and 31 is neither. In the last case the monster stays in its
  // getting-up state until she is closer.
  const bool inAttack = HeroineCanBeAttacked() && playAttackAnimationDistance > 0.0f &&
                        distanceWithPlayer <= playAttackAnimationDistance;
  const bool inWarning = HeroineCanBeAttacked() && playAttackAnimationDistance > 0.0f &&
                         warningTriggerDistance > 0.0f && distanceWithPlayer > playAttackAnimationDistance &&
                         distanceWithPlayer <= warningTriggerDistance;
  if (mosterState == MonsterState::HITGETUP) {
    if (inAttack) {
      HitGetUpToAttack();
    } else if (inWarning) {
      HitGetUpToWarning();
    }
  } else if (mosterState == MonsterState::ATTACKGETUP) {
    if (inAttack) {
      AttackGetUpToAttack();
    } else if (inWarning) {
      AttackGetUpToWarning();
    }
  }
}

void Monster::HitGetUpToWarning() {
  // Leaves through the getting-up transition instead of MonsterWarning, so the voice has to be
  // started here as well.
  PlayInto(&MonsterAnimationController::PlayHitGetUpToWarning, MonsterState::WARNING);
  PlayWarningSound();
}

void Monster::HitGetUpToAttack() { PlayInto(&MonsterAnimationController::PlayHitGetUpToAttack, MonsterState::ATTACKING); }

void Monster::AttackGetUpToWarning() {
  PlayInto(&MonsterAnimationController::PlayAttackGetUpToWarning, MonsterState::WARNING);
  PlayWarningSound();
}

void Monster::AttackGetUpToAttack() { PlayInto(&MonsterAnimationController::PlayAttackGetUpToAttack, MonsterState::ATTACKING); }

void Monster::SelectTriggerRange() {
  // Picks the attack volume by lane: the forward box when the heroine shares the monster's lane,
  // the side box when she does not. In her lane the monster also stops turning to her; from a side
  // lane it goes on watching, so Update can choose again. The flag tells LetMonsterNotLookAtPlayer
  // that a choice has been made.
  isAlreadySelectColider = true;
  const Player* heroine = playerScript();
  const bool sameLane = heroine != nullptr && heroine->basicLeftRigthMovement != nullptr &&
                        heroine->basicLeftRigthMovement->GetNowRoadIndex() == LaneIndex();
  if (engine::BoxCollider* box = attackTrigger.Get()) {
    box->SetSize(sameLane ? attackTriggerforwardSize : attackTriggerSideSize);
    box->SetCenter(sameLane ? attackTriggerforwardCenter : attackTriggerSideCenter);
  }
  if (sameLane) NotLookAt();
}

void Monster::LookAt() {
  isLookAtPlayer = true;
  // A new look starts without a chosen volume, so LetMonsterNotLookAtPlayer leaves the monster
  // alone until SelectTriggerRange has run.
  isAlreadySelectColider = false;
}

void Monster::LetMonsterNotLookAtPlayer() {
  if (isAlreadySelectColider) NotLookAt();
}

void Monster::CheckLookAtPlayerByPlayerDie() {
  const Player* heroine = playerScript();
  // Applies to monsters still ahead of the heroine; those she has already passed keep their
  // heading.
  if (heroine != nullptr && transform()->position().z > heroine->transform()->position().z) NotLookAt();
}

// ---- running away and taunting -------------------------------------------------------------

void Monster::MonsterScare() {
  if (monsterAnimationController != nullptr) monsterAnimationController->PlayScareAnimation();
}

void Monster::MonsterRun(bool isRightNow) {
  isRuning = true;
  canAttackedByPlayer = false;
  SetTouchTrigger(false);
  if (basicMovement != nullptr) basicMovement->StartMove(monsterRunVelcity, false);
  monsterRunTotalTime = 0.0f;
  // Draws 2 to 5 whole seconds. Update counts them in SCARERUN only, so a drawn 3 after the
  // delayed start ends about 3.6 seconds after the call.
  monsterRunTime = static_cast<float>(engine::Random::Range(RandomStreams::kMonsters, 2, 6));
  if (isRightNow) {
    mosterState = MonsterState::SCARERUN;
    if (monsterAnimationController != nullptr) monsterAnimationController->PlayScareRunAnimation();
  } else {
    StartRoutine("WaitScare", WaitScare());
  }
  WhenTheRun();
}

engine::Routine Monster::WaitScare() {
  MonsterAudio()->PlaytAudio("VO_Enemy_Scare", 1.0f);
  MonsterScare();
  co_await engine::WaitForSeconds(0.6f);
  mosterState = MonsterState::SCARERUN;
  if (monsterAnimationController != nullptr) monsterAnimationController->PlayScareRunAnimation();
}

void Monster::MonsterRunStop() {
  isRuning = false;
  canAttackedByPlayer = true;
  SetTouchTrigger(true);
  if (basicMovement != nullptr) basicMovement->StopMove(false);
  mosterState = MonsterState::IDEL;
  if (monsterAnimationController != nullptr) monsterAnimationController->PlayRunToIdelAnimation();
  // The hook comes last, so a derived monster finds IDEL and the stopped movement and can replace
  // them with a state of its own.
  WhenStopRun();
}

// True means that the monster is being moved and the caller must not play the taunt now. It is
// remembered in needPlayHappy, since playing it at once would cut off the movement's animation and
// put the state to IDEL halfway.
bool Monster::DeferHappyWhileMoved() {
  switch (mosterState) {
    case MonsterState::ADVANCE:
    case MonsterState::BEATTACKBACK:
    case MonsterState::BEHITBACK:
    case MonsterState::SCAREBACK:
      needPlayHappy = true;
      return true;
    default:
      return false;
  }
}

void Monster::PlayMonsterHappyAnimator() {
  if (MonsterInFever() || DeferHappyWhileMoved()) return;
  if (monsterAnimationController != nullptr) monsterAnimationController->PlayHappyAnimation();
  mosterState = MonsterState::IDEL;
}

void Monster::LetAllMonsterIdel() {
  // Both flags are set before the state is looked at, so a dying or running monster also loses its
  // pending taunt, though it keeps its state and animation.
  canAdvancing = true;
  needPlayHappy = false;
  if (mosterState == MonsterState::DIEBACK || mosterState == MonsterState::RUN) return;
  if (monsterAnimationController != nullptr) {
    monsterAnimationController->ResetState();
    monsterAnimationController->PlayRandomIdel();
  }
  mosterState = MonsterState::IDEL;
}

// ---- lanes, jumps and the model ------------------------------------------------------------

void Monster::MonsterJump(float height, float time) {
  if (basicMovement != nullptr) basicMovement->Jump(height, time, true);
}

void Monster::MonsterTurnLeftN(int index) {
  // Crosses each 3-unit lane faster when several are asked for: at a speed of 30 one lane takes
  // 0.1 s, and an index of 2 gives 0.05 s. An index of 0 is kept out of the division, and a speed
  // of 0 gives a time of 0.
  float time = Ratio(3.0f, monsterRunVelcity);
  if (index != 0) time /= static_cast<float>(index);
  isTurning = true;
  if (basicLeftRigthMovement != nullptr) basicLeftRigthMovement->TurnLeftNIndex(time, index);
  StartRoutine("TurnFor", TurnFor(time));
}

void Monster::MonsterTurnRightN(int index) {
  float time = Ratio(3.0f, monsterRunVelcity);
  if (index != 0) time /= static_cast<float>(index);
  isTurning = true;
  if (basicLeftRigthMovement != nullptr) basicLeftRigthMovement->TurnRightNIndex(time, index);
  StartRoutine("TurnFor", TurnFor(time));
}

engine::Routine Monster::TurnFor(float seconds) {
  // isTurning lasts exactly as long as the time handed to the lane mover, so the flag and the
  // sideways move end together.
  co_await engine::WaitForSeconds(seconds);
  isTurning = false;
}

void Monster::moveBackLeftRight(engine::GameObject* sideWall, engine::GameObject* monster) {
  if (MonsterInFever() || sideWall == nullptr || monster == nullptr || basicLeftRigthMovement == nullptr) return;
  // The wall's place is expressed in the monster's own space, so the lane mover gets it relative
  // to the monster whatever way the road runs.
  const engine::Vector3 local = monster->transform()->InverseTransformPoint(sideWall->transform()->position());
  basicLeftRigthMovement->moveBackLeftRight(local, sideWall);
}

void Monster::SetMonsterSpeed(float veloctiy) {
  // Changes the follower's speed alone. monsterRunVelcity stays as it was, and the turn times go
  // on being worked out from that.
  if (basicMovement != nullptr && basicMovement->roadFollower != nullptr) basicMovement->roadFollower->speed = veloctiy;
}

void Monster::RotateMonsterModle(int index) {
  engine::Transform* m = model();
  if (m == nullptr) return;
  // An earlier tilt has to stop first, or it would go on writing the rotation over the new one.
  // Index 1 and 2 tilt to opposite sides within 0.2 seconds, and any other value sets the model
  // upright at once, as Reset does with 0.
  StopRoutine("RotateModel");
  if (index == 1) {
    StartRoutine("RotateModel", RotateModelTo({0.0f, 180.0f, 45.0f}, 0.2f));
  } else if (index == 2) {
    StartRoutine("RotateModel", RotateModelTo({0.0f, 180.0f, -45.0f}, 0.2f));
  } else {
    m->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
  }
}

engine::Routine Monster::RotateModelTo(engine::Vector3 angles, float seconds) {
  engine::Transform* m = model();
  if (m == nullptr) co_return;
  const engine::Quaternion from = m->localRotation();
  const engine::Quaternion to = engine::Quaternion::Euler(angles);
  for (float t = 0.0f; t < seconds;) {
    co_await nullptr;
    t += Player::dt;
    // The fraction is clamped to 1, so the last step lands on the target whatever the frame
    // length. With steps of 0.08 s over 0.2 s it goes 0.4, 0.8 and 1, not 1.2.
    m->SetLocalRotation(engine::Quaternion::Slerp(from, to, std::min(t / seconds, 1.0f)));
  }
}

void Monster::CheckMonsterTouchTrigger() {
  // Monsters may touch each other only while they stand, warn or attack; in any other state the
  // volume is off.
  SetTouchTrigger(mosterState == MonsterState::IDEL || mosterState == MonsterState::ATTACKING ||
                  mosterState == MonsterState::WARNING);
}

void Monster::SetTouchTrigger(bool on) {
  if (MonsterAttackMonsterTrigger != nullptr) MonsterAttackMonsterTrigger->SetEnabled(on);
}

void Monster::SetTriggers(bool attack, bool body, bool touch) {
  if (attackTrigger != nullptr) attackTrigger->SetEnabled(attack);
  if (monsterTrigger != nullptr) monsterTrigger->SetEnabled(body);
  SetTouchTrigger(touch);
}

void Monster::HideColliderImmediate() { SetTriggers(false, false, false); }
void Monster::ShowColliderImmediate() { SetTriggers(true, true, true); }

void Monster::ShowMonsterModel() {
  // Shows the two body parts, opens the touch volume again and fills the life bar from the current
  // blood. The shield effect is another child of the model and stays as it is.
  SetActive(Monster::ChildAt(model(), {0, 0}), true);
  SetActive(Monster::ChildAt(model(), {1}), true);
  SetTouchTrigger(true);
  isShowModel = true;
  MonsterLifeBarShow();
}

void Monster::HideMonsterModel() {
  // The object itself stays active and the attack and monster volumes keep their setting, so
  // Update goes on while the monster is hidden. HideColliderImmediate is what closes all three
  // volumes.
  SetActive(Monster::ChildAt(model(), {0, 0}), false);
  SetActive(Monster::ChildAt(model(), {1}), false);
  SetTouchTrigger(false);
  isShowModel = false;
  if (monsterLifeBar != nullptr) monsterLifeBar->ReturnLifeBar();
}

void Monster::ShowPartical() {
  // Stopped before it is played, so that several calls in a row restart the sound instead of
  // laying it over itself. showshield shows the same effect without a sound.
  MonsterAudio()->StopAudio("SFX_Summoner_Callup");
  MonsterAudio()->PlaytAudio("SFX_Summoner_Callup", 1.0f);
  if (partical != nullptr) partical->SetActive(true);
}

void Monster::showshield() {
  if (partical != nullptr) partical->SetActive(true);
}

void Monster::HidePartical() {
  if (partical != nullptr) partical->SetActive(false);
}

engine::Vector3 Monster::GetPosition() const {
  const engine::Transform* body = modelContainer();
  // A body that is missing or at z 0 or less has no usable place, so the position kept in
  // diePosition is given. Reset sets that to zero, so a monster that has not died in this life
  // reports the origin.
  if (body == nullptr || body->position().z <= 0.0f) return diePosition;
  return body->position();
}

void Monster::SelectLifeBar() {
  // A model without child 2 keeps the earlier bar, and a child without the component gives null,
  // which is why the bar is tested before each use.
  if (engine::Transform* point = Monster::ChildAt(model(), {2})) monsterLifeBar = point->gameObject()->GetComponent<MonsterLifeBar>();
}

namespace {

// SetOutline: the outline colour of the "E_N_N" model's marked part (model child 1 / 0), when it
// has a renderer.
void SetOutline(Monster& monster, engine::Vector4 colour) {
  if (!monster.gameObject()->name().starts_with("E_N_N")) return;
  engine::Transform* part = Monster::ChildAt(monster.model(), {1, 0});
  auto* renderer = part != nullptr ? part->gameObject()->GetComponent<engine::Renderer>() : nullptr;
  if (renderer == nullptr || renderer->sharedMaterial() == nullptr) return;
  renderer->material()->SetVector("_OutlineColor", colour);
}

}  // namespace

void Monster::ChangeToPerfectShader() { SetOutline(*this, {1.0f, 0.0f, 0.0f, 1.0f}); }
void Monster::ChangeToNormalShader() { SetOutline(*this, {0.0f, 0.0f, 0.0f, 1.0f}); }

// ---- aim marker and guide arrow ------------------------------------------------------------
// The aim mark (body child 7) and the swipe tip (body child 8) carry the guide's components; the
// monster shows, moves, re-arms and closes them through `MonsterGuideMark`.

namespace {

MonsterGuideMark* GuideMarkOf(engine::Transform* child) {
  return child != nullptr ? child->gameObject()->GetComponent<MonsterGuideMark>() : nullptr;
}

}  // namespace

void Monster::RestZhunXin() {
  engine::Transform* marker = Monster::ChildAt(modelContainer(), {7});
  if (marker == nullptr) return;
  // The mark is for beginners: both the greatest travel and the current level must be 7 or less.
  const bool show = Factory()->GetGameStatisticsService()->GetMaxTravel() <= 7 && CurrectGameLevel() <= 7;
  marker->gameObject()->SetActive(show);
  if (show && raycastmanager != nullptr) {
    if (auto* box = marker->gameObject()->GetComponent<engine::BoxCollider>()) {
      const engine::Vector3 c = box->center();
      const float back = gameObject()->name().starts_with("E_N_F") ? 11.5f : 10.0f;
      // The depth is set from the ray reach and not added to the old one, so repeated resets give
      // the same place. A reach of 25 puts the centre at 15, or at 13.5 for an "E_N_F" monster.
      box->SetCenter({c.x, c.y, raycastmanager->GetJianShaoShexian() - back});
    }
  }
  CloseZhunXin();
}

void Monster::CloseZhunXin() {
  if (MonsterGuideMark* mark = GuideMarkOf(Monster::ChildAt(modelContainer(), {7}))) mark->CloseMark();
}

void Monster::RestGuideTrigger() {
  if (!gameObject()->name().starts_with("E_N_N")) return;
  engine::Transform* arrow = Monster::ChildAt(modelContainer(), {8});
  if (arrow == nullptr) return;
  // Switched off first and rearmed, so that the tip of the last life is gone; ShowGuideTrigger at
  // the end decides whether this life shows it.
  arrow->gameObject()->SetActive(false);
  if (MonsterGuideMark* mark = GuideMarkOf(arrow)) mark->RearmMark();
  // The tip reaches as far ahead as the heroine's rays: its template's depth plus their reach,
  // from the template's place each time, so a pooled monster's tip does not creep forward.
  if (auto* box = arrow->gameObject()->GetComponent<engine::BoxCollider>(); box != nullptr && raycastmanager != nullptr) {
    const engine::Vector3 c = box->center();
    // The template's depth is kept at the first reset only. With a depth of 2 and a reach of 25
    // the centre is at 27 after every reset, where adding to the current centre would give 27,
    // then 52.
    if (!guideTipDepth) guideTipDepth = c.z;
    box->SetCenter({c.x, c.y, *guideTipDepth + raycastmanager->GetJianShaoShexian()});
  }
  ShowGuideTrigger();
}

void Monster::ShowGuideTrigger() {
  engine::Transform* arrow = Monster::ChildAt(modelContainer(), {8});
  Player* heroine = playerScript();
  if (arrow == nullptr || heroine == nullptr) return;
  // Shown in the first level to a player with a greatest travel of 2 or less. While the guide is
  // on, the level's name must also start with "lv_preLevel".
  const bool show = Factory()->GetGameStatisticsService()->GetMaxTravel() <= 2 && CurrectGameLevel() <= 1 &&
                    (!heroine->isGuide() || heroine->RealCurrectLevelName.starts_with("lv_preLevel"));
  arrow->gameObject()->SetActive(show);
}

void Monster::CloseGuideTips() {
  if (!gameObject()->name().starts_with("E_N_N")) return;
  if (MonsterGuideMark* mark = GuideMarkOf(Monster::ChildAt(modelContainer(), {8}))) mark->CloseMark();
}

// ---- fields --------------------------------------------------------------------------------

void Monster::DescribeFields(engine::Fields<Monster>& fields) {
  // The times that Reset divides out of these values, such as advanceTime and backDieTime, are not
  // listed. A distance or speed changed through a field therefore reaches them at the next Reset,
  // and a speed of 0 switches the move off by giving it no time.
  fields.Add("advanceDistance", &Monster::advanceDistance)
      .Add("advanceVelcityZ", &Monster::advanceVelcityZ)
      .Add("backAttackDistance", &Monster::backAttackDistance)
      .Add("backDieDistance", &Monster::backDieDistance)
      .Add("backTreadDieDistance", &Monster::backTreadDieDistance)
      .Add("backScareDistance", &Monster::backScareDistance)
      .Add("backScareTime", &Monster::backScareTime)
      .Add("backVelcityZ", &Monster::backVelcityZ)
      .Add("backScareVelcityZ", &Monster::backScareVelcityZ)
      .Add("backAttackVelcityZ", &Monster::backAttackVelcityZ)
      .Add("backDieVelcityZ", &Monster::backDieVelcityZ)
      .Add("backTreadDieVelcityZ", &Monster::backTreadDieVelcityZ)
      .Add("hitBackJumpHeight", &Monster::hitBackJumpHeight)
      .Add("hitScareBackJumpHeight", &Monster::hitScareBackJumpHeight)
      .Add("attackBackJumpHeight", &Monster::attackBackJumpHeight)
      .Add("dieBackJumpHeight", &Monster::dieBackJumpHeight)
      .Add("treadDieBackJumpHeight", &Monster::treadDieBackJumpHeight)
      .Add("landCount", &Monster::landCount)
      .Add("resetX", &Monster::resetX)
      .Add("attackTriggerforwardSize", &Monster::attackTriggerforwardSize)
      .Add("attackTriggerforwardCenter", &Monster::attackTriggerforwardCenter)
      .Add("attackTriggerSideSize", &Monster::attackTriggerSideSize)
      .Add("attackTriggerSideCenter", &Monster::attackTriggerSideCenter);
}
