/*
 * Resolves the shared ladder-progress service on every call: an installed object first, then the
 * composed accessor's, then a stateless fallback.
 */
#include "core/services/GameLevelModeStatisticsService.h"

#include <utility>

namespace {

std::unique_ptr<GameLevelModeStatisticsService>& InstalledModeStatistics() {
  static std::unique_ptr<GameLevelModeStatisticsService> service;
  return service;
}

std::function<GameLevelModeStatisticsService*()>& Composed() {
  static std::function<GameLevelModeStatisticsService*()> accessor;
  return accessor;
}

}  // namespace

GameLevelModeStatisticsService& GameLevelModeStatisticsService::Shared() {
  if (InstalledModeStatistics()) return *InstalledModeStatistics();
  if (Composed()) {
    // The accessor may return null, which falls through to the fallback; its object stays owned
    // elsewhere.
    if (GameLevelModeStatisticsService* service = Composed()()) return *service;
  }
  static LeastFormGameLevelModeStatisticsService least;
  return least;
}

std::unique_ptr<GameLevelModeStatisticsService> GameLevelModeStatisticsService::Install(
    std::unique_ptr<GameLevelModeStatisticsService> service) {
  // The caller now owns the previous service, so references from Shared() die with it; installing
  // null re-enables the accessor.
  return std::exchange(InstalledModeStatistics(), std::move(service));
}

void GameLevelModeStatisticsService::Compose(std::function<GameLevelModeStatisticsService*()> accessor) {
  // An empty accessor is skipped by Shared(), not called.
  Composed() = std::move(accessor);
}
