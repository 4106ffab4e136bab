/*
 * Starts super jumps when a body touches a springboard and plays the board's effects. Placing the
 * level object runs ResetDatas, which hands the take-off point to the trigger on its first child;
 * this must happen before a contact, since the trigger passes that point on to a SuperJumpManager.
 * The heroine's contact first clears her other actions and then prepares her jump, while a thief
 * or magic monster gets the same jump on a manager of its own. Superjump reacts to the heroine
 * separately, with a trail, a task count and the magnet.
 */
#include "player/SuperJumpTriggers.h"

#include "core/ObjectPool.h"
#include "core/ObjectPoolStrategies.h"
#include "core/ZorvAudioService.h"
#include "core/ZorvServiceFactory.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "core/services/INewbieGuideService.h"
#include "level/triggers/TriggerContact.h"
#include "monsters/Monster.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "player/SuperJumpManager.h"
#include "run/InGameDataManager.h"
#include "run/RebirthManager.h"
#include "tasks/InGameStats.h"

namespace {

// The height and length of the first springboard before the first guide: a higher, shorter leap.
constexpr float kGuideJumpHeight = 22.0f;
constexpr float kGuideJumpLength = 52.0f;

// ManagerOf: a monster's super-jump manager; one on its first child when it has none yet.
SuperJumpManager* ManagerOf(Monster& monster) {
  // The manager found or added is stored on the monster, so the search and the possible
  // AddComponent happen once, and entering and leaving reach the same manager.
  if (monster.superJumpManager == nullptr) {
    engine::Transform* top = monster.transform();
    // The first child is preferred as holder; a monster without children carries the manager on
    // its own object.
    engine::GameObject* holder = top->childCount() > 0 ? top->GetChild(0)->gameObject() : monster.gameObject();
    SuperJumpManager* found = holder->GetComponent<SuperJumpManager>();
    monster.superJumpManager = found != nullptr ? found : holder->AddComponent<SuperJumpManager>();
  }
  return monster.superJumpManager.Get();
}

}  // namespace

// Only the shape of the jump comes from the template. The take-off point differs with each
// placement, so it is written at run time by ResetDatas or SetInitialData.
void SuperJumpTrriger::DescribeFields(engine::Fields<SuperJumpTrriger>& fields) {
  fields.Add("superJumpHeight", &SuperJumpTrriger::superJumpHeight);
  fields.Add("superJumpZLength", &SuperJumpTrriger::superJumpZLength);
}

// Sets the same three fields as SuperJumpPathAware::ResetDatas and leaves height and length alone.
void SuperJumpTrriger::SetInitialData(float zPosition, float zPorposion, float heigth) {
  superJumpZposition = zPosition;
  superJumpZporposion = zPorposion;
  superJumpOriginHeigth = heigth;
}

// Her running state is put in order before the manager is called: impact and climb flags, the
// climb itself, time scale and road speed. WaitToReadyPosition comes last because it sets the
// approach speed, which the reset to `speedBackup` would otherwise overwrite.
void SuperJumpTrriger::OnHeroineEnter(Player& heroine) {
  InGameDataManager* run = heroine.ingamedatamanager;
  // No jump starts during a rebirth, outside a run or with no blood left; the null test has to
  // precede getBlood.
  if (RebirthManager::isRebirthing || run == nullptr || run->getBlood() <= 0) return;
  ZorvAudioService* audio = ZorvAudioService::getAudioService();
  audio->PlaytAudioInterrupted("c000_VO_SuperJump", 1.0f);
  audio->PlaytAudioInterrupted("SFX_Superjump", 1.0f);
  heroine.PublicSetRecoverLastOperateIndex(-1);
  heroine.impactReady = false;
  heroine.readyTryClimb = -1;
  if (heroine.basicMovement != nullptr) heroine.basicMovement->StopClimb(true, true, true, false);
  engine::Time::SetTimeScale(1.0f);
  // Drops a roll or attack boost that is still on top of her saved speed.
  if (RoadFollower* follower = heroine.roadFollower.Get()) follower->speed = follower->speedBackup;
  INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService();
  // Until guide 0 has occurred, the leap peaks 22 up, 26 past the take-off point, in place of the
  // template's values.
  if (guides != nullptr && !guides->IsGuideOccured(0)) {
    superJumpHeight = kGuideJumpHeight;
    superJumpZLength = kGuideJumpLength;
  }
  if (SuperJumpManager* manager = heroine.superJumpManager.Get()) {
    // The null last argument marks the jump as the heroine's; OnOtherEnter passes the monster's
    // object there.
    manager->WaitToReadyPosition(superJumpZposition, superJumpHeight, superJumpZLength, superJumpOriginHeigth, nullptr);
  }
}

void SuperJumpTrriger::OnHeroineExit(Player& heroine) {
  if (RebirthManager::isRebirthing) return;
  if (SuperJumpManager* manager = heroine.superJumpManager.Get()) manager->SetReadyToJump(false);
}

