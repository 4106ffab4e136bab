// TapOn: the left mouse button pressed and released over a widget's object, where the camera of
// its interface root shows it on the screen, as a player's click: the press and the release go in
// through engine::Input, each followed by two frames of `step`.
//
// Example:
//   engine::testing::TapOn(button->gameObject(), [this](int frames) { Step(frames); });
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/WidgetCamera.h"

namespace engine::testing {

inline void TapOn(const GameObject* object, const std::function<void(int)>& step) {
  ASSERT_NE(object, nullptr);
  const WidgetCamera* camera = nullptr;
  for (const WidgetCamera* each : Object::FindObjectsOfType<WidgetCamera>()) {
    if (each->transform()->root() == object->transform()->root()) camera = each;
  }
  ASSERT_NE(camera, nullptr) << "no widget camera shows " << object->name();
  const Vector3 at = camera->WorldToScreenPoint(object->transform()->position());
  Input::Inject(InputEvent::MouseDown(0, {at.x, at.y}));
  step(2);
  Input::Inject(InputEvent::MouseUp(0, {at.x, at.y}));
  step(2);
}

}  // namespace engine::testing
