/*
 * Runs two monsters that leave play in their own ways. A treasure monster draws its reward first
 * and then dies, so that the burst can match the reward. A bomb that stops moving looks for a
 * monster ahead or behind, posts an explosion and disappears if a receiver reports a hit through a
 * flag shared by all bombs; a checkpoint trigger instead swaps it for a pooled chest carrier that
 * flies to the heroine. Both credit or query the run through the heroine's data manager, which may
 * be absent.
 */
#include "monsters/TreasureAndBombMonsters.h"

#include "core/NotificationCenter.h"
#include "core/ObjectPool.h"
#include "core/RandomStreams.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "level/road/Path.h"
#include "monsters/MonsterNeighbours.h"
#include "pickups/InGameChests.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "visuals/ParticleActiveManager.h"

namespace {

engine::Transform* FirstChild(const engine::Transform* t) {
  return t != nullptr && t->childCount() > 0 ? t->GetChild(0) : nullptr;
}

// Walks from the heroine to her run and its tallies, and gives null as soon as one link is
// missing, so callers must test the result.
TemporarySavePointDataManager* TreasureAndBombTallies() {
  const Player* heroine = Player::sharedPlayer();
  const InGameDataManager* run = heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
  return run != nullptr ? run->temporarySavePointDataManager.Get() : nullptr;
}

}  // namespace

// ---- the treasure monster ------------------------------------------------------------------

void SpecialMonster::DescribeFields(engine::Fields<SpecialMonster>& fields) { fields.Inherit<Monster>(); }

void SpecialMonster::AfterReset() {
  Monster::AfterReset();
  // Cleared so that a reused monster does not burst with the treasure of its previous life.
  treasureType = 0;
  resetMonsterDieParticleTime = 2.0f;
}

void SpecialMonster::MonsterDieMove(float /*VelcityZ*/, bool /*orientation*/) {
  // The draw must come before the death, because PlayDieParticle reads the treasureType it sets.
  GetGift();
  MonsterDie();
}

void SpecialMonster::MonsterTreadDieMove(float /*VelcityZ*/, bool /*orientation*/) {
  GetGift();
  MonsterDie();
}

// The treasure type is set even when there are no tallies to credit, so the burst still matches
// the draw. With kDiamondChance at 1, a draw of 0 pays a diamond and a draw of 1 or more pays
// coins.
void SpecialMonster::GetGift() {
  const int draw = engine::Random::Range(RandomStreams::kMonsters, 0, 100);
  TemporarySavePointDataManager* tallies = TreasureAndBombTallies();
  if (draw < kDiamondChance) {
    treasureType = 2;
    if (tallies != nullptr) tallies->GainDiamond(1);
    return;
  }
  treasureType = 1;
  if (tallies != nullptr) tallies->GainCoin(MonsterNeighbours::Shared().InDoubleCoin() ? 2 : 1);
}

void SpecialMonster::PlayDieParticle() {
  const Player* heroine = playerScript();
  ParticleActiveManager* effects = heroine != nullptr ? heroine->particleActiveManager.Get() : nullptr;
  if (effects == nullptr) return;
  effects->CreateSpecialMonsterDieFrontParticle(resetMonsterDieParticleTime, FirstChild(transform()),
                                                {0.0f, 0.0f, 10.0f}, treasureType);
}

// ---- the bomb ------------------------------------------------------------------------------

void BombToolMonster::DescribeFields(engine::Fields<BombToolMonster>& fields) {
  fields.Inherit<Monster>().Add("moveToPlayerTime", &BombToolMonster::moveToPlayerTime);
}

// Casts from the first child, ahead first and backwards only if the front ray misses, so hitInfo
// describes the front monster when both sides have one. Without a child there is no line to test
// and the answer is false.
bool BombToolMonster::GetIsHaveMonsterForward() {
  const engine::Transform* body = FirstChild(transform());
  if (body == nullptr) return false;
  const float range = MonsterNeighbours::Shared().BombRange();
  // The mask has a single bit set, so colliders on other layers neither count as a hit nor block
  // the ray.
  constexpr int kMonstersOnly = 1 << Monster::kHitLayer;
  rayForward = engine::Ray(body->position(), body->forward());
  rayBack = engine::Ray(body->position(), -body->forward());
  return engine::Physics::Raycast(rayForward, hitInfo, range, kMonstersOnly) ||
         engine::Physics::Raycast(rayBack, hitInfo, range, kMonstersOnly);
}

// The blast is centred on the body child, or on the root when there is none. Receivers have to
// call SetIsHaveMonsterInRange(true) while the notification is being posted, because the flag is
// read as soon as the post returns.
void BombToolMonster::Attack() {
  const engine::Transform* body = FirstChild(transform());
  const engine::Vector3 at = body != nullptr ? body->position() : transform()->position();
  NotificationCenter::DefaultCenter()->PostNotification(this, ZorVNotificationConstant::ZORV_IN_BOMB_RANGE_MONTSER,
                                                        NotificationData{{"bombPostion", at}});
  if (monsterIsInrang) MonsterDie();
}

