// PanelSpring: moves a panel's object to a target local position with a spring, shifting the
// panel's clip offset back by the same amount so the region stays on screen while the content
// moves (the way scroll views move).
//
// Each frame (real time) it closes the remaining distance by 1 - e^(-strength * dt); within
// 0.01 units it lands on the target, disables itself and runs its finished handlers.
//
// Example:
//   auto* spring = engine::PanelSpring::Begin(listPanel->gameObject(), {0, 240, 0}, 13.0f);
//   spring->onFinished.Add([] { ShowArrow(); });
#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"
#include "engine/widgets/CallbackList.h"

namespace engine {

class PanelSpring : public ComponentOf<PanelSpring> {
 public:
  ZORV_COMPONENT(PanelSpring);
  static void DescribeFields(Fields<PanelSpring>& fields);
  Vector3 target;
  float strength = 10.0f;
  CallbackList<> onFinished;

  // Begin: the object's spring (added when missing), aimed and enabled.
  static PanelSpring* Begin(GameObject* object, Vector3 target, float strength);
  // Stop: disables the object's spring, if it has one.
  static void Stop(GameObject* object);

  void Update() override;
};

}  // namespace engine
