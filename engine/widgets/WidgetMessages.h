// The messages the toolkit sends by method name to the objects that touches reach, with the
// argument each carries. A component receives one by listing a handler of that name in its
// message table (see engine/scene/Message.h); EventListener turns them into callbacks.
//
//   "OnPress"        bool: true when the touch goes down on the object, false when it lifts
//   "OnClick"        none: down and up on the object without the click being cancelled
//   "OnDoubleClick"  none: a second click on the object within TouchRouter::kDoubleClickSeconds
//   "OnHover"        bool: the mouse (no button held) moves onto or off the object
//   "OnSelect"       bool: the object became or stopped being the selected object
//   "OnDragStart"    none: the touch that went down on the object moved past the drag threshold
//   "OnDrag"         DragDelta*: the dragged touch moved, by `delta` screen pixels
//   "OnDragOver"     GameObject*: a drag moved onto the object; the argument is what is dragged
//   "OnDragOut"      GameObject*: a drag moved off the object
//   "OnDragEnd"      none: the dragged touch lifted
//
// Example:
//   static void Messages(engine::MessageTable& table) {
//     table.Add<&Card::OnPress>(engine::WidgetMessages::OnPress);
//     table.Add<&Card::OnDrag>(engine::WidgetMessages::OnDrag);
//   }
//   void Card::OnDrag(engine::DragDelta* drag) { Slide(drag->delta); }
#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Message.h"

namespace engine {

struct DragDelta : MessagePayload {
  Vector2 delta;
};

struct WidgetMessages {
  static constexpr MessageName OnPress{"OnPress"};
  static constexpr MessageName OnClick{"OnClick"};
  static constexpr MessageName OnDoubleClick{"OnDoubleClick"};
  static constexpr MessageName OnHover{"OnHover"};
  static constexpr MessageName OnSelect{"OnSelect"};
  static constexpr MessageName OnDragStart{"OnDragStart"};
  static constexpr MessageName OnDrag{"OnDrag"};
  static constexpr MessageName OnDragOver{"OnDragOver"};
  static constexpr MessageName OnDragOut{"OnDragOut"};
  static constexpr MessageName OnDragEnd{"OnDragEnd"};
};

}  // namespace engine
