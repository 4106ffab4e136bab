/*
 * Shows the run's particle effects by borrowing objects from the shared pool, placing them and
 * giving them back. The Create and Play methods pick a path, a parent and an offset and pass them
 * to Show, which puts the effect into a slot. Effects with a lifetime are handed to the pool's
 * delayed return at once, while those shown with kKept wait for a matching return method or
 * routine. Start has to run first, as it fills many slots with an inactive placeholder that
 * HoldsEffect tells apart from a real effect. Several methods also choose a fever variant, play a
 * sound or post the hit notification.
 */
#include "visuals/ParticleActiveManager.h"

#include <string>

#include "core/NotificationCenter.h"
#include "core/ObjectPool.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvAudioService.h"
#include "core/tables/SceneTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "pickups/FeverModeManager.h"
#include "pickups/ToolManager.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GateConfiguration.h"

namespace {

// An index, so the anchor is the fifth child of this object.
constexpr int kAnchorChild = 4;

ObjectPool* ParticlePool() { return ObjectPool::DefaultObjectPool(); }
ZorvAudioService* Audio() { return ZorvAudioService::getAudioService(); }

}  // namespace

void ParticleActiveManager::Start() {
  engine::GameObject* placeholder = engine::GameObject::Create("nullObj");
  // Inactive, so nothing appears in the scene for a slot that holds it.
  placeholder->SetActive(false);
  nullObj = placeholder;
  for (Slot* slot : {&attackToRight, &attackToLeft, &feedBackOfJump, &slopeAOE, &getHurt, &getHurtCover, &monsterBack,
                     &monsterDieFront, &treadHead, &addEnergyByKill, &energyChangeParticles, &forwardAttack,
                     &fallDownDust, &attackUp, &tvriParticle, &attack, &baodian1, &monsterElectricDie, &hugeMonsterDie,
                     &juesehuixue, &SheildHurt, &suduxian, &climb, &climbChangeRoad, &rebirthAoe, &shield,
                     &PreGameToolShield, &PreGameToolShield2, &xiaoHudun, &electricle, &pickUpTool, &feverjinru}) {
    *slot = nullObj;
  }
  // The paths put together for each effect and the effects that hang from the anchor get their
  // room before the run, not at the first blow of it.
  constexpr std::size_t kPathRoom = 64;
  constexpr std::size_t kAnchoredEffects = 64;
  trailPath_.reserve(kPathRoom);
  pathScratch_.reserve(kPathRoom);
  // These are starting capacities and not limits; going past them costs an allocation during the
  // run.
  Anchor()->ReserveChildren(kAnchoredEffects);
}

// Falls back to this object itself when it has fewer than five children, so effects still get a
// parent.
engine::Transform* ParticleActiveManager::Anchor() const {
  engine::Transform* self = transform();
  return self->childCount() > kAnchorChild ? self->GetChild(kAnchorChild) : self;
}

// A slot can be empty, hold the placeholder or hold an effect; only the last counts.
bool ParticleActiveManager::HoldsEffect(const Slot& slot) const { return slot && slot.Get() != nullObj.Get(); }

// Reads the fever manager's flag, while HeroineFever reads the heroine's own. They are two
// separate values, so swapping one check for the other can change when an effect shows.
bool ParticleActiveManager::InFeverMode() const {
  const Player* heroine = Player::sharedPlayer();
  return heroine != nullptr && heroine->feverModeManager && heroine->feverModeManager->isInFever;
}

bool ParticleActiveManager::HeroineFever() const {
  const Player* heroine = Player::sharedPlayer();
  return heroine != nullptr && heroine->isFever;
}

