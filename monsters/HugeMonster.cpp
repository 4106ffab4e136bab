/*
 * Drives a giant monster that commits to one lane, warns, strikes there and finally dissolves back
 * into the object pool. AfterReset derives the distances from the road speed; AfterUpdate commits
 * once the heroine is near, choosing the weapon hand first and the lane second. Her contact with
 * the start volume may slow time, and her leaving it launches the strike, whose own volume can
 * kill her. attckRoadIndex ties these steps together: it aims the strike volume and decides
 * whether the slow motion applies. The animation controller mirrors the steps as animator flags.
 */
#include "monsters/HugeMonster.h"

#include <cmath>
#include <cstdlib>

#include "core/ObjectPool.h"
#include "core/RandomStreams.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "monsters/MonsterLifeBar.h"
#include "monsters/MonsterNeighbours.h"
#include "pickups/FeverModeManager.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RayCastManager.h"
#include "player/RoadFollower.h"
#include "player/ZorvSpeedManager.h"
#include "run/InGameDataManager.h"
#include "visuals/ParticleActiveManager.h"

namespace {

// The trigger volumes compare the touching object's name with this, so her other colliders do not
// set them off.
constexpr std::string_view kHeroineBody = "PlayerNoumenon";
constexpr int kHugeMonsterGuide = 24;
// kElectricKill: the death-effect priority of an electric kill, which leaves no effect.
constexpr int kElectricKill = 3;

engine::GameObject* HugeMonsterObjectAt(const engine::Transform* t, std::initializer_list<int> path) {
  engine::Transform* at = Monster::ChildAt(t, path);
  return at != nullptr ? at->gameObject() : nullptr;
}

// A missing object or renderer gives null, which SetAmount ignores, so callers need no checks of
// their own.
std::shared_ptr<engine::Material> FirstMaterial(engine::GameObject* obj) {
  auto* renderer = obj != nullptr ? obj->GetComponent<engine::Renderer>() : nullptr;
  return renderer != nullptr ? renderer->material() : nullptr;
}

// The amount is 0 on a fresh monster and 1 once the part has dissolved.
void SetAmount(const std::shared_ptr<engine::Material>& material, float amount) {
  if (material != nullptr) material->SetFloat("_RAmount", amount);
}

bool HugeMonsterInFever(const Player* heroine) {
  return heroine != nullptr && heroine->feverModeManager != nullptr && heroine->feverModeManager->isInFever;
}

// A missing heroine counts as downed here but as not in fever above, so without her the monster
// neither commits nor takes the fever paths.
bool Downed(const Player* heroine) { return heroine == nullptr || heroine->fallDie || heroine->crashDie; }

ZorvAudioService* HugeMonsterAudio() { return ZorvAudioService::getAudioService(); }

void Switch(engine::BoxCollider* box, bool on) {
  if (box != nullptr) box->SetEnabled(on);
}

// KillHeroine: the strike's and the back's outright kill, counted unless the huge monster's guide ran.
void KillHeroine(Player& heroine) {
  // Without run data no blood is taken, but the death can still be counted.
  if (InGameDataManager* run = heroine.ingamedatamanager.Get()) run->SubBloodToDeath(false);
  if (!Factory()->GetNewbieGuideService()->IsGuideOccured(kHugeMonsterGuide)) Factory()->GetGameStatisticsService()->addPlayerDieByHMTimes(1);
}

template <class Owner>
HugeMonster* AncestorHuge(const Owner* part, int levels) {
  const engine::Transform* at = part->transform();
  // The number of levels must match the depth of the part in the hierarchy: the strike volume sits
  // at the six-step path {2, 0, 1, 0, 0, 0}, so it climbs 6. A tree that is too shallow gives
  // null.
  for (int i = 0; i < levels && at != nullptr; ++i) at = at->parent();
  return at != nullptr ? at->gameObject()->template GetComponent<HugeMonster>() : nullptr;
}

}  // namespace

void HugeMonster::DescribeFields(engine::Fields<HugeMonster>& fields) {
  fields.Inherit<Monster>()
      .Add("attackingSlowTimeScale", &HugeMonster::attackingSlowTimeScale)
      .Add("tweenDisolveTime", &HugeMonster::tweenDisolveTime)
      .Add("tweenDisappearTime", &HugeMonster::tweenDisappearTime)
      .Add("waringDistanceRatio", &HugeMonster::waringDistanceRatio)
      .Add("attactComfirmDistanceRatio", &HugeMonster::attactComfirmDistanceRatio)
      .Add("HugemontserPlayAttackAnimationDisRatio", &HugeMonster::HugemontserPlayAttackAnimationDisRatio)
      .Add("hugeMonsterBackDistance", &HugeMonster::hugeMonsterBackDistance)
      .Add("hugeAttacingTrigger", &HugeMonster::hugeAttacingTrigger)
      .Add("StartAttackTrigger", &HugeMonster::StartAttackTrigger)
      .Add("ChangeDelayTime", &HugeMonster::ChangeDelayTime);
}

int HugeMonster::HeroineLane() const {
  const Player* heroine = playerScript();
  return heroine != nullptr && heroine->basicLeftRigthMovement != nullptr
             ? heroine->basicLeftRigthMovement->GetNowRoadIndex()
             : 0;
}

int HugeMonster::MoverLane() const { return LaneIndex(); }

