// StageReveal: a stage of the main job goes through the reward page as a player would: a closed
// chest gets its tap, each reveal gets three seconds and a tap on, until the page is gone.
//
// Example:
//   chests->ClickOpen10();
//   StageReveal::FinishRewardPage();
#pragma once

namespace StageReveal {

// FinishRewardPage: at most `taps` taps; the page may still be open after them.
void FinishRewardPage(int taps = 200);

}  // namespace StageReveal
