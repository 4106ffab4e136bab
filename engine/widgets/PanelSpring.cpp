/*
 * Eases an object toward a target while enabled; a Panel on the same object has its clip offset
 * countered each step.
 */
#include "engine/widgets/PanelSpring.h"

#include <cmath>

#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "engine/widgets/Panel.h"

namespace engine {

PanelSpring* PanelSpring::Begin(GameObject* object, Vector3 target, float strength) {
  if (object == nullptr) return nullptr;
  auto* spring = object->GetComponent<PanelSpring>();
  if (spring == nullptr) spring = object->AddComponent<PanelSpring>();
  // A spring already running is re-aimed from where it stands, and its onFinished handlers stay.
  spring->target = target;
  spring->strength = strength;
  spring->SetEnabled(true);
  return spring;
}

void PanelSpring::Stop(GameObject* object) {
  // Stopping leaves the object where it is and runs no onFinished handlers.
  if (auto* spring = object != nullptr ? object->GetComponent<PanelSpring>() : nullptr) spring->SetEnabled(false);
}

void PanelSpring::Update() {
  const Vector3 before = transform()->localPosition();
  // The exponential makes the path independent of frame rate: strength 10 over 0.1 s covers about
  // 63%, in one frame or several.
  Vector3 after = Vector3::LerpUnclamped(before, target, 1.0f - std::exp(-strength * Time::unscaledDeltaTime()));
  const bool arrived = (after - target).sqrMagnitude() < 0.0001f;
  if (arrived) after = target;
  transform()->SetLocalPosition(after);
  if (auto* panel = GetComponent<Panel>()) {
    // Measured after the snap to target, so the last jump is countered too.
    const Vector3 moved = after - before;
    panel->SetClipOffset(panel->clipOffset() - Vector2{moved.x, moved.y});
  }
  if (!arrived) return;
  // Disabled before the handlers run, so one that calls Begin again keeps its new spring enabled.
  SetEnabled(false);
  onFinished.Invoke();
}

void PanelSpring::DescribeFields(Fields<PanelSpring>& fields) {
  fields.Add("target", &PanelSpring::target).Add("strength", &PanelSpring::strength);
}

}  // namespace engine
