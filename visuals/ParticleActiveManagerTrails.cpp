// The heroine's weapon trails: a swing trail for each attack direction, the hit spark, the area
// blow, the tread blow and the dash, from the trail set of the fever, the special event or the
// equipped weapon. In fever most blows end the stored fever swipe and slow the fever clock, which
// is what lands each fever blow in slow motion.
#include "visuals/ParticleActiveManager.h"

#include "core/ObjectPool.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/WeaponService.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "pickups/FeverModeManager.h"
#include "pickups/fever/FeverStorageInput.h"
#include "pickups/fever/FeverTimeScaleManager.h"
#include "player/Player.h"
#include "player/RayCastManager.h"
#include "run/InGameDataManager.h"
#include "core/services/GateConfiguration.h"
#include "visuals/anim/SwitchLaneAnimationPlayerNew.h"

namespace {

ObjectPool* TrailsPool() { return ObjectPool::DefaultObjectPool(); }

// One row ties a weapon quality to its trail path, built as "particles/" + folder + "/Daoguang_" +
// prefix. The folder is lower case and the prefix capitalised, so type "3" gives
// "particles/zi/Daoguang_Zi".
struct QualitySet {
  std::string_view type;
  std::string_view folder;
  std::string_view prefix;
};
// Types are compared as text, not as numbers, so "03" or an empty type matches no row.
constexpr QualitySet kQualitySets[] = {
    {"0", "bai", "Bai"}, {"1", "lv", "Lv"}, {"2", "lan", "Lan"}, {"3", "zi", "Zi"}, {"4", "jin", "Jin"}};

// OwnSet: the base path of a trail set of its own name, into `path`.
void OwnSet(std::string_view set, std::string& path) { path.assign("particles/").append(set).append("/Daoguang_").append(set); }

// Without a heroine or her ray cast manager this answers false, and the blows then use their
// airborne offsets.
bool HeroineInGround() {
  const Player* heroine = Player::sharedPlayer();
  return heroine != nullptr && heroine->rayCastManager != nullptr && heroine->rayCastManager->GetMonsterIsInGround();
}

// False when the heroine or her animation player is absent, so the swings fall back to the
// right-hand placement.
bool LeftHand() {
  const Player* heroine = Player::sharedPlayer();
  return heroine != nullptr && heroine->animationPlayer != nullptr && heroine->animationPlayer->GetIsLeftHand();
}

}  // namespace

std::optional<std::string> ParticleActiveManager::DaoGuangBasePath(bool inFever, bool specialEventTime,
                                                                   std::string_view huodongDaoGuang, std::string_view daoguang,
                                                                   std::string_view attackEffectType) {
  std::string path;
  if (!WriteDaoGuangBasePath(inFever, specialEventTime, huodongDaoGuang, daoguang, attackEffectType, path)) return std::nullopt;
  return path;
}

// The first matching case wins: fever, then a named event set while the event runs, then the
// weapon's own set, then its quality. An own set of "0" counts as none, so daoguang "0" with
// attackEffectType "2" ends at "particles/lan/Daoguang_Lan".
bool ParticleActiveManager::WriteDaoGuangBasePath(bool inFever, bool specialEventTime, std::string_view huodongDaoGuang,
                                                  std::string_view daoguang, std::string_view attackEffectType,
                                                  std::string& path) {
  if (inFever) {
    path.assign("particles/fever/Daoguang_Fever");
  } else if (specialEventTime && !huodongDaoGuang.empty()) {
    // OwnSet uses the name for both folder and file and overwrites `path` before reading the name,
    // so the name must not be a view into `path`.
    OwnSet(huodongDaoGuang, path);
  } else if (!daoguang.empty() && daoguang != "0") {
    OwnSet(daoguang, path);
  } else {
    const QualitySet* quality = nullptr;
    for (const QualitySet& set : kQualitySets) {
      if (set.type == attackEffectType) {
        quality = &set;
        break;
      }
    }
    // `path` is still untouched here and may hold an earlier trail's text, so callers have to test
    // the result before using it.
    if (quality == nullptr) return false;
    path.assign("particles/").append(quality->folder).append("/Daoguang_").append(quality->prefix);
  }
  return true;
}

