/*
 * Lets templates set a capsule through its setters, and turns its local measures into a world
 * segment with a radius around it.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/templates/Fields.h"

namespace engine {

void CapsuleCollider::DescribeFields(Fields<CapsuleCollider>& fields) {
  fields.Add("center", &CapsuleCollider::SetCenter)
      .Add("isTrigger", &CapsuleCollider::SetIsTrigger)
      .Add("radius", &CapsuleCollider::SetRadius)
      .Add("height", &CapsuleCollider::SetHeight)
      .Add("direction", &CapsuleCollider::SetDirection);
}

void CapsuleCollider::SetDirection(int direction) {
  if (direction < 0 || direction > 2) {
    Log::Error("CapsuleCollider.SetDirection: " + std::to_string(direction) + " is not 0, 1 or 2", this);
    return;
  }
  direction_ = direction;
  ShapeChanged();
}

WorldShape CapsuleCollider::ComputeWorldShape() const {
  const Transform* t = transform();
  const Vector3 s = t->lossyScale();
  const int along = direction_;
  const float axial = std::fabs(s[along]);
  // The remainder by 3 picks the two axes across the capsule: for direction 2 they are 0 and 1.
  const float radial = std::max(std::fabs(s[(along + 1) % 3]), std::fabs(s[(along + 2) % 3]));
  const float radius = std::fabs(radius_) * radial;
  // The caps take one radius off each end: height 2 and radius 0.5 leave 0.5. At zero both ends
  // meet and the shape is a ball.
  const float halfSegment = std::max(0.0f, std::fabs(height_) * axial * 0.5f - radius);
  Vector3 localAxis;
  localAxis[along] = 1.0f;
  // Only rotated, so it keeps unit length; halfSegment already includes the scale.
  const Vector3 axis = t->rotation() * localAxis;
  const Vector3 middle = t->TransformPoint(center());
  return WorldShape::Capsule(middle - axis * halfSegment, middle + axis * halfSegment, radius);
}

}  // namespace engine