void BombToolMonster::BombAttack() {
  if (GetIsHaveMonsterForward()) Attack();
}

// Shared end of both stops. The callers clear monsterIsInrang first, since Attack takes whatever
// value it finds as the result of this blast.
void BombToolMonster::ComeToRest() {
  mosterState = MonsterState::IDEL;
  BombAttack();
}

void BombToolMonster::MonsterHitBackStopMove() {
  // The flag is static and starts out true. Left uncleared, an answer to an earlier blast would
  // make this bomb vanish after reaching nobody.
  monsterIsInrang = false;
  if (basicMovement != nullptr) basicMovement->StopMove(true);
  isLookAtPlayer = true;
  ComeToRest();
}

void BombToolMonster::MonsterDieStopMove() {
  monsterIsInrang = false;
  if (basicMovement != nullptr) {
    basicMovement->StopMove(true);
    basicMovement->SetFixPostion(true);
  }
  backDieTotalTime = 0.0f;
  ComeToRest();
}

// Switches the object off without destroying it, so MonsterInStoragePointDie can still read its
// transform afterwards.
void BombToolMonster::Vanish() {
  if (basicMovement != nullptr) basicMovement->SetFixPostion(true);
  gameObject()->SetActive(false);
}

void BombToolMonster::MonsterDie() {
  // No kill score, coin, effect or life-bar step: a bomb is not a kill.
  Vanish();
}

// Hands the bomb's place over to a chest. The bomb is gone even if the pool has no carrier; in
// that case a warning is logged and no chest appears.
void BombToolMonster::MonsterInStoragePointDie(float destinationY) {
  Vanish();
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  chestParent = pool->GetObjectFromPool(kChestCarrier, nullptr, nullptr);
  if (chestParent == nullptr) {
    engine::Log::Warning("BombToolMonster: the pool has no \"chestParent\"; the bomb leaves no chest", this);
    return;
  }
  engine::Transform* carrier = chestParent->transform();
  // A reused carrier may still hold the chest of its last flight.
  if (engine::Transform* old = FirstChild(carrier)) pool->returnObjectToPool(old->gameObject());
  const engine::Transform* body = FirstChild(transform());
  carrier->SetPosition(body != nullptr ? body->position() : transform()->position());

  TemporarySavePointDataManager* tallies = TreasureAndBombTallies();
  const std::string chestId = tallies != nullptr ? tallies->GetChestIdByCurrentDifficultLevel() : std::string();
  auto* chests = chestParent->GetComponent<ChestManager>();
  if (chests != nullptr) chests->SetChestId(chestId);
  if (engine::GameObject* cube = pool->GetObjectFromPool(kChestCube, nullptr, nullptr)) {
    cube->SetLayer(0);
    cube->transform()->SetParent(carrier, false);
    // The cube comes from the pool and may carry an old offset or scale, so it is put back at the
    // carrier's origin at full size.
    cube->transform()->SetLocalPosition(engine::Vector3::zero());
    cube->transform()->SetLocalScale(engine::Vector3::one());
  }
  const Player* heroine = playerScript();
  if (chests == nullptr || heroine == nullptr) return;
  const float z = carrier->position().z;
  // The first argument is how far the carrier is ahead of the heroine: a carrier at z 50 with her
  // at z 38 gives 12. The target keeps the carrier's z and takes x from the lane, so lane index 1
  // gives x 3.
  chests->StartChestMove(z - heroine->transform()->position().z, moveToPlayerTime,
                         {static_cast<float>(LaneIndex()) * 3.0f, destinationY, z});
}

// Climbs exactly two parents to find the bomb. If the hierarchy is shallower or the grandparent
// has no BombToolMonster, the reference stays null and OnTriggerEnter ignores every contact.
void BombToolInStoragePointTrigger::Awake() {
  const engine::Transform* parent = transform()->parent();
  const engine::Transform* grand = parent != nullptr ? parent->parent() : nullptr;
  bombToolMonster = grand != nullptr ? grand->gameObject()->GetComponent<BombToolMonster>() : nullptr;
}

void BombToolInStoragePointTrigger::OnTriggerEnter(engine::Collider* other) {
  if (other == nullptr || bombToolMonster == nullptr || other->gameObject()->name() != "CheckPoint") return;
  bombToolMonster->MonsterInStoragePointDie(other->transform()->position().y);
}

// ---- placement -----------------------------------------------------------------------------

void BombPathAware::ResetDatas() {
  // When the follower cannot be placed, the bomb keeps both its state and its position.
  if (PlaceFollower() == nullptr) return;
  if (auto* bomb = GetComponent<Monster>()) bomb->Reset();
  StandOnLane(0.0f);
}
