/*
 * Plays the reward page without a player, in steps of a sixtieth of a second. The page's UI is
 * looked up again before each tap, so the loop ends once it is gone.
 */
#include "rewards/reveal/StageReveal.h"

#include "engine/time/Loop.h"
#include "rewards/reveal/chestPlayingUIManager.h"

namespace StageReveal {

void FinishRewardPage(int taps) {
  constexpr float kFrame = 1.0f / 60.0f;
  chestPlayingUIManager* page = chestPlayingUIManager::Shared();
  for (int guard = 0; guard < taps && page->pageUI() != nullptr; ++guard) {
    if (page->Shown("OpenButton")) {
      page->OpenTreasureChest();
      engine::Loop::Run(180, kFrame);
      continue;
    }
    engine::Loop::Run(180, kFrame);
    page->ContinueOpenTreasureChest();
    engine::Loop::Run(1, kFrame);
  }
}

}  // namespace StageReveal
