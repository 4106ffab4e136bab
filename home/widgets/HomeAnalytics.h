// HomeAnalytics: the home page's statistics events that carry parameters or are reported only
// once, sent to the analytics recording sink (RewardNeighbours::LogEvent) with their parameters
// as separate values, never joined into the event's name.
//
// A once-only event keeps its flag in the platform settings store (engine::Prefs, under the
// event's own name), so it is reported once per installation and survives a save wipe.
//
// Example:
//   HomeAnalytics::Report("Guide_UpgradeWeaponNextDO_Step", {"GoShop"});
//   HomeAnalytics::ReportOnce("HuShiEvent_FirstShowHushiPage");
#pragma once

#include <string>
#include <string_view>
#include <vector>

class HomeAnalytics {
 public:
  static void Report(std::string_view event, std::vector<std::string> parameters = {});
  // ReportOnce: reports `event` unless this installation already did; whether it reported now.
  static bool ReportOnce(std::string_view event, std::vector<std::string> parameters = {});
};
