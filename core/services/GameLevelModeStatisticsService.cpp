#include "core/services/GameLevelModeStatisticsService.h"

#include <utility>

namespace {

std::unique_ptr<GameLevelModeStatisticsService>& Installed() {
  static std::unique_ptr<GameLevelModeStatisticsService> service;
  return service;
}

std::function<GameLevelModeStatisticsService*()>& Composed() {
  static std::function<GameLevelModeStatisticsService*()> accessor;
  return accessor;
}

}  // namespace

GameLevelModeStatisticsService& GameLevelModeStatisticsService::Shared() {
  if (Installed()) return *Installed();
  if (Composed()) {
    if (GameLevelModeStatisticsService* service = Composed()()) return *service;
  }
  static LeastFormGameLevelModeStatisticsService least;
  return least;
}

std::unique_ptr<GameLevelModeStatisticsService> GameLevelModeStatisticsService::Install(
    std::unique_ptr<GameLevelModeStatisticsService> service) {
  return std::exchange(Installed(), std::move(service));
}

void GameLevelModeStatisticsService::Compose(std::function<GameLevelModeStatisticsService*()> accessor) {
  Composed() = std::move(accessor);
}
