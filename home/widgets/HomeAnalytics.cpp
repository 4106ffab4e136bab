#include "home/widgets/HomeAnalytics.h"

#include <utility>

#include "rewards/RewardNeighbours.h"

void HomeAnalytics::Report(std::string_view event, std::vector<std::string> parameters) {
  RewardNeighbours::Shared().LogEvent(event, std::move(parameters));
}
