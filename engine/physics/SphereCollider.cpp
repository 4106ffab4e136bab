/*
 * Names the collider's fields with their setters and builds its world-space sphere from the
 * current transform.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/templates/Fields.h"

namespace engine {

void SphereCollider::DescribeFields(Fields<SphereCollider>& fields) {
  fields.Add("center", &SphereCollider::SetCenter)
      .Add("isTrigger", &SphereCollider::SetIsTrigger)
      .Add("radius", &SphereCollider::SetRadius);
}

WorldShape SphereCollider::ComputeWorldShape() const {
  const Transform* t = transform();
  const Vector3 s = t->lossyScale();
  // With a lossy scale of (1, -3, 2) the factor is 3, so radius 0.5 becomes 1.5.
  const float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  return WorldShape::Sphere(t->TransformPoint(center()), radius_ * scale);
}

}  // namespace engine
