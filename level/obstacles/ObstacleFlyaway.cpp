/*
 * Launches obstacles off the road, moves them until they drop, and separately runs timed scenery.
 * A trigger hands its root object to the mover on the heroine, which stores a flight in
 * objectRotations. Update advances the stored flights and passes a finished one to ShowEffect,
 * whose routine erases the entry after a delay. ObstacleCreator takes another path: a contact
 * places an obstacle and starts the SceneryLife timer, which calls Expire at its limit.
 */
#include "level/obstacles/ObstacleFlyaway.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/NotificationConstant.h"
#include "core/ObjectPool.h"
#include "core/RandomStreams.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "level/triggers/LevelNeighbours.h"
#include "player/Player.h"
#include "player/RoadFollower.h"

namespace {

constexpr std::string_view kImpactEffect = "particles/wudi_pengzhuangfankui";
constexpr std::string_view kDisappearEffect = "particles/flyAwayDisappear";
constexpr float kEffectSeconds = 1.0f;
// Compared with the height above the launch point, not with world height, and only while falling:
// a rising obstacle also passes through the range below 5.
constexpr float kFinishHeight = 5.0f;

// One name must match exactly, the others by prefix, so "Platform_big" is refused as well.
bool NeverFlies(const std::string& name) {
  if (name == "T_LQ_dangban") return true;
  for (std::string_view prefix : {"Platform", "ValleyWall", "AS_L_thinN", "yanbi_jiedi"}) {
    if (name.starts_with(prefix)) return true;
  }
  return false;
}

}  // namespace

void ObstacleFlyaway::Flyaway(engine::GameObject* gameobj) {
  if (gameobj == nullptr || NeverFlies(gameobj->name())) return;
  Player* heroine = GetComponent<Player>() != nullptr ? GetComponent<Player>() : Player::sharedPlayer();
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  // The impact effect hangs on the fifth child, so a heroine with fewer children gets none; the
  // launch goes ahead either way.
  if (heroine != nullptr && heroine->transform()->childCount() > 4) {
    if (engine::GameObject* impact = pool->GetObjectFromPool(kImpactEffect)) {
      impact->transform()->SetParent(heroine->transform()->GetChild(4), false);
      impact->transform()->SetLocalPosition({});
      impact->transform()->SetLocalScale(engine::Vector3::one());
      impact->transform()->SetLocalRotation(engine::Quaternion::identity());
      pool->returnObjectToPoolWithDelay(impact, kEffectSeconds);
    }
  }
  // Flipped after the refusals above, so an object that never flies does not use up a side. The
  // flag is static and therefore shared by all movers.
  goLeft = !goLeft;

  // The axes are read once, at launch: a flight keeps its direction even if the heroine's carrier
  // turns afterwards.
  const engine::Transform* carrier = heroine != nullptr && heroine->transform()->parent() != nullptr
                                         ? heroine->transform()->parent()
                                         : transform();
  FlyawayStatus status;
  status.up = carrier->up().normalized();
  status.forward = carrier->forward().normalized();
  status.right = carrier->right().normalized();
  // The launch values are the single-precision neighbours of -75 and 30 towards zero.
  status.gravity = std::nextafter(-75.0f, 0.0f);
  status.velocityY = std::nextafter(30.0f, 0.0f);
  const RoadFollower* follower = heroine != nullptr ? heroine->roadFollower.Get() : nullptr;
  // Her speed is added so that the obstacle pulls ahead of her: at speed 20 it flies forward at
  // 120.
  status.velocityZ = (follower != nullptr ? follower->speed : 0.0f) + 100.0f;
  status.velocityX = goLeft ? -15.0f : 15.0f;
  status.rotateVelocityX = 0.5f;
  status.rotateVelocityZ = goLeft ? -2.0f : 2.0f;

  auto entry = std::find_if(objectRotations.begin(), objectRotations.end(), [&](const auto& e) { return e.first.Get() == gameobj; });
  if (entry != objectRotations.end()) {
    // Replacing the whole status also resets localY and finished, so a relaunch starts a full new
    // flight from the object's present position.
    entry->second = status;
  } else {
    objectRotations.emplace_back(gameobj, status);
  }
  LevelNeighbours::Shared().UpdateStats(LevelNeighbours::TARGET_TYPE_OBSTACLE_FLY_AWAY, 1.0f);
}

// Tells whether an entry exists, not whether the object moves: it stays true for the second
// between switching off and ForgetLater.
bool ObstacleFlyaway::isFlyingaway(const engine::GameObject* obj) const {
  return std::any_of(objectRotations.begin(), objectRotations.end(), [&](const auto& e) { return e.first.Get() == obj; });
}

