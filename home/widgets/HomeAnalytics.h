// HomeAnalytics: the home page's statistics events, handed to the statistics facade
// (Analytics::Log) with their parameters as separate values, never joined into the event's name. A once-only event is reported each time its moment comes: the
// catalogue's operation keeps its once-only key in the save.
//
// Example:
//   HomeAnalytics::Report(AnalyticsEvent::Guide_UpgradeWeaponNextDO_Step, {"GoShop"});
#pragma once

#include "analytics/Analytics.h"

#include <string>
#include <string_view>
#include <vector>

class HomeAnalytics {
 public:
  static void Report(StatisticsEvent event, std::vector<std::string> parameters = {});
};
