/*
 * Spins coins and energy pickups, takes them out of play once their z distance from the heroine
 * drops below a limit, and credits those her body touches. The flags of ToolManager double the
 * reward in two ways: a coin's value is worked out at the moment of collection, while an energy
 * piece changes its model on approach and pays by the model shown. Objects are used again through
 * ObjectPool, so the state left by one use has to be undone before the next.
 */
#include "pickups/CoinsAndEnergy.h"

#include "analytics/Analytics.h"
#include "analytics/FlurryStatisticsGame.h"
#include "core/AnalyticsEvent.h"
#include "core/NotificationCenter.h"
#include "core/ObjectPool.h"
#include "core/RandomStreams.h"
#include "core/ServiceFactory.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ITaskService.h"
#include "core/services/ZorvToolService.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "level/pattern/ObstacleManager.h"
#include "level/triggers/TriggerContact.h"
#include "monsters/GuidedMissileManager.h"
#include "pickups/PickupRunTally.h"
#include "pickups/ToolManager.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/TemporarySavePointDataManager.h"
#include "visuals/ParticleActiveManager.h"

namespace {

constexpr float kSpinDegrees = 100.0f;

// Without a player the result is 0, so a pickup's distance is then simply its own world z.
float HeroineZ() {
  const Player* heroine = Player::sharedPlayer();
  return heroine != nullptr ? heroine->transform()->position().z : 0.0f;
}

const ToolManager* CoinsAndEnergyTools() { return ToolManager::existing(); }
// With no tool manager, both double effects read as off.
bool InDoubleCoin() { return CoinsAndEnergyTools() != nullptr && CoinsAndEnergyTools()->inDoubleCoin; }
bool InDoubleEnergy() { return CoinsAndEnergyTools() != nullptr && CoinsAndEnergyTools()->inDoubleEnergy; }

void Spin(engine::Transform* model, float degrees) {
  // Null is accepted because an energy piece may have no second model.
  if (model != nullptr) model->Rotate({0.0f, degrees, 0.0f});
}

// The guide steps during which energy counts even while the player does not steer.
bool EnergyCountsWithoutControl(int guideIndex) {
  // Steps 0, 1 and 16 to 27 inclusive qualify; at step 2 or 15 a touch without control is ignored.
  return guideIndex == 0 || guideIndex == 1 || (guideIndex >= 16 && guideIndex <= 27);
}

}  // namespace

// ---- coins ---------------------------------------------------------------------------------------

void CoinTrriger::DescribeFields(engine::Fields<CoinTrriger>& fields) { fields.Add("canRoll", &CoinTrriger::canRoll); }

void CoinTrriger::ResetDatas() { canRoll = true; }

void CoinTrriger::Update() {
  // The first child turns, not the coin itself, so the coin's own transform keeps its rotation. A
  // Player::dt of 0.02 gives 2 degrees.
  if (canRoll && transform()->childCount() > 0) Spin(transform()->GetChild(0), kSpinDegrees * Player::dt);
  distenceZ = transform()->position().z - HeroineZ();
  // A coin of a group stays with its group, which goes back to the pool as a whole.
  if (distenceZ < static_cast<float>(ObstacleManager::GoSlepDis) && transform()->parent() == nullptr) {
    ObjectPool::DefaultObjectPool()->returnObjectToPool(gameObject());
  }
}

void CoinTrriger::OnTriggerEnter(engine::Collider* other) {
  if (!TriggerContact::IsHeroineBody(other)) return;
  // The coin is only hidden here. One that belongs to a group is shown again by
  // CoinManager::OnEnable when the group is next laid.
  gameObject()->SetActive(false);
  Collect();
}

void CoinTrriger::Collect() {
  // Worked out once, so the tally, the save-point data and the analytics event agree on the
  // amount. The tally is updated even when there is no player; the rest needs one.
  const int amount = CoinValue(InDoubleCoin());
  PickupRunTally::CountCoins(amount);
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return;
  if (const InGameDataManager* run = heroine->ingamedatamanager.Get(); run != nullptr && run->temporarySavePointDataManager) {
    run->temporarySavePointDataManager->GainCoin(amount);
  }
  Analytics::LogDetail(AnalyticsEvent::Coin_Get_Way_GamePickDarKMode, std::to_string(amount));
  if (heroine->particleActiveManager) heroine->particleActiveManager->CreateGetCoinParticle(0.15f);
}

// ---- coin groups ---------------------------------------------------------------------------------

void CoinManager::DescribeFields(engine::Fields<CoinManager>& fields) { fields.Add("speed", &CoinManager::speed); }

