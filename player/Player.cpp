/*
 * Gathers the heroine's companion components, then advances her clock, timers, distance and fall
 * test once per frame. Awake does the wiring and installs the frame hook, but FrameStep returns at
 * once until Init has set `inited`. The movement timers are plain fields: a negative duration
 * means idle, a start method sets it to 0, and FrameStep counts it up and ends it. The remaining
 * methods answer queries or pass calls on to the movement, mostly tolerating a companion that is
 * absent.
 */
#include "player/Player.h"

#include <algorithm>
#include <optional>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvEventService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "level/obstacles/ObstacleFlyaway.h"
#include "level/road/Path.h"
#include "level/road/RoadConnector.h"
#include "level/road/RoadSelector.h"
#include "monsters/NormalAttackTimeScaleManerger.h"
#include "core/services/FeverLevelManager.h"
#include "pickups/FeverModeManager.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/BasicMovement.h"
#include "player/InputManager.h"
#include "player/PlayerBasicMovementListener.h"
#include "player/PlayerBasicMovementStrategy.h"
#include "player/RayCastManager.h"
#include "player/RoadFollower.h"
#include "player/SuperJumpManager.h"
#include "player/ZorvSpeedManager.h"
#include "run/InGameDataManager.h"
#include "core/services/LevelManager.h"
#include "run/RebirthManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "tasks/InGameStats.h"
#include "visuals/camera/CameraManager.h"
#include "visuals/ParticleActiveManager.h"

namespace {

template <class T>
T* FindOrAdd(engine::GameObject* object) {
  // A component already placed on the object is reused, so its settings survive and it is not
  // doubled.
  T* found = object->GetComponent<T>();
  return found != nullptr ? found : object->AddComponent<T>();
}

// Returns null, after logging an error, both when the object is absent and when it has no
// follower, so callers test the result. The object's local position is zeroed in the second case
// too.
RoadFollower* FollowerOf(std::string_view objectName) {
  engine::GameObject* object = engine::GameObject::Find(objectName);
  if (object == nullptr) {
    engine::Log::Error("==== the run scene has no \"" + std::string(objectName) + "\" ====");
    return nullptr;
  }
  object->transform()->SetLocalPosition(engine::Vector3::zero());
  RoadFollower* follower = object->GetComponent<RoadFollower>();
  if (follower == nullptr) engine::Log::Error("==== \"" + std::string(objectName) + "\" carries no road follower ====");
  return follower;
}

}  // namespace

// Both methods only flip `isPause`, which stops the timers in FrameStep and makes isCanDoUserInput
// refuse.
void Player::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(Player, PauseGame));
  table.Add(ZORV_MESSAGE(Player, ReturnGame));
}

// ---- life cycle ----------------------------------------------------------------------------

