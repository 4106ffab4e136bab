// OutfitServiceNeighbours: what the outfit services ask of other subsystems and of the clocks:
// analytics (recorded, so the main job and tests can read what was asked), the task service's
// measures, the server clock and the unbiased clock. The daily tasks are counted through the
// progress reports (core/services/ProgressReports.h) and the challenge levels read off the
// level-mode progress themselves.
//
// The base class forwards the measures to the composed task service and reads the clocks;
// analytics land in `events`. Tests put in a fake with Use and put back the base with Use(nullptr).
//
// Example:
//   std::int64_t now = OutfitServiceNeighbours::Shared().ServerNowTicks();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/Analytics.h"
#include "analytics/FlurryStatisticsGame.h"

class OutfitServiceNeighbours {
 public:
  virtual ~OutfitServiceNeighbours() = default;
  static OutfitServiceNeighbours& Shared();
  static void Use(std::unique_ptr<OutfitServiceNeighbours> links);

  // OnKPIChanged: the task service's measure (the composed task service, when there is one).
  virtual void OnKPIChanged(std::string_view targetType, int amount);
  virtual void LogEvent(StatisticsEvent name, int value) {
    events.push_back(std::string(name.name()) + " " + std::to_string(value));
    Analytics::LogValue(name, value);
  }
  // ServerNowTicks: the server clock; UnbiasedNowTicks: the game's clock in device local time
  // (ZorvServerTimeService::LocalNow).
  virtual std::int64_t ServerNowTicks();
  virtual std::int64_t UnbiasedNowTicks();

  std::vector<std::string> events;
};
