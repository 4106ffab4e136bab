// LadderPagesReport: the two ladder pages as a stage of the main job, on a fresh player's home:
// each page opened by its mode button on the choose-game page, its header and its first rows'
// travels with their cells' states; then dark level 0 started from the dark page, with the joins
// before and after. The dark start hands over to the run starter, so this stage comes last.
//
// Example:
//   ran = LadderPagesReport::Run() && ran;
//   // zorv: dark-mode page: header level 00 ...; rows Dark Travel 1: 0 NOW; ...
#pragma once

namespace LadderPagesReport {
// Run: false when home has no mode buttons or a page did not open.
bool Run();
}  // namespace LadderPagesReport
