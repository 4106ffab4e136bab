#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

const WorldShape& Collider::worldShape() const {
  const Transform* t = transform();
  if (!shapeKept_ || shapePoseVersion_ != t->worldPoseVersion()) {
    const WorldShape shape = ComputeWorldShape();
    // A volume whose own measures were set is new even when it comes out the same.
    if (!shapeKept_ || !shape.SameAs(shape_)) {
      shape_ = shape;
      shapeBounds_ = shape_.bounds();
      ++shapeVersion_;
    }
    // A transform only hears of changes above it once part of its world pose has been read;
    // reading the scale here makes sure of that, whatever the shape itself read.
    (void)t->lossyScale();
    shapePoseVersion_ = t->worldPoseVersion();
    shapeKept_ = true;
  }
  return shape_;
}

const Bounds& Collider::bounds() const {
  (void)worldShape();
  return shapeBounds_;
}

void Collider::OnEnable() { PhysicsWorld::Current().Add(this); }

void Collider::OnDisable() { PhysicsWorld::Current().Remove(this); }

Collider::~Collider() {
  // Normally OnDisable has already taken it out; this covers objects freed without callbacks.
  if (registryIndex_ >= 0) PhysicsWorld::Current().Remove(this, true);
}

}  // namespace engine