// Without a default weapon the event and own set names are empty and the quality is "0", so
// outside fever the white set is chosen.
bool ParticleActiveManager::CurrentTrailBase() {
  WeaponService* weapons = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService();
  const Weapon* weapon = weapons != nullptr ? weapons->GetDefaultWeapon() : nullptr;
  const bool event = ZorvServiceFactory::SharedZorvServiceFactory()->GetGateConfiguration()->isSpecialEventTime();
  return WriteDaoGuangBasePath(HeroineFever(), event, weapon != nullptr ? weapon->huodongDaoGuang : std::string_view{},
                               weapon != nullptr ? weapon->Daoguang : std::string_view{},
                               weapon != nullptr ? weapon->attackEffectType : std::string_view{"0"}, trailPath_);
}

engine::GameObject* ParticleActiveManager::GetDaoGuangPerfeb() {
  // A swing trail falls back to the white set for a quality outside the known ones.
  if (!CurrentTrailBase()) trailPath_.assign("particles/bai/Daoguang_Bai");
  return TrailsPool()->GetObjectFromPool(trailPath_, nullptr, nullptr);
}

// Unlike a swing, a blow has no white fallback: with no set it returns null and leaves the slot as
// it was.
engine::GameObject* ParticleActiveManager::ShowBlow(std::string_view suffix, Slot* slot, engine::Vector3 local, float lifetime) {
  if (!CurrentTrailBase()) {
    engine::Log::Warning("ParticleActiveManager: the weapon's trail quality names no set; the blow shows no trail");
    return nullptr;
  }
  // CurrentTrailBase has just rewritten trailPath_, so suffixes do not pile up from blow to blow.
  // Quality "4" with "_Aoe" gives "particles/jin/Daoguang_Jin_Aoe".
  trailPath_ += suffix;
  return Show(trailPath_, slot, nullptr, local, lifetime);
}

void ParticleActiveManager::Shake(int type) {
  const Player* heroine = Player::sharedPlayer();
  if (heroine != nullptr && heroine->ingamedatamanager != nullptr) {
    heroine->ingamedatamanager->ScreenShakeEffect(static_cast<ScreeShakeType>(type));
  }
}

// Does not test for fever itself; callers check HeroineFever first. `slowFirst` only decides
// whether the clock is slowed before or after the stored input is ended. A missing queue or clock
// skips just its own step.
void ParticleActiveManager::FeverSlowAfterBlow(bool slowFirst) {
  const Player* heroine = Player::sharedPlayer();
  const FeverModeManager* fever = heroine != nullptr ? heroine->feverModeManager.Get() : nullptr;
  if (fever == nullptr) return;
  FeverStorageInput* queue = fever->feverStorageInput.Get();
  FeverTimeScaleManager* scale = fever->feverTimeScaleManager.Get();
  if (slowFirst && scale != nullptr) scale->SetTimeScaleToSlow();
  if (queue != nullptr) queue->EndStorageOperate();
  if (!slowFirst && scale != nullptr) scale->SetTimeScaleToSlow();
}

// The trail's first child carries the swing's tilt and offset, while the root carries the height
// against the anchor. When the pool has no trail the slot becomes empty and HitFeedback is
// skipped, though the calling attack still shakes the screen.
void ParticleActiveManager::PlaceSwing(Slot* slot, engine::Vector3 childAngles, engine::Vector3 childPosition,
                                       engine::Vector3 rootPosition, float time) {
  engine::GameObject* trail = GetDaoGuangPerfeb();
  *slot = trail;
  if (trail == nullptr) return;
  engine::Transform* root = trail->transform();
  root->SetLocalScale(engine::Vector3::one());
  if (root->childCount() > 0) {
    root->GetChild(0)->SetLocalEulerAngles(childAngles);
    root->GetChild(0)->SetLocalPosition(childPosition);
  }
  // The root's local values are written after the reparenting because they are relative to the
  // anchor. All of them are set, so nothing depends on where the pooled trail was used before.
  root->SetParent(Anchor(), false);
  root->SetLocalScale(engine::Vector3::one());
  root->SetLocalRotation(engine::Quaternion::identity());
  root->SetLocalPosition(rootPosition);
  // The delayed return is given the trail itself, not the slot, so a later swing may overwrite the
  // slot while this trail is still showing.
  TrailsPool()->returnObjectToPoolWithDelay(trail, time);
  HitFeedback();
}

