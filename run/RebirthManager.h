// RebirthManager: the revive of the heroine. She adds it at her creation; the revive road
// arrives with the revive subsystem. `isRebirthing` is read by the HUD, the tools, the monsters,
// the guide triggers and the heroine's movement strategy.
//
// Example:
//   if (RebirthManager::isRebirthing) return;      // no landing rules while she is revived
#pragma once

#include "engine/scene/Behaviour.h"

class RebirthManager : public engine::ComponentOf<RebirthManager> {
 public:
  inline static bool isRebirthing = false;
};