// ---- reset and distances -------------------------------------------------------------------

void HugeMonster::AfterReset() {
  Monster::AfterReset();
  attckDirection = 0;
  confirmAttack = false;
  // Until a lane is chosen, AimStrike leaves the strike volume where it is.
  attckRoadIndex = kNoLane;
  isBreakShield = isBreakShield2 = false;
  hugeMonsterAnimationController = GetComponentInChildren<HugeMonsterAnimationController>();
  // SelectTriggerRange switches this whole object off, so a reused monster needs it switched on
  // again.
  if (attackTrigger != nullptr) attackTrigger->gameObject()->SetActive(true);
  // A volume that is already set is kept; the hierarchy is searched only when the field is empty.
  if (hugeAttacingTrigger == nullptr) {
    engine::GameObject* strike = HugeMonsterObjectAt(transform(), {2, 0, 1, 0, 0, 0});
    hugeAttacingTrigger = strike != nullptr ? strike->GetComponent<engine::BoxCollider>() : nullptr;
  }
  if (ObjJuGuaiTishi_L == nullptr) ObjJuGuaiTishi_L = HugeMonsterObjectAt(transform(), {2, 2});
  if (ObjJuGuaiTishi_R == nullptr) ObjJuGuaiTishi_R = HugeMonsterObjectAt(transform(), {2, 3});
  if (body == nullptr) {
    body = HugeMonsterObjectAt(transform(), {2, 0, 0, 0});
    disolveBody = FirstMaterial(body.Get());
  }
  if (disolvePiece == nullptr) {
    disolvePiece = HugeMonsterObjectAt(transform(), {2, 0, 0, 1});
    disolveMaterial = FirstMaterial(disolvePiece.Get());
  }
  CloseHugeMonsterWarming();
  // Undoes the dissolve of an earlier life, since the same object comes back from the pool.
  if (disolvePiece != nullptr) disolvePiece->SetActive(true);
  SetAmount(disolveMaterial, 0.0f);
  SetAmount(disolveBody, 0.0f);

  const Player* heroine = playerScript();
  const RoadFollower* road = heroine != nullptr ? heroine->roadFollower.Get() : nullptr;
  // A standing road would add nothing to the distances, so its backup speed plus 16 stands in;
  // with no road at all it is 16.
  const float v = road == nullptr ? 16.0f : road->speed != 0.0f ? road->speed : road->speedBackup + 16.0f;
  playAttackAnimationDistance = 17.5f;
  unlockLookAtPlayerDistanceA = unlockLookAtPlayerDistanceAOffSet + 17.5f;
  // Each distance builds on the one before. At speed 20 with both ratios 0.5, the warning distance
  // is 17.5 + 10 = 27.5 and the commitment distance 37.5, so the monster commits before the
  // warning range is reached.
  warningTriggerDistance = 17.5f + v * waringDistanceRatio;
  hugeMonsterAttackComfirmDistance = warningTriggerDistance + v * attactComfirmDistanceRatio;
  backDistance = hugeMonsterBackDistance;
  Switch(hugeAttacingTrigger.Get(), false);
  Switch(StartAttackTrigger.Get(), true);
  if (engine::BoxCollider* strike = hugeAttacingTrigger.Get()) {
    // The first reset remembers the volume's own centre because AimStrike keeps overwriting it;
    // later resets start from the remembered one.
    if (!strikeCenter) strikeCenter = strike->center();
    strike->SetCenter(*strikeCenter);
  }
}

// Moves the strike volume's centre sideways onto the chosen lane, measured on the heroine's
// carrier, and leaves its height and depth there unchanged. It is repeated each frame because the
// monster moves relative to that carrier.
void HugeMonster::AimStrike() {
  engine::BoxCollider* strike = hugeAttacingTrigger.Get();
  const Player* heroine = playerScript();
  const engine::Transform* carrier = heroine != nullptr ? heroine->transform()->parent() : nullptr;
  if (strike == nullptr || carrier == nullptr || attckRoadIndex == kNoLane) return;
  // Lanes are the heroine's: lane k lies at x = k lane widths on her carrier.
  const engine::Transform* volume = strike->transform();
  // The centre goes from volume space through world space to carrier space, and back the same way
  // after x is replaced. Lane 2 with a width of 3 gives x = 6.
  engine::Vector3 at = carrier->InverseTransformPoint(volume->TransformPoint(strike->center()));
  const BasicLeftRigthMovement* lanes = heroine->basicLeftRigthMovement.Get();
  at.x = (lanes != nullptr ? lanes->ROAD_WIDTH : 3.0f) * static_cast<float>(attckRoadIndex);
  strike->SetCenter(volume->InverseTransformPoint(carrier->TransformPoint(at)));
}

// ---- the commitment ------------------------------------------------------------------------

void HugeMonster::AfterUpdate() {
  // Aiming comes before the early return, so the volume stays on its lane after the commitment
  // too.
  AimStrike();
  const Player* heroine = playerScript();
  // confirmAttack lets the monster commit once; within this code only AfterReset clears it.
  if (confirmAttack || heroine == nullptr || isDie) return;
  if (std::abs(transform()->position().z - heroine->transform()->position().z) <= hugeMonsterAttackComfirmDistance) {
    MonsterReadyAttack();
  }
}