// Returns null when the pool has nothing for the path, so callers that go on to change the effect
// must check. A null parent means the anchor, and a null slot means nobody keeps a reference.
engine::GameObject* ParticleActiveManager::Show(std::string_view path, Slot* slot, engine::Transform* parent,
                                                engine::Vector3 local, float lifetime, bool detach) {
  engine::GameObject* effect = ParticlePool()->GetObjectFromPool(path, nullptr, nullptr);
  // Written before the null check, so a failed fetch leaves the slot empty and not pointing at the
  // previous effect.
  if (slot != nullptr) *slot = effect;
  if (effect == nullptr) return nullptr;
  engine::Transform* placed = effect->transform();
  placed->SetParent(parent != nullptr ? parent : Anchor(), false);
  // A pooled object may still carry the scale, rotation and place of its last use, so all three
  // are set again under the new parent.
  placed->SetLocalScale({1.0f, 1.0f, 1.0f});
  placed->SetLocalRotation(engine::Quaternion::identity());
  placed->SetLocalPosition(local);
  // Detached after placing, with the world pose kept: the effect starts at the parent's offset and
  // then stays behind when the parent moves on.
  if (detach) placed->SetParent(nullptr, true);
  // The pool gets the object itself and not the slot, so a slot reused in the meantime does not
  // stop the earlier effect from going back.
  if (lifetime != kKept) ParticlePool()->returnObjectToPoolWithDelay(effect, lifetime);
  return effect;
}

void ParticleActiveManager::ReturnNow(const Slot& slot) {
  if (slot) ParticlePool()->returnObjectToPool(slot.Get());
}

// Puts the placeholder back afterwards, so a second call finds no effect and returns nothing to
// the pool.
void ParticleActiveManager::ReturnAndReset(Slot& slot) {
  if (HoldsEffect(slot)) ParticlePool()->returnObjectToPool(slot.Get());
  slot = nullObj;
}

void ParticleActiveManager::HitFeedback() {
  NotificationCenter::Post(this, ZorVNotificationConstant::Notify_Hit_Monster);
}

// Without a tool manager the ordinary path is used. The view points at a string literal, so it
// stays valid after the return.
std::string_view ParticleActiveManager::EnergyPath() const {
  const ToolManager* tools = ToolManager::existing();
  return tools != nullptr && tools->inDoubleEnergy ? "particles/shuangbeinengliang" : "particles/shiqunengliang";
}

// ---- heroine movement, hurts and heals --------------------------------------------------------

void ParticleActiveManager::CreateClimbParticle(bool isLeft) {
  if (InFeverMode()) return;
  // Placed 0.85 to the side of the wall being climbed and kept until RecycleClimbParticle.
  Show("particles/feiyanzoubi", &climb, nullptr, {isLeft ? -0.85f : 0.85f, -0.75f, 0.0f}, kKept);
}

void ParticleActiveManager::RecycleClimbParticle() { ReturnAndReset(climb); }

void ParticleActiveManager::CreateClimbChangeRoad() {
  if (InFeverMode()) return;
  // Goes back by itself after 0.25 s, so it needs no recycle method of its own.
  Show("particles/FYZB_huandao", &climbChangeRoad, nullptr, {}, 0.25f);
}

void ParticleActiveManager::CreateFeedBackOfJumpParticle(float time) {
  ReSetSlopeParticle();
  const Player* heroine = Player::sharedPlayer();
  // Scales how far ahead the effect lands: clockScale 1 puts it 4 in front, 1.5 puts it 6 in
  // front. It is detached, so she runs through it.
  const float scale = heroine != nullptr ? heroine->clockScale : 1.0f;
  Show(HeroineFever() ? "particles/tiaoyuefankui_Fever" : "particles/tiaoyuefankui", &feedBackOfJump, nullptr,
       {0.1f, 0.75f, 4.0f * scale}, time, true);
}

void ParticleActiveManager::ReSetSlopeParticle() { ReturnNow(feedBackOfJump); }

void ParticleActiveManager::CreateFallDownDust() {
  ReSetFallDownDust();
  Show(HeroineFever() ? "particles/xialuoyanchen_Fever" : "particles/xialuoyanchen", &fallDownDust, nullptr,
       {0.0f, -1.0f, 1.5f}, 0.3f, true);
}

void ParticleActiveManager::ReSetFallDownDust() { ReturnNow(fallDownDust); }

void ParticleActiveManager::CreateKnockDust(bool left) {
  engine::GameObject* dust = Show(HeroineFever() ? "particles/jueseDengQiangFever" : "particles/jueseDengQiang",
                                  &juesedengqiang, nullptr, {left ? -1.5f : 1.5f, 0.0f, 0.0f}, 0.5f);
  if (dust == nullptr) return;
  // Off and on again, so an effect still playing from the last bump starts over.
  dust->SetActive(false);
  dust->SetActive(true);
}