// Left and right hand mirror each other around a roll of -90 degrees: -120 and -60 in fever, -125
// and -55 otherwise, with the yaw sign flipped. In the air the trail sits 0.8 higher.
void ParticleActiveManager::CreateattackUpParticle(float time) {
  const bool left = LeftHand();
  const engine::Vector3 root = HeroineInGround() ? engine::Vector3::zero() : engine::Vector3{0.0f, 0.8f, 0.0f};
  if (HeroineFever()) {
    PlaceSwing(&attackUp, left ? engine::Vector3{0.0f, -20.0f, -120.0f} : engine::Vector3{0.0f, 20.0f, -60.0f},
               left ? engine::Vector3{0.5f, 2.5f, -0.5f} : engine::Vector3{-0.5f, 2.5f, -0.5f}, root, time);
    FeverSlowAfterBlow(false);
  } else {
    PlaceSwing(&attackUp, left ? engine::Vector3{-31.5f, -10.0f, -125.0f} : engine::Vector3{-31.5f, 10.0f, -55.0f},
               {0.0f, 1.5f, 0.0f}, root, time);
  }
  Shake(static_cast<int>(ScreeShakeType::UpAttact));
}

// Shares the attackUp slot with the upward swing, so the slot remembers whichever came last. The
// rolls mirror around 90 degrees (120 and 60, or 135 and 45), and no height is added in the air.
void ParticleActiveManager::PlayerPitchDownAttack(float time) {
  const bool left = LeftHand();
  if (HeroineFever()) {
    PlaceSwing(&attackUp, left ? engine::Vector3{0.0f, 0.0f, 120.0f} : engine::Vector3{0.0f, 0.0f, 60.0f}, {0.0f, 1.0f, 0.0f},
               engine::Vector3::zero(), time);
    FeverSlowAfterBlow(false);
  } else {
    PlaceSwing(&attackUp, left ? engine::Vector3{-30.0f, 10.0f, 135.0f} : engine::Vector3{-30.0f, -10.0f, 45.0f},
               left ? engine::Vector3{0.5f, 0.5f, 0.0f} : engine::Vector3{-0.5f, 0.5f, 0.0f}, engine::Vector3::zero(), time);
  }
  Shake(static_cast<int>(ScreeShakeType::DownAttact));
}

// In fever the clock is slowed before the trail is placed, the reverse of the up and down swings.
// The hand plays no part here; only the ground test moves the trail, by 0.55.
void ParticleActiveManager::CreateAttackToLeftParticle(float time) {
  const engine::Vector3 root = HeroineInGround() ? engine::Vector3::zero() : engine::Vector3{0.0f, 0.55f, 0.0f};
  if (HeroineFever()) {
    FeverSlowAfterBlow(true);
    PlaceSwing(&attack, {0.0f, 0.0f, 23.0f}, engine::Vector3::zero(), root, time);
    // Left and right swings share both this routine name and the `attack` slot, so a restart still
    // pending from the previous swing is stopped before a new one begins.
    StopRoutine("DelayShowParticle");
    StartRoutine("DelayShowParticle", DelayShowParticle());
  } else {
    PlaceSwing(&attack, {-10.0f, 0.0f, 5.0f}, {-0.5f, 1.0f, 0.0f}, root, time);
  }
  Shake(static_cast<int>(ScreeShakeType::LeftAttact));
}

