/*
 * Finds the rectangle an object is anchored to, computes a world point in it from the side and
 * offsets, and moves the object there.
 */
#include "engine/widgets/Anchor.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetCamera.h"

namespace engine {

void Anchor::Apply() {
  std::array<Vector3, 4> corners;
  const GameObject* box = container();
  if (const Widget* widget = box != nullptr ? box->GetComponent<Widget>() : nullptr) {
    corners = widget->worldCorners();
  } else if (const Panel* panel = box != nullptr ? box->GetComponent<Panel>() : nullptr) {
    // A container with neither a Widget nor a Panel is treated like no container: the camera for
    // this object's layer supplies the rectangle.
    corners = panel->worldCorners();
  } else if (const WidgetCamera* camera = WidgetCamera::FindForLayer(gameObject()->layer())) {
    corners = camera->screenWorldCorners();
  } else {
    return;
  }
  // corners: bottom left, top left, top right, bottom right.
  const Vector3 right = corners[3] - corners[0];
  const Vector3 up = corners[1] - corners[0];
  // `at` is in shares of the rectangle, so a relativeOffset.x of 0.5 shifts by half its width.
  const Vector2 at = Widget::PivotOffset(side) + relativeOffset;
  Vector3 world = corners[0] + right * at.x + up * at.y;
  if (const Transform* parent = transform()->parent()) world += parent->TransformVector(Vector3(pixelOffset));
  else world += Vector3(pixelOffset);
  // Depth stays as it was; only x and y follow the container.
  world.z = transform()->position().z;
  transform()->SetPosition(world);
}

void Anchor::Update() {
  Apply();
  if (runOnlyOnce) SetEnabled(false);
}

void Anchor::DescribeFields(Fields<Anchor>& fields) {
  fields.Add("relativeOffset", &Anchor::relativeOffset)
      .Add("pixelOffset", &Anchor::pixelOffset)
      .Add("runOnlyOnce", &Anchor::runOnlyOnce)
      .Add("container", &Anchor::container_);
  AddPivotField(fields, "side", &Anchor::side);
}

}  // namespace engine
