// ChestPage: the shared chest-opening page as the run and the services reach it: a chest won on
// the road opens there on its own, and a paid delivery's rewards are revealed there. The page is the rewards' chestPlayingUIManager (rewards/reveal/); the run
// folders reach it only here, through the one the composition root installs. Without one
// installed the chest is not opened and an error says a start-up path forgot to compose.
//
// Example:
//   ChestPage::Shared().ShowChests({"b001"});   // the treasure-chest page for that one chest
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/services/GetRewardWay.h"
#include "core/tables/ZorvReward.h"

class ChestPage {
 public:
  virtual ~ChestPage() = default;
  // ShowChests: the treasure-chest page opens on `chestIds`, one after another, with no callback
  // and each chest's rewards shown as it opens.
  virtual void ShowChests(const std::vector<std::string>& chestIds) = 0;
  // RevealQueued: the reward page shows `waiting`, rewards already on the reveal queue, and
  // grants each from the queue as it reveals it (never queues it again); `onClose` runs when the
  // page closes. The purchase road reveals a delivery this way, below the page it opens.
  virtual void RevealQueued(const std::vector<ZorvReward>& waiting, std::function<void()> onClose, GetRewardWay way) = 0;

  // Shared: the installed page; Install puts in another (null: the uncomposed one) and returns
  // what was installed before.
  static ChestPage& Shared();
  static std::unique_ptr<ChestPage> Install(std::unique_ptr<ChestPage> page);
};