void ParticleActiveManager::CreateGetHurtParticle(float time) {
  // In fever neither the effect nor the hit notification goes out, whereas the cover effect below
  // has a fever variant and posts in both cases.
  if (HeroineFever()) return;
  Show("particles/juesebeiji", &getHurt, nullptr, {}, time);
  HitFeedback();
}

void ParticleActiveManager::CreateHurtCoverParticle(engine::Transform* trans) {
  // Gives back a cover still on show before the slot is overwritten, since its reference would be
  // lost otherwise.
  RecyclgetHurtCover();
  Show(HeroineFever() ? "particles/juesebeijiFever_part2" : "particles/juesebeiji_part2", &getHurtCover, trans,
       {0.0f, 0.0f, 100.0f}, 2.0f);
  HitFeedback();
}

void ParticleActiveManager::CreateGetShieldHurtParticle(engine::Transform* trans) {
  RecyclSheildHurt();
  Show("particles/hudunbeiji_part2", &SheildHurt, trans, {0.0f, 0.0f, 100.0f}, 2.0f);
  HitFeedback();
}

void ParticleActiveManager::RecyclgetHurtCover() { ReturnAndReset(getHurtCover); }
void ParticleActiveManager::RecyclSheildHurt() { ReturnAndReset(SheildHurt); }

void ParticleActiveManager::CreateAddBloodParticle(float time) {
  Show("particles/huixue", &juesehuixue, nullptr, {}, time);
}

// Limits how many of these overlap. With a maximum of 2, a third call before the first has run out
// is dropped.
void ParticleActiveManager::CreateAddSuduxian(float time) {
  if (SuduxianParticleCurrectCount >= SuduxianParticleMaxCount) return;
  Show(HeroineFever() ? "particles/suduxian_fever" : "particles/suduxian", &suduxian, nullptr, {}, time);
  // Counted whether or not the pool had an object; the routine takes the same one off again, so
  // the count stays balanced.
  ++SuduxianParticleCurrectCount;
  StartRoutine(RecycleSuduxian(time));
}

// Only keeps the count; the effect itself goes back through the delayed return that Show set up
// with the same time.
engine::Routine ParticleActiveManager::RecycleSuduxian(float time) {
  co_await engine::WaitForSeconds(time);
  --SuduxianParticleCurrectCount;
}

// ---- pickups -----------------------------------------------------------------------------------

void ParticleActiveManager::CreateGetCoinParticle(float time) {
  Show("particles/shiqujinbi", &getCoin, nullptr, {0.0f, 0.915f, -1.409f}, time);
  Audio()->PlaytAudioInterrupted("SFX_pick_up_coin", 0.7f);
}

void ParticleActiveManager::CreateGetQianDaiParticle(float time) {
  Show("particles/shiquqiandai", &getQianDai, nullptr, {0.0f, 0.0f, 0.5f}, time);
}

void ParticleActiveManager::CreateGetTongguoGuoTVRI(float time) {
  // Shares its slot with CreateGetQianDaiParticle. The later of the two takes the slot, and the
  // earlier still goes back on its own delay.
  Show("particles/TongguoGuoTVRI", &getQianDai, nullptr, {0.0f, 0.0f, 0.5f}, time);
}

void ParticleActiveManager::CreatePlayerPickEnergy(float time) {
  engine::Vector3 at{0.0f, 0.915f, -1.409f};
  const Player* heroine = Player::sharedPlayer();
  const BasicMovement* movement = heroine != nullptr ? heroine->basicMovement.Get() : nullptr;
  if (movement != nullptr) {
    // The wall cases come first, so rolling matters only when the value is neither 0 nor 1. The
    // two walls mirror each other in x, and a roll lowers the effect from 0.915 to 0.29.
    switch (movement->GetLeftRightWallStatue()) {
      case 0: at = {0.022f, 0.5f, -1.541f}; break;
      case 1: at = {-0.022f, 0.5f, -1.541f}; break;
      default:
        if (movement->isRoll) at = {0.0f, 0.29f, -1.22f};
        break;
    }
  }
  Show(EnergyPath(), &playerPickEnergy, nullptr, at, time);
}