void CoinManager::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(CoinManager, CoinShow));
  table.Add(ZORV_MESSAGE(CoinManager, CoinHide));
}

void CoinManager::Start() {
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  centre->AddObserver(this, ZorVNotificationConstant::COIN_SHOW);
  centre->AddObserver(this, ZorVNotificationConstant::COIN_HIDE);
}

void CoinManager::OnEnable() {
  // A group laid again shows the coins taken from it the last time.
  gameObject()->GetComponentsInChildren<CoinTrriger>(coins_, true);
  for (CoinTrriger* coin : coins_) coin->gameObject()->SetActive(true);
}

void CoinManager::Update() {
  // The step is multiplied on the right, so the group turns about its own y axis, on top of the
  // rotation it was laid with.
  if (speed != 0.0f) transform()->SetLocalRotation(transform()->localRotation() * engine::Quaternion::Euler(0.0f, speed * Player::dt, 0.0f));
}

void CoinManager::CoinShow(Notification* /*notification*/) {
  if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(true);
}

// Hides only groups beyond the stretch covered by the flight. With nowZLength 30 and length 20 the
// reach is 50: a group 60 ahead is hidden, one exactly 50 ahead stays. With no missile manager the
// reach is 0, so each group ahead of the heroine is hidden. CoinShow undoes this without a
// distance test.
void CoinManager::CoinHide(Notification* /*notification*/) {
  const ToolManager* tools = CoinsAndEnergyTools();
  const GuidedMissileManager* flight = tools != nullptr ? tools->guidedMissileManager.Get() : nullptr;
  const float reach = flight != nullptr ? flight->nowZLength + flight->length : 0.0f;
  if (transform()->position().z - HeroineZ() > reach && transform()->childCount() > 0) {
    transform()->GetChild(0)->gameObject()->SetActive(false);
  }
}

// ---- energy --------------------------------------------------------------------------------------

void EnergyCollider::DescribeFields(engine::Fields<EnergyCollider>& fields) {
  fields.Add("offset", &EnergyCollider::offset);
  fields.Add("enlargeTime", &EnergyCollider::enlargeTime);
  fields.Add("shrinkTime", &EnergyCollider::shrinkTime);
  fields.Add("enlargeScale", &EnergyCollider::enlargeScale);
  fields.Add("isBigEnergy", &EnergyCollider::isBigEnergy);
}

// The order of the children is a rule for the template: the first is the normal model, the second
// the double one. With a single child modelDouble stays empty, and the code that uses it is
// skipped.
void EnergyCollider::Awake() {
  engine::Transform* self = transform();
  if (self->childCount() > 0) modelNormal = self->GetChild(0);
  if (self->childCount() > 1) modelDouble = self->GetChild(1);
}

// The tilt goes on the model's first child, which keeps it apart from the y rotation that the
// model itself receives from the spin. A model without children takes the tilt itself.
engine::Transform* EnergyCollider::Tilt(engine::Transform* model) {
  return model->childCount() > 0 ? model->GetChild(0) : model;
}

bool EnergyCollider::NormalShown() const { return modelNormal && modelNormal->gameObject()->activeSelf(); }
bool EnergyCollider::DoubleShown() const { return modelDouble && modelDouble->gameObject()->activeSelf(); }