void HugeMonster::MonsterReadyAttack() {
  // Returning before the flag is set leaves the commitment open, so it is tried again on a later
  // frame.
  if (Downed(playerScript())) return;
  confirmAttack = true;
  const int p = HeroineLane();
  const int m = MoverLane();
  // The hand must be chosen first: ChangeRoad adds the attckDirection set here to the lane it
  // strikes.
  ChangeWeaponHand(p, m);
  ChangeRoad(p, m);
}

void HugeMonster::ShowWarningSign(bool left, bool right) {
  if (ObjJuGuaiTishi_L != nullptr) ObjJuGuaiTishi_L->SetActive(left);
  if (ObjJuGuaiTishi_R != nullptr) ObjJuGuaiTishi_R->SetActive(right);
}

void HugeMonster::CloseHugeMonsterWarming() { ShowWarningSign(false, false); }

void HugeMonster::ChangeWeaponHand(int _playerIndex, int _monsterIndex) {
  // The right hand is used when she is in a higher lane; the same lane or a lower one takes the
  // left. Only the right hand reaches one lane over, so attckDirection stays 0 for the left.
  const bool rightHand = _monsterIndex < _playerIndex;
  if (hugeMonsterAnimationController != nullptr) hugeMonsterAnimationController->PlayChangeWeaponAnimation(rightHand ? 1 : 0);
  ShowWarningSign(!rightHand, rightHand);
  if (rightHand) attckDirection = 1;
}

// Counts how many lanes the monster can move towards her, stopping at the first wall or missing
// stretch of ground, then starts the delayed move. From lane 0 with her in lane 2 it moves one
// lane and strikes lane 1 + 1 = 2. From lane 2 with her in lane 0 it moves two lanes and strikes
// lane 0 directly.
void HugeMonster::ChangeRoad(int _playerIndex, int _monsterIndex) {
  changeCount = 0;
  const int p = _playerIndex;
  const int m = _monsterIndex;
  if (m < p && p - m >= 2) {
    // The right hand strikes one lane further: the monster stops one lane short of her.
    for (int i = 1; i <= p - m - 1; ++i) {
      if (GetRightWall(3.0f * static_cast<float>(i)) != nullptr) break;
      // The ground is probed one lane beyond the wall ray's start: i = 1 looks 6 units to the
      // side.
      if (!GetCurrentGroudHasRoad(3 * i + 3)) break;
      ++changeCount;
    }
    if (changeCount >= 1) {
      if (hugeMonsterAnimationController != nullptr) hugeMonsterAnimationController->TurnLeft();
      StartRoutine("DelayChangeLeft", DelayChangeLeft());
    }
  } else if (m > p) {
    for (int i = 0; i <= m - p - 1; ++i) {
      if (GetLeftWall(-3.0f * static_cast<float>(i)) != nullptr) break;
      if (!GetCurrentGroudHasRoad(-3 * i - 3)) break;
      ++changeCount;
    }
    if (changeCount >= 1) {
      if (hugeMonsterAnimationController != nullptr) hugeMonsterAnimationController->TurnRight();
      StartRoutine("DelayChangeRight", DelayChangeRight());
    }
  }
  // This is a first value from the current lane; when a move was started, its routine works the
  // lane out again afterwards.
  attckRoadIndex = MoverLane() + attckDirection;
  if (basicMovement != nullptr) basicMovement->GetCurrentGroudLevelByRay();
}

// Moves towards her higher lane after the turn animation has had ChangeDelayTime to play. The
// animator's turn is called left while the mover's is called right, so the two names must not be
// matched up.
engine::Routine HugeMonster::DelayChangeLeft() {
  co_await engine::WaitForSeconds(ChangeDelayTime);
  for (int i = 0; i < changeCount && basicLeftRigthMovement != nullptr; ++i) basicLeftRigthMovement->TurnRigth(0.1f);
  attckRoadIndex = MoverLane() + attckDirection;
}

engine::Routine HugeMonster::DelayChangeRight() {
  co_await engine::WaitForSeconds(ChangeDelayTime);
  // One call per lane counted by ChangeRoad; a missing mover ends the loop.
  for (int i = 0; i < changeCount && basicLeftRigthMovement != nullptr; ++i) basicLeftRigthMovement->TurnLeft(0.1f);
  attckRoadIndex = MoverLane() + attckDirection;
}

// Looks for a wall within one road width beside the monster's lane, shifted by newX. It also
// changes state: a hit sets the mover's end and current index to the lane the monster is in.
engine::GameObject* HugeMonster::GetWall(float newX, bool right) {
  const engine::Transform* mover = modelContainer();
  if (mover == nullptr) return nullptr;
  const engine::Vector3 at = mover->position();
  const bool fever = HugeMonsterInFever(playerScript());
  // In fever the lanes are measured from x 4000, so that origin is taken off before finding the
  // lane index and added again for the ray.
  const float laneOrigin = fever ? 4000.0f : 0.0f;
  const int k = BasicLeftRigthMovement::GetFixIndex(at.x - laneOrigin);
  engine::Vector3 origin{Player::ROAD_WIDTH * static_cast<float>(k) + laneOrigin, at.y, fever ? at.z : at.z + 1.0f};
  // -1 means no shift. ChangeRoad passes multiples of 3, which cannot be mistaken for it.
  if (newX != -1.0f) origin.x += newX;
  const engine::Vector3 side = right ? transform()->right() : -transform()->right();
  rayCheck = engine::Ray(origin, side);
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(rayCheck, hit, Player::ROAD_WIDTH, 1 << kWallLayer)) return nullptr;
  if (basicLeftRigthMovement != nullptr) {
    basicLeftRigthMovement->SetEnd(Player::ROAD_WIDTH * static_cast<float>(k));
    basicLeftRigthMovement->SetCurrentLeftRigthIndex(k);
  }
  return hit.collider != nullptr ? hit.collider->gameObject() : nullptr;
}

