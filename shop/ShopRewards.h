// ShopRewards: how a shop purchase hands its goods over: the reward page shows and grants
// them, and `onClose` runs when the page closes. RunOnce runs a stored callback and forgets it.
//
// Example:
//   ShopRewards::ShowOnRewardPage(&state->rewards, [state] { ShopRewards::RunOnce(state->onSuccess); });
#pragma once

#include <functional>
#include <vector>

#include "core/tables/ZorvReward.h"

namespace ShopRewards {
// ShowOnRewardPage: `rewards` must outlive the page (the caller's close action keeps it).
void ShowOnRewardPage(const std::vector<ZorvReward>* rewards, std::function<void()> onClose);
void RunOnce(std::function<void()>& callback);
}  // namespace ShopRewards
