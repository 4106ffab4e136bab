// ReportChallengeLadders: the two challenge ladders of a fresh save as a stage of the main job,
// on a save of its own at a fixed moment: the first five dark-mode and gold-city levels' states,
// each ladder's unlock index and whether its mode is open, in one line.
//
// Example:
//   ran = ReportChallengeLadders() && ran;
//   // zorv: challenge ladders of a fresh save: dark mode 1 NOW, 2 FEATURE, ... (index 1, closed); ...
#pragma once

#include <string>

class GameLevelModeStatisticsService;

// DescribeLadders: the line's text for the progress `modes` holds now.
std::string DescribeLadders(GameLevelModeStatisticsService& modes);
// ReportChallengeLadders: false when the stage's save could not be put back.
bool ReportChallengeLadders();
