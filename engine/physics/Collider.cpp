#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::OnEnable() { PhysicsWorld::Current().Add(this); }

void Collider::OnDisable() { PhysicsWorld::Current().Remove(this); }

Collider::~Collider() {
  // Normally OnDisable has already taken it out; this covers objects freed without callbacks.
  if (registryIndex_ >= 0) PhysicsWorld::Current().Remove(this, true);
}

}  // namespace engine
