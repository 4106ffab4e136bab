// Physics: ray casts and overlap tests against the colliders of the world, and the trigger events.
//
// Queries see every collider that is enabled on an object active in the hierarchy, where its
// transform puts it at the moment of the query, on its object's layer: a query takes a layer mask
// (bit n for layer n; LayerMask.h names them). Trigger colliders are hit too unless the query or
// the `queriesHitTriggers` setting says otherwise. A ray that starts inside a volume does not hit
// that volume.
//
// Trigger events are computed on each fixed step of the loop: every pair of overlapping colliders
// on different objects of which at least one is a trigger gets OnTriggerEnter once, OnTriggerStay
// on each later step while they overlap, and OnTriggerExit once when they part. A collider that is
// disabled, deactivated or destroyed while in a pair gives the exit to both sides as it leaves:
// at once when switched off, when it is freed (the end of the frame) when destroyed. Each side
// hears an exit only after its enter. Two colliders of one object never pair; two objects with
// several colliders pair once per pair of colliders.
// Each event goes to every behaviour of the object (enabled or not, as the engine does) with the
// other object's collider. Exits of a step come first, then enters, then stays, each in the order
// the colliders joined the world. Callbacks may move, switch off or destroy any object.
//
// Example:
//   engine::RaycastHit hit;
//   if (engine::Physics::Raycast(origin, engine::Vector3::down(), hit, 10.0f, 1 << 23)) {
//     float ground = hit.point.y;
//   }
//   for (const engine::RaycastHit& wall : engine::Physics::RaycastAll(origin, side, 2.9f, 1 << 25)) { /* ... */ }
//   bool blocked = engine::Physics::CheckSphere(position, 0.5f, engine::LayerMask::GetMask({"Obstacle"}));
#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Ref.h"

namespace engine {

// QueryTriggerInteraction: whether one query hits trigger colliders; UseGlobal follows
// Physics::queriesHitTriggers().
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Ray: an origin and a unit direction (a zero direction stays zero and hits nothing).
struct Ray {
  Vector3 origin;
  Vector3 direction;

  Ray() = default;
  Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
  // collider: what the ray hit; tests false once that collider is gone.
  Ref<Collider> collider;
  Vector3 point;
  // normal: the outward surface normal at the point.
  Vector3 normal;
  // distance: from the ray's origin to the point.
  float distance = 0.0f;

  // transform: the hit collider's transform, or null once it is gone.
  Transform* transform() const;
};

class Physics {
 public:
  static constexpr int IgnoreRaycastLayer = 1 << 2;
  static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr int AllLayers = ~0;

  // Raycast: whether the ray (origin, direction; any length of direction) meets a collider within
  // maxDistance on the masked layers; with `hit`, the nearest one. A zero direction, a negative or
  // NaN distance hit nothing. Equally near hits go to the collider that joined the world first.
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // RaycastAll: every collider the ray meets (each once, at its entry point), nearest first.
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                            int layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                            int layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // RaycastAll into `results`: the same hits, in place of what `results` held; its storage is
  // kept, so a caller that casts every frame into the same vector allocates nothing once it is big
  // enough.
  static void RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                         std::vector<RaycastHit>& results,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // OverlapBox, OverlapSphere: the colliders touching or inside the volume, in the order they
  // joined the world. CheckBox, CheckSphere: whether there is any.
  static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                           Quaternion orientation = Quaternion::identity(),
                                           int layerMask = AllLayers,
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask = AllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation = Quaternion::identity(),
                       int layerMask = DefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool CheckSphere(Vector3 position, float radius, int layerMask = DefaultRaycastLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // MakeRoom: room for that many colliders taking part at once, as many pairs in contact and as
  // many hits of one ray, so that a scene within it (a pooled level readied ahead) allocates
  // nothing as its colliders join, meet, part and are cast at. Kept across world resets.
  static void MakeRoom(std::size_t colliders);

  // queriesHitTriggers: whether queries with UseGlobal hit triggers (default true).
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  // gravity: the scene's gravity, read by particles (default (0, -9.81, 0)). Both settings return
  // to their defaults with a world reset.
  static Vector3 gravity();
  static void SetGravity(Vector3 gravity);
};

}  // namespace engine
