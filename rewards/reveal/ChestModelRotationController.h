// ChestModelRotationController: the reward holder's spin display. It turns its object about the
// vertical axis by `speed` degrees a frame; in icon mode (a flat sprite) it stands still.
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class ChestModelRotationController : public engine::ComponentOf<ChestModelRotationController> {
 public:
  ZORV_COMPONENT(ChestModelRotationController);
  static void DescribeFields(engine::Fields<ChestModelRotationController>& fields);
  // Reset: a new presentation: `spin` degrees a frame, the icon flag off.
  void Reset(float spin) {
    speed = spin;
    isIcon = false;
  }
  void SetModelMode() { isIcon = false; }

  float speed = 0.2f;
  bool isIcon = false;

 protected:
  void Update() override;
};