engine::GameObject* HugeMonster::GetRightWall(float newX) { return GetWall(newX, true); }
engine::GameObject* HugeMonster::GetLeftWall(float newX) { return GetWall(newX, false); }

bool HugeMonster::GetCurrentGroudHasRoad(int newX) {
  const engine::Transform* mover = modelContainer();
  if (mover == nullptr) return false;
  // The ray starts 6 above the mover and is 15 long, so it finds ground down to 9 below it.
  rayCheck = engine::Ray(mover->position() + engine::Vector3{static_cast<float>(newX), 6.0f, 0.0f}, -transform()->up());
  engine::RaycastHit hit;
  return engine::Physics::Raycast(rayCheck, hit, 15.0f, 1 << kGroundLayer);
}

// ---- the strike ----------------------------------------------------------------------------

void HugeMonster::StartStatusToAttacking() {
  // The strike volume opens at once, while the sound and the end of the warning wait in a routine.
  // Restarting that routine keeps a repeated strike from sounding twice.
  mosterState = MonsterState::ATTACKING;
  if (hugeMonsterAnimationController != nullptr) hugeMonsterAnimationController->PlayAttackAnimation();
  ShowHugeMonsterTrigger();
  StopRoutine("PlayHugeMonsterHitAudio");
  StartRoutine("PlayHugeMonsterHitAudio", PlayHugeMonsterHitAudio());
}

engine::Routine HugeMonster::PlayHugeMonsterHitAudio() {
  // The field is used as a plain number of seconds. A blow, a death or the closing of the strike
  // volume stops the routine during this wait, and then the hit sound is not played.
  co_await engine::WaitForSeconds(HugemontserPlayAttackAnimationDisRatio);
  CloseHugeMonsterWarming();
  HugeMonsterAudio()->PlaytAudioInterrupted("SFX_Huge_Hit", 1.0f);
}

void HugeMonster::ShowHugeMonsterTrigger() { Switch(hugeAttacingTrigger.Get(), true); }

void HugeMonster::HideHugeMonsterCuiziTrriger() {
  StopRoutine("PlayHugeMonsterHitAudio");
  Switch(hugeAttacingTrigger.Get(), false);
}

void HugeMonster::StartHugeMonsterSlowCamera() {
  StopRoutine("AttackingPlayerDelayToSlow");
  StartRoutine("AttackingPlayerDelayToSlow", AttackingPlayerDelayToSlow());
}

// Stops the waiting routine first, so it cannot reset the time scale a second time later on.
void HugeMonster::ReturnToNormalTimeScale() {
  StopRoutine("AttackingPlayerDelayToSlow");
  SetTimeScaleToNormal();
}

engine::Routine HugeMonster::AttackingPlayerDelayToSlow() {
  // Only a time scale of exactly 1 is slowed: another slow motion keeps its own.
  if (engine::Time::timeScale() == 1.0f) {
    engine::Time::SetTimeScale(attackingSlowTimeScale);
    isSlowTimeScale = true;
  }
  const Player* heroine = playerScript();
  const float lane = heroine != nullptr ? heroine->leftRightTime : 0.16f;
  // The wait is worked out after the scale is set and shrinks with it: a lane time of 0.16 at
  // scale 0.5 gives 0.21 * 0.5 = 0.105.
  co_await engine::WaitForSeconds((lane + 0.05f) * engine::Time::timeScale());
  SetTimeScaleToNormal();
}

void HugeMonster::SetTimeScaleToNormal() {
  CloseHugeMonsterWarming();
  // The exact comparison works because the same field was assigned. Any other scale belongs to
  // another effect and is left alone, though the warning signs are closed either way.
  if (engine::Time::timeScale() == attackingSlowTimeScale) {
    isSlowTimeScale = false;
    engine::Time::SetTimeScale(1.0f);
  }
}

// ---- shields, blood and death --------------------------------------------------------------

void HugeMonster::SetMonsterBlood(bool isAttack) {
  // A blow cancels the pending hit sound even when a shield absorbs it. The first call after a
  // reset breaks the first shield, the second breaks the second and removes the dissolving piece,
  // and only the third reaches the base's blood handling.
  StopRoutine("PlayHugeMonsterHitAudio");
  if (!isBreakShield) {
    isBreakShield = true;
    if (monsterLifeBar != nullptr) monsterLifeBar->SetGreenLifeBar();
    return;
  }
  if (!isBreakShield2) {
    isBreakShield2 = true;
    if (monsterLifeBar != nullptr) monsterLifeBar->SetGreenLifeBar();
    HideDissolve();
    return;
  }
  Monster::SetMonsterBlood(isAttack);
}

// Puts the piece in its final state at once; TweenDisolve also ends here.
void HugeMonster::HideDissolve() {
  if (disolvePiece != nullptr) disolvePiece->SetActive(false);
  SetAmount(disolveMaterial, 1.0f);
}