void ParticleActiveManager::CreatePlayerAddEnergyByKill(float time) {
  if (HeroineFever()) return;
  Show(EnergyPath(), &addEnergyByKill, nullptr, {}, time);
}

void ParticleActiveManager::CreateUIEnergyChangeParticles(engine::Transform* trans) {
  const Player* heroine = Player::sharedPlayer();
  // Skipped while the fever manager's camera animation flag is set.
  if (heroine != nullptr && heroine->feverModeManager && heroine->feverModeManager->isInoutCmeraAnimation) return;
  engine::GameObject* effect =
      Show("particles/nengliangcao_part1", &energyChangeParticles, trans, {-250.0f, -65.0f, -300.0f}, 1.0f);
  // The effect needs two children to switch between; with fewer it is shown as it is.
  if (effect == nullptr || effect->transform()->childCount() < 2) return;
  const ToolManager* tools = ToolManager::existing();
  const bool doubled = tools != nullptr && tools->inDoubleEnergy;
  // Exactly one of the two is on: child 0 for ordinary energy, child 1 for doubled. Both are set
  // each time, because a pooled object may come back with the other one showing.
  effect->transform()->GetChild(0)->gameObject()->SetActive(!doubled);
  effect->transform()->GetChild(1)->gameObject()->SetActive(doubled);
}

void ParticleActiveManager::PickUpTool(engine::Transform* transParent) {
  Show("particles/shiqudaoju", &pickUpTool, transParent, {}, 1.5f);
}

void ParticleActiveManager::CreateEatDiamondParticle() {
  Show("particles/zuanshishiqu", &getDiamodeParticle, nullptr, {}, 1.0f);
}

void ParticleActiveManager::CreateIngamePitchDiamondParticle() {
  // Kept in no slot, so several can overlap and each simply runs out after 1.5 s.
  Show("particles/chizuanshi", nullptr, nullptr, {0.0f, 1.5f, -1.0f}, 1.5f);
}

void ParticleActiveManager::CreateCrossCheckPoint(engine::Transform* trs) {
  Show("particles/CrossTheCheckpoint", &cross_checkPoint, trs, {}, 1.0f);
}

void ParticleActiveManager::CreateUnlockFunctionParticle(float time, engine::Transform* transformParent,
                                                         bool isFromResult) {
  // The result case moves the effect 600 along negative z in the parent's space; otherwise it sits
  // at the parent's origin.
  Show("particles/jiesuogongneng", &unlockFunctionParticle, transformParent,
       isFromResult ? engine::Vector3{0.0f, 0.0f, -600.0f} : engine::Vector3{}, time);
}

// ---- monster deaths ----------------------------------------------------------------------------

void ParticleActiveManager::CreateElectricMonsterDieParticle(float time, engine::Transform* monsterTrans) {
  // Detached, so the effect stays where the monster died even if the monster's object moves or is
  // switched off.
  Show("particles/diandaojisha", &monsterElectricDie, monsterTrans, {}, time, true);
}

void ParticleActiveManager::CreateHugeMonsterDieParticle(float time, engine::Transform* monsterTrans) {
  Show("particles/juguaisiwang", &hugeMonsterDie, monsterTrans, {}, time, true);
  HitFeedback();
}

// The time passed in is not used; the effect lasts 0.8 s. The first match decides the name:
// rongjie, then the special event, then fever, then normal. A special event during fever therefore
// shows the special effect, unless rongjie is set.
void ParticleActiveManager::CreateMonsterDieFrontParticle(float /*time*/, engine::Transform* monsterTrans,
                                                          engine::Vector3 offset, bool rongjie) {
  const GameParticalInfo* row =
      Factory()->GetZorvGameDataService()->GetGameParticalInfoFromGobjName("monsterDieFront");
  // Without a table row there is neither effect nor sound.
  if (row == nullptr) return;
  const bool special = ZorvServiceFactory::SharedZorvServiceFactory()->GetGateConfiguration()->isSpecialEventTime();
  const std::string* name = &row->NormalParticaName;
  if (rongjie) {
    name = &row->FeverParticaName;
  } else if (special) {
    name = &row->SpecialParticaName;
  } else if (HeroineFever()) {
    name = &row->FeverParticaName;
  }
  // Reuses the member's storage so that a death does not need a new string. Show gets a view of
  // it, so it must not change before Show returns.
  pathScratch_.assign("particles/").append(*name);
  Show(pathScratch_, &monsterDieFront, monsterTrans, offset, 0.8f, true);
  // The event plays no part here: a special death outside fever still makes the sound, a special
  // one in fever does not.
  if (!rongjie && !HeroineFever()) Audio()->PlaytAudioInterrupted("SFX_F_NormalDead", 1.0f);
}

