// PageStatistics: how the task pages (battle pass, coffee, sign-in) hand a statistics event on:
// to the statistics facade (Analytics::Log), and as a call of the "Statistics" sink in the analytics journal,
// where tests and the main job read what a page reported.
//
// Example:
//   page_statistics::Log(AnalyticsEvent::Signin_Click_Btn, {0});
#pragma once

#include <string_view>

#include "analytics/Analytics.h"
#include "analytics/FlurryStatisticsGame.h"

namespace page_statistics {

inline constexpr std::string_view kSink = "Statistics";

void Log(StatisticsEvent eventName, const FlurryStatisticsGame::Values& values);
// Attribution: an attribution token, to the attribution sink.
void Attribution(std::string_view token);

}  // namespace page_statistics
