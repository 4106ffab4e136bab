// HomeWidgetsReport: what the home widgets show a player, in words, for the main job's summary:
// the right-side buttons shown with their places, the hint the tips chose, and the nurse shop's
// answer to a click. It refreshes the widgets (as showing the page would) before reading them.
//
// Example:
//   for (const std::string& line : HomeWidgetsReport::Describe(*hub)) std::printf("zorv: %s\n", line.c_str());
#pragma once

#include <string>
#include <vector>

class ZorVHomeUiController;

class HomeWidgetsReport {
 public:
  static std::vector<std::string> Describe(ZorVHomeUiController& hub);
};
