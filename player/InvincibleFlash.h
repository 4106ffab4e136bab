// InvincibleFlash: the blink of the heroine's model while she is invincible. The blink is shown
// by the model's own effects, so this component, kept where the heroine's objects name it, has
// nothing to do at its first frame or on any later one.
//
// Example:
//   heroine->gameObject()->AddComponent<InvincibleFlash>();
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class InvincibleFlash : public engine::ComponentOf<InvincibleFlash> {
 public:
  ZORV_COMPONENT(InvincibleFlash);
  void Start() override {}
  void Update() override {}
};
