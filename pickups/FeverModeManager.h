// FeverModeManager: the fever controller on the heroine's root node, as the movers read it. The
// fever itself (its roads, blood, score rule and end) arrives with the pickups subsystem.
//
// Example:
//   if (Player::sharedPlayer()->feverModeManager->isInFever) { /* no climbing in fever */ }
#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/templates/ComponentDeclaration.h"

class FeverModeManager : public engine::ComponentOf<FeverModeManager> {
 public:
  ZORV_COMPONENT(FeverModeManager);

  // isCanNextFever: a new fever may start; the heroine allows it at her creation.
  inline static bool isCanNextFever = false;
  bool isInFever = false;
  // isInoutCmeraAnimation: the camera flies into or out of the fever road.
  bool isInoutCmeraAnimation = false;
};
