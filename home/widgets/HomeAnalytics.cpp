#include "home/widgets/HomeAnalytics.h"

#include <utility>

#include "services/rewards/RewardNeighbours.h"

void HomeAnalytics::Report(std::string_view event, std::vector<std::string> parameters) {
  RewardNeighbours::Shared().LogEvent(event, std::move(parameters));
}
