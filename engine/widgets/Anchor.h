// Anchor: places its object on a side or corner of a container: a widget, a panel's region, or
// the screen when it has none.
//
// The object's world position becomes the chosen point of the container's rectangle, moved by
// `relativeOffset` (a share of the container's size) and `pixelOffset` (interface units). With
// runOnlyOnce (the default) it places the object once and disables itself; enabling it again
// places it again (pages re-enable anchors after the screen changes).
//
// Example:
//   auto* anchor = closeButton->AddComponent<engine::Anchor>();
//   anchor->side = engine::Pivot::TopRight;
//   anchor->pixelOffset = {-60, -60};
//   anchor->SetContainer(nullptr);             // the screen
#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/Widget.h"

namespace engine {

class Anchor : public ComponentOf<Anchor> {
 public:
  ZORV_COMPONENT(Anchor);
  static void DescribeFields(Fields<Anchor>& fields);
  // side: the point of the container, named like a widget's pivot.
  Pivot side = Pivot::Center;
  Vector2 relativeOffset;
  Vector2 pixelOffset;
  bool runOnlyOnce = true;

  GameObject* container() const { return container_.Get(); }
  void SetContainer(Ref<GameObject> container) { container_ = container; }
  // Apply: places the object now.
  void Apply();

  void Update() override;

 private:
  Ref<GameObject> container_;
};

}  // namespace engine
