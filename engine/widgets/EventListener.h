// EventListener: callbacks for the touch messages an object receives, for code that would
// rather not write a component to listen (a page binding its buttons, a model view's drag area).
//
// Each event has one callback; setting it replaces the one before. The callbacks get the object
// the listener sits on.
//
// Example:
//   auto* listener = engine::EventListener::Get(copyButton);
//   listener->onClick = [this](engine::GameObject*) { CopyToClipboard(); };
//   listener->onDrag = [this](engine::GameObject*, engine::Vector2 delta) { Turn(delta.x); };
#pragma once

#include <functional>

#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/WidgetMessages.h"

namespace engine {

class EventListener : public ComponentOf<EventListener> {
 public:
  ZORV_COMPONENT(EventListener);
  static void DescribeFields(Fields<EventListener>& fields);
  using ObjectCallback = std::function<void(GameObject*)>;
  using BoolCallback = std::function<void(GameObject*, bool)>;
  using VectorCallback = std::function<void(GameObject*, Vector2)>;
  using PairCallback = std::function<void(GameObject*, GameObject*)>;

  ObjectCallback onClick;
  ObjectCallback onDoubleClick;
  BoolCallback onPress;
  BoolCallback onSelect;
  BoolCallback onHover;
  ObjectCallback onDragStart;
  VectorCallback onDrag;
  PairCallback onDragOver;   // second argument: the dragged object
  PairCallback onDragOut;
  ObjectCallback onDragEnd;

  // Get: the object's listener, added when it has none.
  static EventListener* Get(GameObject* object);

  static void Messages(MessageTable& table);
  void OnClick();
  void OnDoubleClick();
  void OnPress(bool down);
  void OnSelect(bool selected);
  void OnHover(bool over);
  void OnDragStart();
  void OnDrag(DragDelta* drag);
  void OnDragOver(GameObject* dragged);
  void OnDragOut(GameObject* dragged);
  void OnDragEnd();
};

}  // namespace engine
