#include "analytics/Analytics.h"

#include "analytics/FlurryStatisticsGame.h"
#include "analytics/ReusedTexts.h"

namespace Analytics {

namespace {
// The argument lists of LogValue and LogDetail, made as the program starts: the first report may
// come inside a run's frame (the first revive's).
ReusedArgs statisticsArgs(8, 32);

void StatisticsSend(std::string_view name, const std::vector<std::string>& args) {
  FlurryStatisticsGame::Report(name, args);
  Recorded().Add(name, args);
}

// The records are made as the program starts, before any frame could be the first to report.
const bool kStatisticsRecordsMade = (Recorded(), true);
}  // namespace

AnalyticsRecords& Recorded() {
  static AnalyticsRecords recorded;
  return recorded;
}

void Log(StatisticsEvent event, const std::vector<std::string>& args) { StatisticsSend(event.name(), args); }

void LogCompleted(StatisticsEvent prefix, std::string_view completion, const std::vector<std::string>& args) {
  std::string name(prefix.name());
  name += completion;
  StatisticsSend(name, args);
}

void LogNamed(StatisticsEvent event, const std::vector<std::pair<std::string, std::string>>& parameters) {
  FlurryStatisticsGame::ReportNamed(event.name(), parameters);
  std::vector<std::string> texts;
  texts.reserve(parameters.size());
  for (const auto& [key, value] : parameters) texts.push_back(key + "=" + value);
  Recorded().Add(event.name(), texts);
}

void LogValue(StatisticsEvent event, int value) {
  statisticsArgs.Number(value, [event](const std::vector<std::string>& args) { StatisticsSend(event.name(), args); });
}

void LogDetail(StatisticsEvent event, std::string_view detail, char separator) {
  statisticsArgs.Split(detail, separator, [event](const std::vector<std::string>& args) { StatisticsSend(event.name(), args); });
}

}  // namespace Analytics
