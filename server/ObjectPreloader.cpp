/*
 * Spreads the run's preparation over several frames: Update starts one coroutine, which resets the
 * road counters, wakes and initialises the heroine, enables the first road's bootstrap and then
 * warms the pool. Each step leaves its result in the scene or the shared Player for the next, so
 * the order matters. Without a carrier or a heroine the coroutine ends early and posts no
 * completion notification.
 */
#include "server/ObjectPreloader.h"

#include <vector>

#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ObjectPool.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/time/Time.h"
#include "level/road/FirstRoadBootstrap.h"
#include "level/pipe/RoadCretor.h"
#include "level/road/RoadConnector.h"
#include "player/BasicMovement.h"
#include "player/Player.h"
#include "player/RoadFollower.h"
#include "server/user/ZorvUserInfoServiceImpl.h"

namespace {
constexpr std::string_view kCarrierName = "Momo";
constexpr std::string_view kFirstRoadName = "road-vvv";

// A failed load is logged and gives null, which both callers test. The instance takes objectName
// in place of its own name, so a later Find by that name reaches it.
engine::GameObject* FromTemplate(const std::string& name, std::string_view objectName) {
  auto loaded = engine::Resources::LoadTemplate(name);
  if (!loaded) {
    engine::Log::Error("==== the run scene's \"" + std::string(objectName) + "\" has no template " + name + " ====");
    return nullptr;
  }
  engine::GameObject* object = loaded->Instantiate();
  object->SetName(std::string(objectName));
  return object;
}
}  // namespace

void ObjectPreloader::Awake() {
  awakeFrame_ = engine::Time::frameCount();
  // The run scene's user record; its one-second pulse returns the roads the heroine has passed.
  ZorvUserInfoServiceImpl::SharedZorvUserInfoService();
}

void ObjectPreloader::Update() {
  // With awakeFrame_ at 100, frame 105 still returns (5 <= 5) and frame 106 starts the routine;
  // started then blocks a second start.
  if (started || engine::Time::frameCount() - awakeFrame_ <= 5) return;
  started = true;
  StartRoutine("PreloadSteps", PreloadSteps());
}

void ObjectPreloader::MultiplePreload(std::string_view objectName, int count) {
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  std::vector<engine::GameObject*> taken;
  for (int i = 0; i < count; ++i) {
    if (engine::GameObject* object = pool->GetObjectFromPool(objectName, transform(), nullptr)) taken.push_back(object);
  }
  // Objects go back only once the whole batch is taken. Returned one by one, the same object could
  // be handed out again, and a count of 4 might leave just one in the pool.
  for (engine::GameObject* object : taken) pool->returnObjectToPool(object);
}

engine::Routine ObjectPreloader::PreloadSteps() {
  // Index is static and outlives the scene, so without this reset a second run would continue the
  // previous run's count.
  RoadConnector::Index = 0;
  RoadCretor::ResetForRun();
  co_await engine::WaitForSeconds(0.02);

  engine::GameObject* carrier = engine::GameObject::Find(kCarrierName);
  if (carrier == nullptr) carrier = FromTemplate(heroineTemplate, kCarrierName);
  if (carrier == nullptr) co_return;
  // Woken in order: the followers before the heroine, who finds them at her initialisation.
  for (engine::Transform* child : std::vector<engine::Transform*>(carrier->transform()->children())) {
    // The loop walks a copy of the child list, so children added or moved while the coroutine
    // waits do not upset the iteration.
    child->gameObject()->SetActive(true);
    co_await nullptr;
    if (child->gameObject()->name() == "Player") {
      co_await engine::WaitForSeconds(0.02);
      co_await nullptr;
    }
  }
  Player* heroine = Player::sharedPlayer();
  if (heroine == nullptr) {
    engine::Log::Error("==== the run scene's carrier holds no heroine ====");
    co_return;
  }
  heroine->Init();
  co_await engine::WaitForFixedUpdate();

  engine::GameObject* firstRoad = engine::GameObject::Find(kFirstRoadName);
  // The template is tried only when the scene has no first road, and only a road made here is
  // placed; one found in the scene keeps its position.
  if (firstRoad == nullptr && (firstRoad = FromTemplate(firstRoadTemplate, kFirstRoadName)) != nullptr) {
    // Where the road chain puts its first road.
    firstRoad->transform()->SetPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::Euler(-90.0f, 180.0f, 0.0f));
  }
  if (firstRoad != nullptr) {
    auto* bootstrap = firstRoad->GetComponent<FirstRoadBootstrap>();
    if (bootstrap == nullptr) bootstrap = firstRoad->AddComponent<FirstRoadBootstrap>();
    bootstrap->SetEnabled(true);
  }
  co_await engine::WaitForSeconds(0.01);

  MultiplePreload("road-vvv", 4);
  co_await nullptr;

  co_await nullptr;
  // Fetched again because frames have passed since the first lookup and the heroine may have been
  // replaced or removed meanwhile.
  heroine = Player::sharedPlayer();
  if (heroine != nullptr && heroine->basicMovement != nullptr && heroine->roadFollower) {
    heroine->basicMovement->StartMove(heroine->roadFollower->GetSpeedBackUp(), false);
  }
  NotificationCenter::DefaultCenter()->PostNotification(this, NotificationConstant::INGAME_GAME_INIT_COMPLETE);
}

void ObjectPreloader::DescribeFields(engine::Fields<ObjectPreloader>& fields) {
  fields.Add("heroineTemplate", &ObjectPreloader::heroineTemplate)
      .Add("firstRoadTemplate", &ObjectPreloader::firstRoadTemplate);
}