void ParticleActiveManager::CreateSpecialMonsterDieFrontParticle(float /*time*/, engine::Transform* monsterTrans,
                                                                 engine::Vector3 offset, int index) {
  static constexpr std::string_view kPaths[] = {"particles/muxiang_suikuai", "particles/muxiang_suikuai_jinbi",
                                                "particles/muxiang_suikuai_zuanshi"};
  // The bound must match kPaths, which has entries 0 to 2; other values show nothing.
  if (index < 0 || index > 2) return;
  // Not detached by Show, because the half scale has to be set while the effect is still under the
  // monster. Leaving the parent afterwards keeps the resulting world size.
  engine::GameObject* effect = Show(kPaths[index], &monsterDieFront, monsterTrans, offset, 1.0f);
  if (effect == nullptr) return;
  effect->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
  effect->transform()->SetParent(nullptr, true);
  // Set after detaching, so the 90 degrees replace whatever rotation came from the monster.
  effect->transform()->SetEulerAngles({0.0f, 0.0f, 90.0f});
}

// ---- fever ---------------------------------------------------------------------------------------

void ParticleActiveManager::Createfeverjinru() {
  // An effect that is already showing is left to play on, so repeated calls do not take a second
  // one from the pool.
  if (HoldsEffect(feverjinru) && feverjinru->activeSelf()) return;
  engine::GameObject* effect = Show("particles/Fever_jinru", &feverjinru, nullptr, {}, kKept);
  // Switched on here so the first child shows whatever state the pooled object was left in.
  if (effect != nullptr && effect->transform()->childCount() > 0) effect->transform()->GetChild(0)->gameObject()->SetActive(true);
}

void ParticleActiveManager::Recyclefeverjinru() { ReturnAndReset(feverjinru); }

void ParticleActiveManager::CreateFeverInParticle(float /*time*/, engine::Transform* transParent) {
  Show("particles/fever_ruchang", &monsterBack, transParent, {}, kKept);
  // Without the stop, an earlier timer would still run. With a second call 0.6 s after the first,
  // it would detach the new effect after 0.4 s instead of 1 s.
  StopRoutine("SetMonsterBackParent");
  StartRoutine("SetMonsterBackParent", SetMonsterBackParent());
  HitFeedback();
}

engine::Routine ParticleActiveManager::SetMonsterBackParent() {
  co_await engine::WaitForSeconds(1.0f);
  // Checked after the wait, because the slot may have changed during that second. The effect
  // follows its parent until here and then stays at its place in the world.
  if (HoldsEffect(monsterBack)) monsterBack->transform()->SetParent(nullptr, true);
}

void ParticleActiveManager::RecycleFeverInParticle() { ReturnNow(monsterBack); }

void ParticleActiveManager::CreateFeverSpeedLineParticle(float /*time*/, engine::Transform* transParent) {
  engine::GameObject* effect = Show("particles/fever_heidian", &feverBlankPoint, transParent, {0.0f, 0.0f, 52.3f}, kKept);
  // Has to come after Show, which resets the rotation to identity.
  if (effect != nullptr) effect->transform()->SetLocalEulerAngles({-0.026f, -1.38f, 4.7f});
}

void ParticleActiveManager::HideFverSpeedLine() {
  if (HoldsEffect(speedLine)) speedLine->SetActive(false);
}

void ParticleActiveManager::ReturnFeverSpeedLineParticle() {
  ReturnNow(speedLine);
  ReturnNow(feverBlankPoint);
}

void ParticleActiveManager::CreateFeverOutHalfParticle(float time, engine::Transform* transParent) {
  Show("particles/fever_EXout", &feverEixtHalf, transParent, {}, time);
}

