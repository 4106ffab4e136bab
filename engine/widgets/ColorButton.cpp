/*
 * Turns touch messages into a button state and the state into a colour tween on a target widget.
 * Each message handler checks isEnabled() and calls SetState, which runs Init on first use and
 * passes the state's colour to ApplyColor. Init settles the target and records its untinted
 * colour, which the Normal state and OnDisable later put back.
 */
#include "engine/widgets/ColorButton.h"

#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/TouchRouter.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetTween.h"

namespace engine {

void ColorButton::SetTweenTarget(Ref<GameObject> target) {
  target_ = target;
  // Cleared so that Init runs again and takes the normal colour from the new target.
  initialised_ = false;
  Init();
}

void ColorButton::ResetDefaultColor() {
  const GameObject* target = tweenTarget();
  const Widget* widget = target != nullptr ? target->GetComponent<Widget>() : nullptr;
  if (widget != nullptr) defaultColor_ = widget->color();
}

void ColorButton::Init() {
  if (initialised_) return;
  initialised_ = true;
  if (!target_) target_ = gameObject();
  ResetDefaultColor();
}

bool ColorButton::isEnabled() const {
  if (!enabled()) return false;
  const auto* box = GetComponent<BoxCollider>();
  return box == nullptr || box->enabled();
}

void ColorButton::SetIsEnabled(bool enabled) {
  // With a collider, only the collider is switched and the component stays as it is; without one,
  // the component's own flag has to carry the state.
  if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(enabled);
  else SetEnabled(enabled);
  SetState(enabled ? ButtonState::Normal : ButtonState::Disabled, true);
}

void ColorButton::SetState(ButtonState state, bool immediate) {
  // Has to come before any tint, or the tinted colour would be recorded as the normal one.
  Init();
  state_ = state;
  switch (state) {
    case ButtonState::Normal: ApplyColor(defaultColor_, immediate); break;
    case ButtonState::Hover: ApplyColor(hover, immediate); break;
    case ButtonState::Pressed: ApplyColor(pressed, immediate); break;
    case ButtonState::Disabled: ApplyColor(disabled, immediate); break;
  }
}

void ColorButton::ApplyColor(Color color, bool immediate) {
  GameObject* target = tweenTarget();
  if (target == nullptr || target->GetComponent<Widget>() == nullptr) return;
  WidgetTweenColor::Begin(target, immediate ? 0.0f : duration, color);
}

void ColorButton::Messages(MessageTable& table) {
  table.Add<&ColorButton::OnHover>(WidgetMessages::OnHover);
  table.Add<&ColorButton::OnPress>(WidgetMessages::OnPress);
  table.Add<&ColorButton::OnDragOver>(WidgetMessages::OnDragOver);
  table.Add<&ColorButton::OnDragOut>(WidgetMessages::OnDragOut);
}

void ColorButton::OnHover(bool over) {
  if (isEnabled()) SetState(over ? ButtonState::Hover : ButtonState::Normal, false);
}

void ColorButton::OnPress(bool down) {
  if (!isEnabled()) return;
  // On release the button returns to Hover only if it is still the hovered object and the current
  // touch has a negative fingerId; any other release ends in Normal.
  if (down) SetState(ButtonState::Pressed, false);
  else SetState(TouchRouter::hoveredObject() == gameObject() && TouchRouter::currentTouch() != nullptr &&
                        TouchRouter::currentTouch()->fingerId < 0
                    ? ButtonState::Hover
                    : ButtonState::Normal,
                false);
}

void ColorButton::OnDragOver(GameObject* /*dragged*/) {
  if (isEnabled()) SetState(ButtonState::Pressed, false);
}

void ColorButton::OnDragOut(GameObject* /*dragged*/) {
  if (isEnabled()) SetState(ButtonState::Normal, false);
}

void ColorButton::OnEnable() {
  Init();
  // Covers a button whose collider is already off when the component is enabled.
  if (!isEnabled()) SetState(ButtonState::Disabled, true);
}

void ColorButton::OnDisable() {
  // Before Init, defaultColor_ may be only its white default, which must not be painted on the
  // target.
  if (initialised_) ApplyColor(defaultColor_, true);
  state_ = ButtonState::Normal;
}

void ColorButton::DescribeFields(Fields<ColorButton>& fields) {
  fields.Add("tweenTarget", &ColorButton::target_)
      .Add("hover", &ColorButton::hover)
      .Add("pressed", &ColorButton::pressed)
      .Add("disabled", &ColorButton::disabled)
      .Add("duration", &ColorButton::duration);
}

}  // namespace engine
