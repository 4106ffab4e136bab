/*
 * Each drag handler checks OwnPress, initialises the button if needed, and then switches to the
 * pressed or the normal colour state.
 */
#include "ui/controls/MyUIButtonColor.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/TouchRouter.h"

void MyUIButtonColor::DescribeFields(engine::Fields<MyUIButtonColor>& fields) { fields.Inherit<engine::ColorButton>(); }

bool MyUIButtonColor::OwnPress() const {
  const engine::PointerState* touch = engine::TouchRouter::currentTouch();
  return isEnabled() && touch != nullptr && touch->pressed.Get() == gameObject();
}

void MyUIButtonColor::OnDragOver(engine::GameObject* /*dragged*/) {
  if (!OwnPress()) return;
  // Init comes before the tween target is tested, so a target that it supplies already counts for
  // this drag.
  if (!initialised()) Init();
  if (tweenTarget() != nullptr) SetState(engine::ButtonState::Pressed, true);
}

void MyUIButtonColor::OnDragOut(engine::GameObject* /*dragged*/) {
  if (!OwnPress()) return;
  if (!initialised()) Init();
  if (tweenTarget() != nullptr) SetState(engine::ButtonState::Normal, true);
}
