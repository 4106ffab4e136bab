// ShopRewards: how a purchase or a granted list hands its goods over (the shop, the sign-up and
// the settings page's rewards): the reward page shows and grants them, and `onClose` runs once,
// when the whole page closes. RunOnce runs a stored callback and forgets it.
//
// Example:
//   ShopRewards::ShowOnRewardPage(&state->rewards, [state] { ShopRewards::RunOnce(state->onSuccess); });
#pragma once

#include <functional>
#include <vector>

#include "core/tables/ZorvReward.h"

namespace ShopRewards {
// ShowOnRewardPage: the page keeps its own copy of `rewards`.
void ShowOnRewardPage(const std::vector<ZorvReward>* rewards, std::function<void()> onClose);
void RunOnce(std::function<void()>& callback);
}  // namespace ShopRewards