void Player::Awake() {
  engine::Time::SetTargetFrameRate(kTargetFrameRate);
  // Set before any companion is added, so that one asking for sharedPlayer() while it is being
  // created finds her, though her later fields are still empty then.
  shared_ = this;

  engine::GameObject* self = gameObject();
  basicMovement = GetComponent<BasicMovement>();
  if (basicMovement == nullptr) {
    engine::Log::Error("==== the heroine's root carries no BasicMovement; she is given one ====");
    basicMovement = self->AddComponent<BasicMovement>();
  }
  basicLeftRigthMovement = FindOrAdd<BasicLeftRigthMovement>(self);
  // Looked up but never added, unlike its neighbours, so it can stay empty and its users have to
  // check it.
  cameraManager = GetComponent<CameraManager>();
  feverModeManager = FindOrAdd<FeverModeManager>(self);

  playerBasicMovementStrategy = FindOrAdd<PlayerBasicMovementStrategy>(self);
  // The movement gets its strategy and listener here; both need `basicMovement` filled, which the
  // fallback above ensures.
  basicMovement->SetBasicMovementStrategy(playerBasicMovementStrategy);
  playerBasicMovementListener = FindOrAdd<PlayerBasicMovementListener>(self);
  basicMovement->AddBaisicMovementListener(playerBasicMovementListener);
  normalAttackTimeScaleManerger = FindOrAdd<NormalAttackTimeScaleManerger>(self);
  // The in-run measure accumulator first serves mid-run (the first super jump): it is made now.
  (void)InGameStats::Of(*self);

  // `dt` is static and may hold the last frame of an earlier run. Until FrameStep first writes it,
  // it reads 1/60, about 0.0167 s.
  dt = 1.0f / static_cast<float>(kTargetFrameRate);
  isControl = false;
  isStop = false;
  alive = true;
  DISTANCE_INTERVAL = 500;
  iswudiforMonster_ = false;
  // Equal to DISTANCE_INTERVAL, so that GetLastDistance starts at 500 - 500 = 0.
  nextDistance = 500;

  pauseCenter = NotificationCenter::DefaultCenter();
  pauseCenter->AddObserver(this, NotificationConstant::INGAME_PAUSE_GAME);
  pauseCenter->AddObserver(this, NotificationConstant::INGAME_RETURN_GAME);

  zorvSpeedManager = FindOrAdd<ZorvSpeedManager>(self);
  superJumpManager = FindOrAdd<SuperJumpManager>(self);

  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  levelManager = factory->GetLevelManager();
  if (levelManager != nullptr) levelManager->LoadLevelMapData();

  rayCastManager = FindOrAdd<RayCastManager>(self);
  ingamedatamanager = FindOrAdd<InGameDataManager>(self);
  particleActiveManager = FindOrAdd<ParticleActiveManager>(self);
  rebirthManager = FindOrAdd<RebirthManager>(self);

  // A static flag, so it has to be set again for each heroine.
  FeverModeManager::isCanNextFever = true;
  if (FeverLevelManager* feverLevels = factory->GetFeverLevelManager()) feverLevels->ResetData();
  ClearRunWideFlags();
  // Needs `zorvSpeedManager`, so it must stay below the line that finds or adds it. The value is
  // copied once; AttackMonsterSpeed later reads the copy.
  AttackMonsterAddSpeed = zorvSpeedManager->AttackMonsterAddSpeed;
  zidongpao = factory->ZiDongPao;
  INewbieGuideService* guides = factory->GetNewbieGuideService();
  // True only for guide index 0. Without a guide service the index counts as -1, which gives
  // false.
  isInTotal = (guides != nullptr ? guides->GetGuideIndex() : -1) == 0;

  // The hook belongs to the loop and not to the component, so the active state is tested by hand.
  // It captures `this`, which is why OnDestroy must remove it.
  frameHook_ = engine::Loop::AddHook(engine::LoopPhase::FrameStart, [this] {
    if (isActiveAndEnabled()) FrameStep();
  });
}

// A run may end on a wall, in flight, in a revive or with a finger down, and the flying
// obstacles alternate their side from launch to launch; these live in the process, and the next
// run in the session must not start from where the last one stopped.
void Player::ClearRunWideFlags() {
  canClimbWall = false;
  canClimbJump = false;
  ClimbingWall = false;
  canFly = false;
  RebirthManager::isRebirthing = false;
  InputManager::isSwipe = false;
  ObstacleFlyaway::goLeft = false;
}

void Player::Start() {
  readyTryClimb = -1;
  speed = normalSpeed;
  leftRightStatus = LeftRightStatus::MIDDLE;
}

void Player::OnDestroy() {
  engine::Loop::RemoveHook(frameHook_);
  frameHook_ = {};
  // Cleared only if it still points to her: when the next heroine was created before this one was
  // destroyed, the newer pointer must survive.
  if (shared_ == this) shared_ = nullptr;
}

void Player::Init() {
  RoadSelector::ReSetCurrentTollgate();
  inited = true;
  underRoadFollower = FollowerOf("RoadFollowerTrigger");
  // The count test guards GetChild(5). This child is switched on before the fever follower is
  // looked up, and the follower's own object is then switched off until it is wanted.
  if (engine::Transform* mover = transform()->parent(); mover != nullptr && mover->childCount() > 5) {
    engine::GameObject* sixth = mover->GetChild(5)->gameObject();
    if (!sixth->activeSelf()) sixth->SetActive(true);
  }
  feverRoadFollower = FollowerOf("FeverFollowerTrigger");
  if (RoadFollower* fever = feverRoadFollower.Get()) fever->gameObject()->SetActive(false);

  // `roadFollower` is the follower in use, whose speed feeds the distance count. It starts as the
  // normal road's, at speed 0, so the distance stands still until something gives it a speed.
  roadFollower = underRoadFollower;
  if (RoadFollower* follower = roadFollower.Get()) follower->speed = 0.0f;
  feverRoadStart = engine::GameObject::Find("road-Fever-Start");
  // The climb bonus of the skill service joins with the tools; the base climb lasts 3 s.
  climbTime = 3.0f;
  if (GameStatisticsService* statistics = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()) {
    statistics->RefreshBeforeTotallCombo();
    statistics->RefreshBeforeTotalPerfect();
    statistics->RefreshBeforeTotalScore();
  }
  SetCurrectLevelName();
  if (ingamedatamanager != nullptr && ingamedatamanager->temporarySavePointDataManager != nullptr) {
    ingamedatamanager->temporarySavePointDataManager->saveBeforeMaxLevel();
  }
  // Without a follow camera nothing holds the distance count back.
  PlayerCamerashouldFollowCamera = true;
}

