/*
 * Spins the owning object around its local y axis by adding a fixed angle on each update.
 */
#include "rewards/reveal/ChestModelRotationController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"

void ChestModelRotationController::DescribeFields(engine::Fields<ChestModelRotationController>& fields) {
  fields.Add("speed", &ChestModelRotationController::speed).Add("isIcon", &ChestModelRotationController::isIcon);
}

void ChestModelRotationController::Update() {
  if (isIcon || speed == 0.0f) return;
  engine::Transform* at = transform();
  engine::Vector3 angles = at->localEulerAngles();
  // The step ignores elapsed time, so the turning rate follows the frame rate.
  angles.y += speed;
  at->SetLocalEulerAngles(angles);
}
