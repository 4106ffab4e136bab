// ShopReport: the shop stage of the main job, on a save of its own at a fixed server moment:
// the market opened on each of its notifications (the tab shown each time), the first weapon
// offer bought in the simulated store through its window, the diamond pop-up opened for 400,
// and the seasonal market's state and counters once the player has reached level 5. Each step
// prints one line; the player's own save is set aside meanwhile and put back as it was.
//
// Example:
//   ran = ReportShop() && ran;
#pragma once

// ReportShop: false when the stage's save could not be set aside or put back.
bool ReportShop();
