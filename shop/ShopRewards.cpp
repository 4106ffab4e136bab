/*
 * Hands granted goods to the chest-opening page and runs stored callbacks once.
 */
#include "shop/ShopRewards.h"

#include <utility>

#include "ui/popups/PageIds.h"

// A null list opens the page with no rewards.
void ShopRewards::ShowOnRewardPage(const std::vector<ZorvReward>* rewards, std::function<void()> onClose) {
  pages::OpenChestOpening(pages::ChestOpening::Rewards(rewards != nullptr ? *rewards : std::vector<ZorvReward>{}, nullptr,
                                                       GetRewardWay::Normal, std::move(onClose)));
}

void ShopRewards::RunOnce(std::function<void()>& callback) {
  // The callback is emptied before it runs, so a nested call finds nothing to repeat.
  if (auto run = std::exchange(callback, nullptr)) run();
}
