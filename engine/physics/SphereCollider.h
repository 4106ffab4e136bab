// SphereCollider: a ball of a given radius around the collider's centre.
//
// In the world the radius is scaled by the largest axis of the object's lossy scale, so the ball
// always covers the scaled object (a sphere cannot squash into an ellipsoid).
//
// Example:
//   auto* magnet = coin->AddComponent<engine::SphereCollider>();
//   magnet->SetRadius(1.5f);
//   magnet->SetIsTrigger(true);
#pragma once

#include "engine/physics/Collider.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {

class SphereCollider final : public ComponentOf<SphereCollider, Collider> {
 public:
  ZORV_COMPONENT(SphereCollider);
  static void DescribeFields(Fields<SphereCollider>& fields);

  // radius: in local units (default 0.5); a negative radius counts by its magnitude.
  float radius() const { return radius_; }
  void SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
  }

  WorldShape ComputeWorldShape() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
