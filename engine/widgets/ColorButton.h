// ColorButton: tints a target widget by the button's state: normal, hover, pressed, disabled.
//
// The state follows the touch messages that reach the button's object: pressed while a touch is
// down on it, hover while the mouse is over it, disabled while it is not enabled (its collider
// off). Colours change over `duration` seconds (a colour tween on the target), or at once when
// asked. A drag that moves over the button shows it pressed and one that moves out shows it
// normal; subclasses override OnDragOver and OnDragOut to react otherwise. The normal colour is
// the target's colour when the button is first initialised.
//
// Example:
//   auto* tint = buttonObject->AddComponent<engine::ColorButton>();
//   tint->SetTweenTarget(background->gameObject());
//   tint->pressed = engine::Color(0.7f, 0.7f, 0.7f);
//   tint->SetState(engine::ButtonState::Pressed, /*immediate=*/true);
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/WidgetMessages.h"

namespace engine {

enum class ButtonState { Normal, Hover, Pressed, Disabled };

class ColorButton : public ComponentOf<ColorButton> {
 public:
  ZORV_COMPONENT(ColorButton);
  static void DescribeFields(Fields<ColorButton>& fields);
  Color hover{225.0f / 255.0f, 200.0f / 255.0f, 150.0f / 255.0f, 1.0f};
  Color pressed{183.0f / 255.0f, 163.0f / 255.0f, 123.0f / 255.0f, 1.0f};
  Color disabled = Color::gray();
  float duration = 0.2f;

  // tweenTarget: the object whose widget is tinted; the button's own object unless set.
  GameObject* tweenTarget() const { return target_.Get(); }
  void SetTweenTarget(Ref<GameObject> target);
  Color defaultColor() const { return defaultColor_; }
  void SetDefaultColor(Color color) { defaultColor_ = color; }
  // ResetDefaultColor: takes the target's current colour as the normal one.
  void ResetDefaultColor();

  ButtonState state() const { return state_; }
  void SetState(ButtonState state, bool immediate);
  // isEnabled: the component is enabled and its object's box collider (if any) too.
  bool isEnabled() const;
  // SetIsEnabled: switches the box collider (so touches pass through a disabled button) and
  // shows the disabled or normal state.
  void SetIsEnabled(bool enabled);

  bool initialised() const { return initialised_; }
  void Init();

  static void Messages(MessageTable& table);
  void OnHover(bool over);
  void OnPress(bool down);
  virtual void OnDragOver(GameObject* dragged);
  virtual void OnDragOut(GameObject* dragged);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ApplyColor(Color color, bool immediate);

  Ref<GameObject> target_;
  Color defaultColor_ = Color::white();
  ButtonState state_ = ButtonState::Normal;
  bool initialised_ = false;
};

}  // namespace engine
