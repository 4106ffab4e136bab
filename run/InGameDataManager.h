// InGameDataManager: the run state on the heroine's object (blood, shield, energy, combo, scores,
// multipliers). The heroine adds it at her creation and callers reach it through her field
// `ingamedatamanager`; the state and its rules arrive with the run-state subsystem, and until
// then the combo calls change nothing.
//
// Example:
//   InGameDataManager* run = Player::sharedPlayer()->ingamedatamanager;
//   run->SetComboCanNotEnd();
//   run->SetComboHoldInTargetTiming(1.8f);
#pragma once

#include "engine/scene/Behaviour.h"

class InGameDataManager : public engine::ComponentOf<InGameDataManager> {
 public:
  void SetComboCanEnd() {}
  void SetComboCanNotEnd() {}
  void SetComboHoldInTargetTiming(float /*seconds*/) {}
};