// ---- the frame step ------------------------------------------------------------------------

void Player::FrameStep() {
  // Returning here leaves `dt` untouched, so movers that still read it get the last step and not
  // 0.
  if (!inited || isInResult) return;
  // Runs every frame while both flags hold, so a clock scale set elsewhere is overwritten during
  // that time.
  if (isFever && slopeUpTimeScale) clockScale = feverEndRate;
  dt = engine::Time::deltaTime() * clockScale;

  // The body the others touch follows the model.
  engine::Transform* model = avatar();
  if (model != nullptr) {
    avatarLoction = model->localPosition();
    // Done before the return for death and pause, so the body stays on the model then too. With
    // the default offset, a model at (3, 1, 0) puts the body at (3, 1.02, -0.008).
    if (engine::Transform* body = PlayerNoumenon()) body->SetLocalPosition(avatarLoction + addUpdatePlayerVector);
    if (engine::Transform* anchor = particle()) {
      // The anchor follows in x and z but keeps its own height, so it does not rise with the
      // model.
      anchor->SetLocalPosition({avatarLoction.x, anchor->localPosition().y, avatarLoction.z});
    }
  }

  // Stops the timers, the distance and the fall test. `dt` has already been written above, so a
  // pause alone does not make it 0.
  if (!alive || isPause || crashDie) return;
  engine::Transform* root = transform();
  // This snapshot supplies x and z for the height tween and y for the fall test below, so a height
  // changed by a timer in this frame is tested only in the next one.
  m_trsfSelfLoction = root->localPosition();

  if (localYDuration >= 0.0f) {
    localYDuration += dt;
    const float r = localYDuration / localYTotalTime;
    // From 0 to 3 over 0.5 s, the first frame of 1/60 s gives r = 0.033 and a height of 0.1. The
    // last frame usually overshoots r = 1, so the exact end is written afterwards.
    root->SetLocalPosition({m_trsfSelfLoction.x, localYStart + (localYEnd - localYStart) * r, m_trsfSelfLoction.z});
    if (r >= 1.0f) {
      root->SetLocalPosition({m_trsfSelfLoction.x, localYEnd, m_trsfSelfLoction.z});
      localYDuration = -1.0f;
    }
  }
  if (playerRisingDuration >= 0.0f) {
    playerRisingDuration += dt;
    const float r = playerRisingDuration / playerRisingTotalTime;
    // Writes the whole position and comes after the height tween, so it wins if both run. Its end
    // also gives control back and shows the model again.
    root->SetLocalPosition(engine::Vector3::LerpUnclamped(playerRisingStart, playerRisingEnd, r));
    if (r >= 1.0f) {
      root->SetLocalPosition(playerRisingEnd);
      isStop = false;
      playerRisingDuration = -1.0f;
      isControl = true;
      if (model != nullptr) model->gameObject()->SetActive(true);
    }
  }
  if (deathRushDuration >= 0.0f) {
    deathRushDuration += dt;
    if (deathRushDuration >= deathRushTotalTime) {
      // The invincibility block below runs in this same frame and already takes one `dt` off these
      // 3 s.
      InvincibleStart(3.0f, false);
      deathRushDuration = -1.0f;
    }
  }
  if (topCoinPitchDuraiton >= 0.0f) topCoinPitchDuraiton += dt;
  if (invincibleBuff) {
    invinciblePassedTime += dt;
    if (invinciblePassedTime >= invincibleTotalTime) EndInviceble();
  }

  if (clockScale > 0.0f && !isSuccessMode && PlayerCamerashouldFollowCamera && !introPause) {
    if (const RoadFollower* follower = roadFollower.Get()) {
      // At a speed of 24 and a full clock, a frame of 1/60 s adds 0.4 units. A frozen clock, the
      // success mode, an intro pause or a camera told not to follow holds the count.
      totalDist += dt * follower->speed;
      totalDistAsDouble += static_cast<double>(dt * follower->speed);
    }
    // Uses the frame time without `clockScale`, unlike the distance, and starts again from 0 once
    // it passes 1 s.
    starttonow += engine::Time::deltaTime();
    if (starttonow > 1.0f) starttonow = 0.0f;
  }
  // The count goes up before the comparison, so the flag survives four of these steps and is
  // cleared on the fifth.
  if (justReturnedToRoad && ++justReturnedFrameCount > 4) {
    justReturnedToRoad = false;
    justReturnedFrameCount = 0;
  }

  const float y = m_trsfSelfLoction.y;
  if (fallDie) {
    // The fall has two stages: at -0.9 or lower fallDown is asked to begin it, and once `fallDie`
    // is set, dropping below -6 kills her. A height of exactly -6 does not yet do so.
    if (y < kFallDeathHeight && alive) {
      Die(nullptr, false);
      if (model != nullptr) {
        const engine::Vector3 at = model->localPosition();
        engine::TransformTweens::LocalMove(model, {at.x, at.y, 0.0f}, 0.1f);
      }
      if (engine::Transform* mount = avatarMount()) engine::TransformTweens::Scale(mount, 1.8f, 0.1f);
      isMoveToBound = false;
    }
  } else if (y <= kFallStartHeight) {
    // Asked again every frame while `fallDie` stays unset, so a fall refused during invincibility
    // can still begin when that ends.
    fallDown(0.0f);
  }

  // Puts the target back to 60 if other code changed it. The early returns above mean this happens
  // only in frames where she is alive and not paused.
  if (engine::Time::targetFrameRate() != kTargetFrameRate) engine::Time::SetTargetFrameRate(kTargetFrameRate);
}

