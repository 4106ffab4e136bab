#include "engine/widgets/Slider.h"

#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/EventListener.h"
#include "engine/widgets/TouchRouter.h"
#include "engine/widgets/WidgetCamera.h"

namespace engine {

void Slider::Messages(MessageTable& table) {
  table.Add<&Slider::OnPress>(WidgetMessages::OnPress);
  table.Add<&Slider::OnDrag>(WidgetMessages::OnDrag);
}

float Slider::ValueAt(Vector2 screenPoint) const {
  const Widget* track = background() != nullptr ? background() : foreground();
  const WidgetCamera* camera = WidgetCamera::FindForLayer(gameObject()->layer());
  if (track == nullptr || camera == nullptr) return value();
  const auto corners = track->worldCorners();
  const Vector3 start = horizontal() ? (corners[0] + corners[1]) * 0.5f : (corners[0] + corners[3]) * 0.5f;
  const Vector3 end = horizontal() ? (corners[2] + corners[3]) * 0.5f : (corners[1] + corners[2]) * 0.5f;
  Vector3 point = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
  point.z = start.z;
  const Vector3 along = end - start;
  const float length = along.sqrMagnitude();
  if (length <= 0.0f) return value();
  const float t = Vector3::Dot(point - start, along) / length;
  return inverted() ? 1.0f - t : t;
}

void Slider::OnPress(bool down) {
  if (!down) {
    onDragFinished.Invoke();
    return;
  }
  if (const PointerState* touch = TouchRouter::currentTouch()) SetValue(ValueAt(touch->position));
}

void Slider::OnDrag(DragDelta* /*drag*/) {
  if (const PointerState* touch = TouchRouter::currentTouch()) SetValue(ValueAt(touch->position));
}

void Slider::Start() {
  ProgressBar::Start();
  // A thumb that takes touches itself drags the slider as the bar does.
  Transform* knob = thumb();
  if (knob == nullptr || knob == transform() || knob->gameObject()->GetComponent<BoxCollider>() == nullptr) return;
  auto* listener = EventListener::Get(knob->gameObject());
  Ref<Slider> self(this);
  listener->onPress = [self](GameObject*, bool down) {
    if (self) self->OnPress(down);
  };
  listener->onDrag = [self](GameObject*, Vector2) {
    if (self) self->OnDrag(nullptr);
  };
}

void Slider::DescribeFields(Fields<Slider>& fields) {
  fields.Inherit<ProgressBar>();
}

}  // namespace engine
