/*
 * Passes each touch message an object receives to a callback stored on its listener. Get finds or
 * adds the listener, Messages binds each message to the method of the same name, and that method
 * calls its callback with gameObject() first, followed by the message's own argument if there is
 * one. A callback left empty makes its message do nothing.
 */
#include "engine/widgets/EventListener.h"

#include "engine/templates/Fields.h"

namespace engine {

EventListener* EventListener::Get(GameObject* object) {
  if (object == nullptr) return nullptr;
  // Reusing the listener means callers share it: a callback set through one Get replaces the one
  // set through another.
  if (auto* listener = object->GetComponent<EventListener>()) return listener;
  return object->AddComponent<EventListener>();
}

void EventListener::Messages(MessageTable& table) {
  table.Add<&EventListener::OnClick>(WidgetMessages::OnClick);
  table.Add<&EventListener::OnDoubleClick>(WidgetMessages::OnDoubleClick);
  table.Add<&EventListener::OnPress>(WidgetMessages::OnPress);
  table.Add<&EventListener::OnSelect>(WidgetMessages::OnSelect);
  table.Add<&EventListener::OnHover>(WidgetMessages::OnHover);
  table.Add<&EventListener::OnDragStart>(WidgetMessages::OnDragStart);
  table.Add<&EventListener::OnDrag>(WidgetMessages::OnDrag);
  table.Add<&EventListener::OnDragOver>(WidgetMessages::OnDragOver);
  table.Add<&EventListener::OnDragOut>(WidgetMessages::OnDragOut);
  table.Add<&EventListener::OnDragEnd>(WidgetMessages::OnDragEnd);
}

// Each callback is copied before it runs: it may replace itself.
void EventListener::OnClick() {
  if (auto run = onClick) run(gameObject());
}
void EventListener::OnDoubleClick() {
  if (auto run = onDoubleClick) run(gameObject());
}
void EventListener::OnPress(bool down) {
  if (auto run = onPress) run(gameObject(), down);
}
void EventListener::OnSelect(bool selected) {
  if (auto run = onSelect) run(gameObject(), selected);
}
void EventListener::OnHover(bool over) {
  if (auto run = onHover) run(gameObject(), over);
}
void EventListener::OnDragStart() {
  if (auto run = onDragStart) run(gameObject());
}
void EventListener::OnDrag(DragDelta* drag) {
  // The drag may be null, in which case nothing runs. The callback gets the delta by value, so it
  // cannot alter the DragDelta itself.
  if (auto run = onDrag; run && drag != nullptr) run(gameObject(), drag->delta);
}
void EventListener::OnDragOver(GameObject* dragged) {
  if (auto run = onDragOver) run(gameObject(), dragged);
}
void EventListener::OnDragOut(GameObject* dragged) {
  if (auto run = onDragOut) run(gameObject(), dragged);
}
void EventListener::OnDragEnd() {
  if (auto run = onDragEnd) run(gameObject());
}

// The callbacks are set from code, so there are no fields to describe.
void EventListener::DescribeFields(Fields<EventListener>& fields) {
  (void)fields;
}

}  // namespace engine
