// The outfit pages' openers of the popup hub: the score-multiplier panel of the hub's template and
// the multiplier detail page "UI/MUTIPLE" (ui/popups/PageIds.h has their ids).
//
// Example:
//   RegisterOutfitPageOpeners();   // by RegisterOutfitsComponents
//   hub->Open(pages::kMultiplierDetail, {[] { Refresh(); }});
//   CloseMultiplierDetailPage(*hub);
#pragma once

class ZorvCommonPopup;

void RegisterOutfitPageOpeners();
// CloseMultiplierDetailPage: hides the detail page when the hub holds one; the page's own hide
// runs its close action, and a page without its component has it run here.
void CloseMultiplierDetailPage(ZorvCommonPopup& hub);
