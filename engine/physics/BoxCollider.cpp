/*
 * Lets templates set a box through its setters and places it in the world.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/templates/Fields.h"

namespace engine {

void BoxCollider::DescribeFields(Fields<BoxCollider>& fields) {
  fields.Add("center", &BoxCollider::SetCenter)
      .Add("isTrigger", &BoxCollider::SetIsTrigger)
      .Add("size", &BoxCollider::SetSize);
}

// Size is halved into extents from the centre: 2 at scale 3 gives 3.
WorldShape BoxCollider::ComputeWorldShape() const {
  const Transform* t = transform();
  return WorldShape::Box(t->TransformPoint(center()), t->rotation(), Vector3::Scale(size_, t->lossyScale()) * 0.5f);
}

}  // namespace engine