void HugeMonster::PlayDieParticle() {
  // The start volume and the pending routines are switched off before the electric case returns,
  // so they end for every kind of death.
  Switch(StartAttackTrigger.Get(), false);
  StopRoutine("AttackingPlayerDelayToSlow");
  StopRoutine("PlayHugeMonsterHitAudio");
  if (dieExplosionEeffectsPriority == kElectricKill) {
    // An electric kill jumps straight to the dissolved state, with no particles, sound or tween.
    SetAmount(disolveBody, 1.0f);
    return;
  }
  const Player* heroine = playerScript();
  if (ParticleActiveManager* effects = heroine != nullptr ? heroine->particleActiveManager.Get() : nullptr) {
    effects->CreateHugeMonsterDieParticle(resetMonsterDieParticleTime, modelContainer());
  }
  HugeMonsterAudio()->PlaytAudio("SFX_Huge_down", 0.3f);
  TweenDisolveBody();
}

// Runs rAmount from 0 to 1 and copies it to the piece's material on each update. Disappear uses
// the same rAmount, whereas the body has bAmount and can dissolve independently.
void HugeMonster::TweenDisolve() {
  if (disolvePiece != nullptr) disolvePiece->SetActive(true);
  rAmount = 0.0f;
  engine::Tween::To([this] { return rAmount; }, [this](float v) { rAmount = v; }, 1.0f, tweenDisolveTime)
      .SetTarget(this)
      .OnUpdate([this] { SetAmount(disolveMaterial, rAmount); })
      .OnComplete([this] { HideDissolve(); });
}

void HugeMonster::TweenDisolveBody() {
  // The body is made visible first, since a dissolve on an inactive object would not be seen.
  if (body != nullptr) body->SetActive(true);
  bAmount = 0.0f;
  engine::Tween::To([this] { return bAmount; }, [this](float v) { bAmount = v; }, 1.0f, tweenDisolveTime)
      .SetTarget(this)
      .OnUpdate([this] { SetAmount(disolveBody, bAmount); })
      .OnComplete([this] { SetAmount(disolveBody, 1.0f); });
}

void HugeMonster::HideMonster() {
  CloseHugeMonsterWarming();
  // Parked monsters lie at negative z, so this test keeps a parking place from being recorded as
  // the place of death.
  if (const engine::Transform* mover = modelContainer(); mover != nullptr && mover->position().z > 0.0f) {
    diePosition = mover->position();
  }
  if (monsterLifeBar != nullptr) monsterLifeBar->ReturnLifeBar();
  Disappear();
}

// Fades the piece over tweenDisappearTime; the object returns to the pool only when the tween
// completes, so it stays in use until then.
void HugeMonster::Disappear() {
  rAmount = 0.0f;
  engine::Tween::To([this] { return rAmount; }, [this](float v) { rAmount = v; }, 1.0f, tweenDisappearTime)
      .SetTarget(this)
      .OnUpdate([this] { SetAmount(disolveMaterial, rAmount); })
      .OnComplete([this] { HideDisappear(); });
}

void HugeMonster::HideDisappear() {
  SetAmount(disolveMaterial, 1.0f);
  // n runs from 1 to 19, which parks the monster between z -205 and -295; n = 3 gives -215.
  const int n = engine::Random::Range(RandomStreams::kMonsters, 1, 20);
  transform()->SetPosition({10.0f, 0.0f, -200.0f - 5.0f * static_cast<float>(n)});
  // Parked out of sight, it goes back to the pool so the next huge monster can reuse it.
  ObjectPool::DefaultObjectPool()->returnObjectToPool(gameObject());
}

// ---- the base's steps, as the giant takes them ---------------------------------------------

void HugeMonster::SetBackDirection(engine::Vector3 /*backDirectionVector*/, bool /*isLeftRigthAttack*/,
                                   AttackType /*attackType*/) {
  // The giant is pushed straight along z whatever the side or kind of attack.
  backDirection = {0.0f, 0.0f, 1.0f};
}

void HugeMonster::SetModelConvertPostion(engine::GameObject* convert, engine::Vector3 convertLocalPostion) {
  if (convert != nullptr) convert->transform()->SetLocalPosition(convertLocalPostion + engine::Vector3{1.5f, 0.0f, 0.0f});
}

// Where the flying monster resizes its attack volume by lane, the giant switches it off, leaving
// attacks to its strike volume.
void HugeMonster::SelectTriggerRange() {
  if (attackTrigger != nullptr) attackTrigger->gameObject()->SetActive(false);
}

void HugeMonster::CloseColliderWithDelay(MonsterState state, bool isfromPlayer) {
  if (!gameObject()->activeInHierarchy()) return;
  // A new knock replaces the running pause, so the volumes return a full wait after the latest
  // one.
  StopRoutine("DelayShowCllider");
  StartRoutine("DelayShowCllider", DelayShowCllider(state, isfromPlayer));
}

