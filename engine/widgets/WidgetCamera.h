// WidgetCamera: the orthographic camera that draws the interface and routes touches to it.
//
// It looks along +z at the interface root; `orthographicSize` is half the height it sees in world
// units, and the screen (engine::Screen) maps onto that view with the origin at the bottom left,
// as touch positions are given. Each frame, before Update, every enabled widget camera casts the
// touches and mouse button 0 against the widget colliders on the layers of its event mask (see
// TouchRouter.h).
//
// Example:
//   engine::WidgetRoot* root = engine::WidgetRoot::Create();
//   engine::WidgetCamera* camera = root->camera();
//   engine::Vector3 onScreen = camera->WorldToScreenPoint(icon->transform()->position());
//   engine::Vector3 world = camera->ScreenToWorldPoint({540, 960, 0});
#pragma once

#include <array>

#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {

class WidgetCamera : public ComponentOf<WidgetCamera> {
 public:
  ZORV_COMPONENT(WidgetCamera);
  static void DescribeFields(Fields<WidgetCamera>& fields);
  float orthographicSize() const { return orthographicSize_; }
  // SetOrthographicSize: values not above 0 are ignored.
  void SetOrthographicSize(float size);
  // depth: cameras of higher depth see touches first.
  int depth() const { return depth_; }
  void SetDepth(int depth);
  LayerMask eventReceiverMask() const { return eventReceiverMask_; }
  void SetEventReceiverMask(LayerMask mask) { eventReceiverMask_ = mask; }

  // Screen points are pixels from the bottom left, z kept as the world z of the point.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // worldUnitsPerPixel: world distance of one screen pixel.
  float worldUnitsPerPixel() const;
  // screenWorldCorners: the screen's bottom left, top left, top right and bottom right in the
  // world, at the camera's own z plus its distance to the interface (z = 0).
  std::array<Vector3, 4> screenWorldCorners() const;

  // FindForLayer: the first enabled camera whose event mask holds the layer, or null.
  static WidgetCamera* FindForLayer(int layer);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float orthographicSize_ = 1.0f;
  int depth_ = 0;
  LayerMask eventReceiverMask_ = 1 << 5;
};

}  // namespace engine
