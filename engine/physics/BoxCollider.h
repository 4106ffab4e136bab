// BoxCollider: a box of a given size around the collider's centre, in the object's local axes.
//
// In the world the box turns with the object and its size is scaled by the lossy scale, so it is
// an oriented box. Size components may be zero (a flat trigger plate); negative ones count by
// their magnitude.
//
// Example:
//   auto* box = obstacle->AddComponent<engine::BoxCollider>();
//   box->SetSize({2.9f, 3.0f, 1.0f});
//   engine::Vector3 c = box->center();
//   box->SetCenter({c.x, 1.5f, c.z});   // one coordinate at a time
#pragma once

#include "engine/physics/Collider.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {

class BoxCollider final : public ComponentOf<BoxCollider, Collider> {
 public:
  ZORV_COMPONENT(BoxCollider);
  static void DescribeFields(Fields<BoxCollider>& fields);

  // size: edge lengths in local units (default 1 x 1 x 1).
  Vector3 size() const { return size_; }
  void SetSize(Vector3 size) {
    size_ = size;
    sizeGiven_ = true;
    ShapeChanged();
  }
  // sizeGiven: whether a size was ever set (a template's field or a call), so an owner that
  // knows its own extent (a widget) may size a box left at the default.
  bool sizeGiven() const { return sizeGiven_; }

  WorldShape ComputeWorldShape() const override;

 private:
  Vector3 size_ = Vector3::one();
  bool sizeGiven_ = false;
};

}  // namespace engine
