// WidgetTest: EngineTest with an interface root on a 640 x 1136 screen, so that one screen pixel
// is one interface unit and a screen point (x, y) lies at interface point (x - 320, y - 568).
//
// Example:
//   class ButtonTest : public engine::WidgetTest {};
//   TEST_F(ButtonTest, Clicks) {
//     auto* box = Add<engine::Widget>("Box");
//     Touch({320, 568});                 // down in one frame, up in the next
//   }
#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetRoot.h"
#include "testing/EngineTest.h"

namespace engine {

class WidgetTest : public EngineTest {
 protected:
  WidgetTest() {
    Screen::SetResolution(640, 1136);
    Input::Reset();
    root = WidgetRoot::Create();
    rootPanel = root->gameObject()->AddComponent<Panel>();
  }
  ~WidgetTest() override {
    Input::Reset();
    Screen::Reset();
  }

  // Child: a new object on the interface layer under `parent` (the root when null).
  GameObject* Child(std::string name, GameObject* parent = nullptr) {
    GameObject* object = GameObject::Create(std::move(name));
    object->SetLayer(WidgetRoot::uiLayer());
    object->transform()->SetParent((parent != nullptr ? parent : root->gameObject())->transform(), false);
    return object;
  }
  template <class T>
  T* Add(std::string name, GameObject* parent = nullptr) {
    return Child(std::move(name), parent)->template AddComponent<T>();
  }

  // Screen-space touch steps; each runs one frame.
  void Press(Vector2 at, int finger = 0) { Frame(InputEvent::TouchDown(finger, at)); }
  void MoveTo(Vector2 at, int finger = 0) { Frame(InputEvent::TouchMove(finger, at)); }
  void Release(Vector2 at, int finger = 0) { Frame(InputEvent::TouchUp(finger, at)); }
  void Touch(Vector2 at) {
    Press(at);
    Release(at);
  }
  void Frame(const InputEvent& event) {
    Input::Inject(event);
    Step();
  }

  // root, rootPanel: made for one test; they go only with that test's world.
  WidgetRoot* root = nullptr;
  Panel* rootPanel = nullptr;
};

}  // namespace engine