// ---- nodes ---------------------------------------------------------------------------------

engine::Transform* Player::CachedChild(engine::Ref<engine::Transform>& cache, int index) {
  // Searches only while the cache is empty. With too few children it stays empty, so the result is
  // null and a later call tries again.
  if (!cache && transform()->childCount() > index) cache = transform()->GetChild(index);
  return cache.Get();
}

engine::Transform* Player::PlayerNoumenon() { return CachedChild(bodyNode_, 0); }
engine::Transform* Player::avatar() { return CachedChild(avatarNode_, 3); }
engine::Transform* Player::particle() { return CachedChild(particleNode_, 4); }

engine::Transform* Player::avatarMount() {
  if (!avatarMountNode_) {
    engine::Transform* holder = avatar();
    // The mount is the holder's first child, so a model attached later is found by the first call
    // after that.
    if (holder != nullptr && holder->childCount() > 0) avatarMountNode_ = holder->GetChild(0);
  }
  return avatarMountNode_.Get();
}

// ---- pass-throughs and queries -------------------------------------------------------------

float Player::velocityY() const { return basicMovement != nullptr ? basicMovement->GetVelocityY() : 0.0f; }
// Without a movement component the value is dropped, and the matching getters read 0.
void Player::SetVelocityY(float v) {
  if (basicMovement != nullptr) basicMovement->SetVelocityY(v);
}
float Player::gravity() const { return basicMovement != nullptr ? basicMovement->GetGravity() : 0.0f; }
void Player::SetGravity(float g) {
  if (basicMovement != nullptr) basicMovement->SetGravity(g);
}
float Player::normalGravity() const { return basicMovement != nullptr ? basicMovement->GetNormalGravity() : 0.0f; }
float Player::normalVelocityY() const { return basicMovement != nullptr ? basicMovement->GetNomalVlocity() : 0.0f; }
void Player::completeLeftRightMovement() {
  if (basicLeftRigthMovement != nullptr) basicLeftRigthMovement->completeLeftRightMovement();
}

float Player::AttackMonsterSpeed() const {
  const RoadFollower* follower = roadFollower.Get();
  // Takes `speedBackup` and not the current `speed`, so zeroing the latter, as Init does, does not
  // show here. Without a follower only the boost remains.
  return (follower != nullptr ? follower->speedBackup : 0.0f) + AttackMonsterAddSpeed;
}

bool Player::isCanDoUserInput(int input) const {
  // During a guide step the one swipe it asks for passes even without control: `introType` 2
  // admits input 2 and no other. Its idle value of -1 matches none of the codes 0 to 3.
  return inited && alive && !isPause && !crashDie && (isControl || introType == static_cast<float>(input)) &&
         clockScale != 0.0f && !fallDie;
}

// Looser than isCanDoUserInput: pause, missing control and a run not yet prepared do not count
// against her.
bool Player::isRealLive() const { return alive && !crashDie && clockScale != 0.0f && !fallDie; }

