/*
 * Registers four reveal component types with the engine in one call, passing them as template
 * arguments rather than as objects.
 */
#include "rewards/reveal/RevealComponentRegistration.h"

#include "engine/templates/Fields.h"
#include "rewards/reveal/OpenChestPool.h"
#include "rewards/reveal/RevealWidgets.h"
#include "rewards/reveal/chestPlayingUIManager.h"

void RegisterRevealComponents() {
  engine::ComponentRegistry::RegisterAll<chestPlayingUIManager, OpenChestPool, UiRewardItem,
                                         ChestUIJump>();
}
