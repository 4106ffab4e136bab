#include "home/widgets/HomeAnalytics.h"

#include <utility>

#include "engine/prefs/Prefs.h"
#include "rewards/RewardNeighbours.h"

void HomeAnalytics::Report(std::string_view event, std::vector<std::string> parameters) {
  RewardNeighbours::Shared().LogEvent(event, std::move(parameters));
}

bool HomeAnalytics::ReportOnce(std::string_view event, std::vector<std::string> parameters) {
  engine::Prefs& prefs = engine::Prefs::Shared();
  if (prefs.GetInt(event, 0) != 0) return false;
  prefs.SetInt(event, 1);
  (void)prefs.Save();
  Report(event, std::move(parameters));
  return true;
}
