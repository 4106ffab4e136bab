/*
 * Converts between screen pixels and world positions for a camera that sees a fixed world height,
 * and keeps the camera registered with WidgetSystem while it is enabled. Both conversions measure
 * from the middle of the screen and scale by worldUnitsPerPixel, so the width in view follows from
 * the screen's shape.
 */
#include "engine/widgets/WidgetCamera.h"

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/WidgetSystem.h"

namespace engine {

void WidgetCamera::SetOrthographicSize(float size) {
  if (size > 0.0f) orthographicSize_ = size;
}

void WidgetCamera::SetDepth(int depth) {
  depth_ = depth;
  WidgetSystem::CameraOrderChanged();
}

float WidgetCamera::worldUnitsPerPixel() const {
  // With a size of 1 on a screen 1000 pixels high, one pixel is 0.002 world units.
  return 2.0f * orthographicSize_ / static_cast<float>(Screen::height());
}

Vector3 WidgetCamera::ScreenToWorldPoint(Vector3 screen) const {
  const float unit = worldUnitsPerPixel();
  const Vector3 offset{(screen.x - Screen::width() * 0.5f) * unit, (screen.y - Screen::height() * 0.5f) * unit, 0.0f};
  const Transform* t = transform();
  Vector3 world = t->position() + t->rotation() * offset;
  // The caller's z replaces the computed one, and WorldToScreenPoint likewise hands z through
  // unchanged.
  world.z = screen.z;
  return world;
}

Vector3 WidgetCamera::WorldToScreenPoint(Vector3 world) const {
  const Transform* t = transform();
  // Position is taken off before the rotation is undone, the reverse of the order in
  // ScreenToWorldPoint.
  const Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
  const float unit = worldUnitsPerPixel();
  return {local.x / unit + Screen::width() * 0.5f, local.y / unit + Screen::height() * 0.5f, world.z};
}

std::array<Vector3, 4> WidgetCamera::screenWorldCorners() const {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  return {ScreenToWorldPoint({0, 0, 0}), ScreenToWorldPoint({0, h, 0}), ScreenToWorldPoint({w, h, 0}),
          ScreenToWorldPoint({w, 0, 0})};
}

WidgetCamera* WidgetCamera::FindForLayer(int layer) {
  for (WidgetCamera* camera : WidgetSystem::cameras()) {
    // The list runs from the highest depth down, so the first match is the topmost camera for the
    // layer.
    if (camera->eventReceiverMask_.Contains(layer)) return camera;
  }
  return nullptr;
}

void WidgetCamera::OnEnable() { WidgetSystem::AddCamera(this); }

void WidgetCamera::OnDisable() { WidgetSystem::RemoveCamera(this); }

void WidgetCamera::DescribeFields(Fields<WidgetCamera>& fields) {
  fields.Add("orthographicSize", &WidgetCamera::SetOrthographicSize).Add("depth", &WidgetCamera::depth_);
}

}  // namespace engine
