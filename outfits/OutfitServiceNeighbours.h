// OutfitServiceNeighbours: what the outfit services ask of other subsystems and of the clocks:
// the daily tasks, the challenge-mode progress, analytics (recorded, so the main job and tests can
// read what was asked), the task service's measures, the server clock and the unbiased clock.
//
// The base class counts the daily tasks on their service, forwards the measures to the composed
// task service and reads the clocks; analytics land in `events`, and the challenge levels are the
// level-mode progress service's. Tests put in a fake with Use and put back the base with Use(nullptr).
//
// Example:
//   OutfitServiceNeighbours::Shared().CheckChangeDailyTaskJindu(OutfitServiceNeighbours::kCollectHair, 1, "0");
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
  // The daily-task measures (ZorvDailyTaskType) the outfit services advance.
  static constexpr int kCollectEquipment = 13;
  static constexpr int kTryEquipment = 28;
  static constexpr int kCollectHair = 14;

  virtual ~OutfitServiceNeighbours() = default;
  static OutfitServiceNeighbours& Shared();
  static void Use(std::unique_ptr<OutfitServiceNeighbours> links);

  virtual void CheckChangeDailyTaskJindu(int type, int amount, std::string_view condition);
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
