// CapsuleCollider: a cylinder with half-ball caps along one local axis.
//
// `height` is the whole length tip to tip and `direction` the local axis it runs along (0 = x,
// 1 = y, 2 = z). A capsule shorter than its width is a ball. In the world the height is scaled by
// the lossy scale along that axis and the radius by the larger of the other two.
//
// Example:
//   auto* body = heroine->AddComponent<engine::CapsuleCollider>();
//   body->SetRadius(0.4f);
//   body->SetHeight(1.8f);
//   body->SetCenter({0.0f, 0.9f, 0.0f});
#pragma once

#include "engine/physics/Collider.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {

class CapsuleCollider final : public ComponentOf<CapsuleCollider, Collider> {
 public:
  ZORV_COMPONENT(CapsuleCollider);
  static void DescribeFields(Fields<CapsuleCollider>& fields);

  // radius (default 0.5) and height (default 2) in local units; negative values count by their
  // magnitude.
  float radius() const { return radius_; }
  void SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
  }
  float height() const { return height_; }
  void SetHeight(float height) {
    height_ = height;
    ShapeChanged();
  }
  // direction: 0, 1 or 2 for the local x, y or z axis (default 1); other values are refused
  // (logged) and the direction is kept.
  int direction() const { return direction_; }
  void SetDirection(int direction);

  WorldShape ComputeWorldShape() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
