/*
 * Scales an interface tree by its manual height alone and builds a root object with a camera
 * child. The screen's own height enters only when units per pixel are asked for.
 */
#include "engine/widgets/WidgetRoot.h"

#include <algorithm>

#include "engine/physics/LayerMask.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/WidgetCamera.h"

namespace engine {

void WidgetRoot::SetManualHeight(int height) {
  // The lower limit of 1 keeps ApplyScale from dividing by zero.
  manualHeight_ = std::max(height, 1);
  ApplyScale();
}

float WidgetRoot::pixelSizeAdjustment() const { return GetPixelSizeAdjustment(Screen::height()); }

float WidgetRoot::GetPixelSizeAdjustment(int screenHeight) const {
  // A manual height of 1136 on a screen 2272 pixels high gives 0.5 units per pixel.
  return static_cast<float>(activeHeight()) / static_cast<float>(std::max(screenHeight, 1));
}

WidgetCamera* WidgetRoot::camera() const { return GetComponentInChildren<WidgetCamera>(true); }

void WidgetRoot::ApplyScale() {
  const float scale = 2.0f / static_cast<float>(activeHeight());
  transform()->SetLocalScale({scale, scale, scale});
}

int WidgetRoot::uiLayer() {
  const int layer = LayerMask::NameToLayer("UI");
  // The fallback agrees with WidgetCamera's default event mask, 1 << 5.
  return layer >= 0 ? layer : 5;
}

WidgetRoot* WidgetRoot::Create(std::string name) {
  GameObject* object = GameObject::Create(std::move(name));
  object->SetLayer(uiLayer());
  auto* root = object->AddComponent<WidgetRoot>();
  GameObject* cameraObject = GameObject::Create("Camera");
  cameraObject->SetLayer(uiLayer());
  cameraObject->transform()->SetParent(object->transform(), false);
  auto* camera = cameraObject->AddComponent<WidgetCamera>();
  // The mask is set from the looked-up layer, which may differ from the camera's default.
  camera->SetEventReceiverMask(1 << uiLayer());
  return root;
}

void WidgetRoot::DescribeFields(Fields<WidgetRoot>& fields) {
  fields.Add("manualHeight", &WidgetRoot::manualHeight_);
}

}  // namespace engine