int Player::GetCurrentWeaponLevel() const {
  // The run's own weapon is returned as it is; the event limit applies only to the fallback below.
  if (currentWeapon != nullptr) return currentWeapon->level;
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  const Weapon* equipped = factory->GetWeaponService()->GetDefaultWeapon();
  int level = equipped != nullptr ? equipped->level : 0;
  ZorvEventService* events = factory->GetZorvEventService();
  if (events->GetEventModeStatus()) {
    const std::optional<ZorvEventInfo> started = events->GetZorvEventInfoById(events->GetNewStartEventId());
    // The same reading as the run's attack value: an event without a limit holds nothing.
    if (started && started->limit_atk > 0) level = std::min(level, started->limit_atk);
  }
  return level;
}

void Player::InitCurrentWeapon() {
  // From here on GetCurrentWeaponLevel takes its first branch, without the event limit, provided
  // the service has a weapon to give.
  currentWeapon = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService()->GetDefaultWeapon();
}

// ---- timed movements and invincibility -----------------------------------------------------

void Player::startTweenLocalY(float end, float totalTime) {
  // Starts from her present height, so a call in the middle of a tween carries on from where she
  // is without a jump.
  localYStart = transform()->localPosition().y;
  localYEnd = end;
  localYDuration = 0.0f;
  localYTotalTime = totalTime;
}

void Player::startRising(engine::Vector3 start, engine::Vector3 end, float totalTime) {
  playerRisingStart = start;
  playerRisingEnd = end;
  // Zero arms the timer. She is not moved here: her position first changes in the next FrameStep
  // that gets past its early returns.
  playerRisingDuration = 0.0f;
  playerRisingTotalTime = totalTime;
}

void Player::InvincibleStart(float totalTime, bool /*shouldBlink*/) {
  // A new call replaces the time left and does not add to it: 3 s asked for with 10 s remaining
  // leave 3 s.
  invinciblePassedTime = 0.0f;
  invincibleBuff = true;
  invincibleTotalTime = totalTime;
}

void Player::EndInviceble() {
  // Ends this kind of invincibility only; the monster, enlarge and death-rush states have fields
  // of their own.
  invincibleBuff = false;
  invinciblePassedTime = 0.0f;
}

void Player::DelayenlargeInvincibleFalse(float seconds) {
  // The earlier wait is stopped so that it cannot clear the flag too soon: 5 s asked for at second
  // 0 and again at second 3 end at second 8, not at 5.
  StopRoutine("DelayenlargeInvincibleFalse");
  StartRoutine("DelayenlargeInvincibleFalse", WaitThenClearEnlargeInvincible(seconds));
}

engine::Routine Player::WaitThenClearEnlargeInvincible(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  enlargeInvincible = false;
}

void Player::SetCurrectLevelName() {
  // Without a level manager the name and group stay as they were.
  if (levelManager == nullptr) return;
  RealCurrectLevelName = levelManager->GetCurrentLevel();
  RealCurrectLevelGroupID = levelManager->GetbigGroupIdx();
}

// ---- road changes --------------------------------------------------------------------------

void Player::AdjustHeightUp() { ShiftDownByRoadHeight(RoadConnector::ROAD_OFFSET_UP_Y); }

void Player::AdjustHeightDown() { ShiftDownByRoadHeight(RoadConnector::ROAD_OFFSET_DOWN_Y); }

void Player::ShiftDownByRoadHeight(float step) {
  const Path* path = roadFollower ? roadFollower->pathScript() : nullptr;
  if (path == nullptr) return;
  // Height 2 with a step of 2.8 lowers her by 5.6, and height -1 raises her by 2.8. The camera's
  // ground level moves by the same amount, which keeps their vertical relation.
  const float drop = step * static_cast<float>(path->height);
  transform()->SetPosition(transform()->position() - engine::Vector3::up() * drop);
  if (cameraManager) cameraManager->SetCameraGroundLevel(cameraManager->cameraGroundLevel() - drop);
}

void Player::GoInToSpecialRoad(SpecialRoadPath* road) {
  if (basicMovement != nullptr) basicMovement->EnterSpecialRoadTrigger(road);
}

void Player::ExitSpecialRoad(SpecialRoadPath* road) {
  if (basicMovement != nullptr) basicMovement->ExitSpecialRoadTrigger(road);
}

void Player::SlopeDownHasComplete() {
  // Cleared even when there is no movement to tell, because IsSlopingDown answers from this flag
  // alone.
  slopingDown = false;
  if (basicMovement != nullptr) basicMovement->SlopeDownHasComplete();
}
