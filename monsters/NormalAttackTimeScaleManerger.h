// NormalAttackTimeScaleManerger: the slow motion of the heroine's attacks outside fever. The
// heroine adds it at her creation; the time-scale changes arrive with the combat subsystem.
//
// Example:
//   Player::sharedPlayer()->normalAttackTimeScaleManerger->NormalizedTimeScale();
#pragma once

#include "engine/scene/Behaviour.h"

enum class AttackType;

class NormalAttackTimeScaleManerger : public engine::ComponentOf<NormalAttackTimeScaleManerger> {
 public:
  // NormalizedTimeScale: back to the normal time scale when the slow motion had changed it.
  void NormalizedTimeScale() {}
  // SetTimeScaleToFast: the slow motion of an attack of `type` begins; the type is kept for the
  // slow motion that arrives with the combat subsystem.
  void SetTimeScaleToFast(AttackType type) { attackType = type; }
  // attackType: the type of the last slow motion asked for (AttackType::NONE before any).
  AttackType attackType{};
};
