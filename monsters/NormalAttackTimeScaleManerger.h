// NormalAttackTimeScaleManerger: the slow motion of the heroine's attacks outside fever. The
// heroine adds it at her creation; the time-scale changes arrive with the combat subsystem.
//
// Example:
//   Player::sharedPlayer()->normalAttackTimeScaleManerger->NormalizedTimeScale();
#pragma once

#include "engine/scene/Behaviour.h"

class NormalAttackTimeScaleManerger : public engine::ComponentOf<NormalAttackTimeScaleManerger> {
 public:
  // NormalizedTimeScale: back to the normal time scale when the slow motion had changed it.
  void NormalizedTimeScale() {}
};
