/*
 * Answers ray and volume queries by walking the whole collider list of the current PhysicsWorld,
 * and passes the global settings through to it. Ray queries go through CastRay, which filters
 * colliders and hands each hit to a callback: Raycast keeps the nearest, RaycastAll gathers and
 * sorts them. Volume queries build a WorldShape and go through Overlapping. The list's order
 * shifts as colliders leave, so results are ordered by distance, join order or both.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

bool HitsTriggers(QueryTriggerInteraction triggers, const PhysicsWorld& world) {
  if (triggers == QueryTriggerInteraction::UseGlobal) return world.queriesHitTriggers;
  return triggers == QueryTriggerInteraction::Collide;
}

// The trigger flag is tested first, so a trigger in a query that skips triggers is turned down
// whatever its layer.
bool Wanted(const Collider* collider, LayerMask mask, bool hitTriggers) {
  return (hitTriggers || !collider->isTrigger()) && mask.Contains(collider->gameObject()->layer());
}

// Found: one collider a ray meets, before the hits are put in order.
struct Found {
  const Collider* collider;
  RaycastHit hit;
};

// RayHits: kept from cast to cast, so casting allocates only when a ray meets more than ever
// before (or than MakeRoom made room for).
std::vector<Found>& RayHits() {
  // One list per thread: room reserved on one thread does nothing for casts made on another.
  thread_local std::vector<Found> found;
  return found;
}

}  // namespace

Transform* RaycastHit::transform() const {
  const Collider* hit = collider.Get();
  return hit != nullptr ? hit->transform() : nullptr;
}

// CastRay: calls visit(collider, distance, normal) for every wanted collider the ray enters.
template <class Visit>
void CastRay(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, QueryTriggerInteraction triggers,
             Visit&& visit) {
  // With a unit direction, distances come out in world units: direction (0, 0, 5) with maxDistance
  // 10 reaches 10 units, not 50.
  const Vector3 unit = direction.normalized();
  // Written as a negated >= so that NaN, which fails every comparison, is turned away along with
  // negatives; a distance of 0 still goes on.
  if (unit.sqrMagnitude() == 0.0f || !(maxDistance >= 0.0f)) return;
  const PhysicsWorld& world = PhysicsWorld::Current();
  const bool hitTriggers = HitsTriggers(triggers, world);
  for (Collider* collider : world.colliders()) {
    if (!Wanted(collider, layerMask, hitTriggers)) continue;
    float distance = 0.0f;
    Vector3 normal;
    if (collider->worldShape().Raycast(origin, unit, maxDistance, distance, normal)) {
      visit(collider, RaycastHit{collider, origin + unit * distance, normal, distance});
    }
  }
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  RaycastHit hit;
  // Runs the full nearest-hit search and drops the hit, so it costs as much as asking for one.
  return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  // Cleared before the cast, so a miss leaves an empty hit and not the caller's old one.
  hit = RaycastHit{};
  const Collider* best = nullptr;
  CastRay(origin, direction, maxDistance, layerMask, triggers, [&](const Collider* collider, const RaycastHit& found) {
    // Hits arrive in registry order. With distances 4, 2, 2 and serials 1, 7, 5, the second
    // replaces the first for being nearer and the third replaces the second for having joined
    // earlier.
    if (best == nullptr || found.distance < hit.distance ||
        (found.distance == hit.distance && PhysicsWorld::JoinOrder(collider, best))) {
      best = collider;
      hit = found;
    }
  });
  return best != nullptr;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  RaycastAll(origin, direction, maxDistance, layerMask, hits, triggers);
  return hits;
}

void Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                         std::vector<RaycastHit>& results, QueryTriggerInteraction triggers) {
  std::vector<Found>& found = RayHits();
  found.clear();
  CastRay(origin, direction, maxDistance, layerMask, triggers, [&](const Collider* collider, const RaycastHit& hit) {
    found.push_back({collider, hit});
  });
  // Serials differ between listed colliders, so equal distances still have one fixed order.
  std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
    return x.hit.distance != y.hit.distance ? x.hit.distance < y.hit.distance
                                              : PhysicsWorld::JoinOrder(x.collider, y.collider);
  });
  results.clear();
  results.reserve(found.size());
  for (const Found& f : found) results.push_back(f.hit);
  // Drops the Refs held by the hits but keeps the capacity for the next cast.
  found.clear();
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

void Physics::MakeRoom(std::size_t colliders) {
  // A step rarely holds more pairs in contact than colliders: most volumes touch one other at most.
  PhysicsWorld::Current().Reserve(colliders, colliders);
  RayHits().reserve(colliders);
}

// Overlapping: the wanted colliders that touch `volume`, in the order they joined; with `first`,
// at most one.
std::vector<Collider*> Overlapping(const WorldShape& volume, int layerMask, QueryTriggerInteraction triggers,
                                   bool first) {
  const PhysicsWorld& world = PhysicsWorld::Current();
  const bool hitTriggers = HitsTriggers(triggers, world);
  // These are plain pointers, unlike the Ref in RaycastHit: they don't turn null when a collider
  // is freed, so callers shouldn't hold on to them.
  std::vector<Collider*> found;
  for (Collider* collider : world.colliders()) {
    if (Wanted(collider, layerMask, hitTriggers) && collider->worldShape().Overlaps(volume)) {
      found.push_back(collider);
      // Stops at the first in registry order, not join order, which is enough for the Check calls
      // that only ask whether the list is empty.
      if (first) break;
    }
  }
  // Remove fills a gap with the last collider: 1, 2, 3, 4 without 1 becomes 4, 2, 3, and sorting
  // restores 2, 3, 4.
  std::sort(found.begin(), found.end(), PhysicsWorld::JoinOrder);
  return found;
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           int layerMask, QueryTriggerInteraction triggers) {
  // WorldShape::Box takes the orientation before the half extents, the reverse of this method's
  // parameters.
  return Overlapping(WorldShape::Box(center, orientation, halfExtents), layerMask, triggers, false);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  return Overlapping(WorldShape::Sphere(position, radius), layerMask, triggers, false);
}

bool Physics::CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                       QueryTriggerInteraction triggers) {
  return !Overlapping(WorldShape::Box(center, orientation, halfExtents), layerMask, triggers, true).empty();
}

bool Physics::CheckSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction triggers) {
  return !Overlapping(WorldShape::Sphere(position, radius), layerMask, triggers, true).empty();
}

bool Physics::queriesHitTriggers() { return PhysicsWorld::Current().queriesHitTriggers; }

// Stored in the world, so it must be set again after a reset: the first Current() call of a new
// generation restores the default.
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Current().queriesHitTriggers = hit; }

Vector3 Physics::gravity() { return PhysicsWorld::Current().gravity; }

void Physics::SetGravity(Vector3 gravity) { PhysicsWorld::Current().gravity = gravity; }

}  // namespace engine
