// SeasonalReport: the summer market's and the nurse shop's stage of the main job, on a save of its
// own: at level 5 on 2020-09-01 the summer window as the home opens it, the free chest, ten chests,
// one exchange and the daily gold ice bought in the simulated store; 16 days on, the market's
// state again; then at level 11 the nurse window: the free chest, ten chests, the chain's first
// exchange and the daily gold pill. Each step prints one line of counts, states, end times and
// chain steps; the player's own save is set aside meanwhile.
//
// Example:
//   ran = ReportSeasonalShops() && ran;
#pragma once

// ReportSeasonalShops: false when a step failed or the stage's save could not be set aside or put back.
bool ReportSeasonalShops();
