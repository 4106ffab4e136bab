/*
 * Runs the click handlers with this button as `current`, unless it is disabled.
 */
#include "engine/widgets/Button.h"

#include "engine/templates/Fields.h"

namespace engine {

Button* Button::current = nullptr;

void Button::Messages(MessageTable& table) {
  ColorButton::Messages(table);
  table.Add<&Button::OnClick>(WidgetMessages::OnClick);
}

void Button::OnClick() {
  if (!isEnabled()) return;
  Button* previous = current;
  current = this;
  onClick.Invoke();
  // Restored, not cleared, since a handler may click another button.
  current = previous;
}

void Button::DescribeFields(Fields<Button>& fields) {
  fields.Inherit<ColorButton>();
}

}  // namespace engine
