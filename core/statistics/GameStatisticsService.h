// GameStatisticsService: the player-statistics store as its callers see it.
//
// The records arrive with the statistics subsystem; so far the store exists from the locator's
// start-up on and runs its parameter set-up once when it is made.
//
// Example:
//   GameStatisticsService* stats = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
#pragma once

class GameStatisticsService {
 public:
  virtual ~GameStatisticsService() = default;
  // InitParameter: the per-launch values, set once right after the store is made.
  virtual void InitParameter() = 0;
};
