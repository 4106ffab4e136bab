/*
 * Runs the guided-missile flight as a chain of timed steps. OnGuideMissile lays a coin road and
 * starts the come-in routine, which attaches the missile, lifts the heroine and starts a second
 * routine; that one gives control back and sets `duration` to 0, from where Update counts up to
 * totalTime and calls EndFlight. A negative duration means the clock is not running, although the
 * tool manager's inGuidedMissile is already true during the come-in. After the flight
 * MissileController lets the missile fall and posts where it burst.
 */
#include "monsters/GuidedMissileManager.h"

#include <string>

#include "core/NotificationCenter.h"
#include "core/ObjectPool.h"
#include "core/RandomStreams.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvToolService.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "level/triggers/TriggerContact.h"
#include "pickups/PickupRunTally.h"
#include "pickups/ToolManager.h"
#include "player/BasicLeftRigthMovement.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"

namespace {

using Names = ZorVNotificationConstant;

constexpr engine::Vector3 kAway{-9999.0f, -9999.0f, -9999.0f};

ToolManager* GuidedMissileManagerTools() { return ToolManager::sharedToolManager(); }

}  // namespace

void GuidedMissileManager::DescribeFields(engine::Fields<GuidedMissileManager>& fields) {
  fields.Add("missileComeTime", &GuidedMissileManager::missileComeTime);
  fields.Add("length", &GuidedMissileManager::length);
  fields.Add("coinHeigth", &GuidedMissileManager::coinHeigth);
  fields.Add("guideMissileSpeed", &GuidedMissileManager::guideMissileSpeed);
}

void GuidedMissileManager::Start() {
  totalTime = ZorvServiceFactory::SharedZorvServiceFactory()->GetToolService()->GetInGameToolDuration(ZORV_TOOL_TYPE::FLY_MISSILE);
}

int GuidedMissileManager::ChooseCoinRoad(int count) {
  if (count <= 0) return -1;
  return engine::Random::Range(RandomStreams::kPickups, 0, count);
}

void GuidedMissileManager::OnGuideMissile() {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) return;
  // Read again for each flight, so a duration that changed since Start applies to this one.
  totalTime = ZorvServiceFactory::SharedZorvServiceFactory()->GetToolService()->GetInGameToolDuration(ZORV_TOOL_TYPE::FLY_MISSILE);
  GuidedMissileManagerTools()->inGuidedMissile = true;
  nowZLength = guideMissileSpeed * totalTime;
  // The pool is asked only while the list is empty; the road it gives stays in the list for later
  // flights.
  if (coinRoadList.empty()) {
    ObjectPool* pool = ObjectPool::DefaultObjectPool();
    if (engine::GameObject* road = pool->GetObjectFromPool("CoinRoad", nullptr, nullptr)) coinRoadList.emplace_back(road);
  }
  // Entries whose object is gone are dropped before the draw, so the index picked below can be
  // dereferenced.
  std::erase_if(coinRoadList, [](const engine::Ref<engine::GameObject>& road) { return !road; });
  index = ChooseCoinRoad(static_cast<int>(coinRoadList.size()));
  if (index >= 0) {
    engine::Transform* road = coinRoadList[static_cast<std::size_t>(index)]->transform();
    // With the default sizes, a heroine at y 0 and z 100 gets the road at y 15 and z 120.
    road->SetPosition(heroine->transform()->position() + engine::Vector3{0.0f, coinHeigth, length});
    // The coins an earlier flight took are laid again.
    if (road->childCount() > 0) {
      for (engine::Transform* coin : road->GetChild(0)->children()) coin->gameObject()->SetActive(true);
    }
  }
  NotificationCenter::Post(this, Names::COIN_HIDE);
  // A second pickup during the come-in restarts that routine instead of running two side by side.
  StopRoutine("PlayMissleComingAnimation");
  StartRoutine("PlayMissleComingAnimation", PlayMissleComingAnimation());
}

engine::Routine GuidedMissileManager::PlayMissleComingAnimation() {
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) co_return;
  // The heroine may be gone by the end of the wait, so the code after it goes through this
  // reference and not the raw pointer.
  const engine::Ref<Player> her(heroine);
  if (engine::GameObject* made = ObjectPool::DefaultObjectPool()->GetObjectFromPool("Missile", nullptr, nullptr)) {
    missile = made;
    made->transform()->SetParent(heroine->transform(), false);
    // A pooled missile may still carry values from an earlier flight, so its place under her is
    // set afresh.
    made->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    made->transform()->SetLocalPosition({0.0f, -1.5f, 0.0f});
    made->SetActive(true);
  }
  if (heroine->basicMovement) heroine->basicMovement->PauseMove();
  co_await engine::WaitForSeconds(missileComeTime);
  if (!her) co_return;
  BasicMovement* movement = her->basicMovement.Get();
  if (movement != nullptr) movement->ReStartMove();
  // A missing or standing road counts as speed 1, which keeps the division defined. The climb
  // lasts as long as she needs to cover `length`: 20 units at speed 16 take 1.25 s.
  const float speed = her->roadFollower && her->roadFollower->speed > 0.0f ? her->roadFollower->speed : 1.0f;
  const float t = length / speed;
  if (movement != nullptr) {
    // The target height is worked out before the 1.5 shift on the next line, so that shift does
    // not raise it.
    movement->JumpWithOutGravity(movement->transform()->localPosition().y + coinHeigth, t);
    movement->transform()->SetLocalPosition(movement->transform()->localPosition() + engine::Vector3{0.0f, 1.5f, 0.0f});
  }
  if (her->basicLeftRigthMovement) her->basicLeftRigthMovement->SetToMiddleSlow(t);
  her->isControl = false;
  // The shield outlasts climb and flight by 3 s: a climb of 1.25 s and a flight of 6 s give 10.25
  // s.
  if (GuidedMissileManagerTools()->zorvShield) GuidedMissileManagerTools()->zorvShield->OnShield(true, t + 3.0f + totalTime);
  StartRoutine("DelayToSetGuideMissileStart", DelayToSetGuideMissileStart(t));
}