// Narrows a contact in steps: the collider must carry the monster-side name, belong to a monster,
// and that monster's type name must be one of the two. Anything else yields null, which both
// callers take as "ignore".
Monster* SuperJumpTrriger::JumperOf(const engine::Collider* other) {
  if (!TriggerContact::IsNamed(other, TriggerContact::kMonsterSide)) return nullptr;
  Monster* monster = TriggerContact::MonsterOf(other);
  if (monster == nullptr) return nullptr;
  const std::string_view kind = monster->MonsterTypeName();
  return kind == "ThiefMonster" || kind == "MagicMonster" ? monster : nullptr;
}

void SuperJumpTrriger::OnOtherEnter(engine::Collider* other) {
  if (Monster* monster = JumperOf(other)) {
    ManagerOf(*monster)->WaitToReadyPosition(superJumpZposition, superJumpHeight, superJumpZLength,
                                             superJumpOriginHeigth, monster->gameObject());
  }
}

// Overrides the base handler, so the base is called first to keep its own handling of an exit; the
// monster part is added after it.
void SuperJumpTrriger::OnTriggerExit(engine::Collider* other) {
  HeroineTrigger::OnTriggerExit(other);
  if (Monster* monster = JumperOf(other)) ManagerOf(*monster)->SetReadyToJump(false);
}

// Copies this object's own position into the trigger, so it has to run again whenever the object
// is laid somewhere else. An object without children is skipped silently; a first child without
// the trigger is logged.
void SuperJumpPathAware::ResetDatas() {
  engine::Transform* self = transform();
  if (self->childCount() == 0) return;
  SuperJumpTrriger* trigger = self->GetChild(0)->gameObject()->GetComponent<SuperJumpTrriger>();
  if (trigger == nullptr) {
    engine::Log::Warning("SuperJumpPathAware: its first child holds no SuperJumpTrriger", this);
    return;
  }
  const engine::Vector3 at = self->position();
  trigger->superJumpZporposion = zProportion;
  trigger->superJumpZposition = at.z;
  trigger->superJumpOriginHeigth = at.y;
}

void Superjump::DescribeFields(engine::Fields<Superjump>& fields) {
  fields.Add("jumpHeight", &Superjump::jumpHeight);
  fields.Add("jumpHalfTime", &Superjump::jumpHalfTime);
}

void Superjump::Awake() {
  // The effect is a pooled object's template: its place among the resources is the pool's to say.
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  // Without a pool or a path strategy the plain effect name serves as the path.
  const std::string path = pool != nullptr && pool->myObjectPathStrategy ? pool->myObjectPathStrategy->GetObjectPath(kEffect)
                                                                         : std::string(kEffect);
  engine::LoadResult<const engine::ObjectTemplate> effect = engine::Resources::LoadTemplate(path);
  if (effect) {
    engine::GameObject* shown = effect->Instantiate(transform());
    shown->transform()->SetLocalPosition(engine::Vector3::zero());
    shown->transform()->SetLocalRotation(engine::Quaternion::identity());
  } else {
    engine::Log::Warning("Superjump: no effect " + path, this);
  }
  // Walks from this object upwards and stops at the nearest PathAwareObject; the reference stays
  // empty when no ancestor has one.
  for (engine::Transform* at = transform(); at != nullptr && !pathAwareOjbect; at = at->parent()) {
    pathAwareOjbect = at->gameObject()->GetComponent<PathAwareObject>();
  }
}

void Superjump::OnHeroineEnter(Player& heroine) {
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  // The trail is borrowed from the pool. When none is available only the trail is skipped; the
  // task count and the magnet still follow.
  if (engine::GameObject* trail = pool->GetObjectFromPool(kTrail)) {
    heroine.superJumpEffect = trail;
    trail->transform()->SetParent(heroine.transform(), false);
    trail->transform()->SetLocalPosition({0.0f, 0.0f, -1.0f});
    trail->transform()->SetLocalRotation(engine::Quaternion::identity());
    // Schedules the trail's return after `jumpHalfTime` seconds, 1 by default, so nothing else
    // here has to give it back.
    pool->returnObjectToPoolWithDelay(trail, jumpHalfTime);
  }
  InGameStats::Of(*heroine.gameObject())->UpdateStats(kSuperJumpMeasure, 1.0f);
  // Looked up once, on first use: a scene without the magnet is not searched at every board.
  if (!magnetLooked_) {
    magnetLooked_ = true;
    // The result is kept even when it is null, and the flag, not the reference, records that the
    // search was made.
    superJumpMagnetTrigger = engine::GameObject::Find(kMagnet);
  }
  if (superJumpMagnetTrigger) {
    if (auto* collider = superJumpMagnetTrigger->GetComponent<engine::Collider>()) collider->SetEnabled(true);
  }
}
