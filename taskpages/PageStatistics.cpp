#include "taskpages/PageStatistics.h"

#include <string>
#include <vector>

#include "analytics/AnalyticsSink.h"
#include "analytics/SecondarySinks.h"

namespace page_statistics {

void Log(StatisticsEvent eventName, const FlurryStatisticsGame::Values& values) {
  std::vector<std::string> texts;
  texts.reserve(values.size());
  for (const StatisticsValue& value : values) texts.push_back(value.Text());
  // The catalogue runs the event's own operation (its shared values with it) by its name.
  Analytics::Log(eventName, texts);
  AnalyticsSink::Record(kSink, eventName.name(), std::move(texts));
}

void Attribution(std::string_view token) {
  if (!token.empty()) SDKADJust::SharedInstance()->LogEvent(token);
}

}  // namespace page_statistics