void ObstacleFlyaway::Update() {
  const Player* heroine = GetComponent<Player>() != nullptr ? GetComponent<Player>() : Player::sharedPlayer();
  if (heroine != nullptr && heroine->isPause) return;
  const float dt = Player::dt;
  // ShowEffect may add to nothing here, but an obstacle hit meanwhile may; walk by index.
  for (std::size_t i = 0; i < objectRotations.size(); ++i) {
    auto& [object, status] = objectRotations[i];
    if (status.finished || !object) continue;
    // Velocity changes before position, so the step size shapes the arc. At 1/60 s the first frame
    // gives 30 - 1.25 = 28.75; after 24 frames localY is about 5.75, and at frame 33 it is about
    // 4.81 and falling, which ends the flight.
    status.velocityY += status.gravity * dt;
    status.localY += status.velocityY * dt;
    engine::Transform* at = object->transform();
    at->SetPosition(at->position() + status.up * (status.velocityY * dt) + status.forward * (status.velocityZ * dt) +
                    status.right * (status.velocityX * dt));
    at->Rotate({status.rotateVelocityX, 0.0f, status.rotateVelocityZ}, engine::Space::Self);
    if (status.localY < kFinishHeight && status.velocityY < 0.0f) {
      status.finished = true;
      ShowEffect(object.Get());
    }
  }
}

void ObstacleFlyaway::ShowEffect(engine::GameObject* obj) {
  if (obj == nullptr) return;
  engine::GameObject* effect = ObjectPool::DefaultObjectPool()->GetObjectFromPool(kDisappearEffect);
  if (effect != nullptr) {
    effect->transform()->SetPosition(obj->transform()->position());
    effect->transform()->SetLocalRotation(engine::Quaternion::identity());
  }
  // Runs even when the pool gave no effect, so the obstacle still vanishes and its entry is still
  // forgotten.
  obj->SetActive(false);
  StartRoutine(ForgetLater(obj, effect));
}

engine::Routine ObstacleFlyaway::ForgetLater(engine::Ref<engine::GameObject> obj, engine::Ref<engine::GameObject> effect) {
  co_await engine::WaitForSeconds(kEffectSeconds);
  if (effect) ObjectPool::DefaultObjectPool()->returnObjectToPool(effect.Get());
  // A relaunch meanwhile keeps its new flight.
  std::erase_if(objectRotations, [&](const auto& e) { return e.first == obj && e.second.finished; });
}

void ObstacleFlyawayTrigger::Start() {
  if (Player* heroine = Player::sharedPlayer()) flyaway = heroine->GetComponent<ObstacleFlyaway>();
}

void ObstacleFlyawayTrigger::OnHeroineEnter(Player& heroine) {
  if (!heroine.enlargeInvincible) return;
  // Looks again because Start may have run before the heroine or her mover existed.
  if (!flyaway) flyaway = heroine.GetComponent<ObstacleFlyaway>();
  if (!flyaway) return;
  // The trigger may sit on any part; the root is what flies, and the root's name is what
  // NeverFlies checks.
  flyaway->Flyaway(transform()->root()->gameObject());
}

// ---- short-lived scenery --------------------------------------------------------------------

void SceneryLife::Messages(engine::MessageTable& table) {
  table.Add(ZORV_MESSAGE(SceneryLife, PauseGame));
  table.Add(ZORV_MESSAGE(SceneryLife, ReturnGame));
}

// A derived class that overrides Start must call this one, or its timer will not stop for pauses.
void SceneryLife::Start() {
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  pauseCenter = center;
  center->AddObserver(this, NotificationConstant::INGAME_PAUSE_GAME);
  center->AddObserver(this, NotificationConstant::INGAME_RETURN_GAME);
}

void SceneryLife::Update() {
  if (!existStart || paues) return;
  existLife += engine::Time::deltaTime();
  if (existLife < limit()) return;
  // existStart stays set, so the timer runs on and Expire comes again after another full limit;
  // overrides must cope with repeated calls.
  existLife = 0.0f;
  Expire();
}

void ObstacleCreator::OnHeroineEnter(Player& /*heroine*/) {
  existStart = true;
  // The upper bound is exclusive, giving 1, 2 or 3.
  const std::string name = "Obstacle_" + std::to_string(engine::Random::Range(RandomStreams::kFlyaway, 1, 4));
  ObjectPool* pool = ObjectPool::DefaultObjectPool();
  const std::string path = pool->myObjectPathStrategy ? pool->myObjectPathStrategy->GetObjectPath(name) : name;
  engine::LoadResult<const engine::ObjectTemplate> stored = engine::Resources::LoadTemplate(path);
  if (!stored) {
    engine::Log::Warning("ObstacleCreator: no template " + path + "; nothing is placed", this);
    return;
  }
  const engine::Vector3 at = transform()->position();
  // Height is fixed at -1 whatever the creator's own height: a creator at (3, 0, 40) places its
  // obstacle at (3, -1, 60).
  obstacle = stored->Instantiate({at.x, -1.0f, at.z + 20.0f}, engine::Quaternion::identity());
  obstacle->SetName(name);
}

void ObstacleCreator::Expire() {
  // The reference is empty if no template was found or an earlier expiry destroyed the obstacle,
  // and then nothing happens.
  if (obstacle) engine::Object::Destroy(obstacle.Get());
}