void ParticleActiveManager::CreateFeverOutFinalParticle(float time, engine::Transform* transParent) {
  Show("particles/fever_EXout_end", &feverEixtfinal, transParent, {}, time);
  HitFeedback();
}

// ---- shields and revive --------------------------------------------------------------------------

void ParticleActiveManager::PlayShieldParticle(engine::Transform* transParent) {
  // Stays on, half a unit above the parent's origin, until ReCycleShieldParticle gives it back.
  Show("particles/hudun", &shield, transParent, {0.0f, 0.5f, 0.0f}, kKept);
}

void ParticleActiveManager::ReCycleShieldParticle() { ReturnNow(shield); }

void ParticleActiveManager::PlayPreGameToolGetShieldParticle(engine::Transform* transParent) {
  Show("particles/DarkHudun", &PreGameToolShield, transParent, {}, kKept);
}

void ParticleActiveManager::PlayPreGameToolGetShieldBeHurtParticle(engine::Transform* transParent) {
  // Uses a slot of its own, so it can be on show together with DarkHudun and each is given back
  // separately.
  Show("particles/DarkHudun-2", &PreGameToolShield2, transParent, {}, kKept);
}

void ParticleActiveManager::ReCyclePreGameToolShieldParticle() { ReturnNow(PreGameToolShield); }
void ParticleActiveManager::ReCyclePreGameToolShieldBeHurtParticle() { ReturnNow(PreGameToolShield2); }

void ParticleActiveManager::PlayXiaoHuDunParticle(engine::Transform* transParent) {
  Show("particles/xiaohudun", &xiaoHudun, transParent, {}, kKept);
}

void ParticleActiveManager::ReCycleXiaoHuDunParticle() { ReturnAndReset(xiaoHudun); }
void ParticleActiveManager::ReCycleElectricleParticle() { ReturnNow(electricle); }

void ParticleActiveManager::CreateRebirthParticle(engine::Transform* transParent) {
  Show("particles/fuhuo", &rebirth, transParent, {}, kKept);
}

void ParticleActiveManager::ReturnRebirthParticle(float time) {
  // Start puts no placeholder into this slot, so a plain test for empty is enough. The delay lets
  // the effect play on for `time` seconds after the call.
  if (rebirth) ParticlePool()->returnObjectToPoolWithDelay(rebirth.Get(), time);
}

void ParticleActiveManager::CreateRebirthAoeParticle(float time, engine::Transform* transParent) {
  Show("particles/fuhuozhendang", &rebirthAoe, transParent, {}, time);
  ZorvAudioService* audio = Audio();
  // The volume is still at 0.4 when this method returns.
  audio->SetVolumeByName("BGM_Zorv", 0.4f);
  // Stopped before playing, so a sound still running from an earlier revive starts again from the
  // beginning; the same goes for SFX_F_AOE below.
  audio->StopAudio("SFX_ICON_Unlock");
  audio->PlaytAudio("SFX_ICON_Unlock", 1.0f);
  audio->StopAudio("SFX_F_AOE");
  audio->PlaytAudio("SFX_F_AOE", 1.0f);
}

// ---- the start's dust ----------------------------------------------------------------------------

void ParticleActiveManager::TVRIDust() {
  // Drops a run still waiting out its first 0.3 s, so calls in quick succession show the dust
  // once, counted from the last call.
  StopRoutine("TVRIDustDelay");
  StartRoutine("TVRIDustDelay", TVRIDustDelay());
}

// The dust appears 0.3 s after the call and goes back to the pool 1.8 s later, 2.1 s in all. The
// routine does the return itself, so Show is given no lifetime.
engine::Routine ParticleActiveManager::TVRIDustDelay() {
  co_await engine::WaitForSeconds(0.3f);
  engine::GameObject* dust = Show("particles/tvri", &tvriParticle, nullptr, {}, kKept);
  if (dust == nullptr) co_return;
  dust->SetActive(true);
  co_await engine::WaitForSeconds(1.8f);
  // The reference is tested again after the wait, because the object may be gone by then.
  if (!tvriParticle) co_return;
  tvriParticle->SetActive(false);
  ParticlePool()->returnObjectToPool(tvriParticle.Get());
}
