// The shop's openers of the popup hub (ui/popups/PageIds.h has their ids): the special sale
// windows, the buy-coins panel, the home sale carousel and the rich-icon purchase, each with the
// hub as its parent.
//
// The rich-icon purchase keeps its window "UI/EN_CN/EN/Market_RICH" until one of its closes, and
// the one after-close action of the latest offer bought from the free-coin pages.
//
// Example:
//   RegisterShopPageOpeners();   // by RegisterShopComponents
//   hub->Open(pages::kPayPopup, {coins, price - coins, [](bool bought) { if (bought) Retry(); }, 9});
#pragma once

class ZorvRichSpecialWindows;

void RegisterShopPageOpeners();
// RichIconWindow: the rich-icon purchase window open now, or null.
ZorvRichSpecialWindows* RichIconWindow();