engine::Routine GuidedMissileManager::DelayToSetGuideMissileStart(float time) {
  co_await engine::WaitForSeconds(time);
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) co_return;
  heroine->isControl = true;
  if (heroine->basicLeftRigthMovement) heroine->basicLeftRigthMovement->SetLeftRigthBund(1);
  // Zero opens the gate in Update; the climb before this point does not count towards the flight.
  duration = 0.0f;
  GuidedMissileManagerTools()->PostTool(Names::ZORV_INGAME_CREAT_NEW_TOOL_COUNTDOWN, ZORV_TOOL_TYPE::FLY_MISSILE);
  if (heroine->roadFollower) {
    // Her speed has to be saved before it is overwritten, because EndFlight restores it from here.
    lastSpeed = heroine->roadFollower->speed;
    heroine->roadFollower->speed = guideMissileSpeed;
  }
}

void GuidedMissileManager::Update() {
  const Player* heroine = Player::sharedPlayer();
  ToolManager* tools = GuidedMissileManagerTools();
  // A pause or the heroine's death freezes the clock without ending the flight.
  if (duration < 0.0f || heroine == nullptr || heroine->isPause || !heroine->alive || !tools->inGuidedMissile) return;
  duration += engine::Time::deltaTime() * heroine->clockScale;
  if (duration >= totalTime) EndFlight();
}

void GuidedMissileManager::EndFlight() {
  Player* heroine = Player::sharedPlayer();
  ToolManager* tools = GuidedMissileManagerTools();
  // Closing the gate first keeps Update from ending the same flight twice.
  duration = -1.0f;
  tools->inGuidedMissile = false;
  if (heroine != nullptr && heroine->basicMovement) {
    heroine->basicMovement->SetOnlyZAxisMove(false);
    heroine->basicMovement->SetGravityToNormal();
  }
  if (heroine != nullptr && heroine->basicLeftRigthMovement) heroine->basicLeftRigthMovement->SetLeftRigthBund(3);
  if (missile) {
    if (auto* flight = missile->GetComponent<MissileController>()) flight->MissileEmission();
  }
  // The road object may have gone during the flight, so index and reference are tested again. The
  // road is moved away, not released, and stays listed.
  if (index >= 0 && index < static_cast<int>(coinRoadList.size()) && coinRoadList[static_cast<std::size_t>(index)]) {
    coinRoadList[static_cast<std::size_t>(index)]->transform()->SetPosition(kAway);
  }
  NotificationCenter::Post(this, Names::COIN_SHOW);
  if (heroine != nullptr && heroine->roadFollower) heroine->roadFollower->speed = lastSpeed;
  tools->PostTool(Names::ZORV_KILL_TOOL_ICON, ZORV_TOOL_TYPE::FLY_MISSILE);
}

void GuidedMissileManager::KillGuidedMissile() {
  // Pushes the clock past its end and leaves the cleanup to Update, so a paused flight ends only
  // once she resumes. During the come-in duration is negative and the call does nothing.
  if (duration >= 0.0f) duration = totalTime + 1.0f;
}

// ---- the fired missile ---------------------------------------------------------------------------

void GuidMissileStarter::OnTriggerEnter(engine::Collider* other) {
  if (!TriggerContact::IsHeroineBody(other)) return;
  // Without a manager no flight starts, yet the pickup is still counted and hidden.
  if (GuidedMissileManager* flight = GuidedMissileManagerTools()->guidedMissileManager.Get()) flight->OnGuideMissile();
  PickupRunTally::CountTool();
  gameObject()->SetActive(false);
}

void MissileController::DescribeFields(engine::Fields<MissileController>& fields) {
  fields.Add("emissionZSpeed", &MissileController::emissionZSpeed);
  fields.Add("gravity", &MissileController::gravity);
}

void MissileController::Update() {
  if (!isStartedEmission) return;
  dt = Player::dt;
  if (transform()->position().y < 0.0f) MissleBomb();
  // Speed changes before position: from rest with gravity -20 and a 0.02 s frame, velocityY
  // becomes -0.4 and the missile drops 0.008.
  velocityY += gravity * dt;
  transform()->SetPosition(transform()->position() + engine::Vector3{0.0f, velocityY * dt, emissionZSpeed * dt});
}

void MissileController::MissileEmission() {
  // Detached from the heroine, the missile no longer follows her movement. The fall speed is
  // cleared because an earlier fall may have left one.
  transform()->SetParent(nullptr, true);
  isStartedEmission = true;
  velocityY = 0.0f;
}

void MissileController::MissleBomb() {
  isStartedEmission = false;
  // The posted position is the model's when there is one, otherwise the missile's own.
  engine::Vector3 at = transform()->position();
  if (transform()->childCount() > 0) {
    engine::Transform* model = transform()->GetChild(0);
    model->gameObject()->SetActive(false);
    at = model->position();
  }
  NotificationCenter::DefaultCenter()->PostNotification(this, Names::ZORV_IN_GUIDED_MISSILE_RANGE_MONTSER,
                                                        NotificationData{{"bombPostion", at}});
}