engine::Routine HugeMonster::DelayShowCllider(MonsterState state, bool isHideMonster) {
  Switch(attackTrigger.Get(), false);
  // The caller's isfromPlayer arrives here as isHideMonster: when it is true, the monster volume
  // stays on during the pause.
  if (!isHideMonster) Switch(monsterTrigger.Get(), false);
  HideHugeMonsterCuiziTrriger();
  CloseHugeMonsterWarming();
  co_await engine::WaitForSeconds(state == MonsterState::BEHITBACK ? GetHitBackYiedTime() : GetYiedTime());
  // Tested after the wait, so blood lost meanwhile counts; a monster without blood gets its
  // volumes back only if CanShowTrigger allows it.
  if (monsterBlood > 0.0f || CanShowTrigger()) SetTriggers(true, true, true);
}

void HugeMonster::PlayMonsterHappyAnimator() {
  CloseHugeMonsterWarming();
  // The signs and the strike volume are turned off even for a dead monster or in fever; only the
  // animation depends on those tests.
  Switch(hugeAttacingTrigger.Get(), false);
  if (monsterBlood <= 0.0f || HugeMonsterInFever(playerScript())) return;
  Monster::PlayMonsterHappyAnimator();
}

void HugeMonster::moveBackLeftRight(engine::GameObject* sideWall, engine::GameObject* monster) {
  if (HugeMonsterInFever(playerScript()) || sideWall == nullptr || monster == nullptr) return;
  const engine::Vector3 local = monster->transform()->InverseTransformPoint(sideWall->transform()->position());
  // A wall on the positive x side sends the monster one lane down, for example from 1 to 0, and
  // reverses its move. Other cases, including a missing mover, go to the base.
  if (local.x > 0.0f && basicLeftRigthMovement != nullptr) {
    basicLeftRigthMovement->SetCurrentLeftRigthIndex(basicLeftRigthMovement->GetNowRoadIndex() - 1);
    basicLeftRigthMovement->reverseLeftRightMovement();
    return;
  }
  Monster::moveBackLeftRight(sideWall, monster);
}

void HugeMonster::AfterHitBackStop() {
  // The right hand's extra lane is dropped even when the heroine is down, because this comes
  // before the early return.
  if (attckDirection == 1) attckDirection = 0;
  if (Downed(playerScript())) return;
  mosterState = MonsterState::IDEL;
  if (monsterAnimationController != nullptr) monsterAnimationController->PlayRandomIdel();
  if (hugeMonsterAnimationController != nullptr) hugeMonsterAnimationController->HugeSetToIdle();
}

void HugeMonster::AfterAttackBackStop() {
  if (attckDirection == 1) attckDirection = 0;
  if (Downed(playerScript())) return;
  mosterState = MonsterState::IDEL;
  if (monsterAnimationController != nullptr) monsterAnimationController->PlayRandomIdel();
  // The start volume shuts itself off when she leaves it; turning it on here lets the monster
  // strike again after its attack recoil. AfterHitBackStop does not do this.
  Switch(StartAttackTrigger.Get(), true);
}

// Does no turning: it only leaves both flags cleared.
void HugeMonster::LookAt() {
  isLookAtPlayer = false;
  isAlreadySelectColider = false;
}

// False while the chosen strike lane is the heroine's own.
bool HugeMonster::GetIsCanAttackMonster() { return attckRoadIndex != HeroineLane(); }

// ---- the animator driver -------------------------------------------------------------------

void HugeMonsterAnimationController::Bool(const char* name, bool value) const {
  if (engine::Animator* animator = monsterAnimator.Get()) animator->SetBool(name, value);
}

bool HugeMonsterAnimationController::GetBool(const char* name) const {
  const engine::Animator* animator = monsterAnimator.Get();
  return animator != nullptr && animator->GetBool(name);
}

// Lowers the idle and weapon-change flags before raising the one for the current hand, so they do
// not compete with it in the animator. SetToIdle checks the hand flags raised here and then leaves
// the warning alone.
void HugeMonsterAnimationController::PlayWarningAnimation() {
  if (!enabled()) return;
  isWarning = true;
  Bool("IsWarning", true);
  for (const char* name : {"IsIdle", "rightIdle", "leftIdle", "changeWeaponToleft", "changeWeaponToRigth"}) {
    Bool(name, false);
  }
  Bool(ByHand("leftWaring", "rightWaring"), true);
  CloseTurn();
}

void HugeMonsterAnimationController::PlayAttackAnimation() {
  if (!enabled()) return;
  isAttack = true;
  Bool("IsAttack", true);
  for (const char* name : {"IsWarning", "leftWaring", "rightWaring"}) Bool(name, false);
  Bool(ByHand("IsLeftAttack", "IsRightAttack"), true);
  // Played directly from its beginning, so the strike does not wait for a flag-driven transition.
  if (engine::Animator* animator = monsterAnimator.Get()) animator->Play(ByHand("LeftAttack", "IsRightAttack"), 0, 0.0f);
}

void HugeMonsterAnimationController::PlayHitBackAnimation() {
  if (!enabled()) return;
  for (const char* name : {"IsAttack", "IsRightAttack", "IsLeftAttack"}) Bool(name, false);
  Bool("IsHitBack", true);
  Bool(ByHand("leftBack", "RigthBack"), true);
}

// Differs from the hit-back version only in the IsAttackBack flag; the hand's back flag is shared,
// and AfterUpdate clears it once that state plays.
void HugeMonsterAnimationController::PlayAttackBackAnimation() {
  if (!enabled()) return;
  for (const char* name : {"IsAttack", "IsRightAttack", "IsLeftAttack"}) Bool(name, false);
  Bool("IsAttackBack", true);
  Bool(ByHand("leftBack", "RigthBack"), true);
}

