// Collider: the base of the volumes that ray casts, overlap tests and trigger events see.
//
// A collider is a behaviour whose volume follows its object's transform (world position,
// rotation and lossy scale), so a box on a turned, scaled object is an oriented box in the world.
// It takes part in physics while it is enabled on an object active in the hierarchy, on that
// object's layer. A trigger collider raises enter, stay and exit events (each fixed step) with every
// other collider it overlaps; the events go to every behaviour of both objects (see Physics.h).
// The concrete volumes are BoxCollider, SphereCollider and CapsuleCollider; the object it is
// attached to is its `gameObject()`.
//
// Example:
//   auto* box = gate->AddComponent<engine::BoxCollider>();
//   box->SetIsTrigger(true);
//   box->SetCenter({0.0f, 1.0f, 0.0f});
//   box->SetSize({3.5f, 2.0f, 0.5f});
//   engine::Bounds area = box->bounds();
#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/physics/WorldShape.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class PhysicsWorld;

class Collider : public Behaviour {
 public:
  // center: the volume's centre in the object's local space.
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
  }
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool isTrigger) { isTrigger_ = isTrigger; }

  // worldShape: the volume in world space as the transform places it now. Kept between calls
  // while neither the transform's world pose nor the volume changes: most volumes of a level
  // never move, and physics asks for every one at every step and query.
  const WorldShape& worldShape() const;
  // bounds: the world-space box around the volume now, enabled or not.
  const Bounds& bounds() const;

  // Registration with the physics world follows the life cycle.
  void OnEnable() override;
  void OnDisable() override;

  ~Collider() override;

 protected:
  Collider() = default;
  // ComputeWorldShape: the volume placed by the transform's world pose, computed afresh.
  virtual WorldShape ComputeWorldShape() const = 0;
  // ShapeChanged: a setter of the volume's own measures calls it, so the kept shape is dropped.
  void ShapeChanged() { shapeKept_ = false; }
  // A copy has the same volume and starts outside the physics world.
  Collider(const Collider& other) : Behaviour(other), center_(other.center_), isTrigger_(other.isTrigger_) {}

 private:
  friend class PhysicsWorld;

  Vector3 center_;
  bool isTrigger_ = false;
  // Where the physics world keeps this collider while it takes part: its index there and its
  // registration number (which orders pairs and events).
  int registryIndex_ = -1;
  std::uint32_t serial_ = 0;
  mutable WorldShape shape_;
  mutable Bounds shapeBounds_;
  mutable std::uint32_t shapePoseVersion_ = 0;
  // shapeVersion_: changes only when the kept shape does (a transform touched without moving
  // leaves it), so the trigger step can tell a pair at rest by two numbers.
  mutable std::uint32_t shapeVersion_ = 0;
  mutable bool shapeKept_ = false;
};

}  // namespace engine
