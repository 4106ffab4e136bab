// The home folder's openers of the popup hub (ui/popups/PageIds.h has their ids): the gender page,
// the rate-the-game window, the order-repair notice and, with the developer tools, the level
// chooser.
//
// Example:
//   RegisterHomePageOpeners();   // by RegisterHomeComponents
//   hub->Open(pages::kGender);
#pragma once

void RegisterHomePageOpeners();