void HugeMonsterAnimationController::PlayDieAnimation() {
  if (!enabled()) return;
  // The back flags are lowered before the death state is played, so they cannot call for a recoil
  // during it.
  Bool("leftBack", false);
  Bool("RigthBack", false);
  if (engine::Animator* animator = monsterAnimator.Get()) animator->Play(ByHand("leftDie", "rigthDie"), 0, 0.0f);
}

// Unlike the warning, attack, recoil and death methods, this one also runs while the component is
// disabled.
void HugeMonsterAnimationController::PlayHappyAnimation() {
  Bool("IsHappy", true);
  for (const char* name : {"IsAttack", "IsRightAttack", "IsLeftAttack", "IsWarning", "leftWaring", "rightWaring"}) {
    Bool(name, false);
  }
}

// Direction 1 is the right hand and any other value the left. The change flag stays up for 0.1 s,
// until SetToIdle lowers it; a second change restarts that wait.
void HugeMonsterAnimationController::PlayChangeWeaponAnimation(int direction) {
  _weaponHand = direction;
  Bool("rightIdle", false);
  Bool("leftIdle", false);
  Bool(direction == 1 ? "changeWeaponToRigth" : "changeWeaponToleft", true);
  StopRoutine("SetToIdle");
  StartRoutine("SetToIdle", SetToIdle());
}

engine::Routine HugeMonsterAnimationController::SetToIdle() {
  co_await engine::WaitForSeconds(0.1f);
  // A warning that began during the wait has already lowered the change flags, and going idle now
  // would cut it short.
  if (GetBool("rightWaring") || GetBool("leftWaring")) co_return;
  Bool("changeWeaponToleft", false);
  Bool("changeWeaponToRigth", false);
  PlayRandomIdel();
}

void HugeMonsterAnimationController::TurnLeft() {
  Bool("IsLeftTurn", true);
  engine::Animator* animator = monsterAnimator.Get();
  if (animator == nullptr) return;
  const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  // If a recoil state is still playing, the turn is forced from its start; otherwise the flag
  // alone asks for it.
  if (state.IsName("leftBack") || state.IsName("rightBack")) animator->Play("Left", 0, 0.0f);
}

void HugeMonsterAnimationController::TurnRight() {
  Bool("IsRightTurn", true);
  engine::Animator* animator = monsterAnimator.Get();
  if (animator == nullptr) return;
  const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  if (state.IsName("leftBack") || state.IsName("rightBack")) animator->Play("Left", 0, 0.0f);
}

void HugeMonsterAnimationController::CloseTurn() {
  Bool("IsRightTurn", false);
  Bool("IsLeftTurn", false);
}

void HugeMonsterAnimationController::HugeSetToIdle() {
  for (const char* name : {"RigthBack", "IsHitBack", "IsleftBack"}) Bool(name, false);
}

// The idle and turn flags are not in this list and keep their values.
void HugeMonsterAnimationController::SetAllFalse() {
  for (const char* name : {"IsHappy", "leftBack", "RigthBack", "IsAttackBack", "IsHitBack", "IsWarning", "leftWaring",
                           "rightWaring", "IsAttack", "IsRightAttack", "IsLeftAttack", "changeWeaponToleft",
                           "changeWeaponToRigth"}) {
    Bool(name, false);
  }
}

// Treats the flags as one-shot requests: once the animator has entered the requested state, its
// flag is lowered so the state is not entered again. Reaching a recoil state clears the whole set.
// At most one case is handled per frame.
void HugeMonsterAnimationController::AfterUpdate() {
  const engine::Animator* animator = monsterAnimator.Get();
  if (animator == nullptr) return;
  const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  if (state.IsName("Base Layer.Left") && GetBool("leftIdle")) {
    Bool("leftIdle", false);
  } else if (state.IsName("Base Layer.rigth") && GetBool("rightIdle")) {
    Bool("rightIdle", false);
  } else if (state.IsName("Base Layer.happy") && GetBool("IsHappy")) {
    Bool("IsHappy", false);
  } else if ((state.IsName("Base Layer.leftBack") && GetBool("leftBack")) ||
             (state.IsName("Base Layer.rightBack") && GetBool("RigthBack"))) {
    SetAllFalse();
  }
}

// ---- the trigger volumes -------------------------------------------------------------------

void HugeMonsterStartAttackTrigger::Awake() {
  playerScript = Player::sharedPlayer();
  // A monster assigned beforehand is kept; otherwise it is looked for two levels up.
  if (monster == nullptr) monster = AncestorHuge(this, 2);
}

void HugeMonsterStartAttackTrigger::OnTriggerEnter(engine::Collider* other) {
  if (other == nullptr || other->gameObject()->name() != kHeroineBody) return;
  if (playerScript == nullptr) playerScript = Player::sharedPlayer();
  Player* heroine = playerScript.Get();
  HugeMonster* huge = monster.Get();
  if (heroine == nullptr || huge == nullptr) return;
  if (heroine->impactReady || HugeMonsterInFever(heroine) || !heroine->isControl) return;
  const int lane = heroine->basicLeftRigthMovement != nullptr ? heroine->basicLeftRigthMovement->GetNowRoadIndex() : 0;
  // Time slows only if the strike is aimed at the lane she is in; in any other lane the blow will
  // miss her.
  isSlowCamar = huge->attckRoadIndex == lane;
  if (isSlowCamar) huge->StartHugeMonsterSlowCamera();
}

