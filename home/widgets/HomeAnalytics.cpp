/*
 * Forwards each event to `Analytics::Log`, moving its parameters along.
 */
#include "home/widgets/HomeAnalytics.h"

#include <utility>

#include "analytics/Analytics.h"

void HomeAnalytics::Report(StatisticsEvent event, std::vector<std::string> parameters) {
  Analytics::Log(event, std::move(parameters));
}
