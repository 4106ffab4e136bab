#include "shop/ShopRewards.h"

#include <utility>

#include "rewards/reveal/chestPlayingUIManager.h"

void ShopRewards::ShowOnRewardPage(const std::vector<ZorvReward>* rewards, std::function<void()> onClose) {
  chestPlayingUIManager* page = chestPlayingUIManager::Shared();
  page->SetZorvduplicateRewardlist(rewards);
  page->SetCloseChestPlayingUICallBack(std::move(onClose));
  page->ShowRewardPage(nullptr, GetRewardWay::Normal);
}

void ShopRewards::RunOnce(std::function<void()>& callback) {
  if (auto run = std::exchange(callback, nullptr)) run();
}