void HugeMonsterStartAttackTrigger::Update() {
  if (!isSlowCamar) return;
  // Only the frame after the contact looks for the swipe that cancels the slow motion.
  const bool swiped = (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Moved) ||
                      engine::Input::GetKeyDown("left") || engine::Input::GetKeyDown("right") ||
                      engine::Input::GetKeyDown("up") || engine::Input::GetKeyDown("down");
  // Without a swipe the slow motion runs on until its own routine ends it.
  if (swiped && monster != nullptr) monster->ReturnToNormalTimeScale();
  isSlowCamar = false;
}

// Her leaving the volume launches the strike, provided the monster is in its warning state and she
// can still be hit.
void HugeMonsterStartAttackTrigger::OnTriggerExit(engine::Collider* other) {
  if (other == nullptr || other->gameObject()->name() != kHeroineBody) return;
  if (playerScript == nullptr) playerScript = Player::sharedPlayer();
  Player* heroine = playerScript.Get();
  HugeMonster* huge = monster.Get();
  if (heroine != nullptr && huge != nullptr) {
    const bool fever = HugeMonsterInFever(heroine);
    const float y = huge->transform()->position().y;
    // The fever road lies above kFeverHeight and the normal one below it, so a monster on the
    // other road does not strike.
    const bool onHerRoad = fever ? y > Monster::kFeverHeight : y < Monster::kFeverHeight;
    const InGameDataManager* run = heroine->ingamedatamanager.Get();
    // Missing run data counts as having blood left.
    const bool hasBlood = run == nullptr || run->getBlood() > 0;
    // During a guide the strike may start although she has no control; an index of -1 means no
    // guide is running.
    const bool steering = heroine->isControl || Factory()->GetNewbieGuideService()->GetGuideIndex() != -1;
    if (onHerRoad && huge->mosterState == MonsterState::WARNING && hasBlood && steering && !Downed(heroine)) {
      // The slow motion ends before the strike starts, so the strike begins at normal speed if the
      // slowing was the giant's own.
      huge->ReturnToNormalTimeScale();
      huge->StartStatusToAttacking();
    }
  }
  // Her first exit closes the volume whether or not a strike followed. AfterReset and
  // AfterAttackBackStop open it again.
  if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
}

void HugeMonsterAttaking::Awake() {
  playerScript = Player::sharedPlayer();
  if (monster == nullptr) monster = AncestorHuge(this, 6);
}

void HugeMonsterAttaking::OnTriggerEnter(engine::Collider* other) {
  if (other == nullptr || other->gameObject()->name() != kHeroineBody) return;
  if (playerScript == nullptr) playerScript = Player::sharedPlayer();
  Player* heroine = playerScript.Get();
  HugeMonster* huge = monster.Get();
  if (heroine == nullptr || huge == nullptr || heroine->impactReady || HugeMonsterInFever(heroine)) return;
  // The sound comes before the control and shield tests, so a blow that does no harm is still
  // heard.
  huge->PlayAttackSound();
  // Both conditions must hold; being in the shield alone does not stop the blow.
  const bool shielded = MonsterNeighbours::Shared().InShield() && heroine->iswudiforMonster();
  if (!heroine->isControl || shielded || heroine->impactReady) return;
  if (!heroine->diePost) heroine->diePost = true;
  // Her roll and jump target are cleared before the kill, so neither carries on into her death.
  if (heroine->zorvSpeedManager != nullptr) heroine->zorvSpeedManager->OnRollAcceleratorEndImmediately();
  if (RayCastManager* rays = heroine->rayCastManager.Get()) {
    rays->isAttackingJumpTarget = false;
    rays->CleanTarget();
  }
  KillHeroine(*heroine);
}

void HugeMonsterBehindBack::Awake() {
  playerScript = Player::sharedPlayer();
  if (monster == nullptr) monster = AncestorHuge(this, 2);
}

void HugeMonsterBehindBack::OnTriggerEnter(engine::Collider* other) {
  HugeMonster* huge = monster.Get();
  if (huge == nullptr || other == nullptr) return;
  if (huge->gameObject()->name() == "Enemy" || other->gameObject()->name() != kHeroineBody) return;
  if (playerScript == nullptr) playerScript = Player::sharedPlayer();
  Player* heroine = playerScript.Get();
  if (heroine == nullptr || heroine->impactReady || heroine->isFever) return;
  huge->PlayAttackSound();
  const RayCastManager* rays = heroine->rayCastManager.Get();
  engine::GameObject* root = huge->gameObject();
  // If she is already recorded as crashing into this monster, touching its back does not kill her.
  if (rays != nullptr && (rays->beCrashObj_1.Get() == root || rays->beCrashObj_2.Get() == root)) return;
  // Losing control or holding the invincibility buff spares her, though the attack sound has
  // already played.
  if (heroine->isControl && !heroine->invincibleMonsterBuff) KillHeroine(*heroine);
}

// There is no name test here, so any collider that leaves resets the idle state.
void HugeMonsterBehindBack::OnTriggerExit(engine::Collider* /*other*/) {
  if (HugeMonster* huge = monster.Get()) huge->ResetIdelState();
}