// Mirrors the left swing's roll as 180 minus its angle: 23 becomes 157 in fever and 5 becomes 175
// otherwise.
void ParticleActiveManager::CreateAttackToRightParticle(float time) {
  const engine::Vector3 root = HeroineInGround() ? engine::Vector3::zero() : engine::Vector3{0.0f, 0.55f, 0.0f};
  if (HeroineFever()) {
    FeverSlowAfterBlow(true);
    PlaceSwing(&attack, {0.0f, 0.0f, 157.0f}, {0.1f, -0.2f, 0.0f}, root, time);
    StopRoutine("DelayShowParticle");
    StartRoutine("DelayShowParticle", DelayShowParticle());
  } else {
    PlaceSwing(&attack, {-10.0f, 0.0f, 175.0f}, {0.5f, 1.0f, 0.0f}, root, time);
  }
  Shake(static_cast<int>(ScreeShakeType::RightAttact));
}

engine::Routine ParticleActiveManager::DelayShowParticle() {
  // The fever swing starts over: off now, on again next frame.
  if (attack) attack->SetActive(false);
  // The slot is read again after the wait, so the test below covers a slot emptied meanwhile, and
  // the trail switched on is the one the slot holds by then.
  co_await nullptr;
  if (attack) attack->SetActive(true);
}

// ShowBlow first places the spark at the anchor, then it is moved to the hit position. Feedback,
// shake and the fever slowdown do not depend on a spark being shown.
void ParticleActiveManager::CreateAttackSpark(engine::Vector3 _position, float _time, bool isChangeTimeScaleToSlow) {
  if (engine::GameObject* spark = ShowBlow("_Baodian", &baodian1, engine::Vector3::zero(), _time)) {
    spark->transform()->SetPosition(_position);
  }
  if (HeroineFever() && isChangeTimeScaleToSlow) FeverSlowAfterBlow(true);
  HitFeedback();
  Shake(static_cast<int>(ScreeShakeType::Normal));
}

// Leaves the fever clock and stored input alone, even in fever.
void ParticleActiveManager::CreateSlopeAOEParticle(float time) {
  ShowBlow("_Aoe", &slopeAOE, {0.0f, 0.0f, 0.5f}, time);
  HitFeedback();
  Shake(static_cast<int>(ScreeShakeType::AOE));
}

void ParticleActiveManager::CreateTreadParticle(float time) {
  // Read once, so the sound and the slowdown below follow the same answer.
  const bool fever = HeroineFever();
  if (fever) ZorvAudioService::getAudioService()->PlaytAudioInterruptedNoPitch("SFX_F_SweepAttack", 0.7f);
  ShowBlow("_Caitou", &treadHead, HeroineInGround() ? engine::Vector3{0.0f, -0.5f, 1.0f} : engine::Vector3{0.0f, 0.5f, 1.0f},
           time);
  if (fever) FeverSlowAfterBlow(true);
  HitFeedback();
  Shake(static_cast<int>(ScreeShakeType::Caitou));
}

// `trs` is ignored: the dash trail goes under the anchor. It brings no feedback, shake or
// slowdown.
void ParticleActiveManager::CreateForwardAttack(engine::Transform* /*trs*/, float time) {
  ShowBlow("_Chongci", &forwardAttack, engine::Vector3::zero(), time);
}

// Uses fixed effect paths instead of the weapon's trail set, so it shows the same effect whatever
// weapon is equipped.
void ParticleActiveManager::JumpLastMonster() {
  const bool fever = HeroineFever();
  if (fever) FeverSlowAfterBlow(false);
  Show(fever ? "particles/fever_JumpLast" : "particles/normal_JumpLast", &feverJumpLast, nullptr, engine::Vector3::zero(), 1.5f);
}

// Takes nothing from the pool: it resets the effect already in the slot under its current parent
// and schedules its return. With an empty or placeholder slot only the fever slowdown happens.
void ParticleActiveManager::PlayerRollAttckParticle() {
  if (HeroineFever()) FeverSlowAfterBlow(false);
  if (!HoldsEffect(rollAttackParticle)) return;
  engine::Transform* effect = rollAttackParticle->transform();
  effect->SetLocalScale(engine::Vector3::one());
  effect->SetLocalPosition(engine::Vector3::zero());
  effect->SetLocalRotation(engine::Quaternion::identity());
  TrailsPool()->returnObjectToPoolWithDelay(rollAttackParticle.Get(), 1.5f);
}
