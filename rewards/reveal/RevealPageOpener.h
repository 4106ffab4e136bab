// RevealPageOpener: the reveal page's opener of the popup hub (`pages::kChestOpening`,
// ui/popups/PageIds.h): every other folder opens the page by that id and never reaches the page
// itself, so the forms a caller may ask for are the ones this opener knows.
//
// Example:
//   RegisterRevealPageOpener();   // by RegisterRewardPageOpeners
//   pages::OpenChestOpening(pages::ChestOpening::OneReward({RewardCode::COINS, 10}, nullptr, GetRewardWay::Normal));
#pragma once

void RegisterRevealPageOpener();
