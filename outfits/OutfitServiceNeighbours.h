// OutfitServiceNeighbours: what the outfit services ask of other subsystems and of the clocks:
// the challenge-mode progress, analytics (recorded, so the main job and tests can read what was
// asked), the task service's measures, the server clock and the unbiased clock. The daily tasks
// are counted through the progress reports (core/services/ProgressReports.h) themselves.
//
// The base class forwards the measures to the composed task service and reads the clocks;
// analytics land in `events`, and the challenge levels are the level-mode progress service's.
// Tests put in a fake with Use and put back the base with Use(nullptr).
//
// Example:
//   if (OutfitServiceNeighbours::Shared().DarkLevelComplete(3)) { /* the third dark level is done */ }
//   std::int64_t now = OutfitServiceNeighbours::Shared().ServerNowTicks();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/FlurryStatisticsGame.h"

class OutfitServiceNeighbours {
 public:
  virtual ~OutfitServiceNeighbours() = default;
  static OutfitServiceNeighbours& Shared();
  static void Use(std::unique_ptr<OutfitServiceNeighbours> links);

  // OnKPIChanged: the task service's measure (the composed task service, when there is one).
  virtual void OnKPIChanged(std::string_view targetType, int amount);
  virtual void LogEvent(std::string_view name, int value) {
    events.push_back(std::string(name) + " " + std::to_string(value));
    FlurryStatisticsGame::ReportValue(name, value);
  }
  // DarkLevelComplete, GoldCityLevelComplete: the level-mode progress service's completed flag.
  virtual bool DarkLevelComplete(int level);
  virtual bool GoldCityLevelComplete(int level);
  // ServerNowTicks: the server clock; UnbiasedNowTicks: the game's clock in device local time
  // (ZorvServerTimeService::LocalNow).
  virtual std::int64_t ServerNowTicks();
  virtual std::int64_t UnbiasedNowTicks();

  std::vector<std::string> events;
};
