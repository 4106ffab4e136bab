#include "core/services/GameLevelModeStatisticsService.h"

#include <utility>

namespace {

std::unique_ptr<GameLevelModeStatisticsService>& Slot() {
  static std::unique_ptr<GameLevelModeStatisticsService> service =
      std::make_unique<LeastFormGameLevelModeStatisticsService>();
  return service;
}

}  // namespace

GameLevelModeStatisticsService& GameLevelModeStatisticsService::Shared() { return *Slot(); }

std::unique_ptr<GameLevelModeStatisticsService> GameLevelModeStatisticsService::Install(
    std::unique_ptr<GameLevelModeStatisticsService> service) {
  return std::exchange(Slot(), service ? std::move(service) : std::make_unique<LeastFormGameLevelModeStatisticsService>());
}
