// Button: a ColorButton with click handlers; a disabled button gets no clicks.
//
// Disabling a button switches off its box collider, so touches pass through it to what lies
// below; a click that still arrives (sent by code) is ignored. `Button::current` names the
// button while its click handlers run.
//
// Example:
//   auto* ok = okObject->AddComponent<engine::Button>();
//   ok->onClick.Add([] { Confirm(engine::Button::current); });
//   ok->SetIsEnabled(false);                    // greyed out, touches fall through
#pragma once

#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/CallbackList.h"
#include "engine/widgets/ColorButton.h"

namespace engine {

class Button : public ComponentOf<Button, ColorButton> {
 public:
  ZORV_COMPONENT(Button);
  static void DescribeFields(Fields<Button>& fields);
  static Button* current;
  CallbackList<> onClick;

  static void Messages(MessageTable& table);
  void OnClick();
};

}  // namespace engine
