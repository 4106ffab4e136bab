// FinishRewardPage: a player who taps Continue on the reward-reveal page, 3 s after each reward
// shows, until the page closes (at most 20 rewards). `step` runs frames of the test's loop.
// FreshRewardPage: the page of a new start, with no chest and no reward waiting in the save.
// RewardsWaiting: a chest or a reward waits in the save for the next reveal.
// For game tests only.
//
// Example (in an EngineTest fixture):
//   engine::testing::FinishRewardPage(*page, [this](int frames) { Step(frames); });
//   page = engine::testing::FreshRewardPage([this](int frames) { Step(frames); });
#pragma once

#include <functional>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "core/services/RevealQueues.h"

namespace engine::testing {

inline void FinishRewardPage(chestPlayingUIManager& page, const std::function<void(int)>& step) {
  for (int guard = 0; guard < 20 && page.pageUI() != nullptr; ++guard) {
    step(180);
    page.ContinueOpenTreasureChest();
    step(1);
  }
}

inline chestPlayingUIManager* FreshRewardPage(const std::function<void(int)>& step) {
  engine::Object::Destroy(chestPlayingUIManager::Shared()->gameObject());
  step(1);
  RevealQueues::RemoveAllChest(false);
  Quillon::PlayerPrefs::DeleteKey(GMKeys::K_G_RL());
  return chestPlayingUIManager::Shared();
}

inline bool RewardsWaiting() {
  return !RevealQueues::ReadChestList().empty() || !Quillon::PlayerPrefs::GetString(GMKeys::K_G_RL(), "").empty();
}

}  // namespace engine::testing
