#include "monsters/Monster.h"

#include <algorithm>

#include "core/ObjectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"

namespace {
InGameDataManager* RunState() {
  Player* heroine = Player::sharedPlayer();
  return heroine != nullptr ? heroine->ingamedatamanager : nullptr;
}
}  // namespace

void Monster::Reset() {
  StopAllRoutines();
  mosterState = MonsterState::IDEL;
  canAttackedByPlayer = true;
  blood = maxBlood;
  isPerfectStatus = false;
  isPerfectAttack = false;
  killState_KillType = 0;
  isDie = false;
  hitBefore_ = false;
  backDirection = engine::Vector3::zero();
  backAttackType = AttackType::NONE;
}

engine::Transform* Monster::modelContainer() const {
  return transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
}

SpecialRoadPath* Monster::GetNowSpecialRoadPath() const {
  const auto* movement = GetComponentInChildren<BasicMovement>();
  return movement != nullptr ? movement->GetNowSpecialRoadPath() : nullptr;
}

void Monster::SetBackDirection(engine::Vector3 direction, bool /*isLeftRigthAttack*/, AttackType type) {
  backDirection = direction;
  backAttackType = type;
}

void Monster::SetMonsterBlood(bool /*isAttack*/) {
  int cost = 1;
  if (!hitBefore_) {
    const InGameDataManager* run = RunState();
    if (run != nullptr && run->temporarySavePointDataManager != nullptr) {
      cost = run->temporarySavePointDataManager->jiaosegongji();
    }
    hitBefore_ = true;
  }
  blood -= cost;
}

void Monster::SetIsPerfectAttack(bool isForceSet) {
  if (isForceSet) {
    isPerfectStatus = true;
    isPerfectAttack = true;
  } else {
    isPerfectAttack = isPerfectStatus;
  }
}

void Monster::MonsterBackMove(bool /*isNeedJump*/, MonsterState state, bool isMonster, bool /*isfromPlayer*/,
                              bool /*isBombAttack*/, bool /*isThiefMonster*/, bool isBeAttacked,
                              bool /*isSpecialMonster*/) {
  if (isDie || mosterState == MonsterState::DIEBACK) return;
  InGameDataManager* run = RunState();
  if (run != nullptr && !isMonster && !isBeAttacked && state != MonsterState::SCAREBACK) run->TriggerCombo();
  if (state == MonsterState::DIEBACK || blood <= 0) {
    MonsterDie();
    return;
  }
  if (state == MonsterState::BEATTACKBACK) {
    mosterState = state;
    canAttackedByPlayer = false;
    StopRoutine("KnockBack");
    StartRoutine("KnockBack", KnockBack());
  }
}

void Monster::MonsterDie() {
  isDie = true;
  mosterState = MonsterState::DIEBACK;
  canAttackedByPlayer = false;
  if (InGameDataManager* run = RunState()) {
    run->AddScoreByKillMonster(monsterScore, engine::Vector3::zero(), isPerfectAttack, 0);
    run->addEnergyByKillMonster(isPerfectAttack);
    run->KillMonsterKPIChange(MonsterTypeName(), killState_KillType, isPerfectAttack, run->GetCurrentCombo());
  }
  StopRoutine("KnockBack");
  StartRoutine("DieFlight", DieFlight());
}

engine::Routine Monster::KnockBack() {
  engine::Transform* model = modelContainer();
  const engine::Vector3 push = engine::Vector3{backDirection.x, 0.0f, backDirection.z}.normalized() * kBackDistance;
  const engine::Vector3 start = model != nullptr ? model->position() : engine::Vector3::zero();
  for (float t = 0.0f; t < kBackTime;) {
    co_await nullptr;
    t += Player::dt;
    if (model != nullptr) model->SetPosition(start + push * std::min(t / kBackTime, 1.0f));
  }
  mosterState = MonsterState::IDEL;
  canAttackedByPlayer = true;
}

engine::Routine Monster::DieFlight() {
  engine::Transform* model = modelContainer();
  const engine::Vector3 away = engine::Vector3{backDirection.x, 0.0f, backDirection.z}.normalized() * kBackDistance;
  const engine::Vector3 start = model != nullptr ? model->position() : engine::Vector3::zero();
  for (float t = 0.0f; t < kDieFlightTime;) {
    co_await nullptr;
    t += Player::dt;
    const float r = std::min(t / kDieFlightTime, 1.0f);
    if (model != nullptr) model->SetPosition(start + away * r + engine::Vector3{0.0f, 4.0f * r, 0.0f});
  }
  ObjectPool::DefaultObjectPool()->returnObjectToPool(gameObject());
}

void Monster::DescribeFields(engine::Fields<Monster>& fields) {
  fields.Add("advanceDistance", &Monster::advanceDistance)
      .Add("advanceVelcityZ", &Monster::advanceVelcityZ)
      .Add("basicMovement", &Monster::basicMovement)
      .Add("maxBlood", &Monster::maxBlood)
      .Add("monsterScore", &Monster::monsterScore);
}