void EnergyCollider::ResetDatas() {
  // Rolling stays off until the angles are set, and for good if there is no normal model.
  canRoll = false;
  if (!modelNormal) return;
  modelNormal->gameObject()->SetActive(true);
  // Undoes an earlier swap in Update, which leaves the double model shown and possibly scaled.
  if (modelDouble) {
    modelDouble->gameObject()->SetActive(false);
    modelDouble->SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  // The engine's integer range with its bounds given high first: whole degrees from -105 to -75.
  const auto tilt = static_cast<float>(engine::Random::Range(RandomStreams::kPickups, -105, -74));
  Tilt(modelNormal.Get())->SetLocalEulerAngles({tilt, 0.0f, 0.0f});
  // Both models get the same tilt, and below the same angle, so the swap in Update does not make
  // the piece jump.
  if (modelDouble) Tilt(modelDouble.Get())->SetLocalEulerAngles({tilt, 0.0f, 0.0f});
  if (!lastEnergy) lastEnergy = modelNormal;
  // The angle continues from the model stored by an earlier call. With offset 10, this model at z
  // 55 and the stored one at z 50 with y angle 20, it is 10 + (55 - 50 + 20) = 35. If none was
  // stored, the piece refers to itself and the z difference is 0.
  const float angle = offset + (modelNormal->position().z - lastEnergy->position().z + lastEnergy->localEulerAngles().y);
  newRotation = {0.0f, angle, 0.0f};
  modelNormal->SetLocalEulerAngles(newRotation);
  if (modelDouble) modelDouble->SetLocalEulerAngles(newRotation);
  lastEnergy = modelNormal;
  canRoll = true;
}

void EnergyCollider::Update() {
  if (canRoll) {
    // Both models turn, the hidden one too, so their angles still match when one replaces the
    // other.
    Spin(modelNormal.Get(), kSpinDegrees * Player::dt);
    Spin(modelDouble.Get(), kSpinDegrees * Player::dt);
  }
  distenceZ = transform()->position().z - HeroineZ();
  // The test for the normal model makes the swap happen once per use: afterwards that model is
  // hidden, so the scale tween is not restarted on the following frames.
  if (NormalShown() && modelDouble && InDoubleEnergy() &&
      distenceZ < ZorvServiceFactory::SharedZorvServiceFactory()->GetToolService()->GetInGameToolRange(ZORV_TOOL_TYPE::DOUBLE_ENERGY)) {
    modelNormal->gameObject()->SetActive(false);
    modelDouble->gameObject()->SetActive(true);
    // The tween may finish after this component is gone, so the callback holds a Ref and tests it
    // instead of relying on this.
    const engine::Ref<EnergyCollider> self(this);
    engine::TransformTweens::Scale(modelDouble.Get(), enlargeScale, enlargeTime).OnComplete([self] {
      if (self) self->TweenShrink();
    });
  }
  // Unlike a coin, an energy piece goes back on its own even when it has a parent.
  if (distenceZ < static_cast<float>(ObstacleManager::GoSlepDis)) ObjectPool::DefaultObjectPool()->returnObjectToPool(gameObject());
}

void EnergyCollider::TweenShrink() {
  if (modelDouble) engine::TransformTweens::Scale(modelDouble.Get(), 1.0f, shrinkTime);
}

void EnergyCollider::OnTriggerEnter(engine::Collider* other) {
  if (!TriggerContact::IsHeroineBody(other)) return;
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return;
  // An ignored touch returns before anything is counted, and the piece stays in place. The guide
  // step is asked for only when the player has no control.
  if (!heroine->isControl &&
      !EnergyCountsWithoutControl(ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->GetGuideIndex())) {
    return;
  }
  PickupRunTally::CountEnergy();
  if (InGameDataManager* run = heroine->ingamedatamanager.Get()) {
    // The model shown decides the credit, not the tool's present state: a piece swapped before the
    // tool ran out still pays as double. A big piece makes the same call under either model; the
    // task is advanced only for the double one.
    if (NormalShown()) {
      if (isBigEnergy) {
        run->addBigEnergy(false, 10);
      } else {
        run->addEnergy(false);
      }
    } else if (DoubleShown()) {
      if (isBigEnergy) {
        run->addBigEnergy(false, 10);
      } else {
        run->addEnergy(true);
      }
      if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) tasks->OnKPIChanged(ITaskService::TARGET_TYPE_GET_ENERGY_IN_ENERGY_TOOL, 1);
    }
  }
  gameObject()->SetActive(false);
  ObjectPool::DefaultObjectPool()->returnObjectToPool(gameObject());
}

void EnergyParent::DescribeFields(engine::Fields<EnergyParent>& /*fields*/) {}

// ---- bonus coins ---------------------------------------------------------------------------------

void BonousCoinRoatation::DescribeFields(engine::Fields<BonousCoinRoatation>& fields) {
  fields.Add("roatinSpeed", &BonousCoinRoatation::roatinSpeed);
  fields.Add("bornAngleLow", &BonousCoinRoatation::bornAngleLow);
  fields.Add("bornAngleUp", &BonousCoinRoatation::bornAngleUp);
}

// Runs on the engine's frame time, whereas the coins and energy above use Player::dt.
void BonousCoinRoatation::Update() { Spin(transform(), roatinSpeed * engine::Time::deltaTime()); }

void BonousCoinRoatation::ResetTiltAngle() {
  engine::Transform* parent = transform()->parent();
  if (parent == nullptr) return;
  // The random tilt about z is put on the parent, so the spin of this object runs about the tilted
  // axis and does not overwrite it. Without a parent there is no tilt.
  parent->SetLocalEulerAngles({0.0f, 0.0f, engine::Random::Range(RandomStreams::kPickups, bornAngleLow, bornAngleUp)});
}
