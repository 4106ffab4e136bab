// The reward pages' openers of the popup hub (ui/popups/PageIds.h has their ids): the free-coin,
// weapon-coin and level-gift windows of the hub's template, the buy-stamina page and the
// chest-opening page.
//
// Example:
//   RegisterRewardPageOpeners();   // by RegisterRewardsComponents
//   hub->Open(pages::kBuyStrength);
#pragma once

void RegisterRewardPageOpeners();
