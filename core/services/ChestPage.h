// ChestPage: the shared chest-opening page as the run reaches it: a chest won on the road opens
// there on its own. The page is the rewards' chestPlayingUIManager (rewards/reveal/); the run
// folders reach it only here, through the one the composition root installs. Without one
// installed the chest is not opened and an error says a start-up path forgot to compose.
//
// Example:
//   ChestPage::Shared().ShowChests({"b001"});   // the treasure-chest page for that one chest
#pragma once

#include <memory>
#include <string>
#include <vector>

class ChestPage {
 public:
  virtual ~ChestPage() = default;
  // ShowChests: the treasure-chest page opens on `chestIds`, one after another, with no callback
  // and each chest's rewards shown as it opens.
  virtual void ShowChests(const std::vector<std::string>& chestIds) = 0;

  // Shared: the installed page; Install puts in another (null: the uncomposed one) and returns
  // what was installed before.
  static ChestPage& Shared();
  static std::unique_ptr<ChestPage> Install(std::unique_ptr<ChestPage> page);
};
