/*
 * Places pooled particle effects on interface pages for a limited time. Each public operation
 * chooses a pool path, a slot, a placement and a lifetime and passes them to Show, which takes the
 * effect, resets its transform and books its return to the pool. The weapon quality variant then
 * adjusts a sprite inside the effect, and the achievement one also lowers the menu music and
 * raises it again from a routine.
 */
#include "visuals/UiParticleActiveManager.h"

#include "core/ObjectPool.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/WeaponService.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AtlasSprite.h"

namespace {

constexpr engine::Vector3 kOne{1.0f, 1.0f, 1.0f};
constexpr engine::Vector3 kOrigin{0.0f, 0.0f, 0.0f};

}  // namespace

UiParticleActiveManager* UiParticleActiveManager::SharedUiParticleActiveManager() {
  // The reference tests false once its object is destroyed, so a manager lost with its scene falls
  // through to a new one instead of being returned dangling.
  if (uiParticleActiveManager) return uiParticleActiveManager.Get();
  engine::GameObject* obj = engine::GameObject::Create(std::string(kObjectName));
  uiParticleActiveManagerObj = obj;
  uiParticleActiveManager = obj->AddComponent<UiParticleActiveManager>();
  return uiParticleActiveManager.Get();
}

// Takes an effect, places it and schedules its return; the result is null when the pool has
// nothing for the path, so callers that go on to use the effect must check it.
engine::GameObject* UiParticleActiveManager::Show(std::string_view path, engine::Ref<engine::GameObject>& slot,
                                                  engine::Transform* parent, engine::Vector3 scale, engine::Vector3 local,
                                                  float lifetime, bool restart) {
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  engine::GameObject* effect = pool->GetObjectFromPool(path, nullptr, nullptr);
  // Written before the null check, so a failed request empties the slot instead of leaving the
  // previous effect in it.
  slot = effect;
  if (effect == nullptr) return nullptr;
  engine::Transform* placed = effect->transform();
  // The parent is set first because scale, rotation and position are local to it; all three are
  // written since a reused effect still carries the values of its last use.
  placed->SetParent(parent, false);
  placed->SetLocalScale(scale);
  placed->SetLocalRotation(engine::Quaternion::identity());
  placed->SetLocalPosition(local);
  if (restart) {
    effect->SetActive(false);
    effect->SetActive(true);
  }
  // The return is booked for this effect and not for the slot, so a later request that overwrites
  // the slot leaves the earlier effect's lifetime running.
  pool->returnObjectToPoolWithDelay(effect, lifetime);
  return effect;
}

void UiParticleActiveManager::CreateCompleteEquipmentPart(engine::Transform* trs) {
  Show("particles/taozhuang_liuguang", completeEquipmentPart, trs, kOne, kOrigin, 1.0f, true);
}

void UiParticleActiveManager::CreateBuyEquipmentPart(engine::Transform* trs) {
  Show("particles/shan_goumaichenggong", buyEquipmentPart, trs, {1.21f, 1.19f, 1.0f}, {0.0f, -10.5f, -1900.0f}, 2.4f,
       true);
}

// Draws on the same pool path as CreateWeaponEvolution but keeps its own slot, so neither
// overwrites the other's reference.
void UiParticleActiveManager::CreateEquipGetit(engine::Transform* trs) {
  Show("particles/tupo", EquipGetit, trs, kOne, {-128.0f, 92.0f, -2600.0f}, 2.0f, true);
}

void UiParticleActiveManager::CreateWeaponLevelUpWithQuality(engine::Transform* trs, const Weapon& weapon,
                                                             engine::Vector3 localPosition) {
  engine::GameObject* effect = Show("particles/wuqishengji", weaponLevelUp, trs, kOne, localPosition, 3.0f, true);
  // Index 3 needs at least four children; a shorter hierarchy gives null, and the effect then
  // plays with the sprite name it already has.
  engine::Transform* quality = effect != nullptr && effect->transform()->childCount() > 3
                                   ? effect->transform()->GetChild(3)
                                   : nullptr;
  quality = quality != nullptr && quality->childCount() > 0 ? quality->GetChild(0) : nullptr;
  auto* sprite = quality != nullptr ? quality->gameObject()->GetComponent<engine::AtlasSprite>() : nullptr;
  WeaponService* weapons = ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService();
  if (sprite != nullptr && weapons != nullptr) sprite->SetSpriteName(weapons->GetWeaponQualitySpringName(weapon));
}

void UiParticleActiveManager::CreateWeaponLevelUp(engine::Transform* trs) {
  Show("particles/wuqishengji", weaponLevelUp, trs, kOne, {-160.0f, -180.0f, -2600.0f}, 3.0f, true);
}

void UiParticleActiveManager::CreateHuanaHua(engine::Transform* trs, const Weapon& /*weapon*/, engine::Vector3 localPosition) {
  Show("particles/huanhua_par", Huanhua, trs, kOne, localPosition, 2.1f, true);
}

void UiParticleActiveManager::CreateWeaponEvolution(engine::Transform* trs, engine::Vector3 localpositions) {
  Show("particles/tupo", weaponEvolustion, trs, kOne, localpositions, 2.0f, true);
}

// The music drops to 0.2 at once and is set to a fixed 0.4 one second later, while the mask itself
// stays for two seconds.
void UiParticleActiveManager::CreateAchivementMask(engine::Transform* trs) {
  ZorvAudioService* audio = ZorvAudioService::getAudioService();
  audio->PlaytAudio("SFX_Icon_Stamp", 1.0f);
  if (engine::AudioSource* music = audio->getAudioSourceFromName(kMenuMusic)) music->SetVolume(0.2f);
  StartRoutine("DealyReturnBGM", DealyReturnBGM());
  Show("particles/chengjiu_mianju 1", chengjiu_mianju, trs, kOne, {0.0f, 0.0f, -2000.0f}, 2.0f, true);
}

engine::Routine UiParticleActiveManager::DealyReturnBGM() {
  co_await engine::WaitForSeconds(1.0f);
  // The source is looked up again after the wait, so no pointer is held across the second in which
  // it could disappear.
  if (engine::AudioSource* music = ZorvAudioService::getAudioService()->getAudioSourceFromName(kMenuMusic)) {
    music->SetVolume(0.4f);
  }
}

void UiParticleActiveManager::CreateUnlockFunctionParticle(float time, engine::Transform* transformParent, bool isFromResult) {
  Show("particles/jiesuogongneng", unlockFunctionParticle, transformParent, kOne,
       isFromResult ? engine::Vector3{0.0f, 0.0f, -600.0f} : kOrigin, time, false);
}
