// WidgetRoot: the top of an interface tree: it scales its content so that `manualHeight` units
// fill the screen's height whatever the device, and carries the interface camera.
//
// The root's scale is 2 / manualHeight, so with the camera's orthographic size of 1 a page laid
// out for a 1136-unit-high screen fills any screen from top to bottom. Everything under the root
// sits on the "UI" layer, which the camera's event mask routes touches to.
//
// Example:
//   engine::WidgetRoot* root = engine::WidgetRoot::Create("UI Root");
//   engine::GameObject* page = engine::Object::Instantiate(pageTemplate, root->transform());
//   float unitsPerPixel = root->pixelSizeAdjustment();   // 1136 / screen height
#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

namespace engine {

class WidgetCamera;

class WidgetRoot : public ComponentOf<WidgetRoot> {
 public:
  ZORV_COMPONENT(WidgetRoot);
  static void DescribeFields(Fields<WidgetRoot>& fields);
  static constexpr int kDefaultManualHeight = 1136;

  int manualHeight() const { return manualHeight_; }
  // SetManualHeight: at least 1; the root rescales at once.
  void SetManualHeight(int height);
  int activeHeight() const { return manualHeight_; }
  // pixelSizeAdjustment: interface units per screen pixel on the current screen.
  float pixelSizeAdjustment() const;
  float GetPixelSizeAdjustment(int screenHeight) const;
  // camera: the widget camera under the root, or null.
  WidgetCamera* camera() const;

  // Create: an active root object on the "UI" layer with a "Camera" child carrying a widget
  // camera whose event mask is that layer.
  static WidgetRoot* Create(std::string name = "UI Root");
  // uiLayer: the number of the "UI" layer.
  static int uiLayer();

 protected:
  void OnEnable() override { ApplyScale(); }

 private:
  void ApplyScale();
  int manualHeight_ = kDefaultManualHeight;
};

}  // namespace engine
