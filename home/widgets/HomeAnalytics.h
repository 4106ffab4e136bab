// HomeAnalytics: the home page's statistics events, handed to the statistics catalogue through the
// reward sink (RewardNeighbours::LogEvent) with their parameters as separate values, never joined
// into the event's name. A once-only event is reported each time its moment comes: the
// catalogue's operation keeps its once-only key in the save.
//
// Example:
//   HomeAnalytics::Report("Guide_UpgradeWeaponNextDO_Step", {"GoShop"});
#pragma once

#include <string>
#include <string_view>
#include <vector>

class HomeAnalytics {
 public:
  static void Report(std::string_view event, std::vector<std::string> parameters = {});
};
