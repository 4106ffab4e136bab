// FinishRewardPage: a player who taps Continue on the reward-reveal page, 3 s after each reward
// shows, until the page closes (at most 20 rewards). `step` runs frames of the test's loop.
// For game tests only.
//
// Example (in an EngineTest fixture):
//   engine::testing::FinishRewardPage(*page, [this](int frames) { Step(frames); });
#pragma once

#include <functional>

#include "rewards/reveal/chestPlayingUIManager.h"

namespace engine::testing {

inline void FinishRewardPage(chestPlayingUIManager& page, const std::function<void(int)>& step) {
  for (int guard = 0; guard < 20 && page.pageUI() != nullptr; ++guard) {
    step(180);
    page.ContinueOpenTreasureChest();
    step(1);
  }
}

}  // namespace engine::testing
