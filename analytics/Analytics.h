// Analytics: the one way the game sends a statistics event. An event is named by its constant of
// core/AnalyticsEventNames.inc (`AnalyticsEvent::X`): `StatisticsEvent` takes only a name of that
// list, checked as the code compiles, so no caller (and no wrapper of a caller) hands a free
// text; a name the list lacks is a compile error, not an event the collector never knows.
// Each event goes to the facade's catalogue (FlurryStatisticsGame::Report) and into the kept
// records (`Recorded()`), which the main job and tests read.
//
// Example:
//   Analytics::Log(AnalyticsEvent::Sale_Buy_Local, {saleId});
//   Analytics::LogDetail(AnalyticsEvent::Coin_Total_Use, "120,shop");   // {"120", "shop"}
//   void Report(StatisticsEvent event, int n) { Analytics::LogValue(event, n); }   // a wrapper
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analytics/AnalyticsRecords.h"
#include "core/AnalyticsEvent.h"

namespace Analytics {

// Log: one event with its arguments as texts.
void Log(StatisticsEvent event, const std::vector<std::string>& args);
// LogCompleted: an event whose listed name is a prefix (it ends in "_") completed by `completion`
// (a goods code, a step): "Coin_Get_Way_" + "Freecoin".
void LogCompleted(StatisticsEvent prefix, std::string_view completion, const std::vector<std::string>& args);
// LogValue, LogDetail: Log with one number, or with the texts `detail` holds between separators
// (commas unless told; none for an empty detail), their list built in storage kept from event to
// event, so that a report inside a frame allocates nothing.
void LogValue(StatisticsEvent event, int value);
void LogDetail(StatisticsEvent event, std::string_view detail, char separator = ',');
// LogNamed: the settings pages' form, arguments by name ("showTimes" = "1"); recorded as
// "name=value" texts.
void LogNamed(StatisticsEvent event, const std::vector<std::pair<std::string, std::string>>& parameters);
// Recorded: the events sent, the latest AnalyticsRecords::kKept of them.
AnalyticsRecords& Recorded();

}  // namespace Analytics
