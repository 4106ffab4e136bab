// WeaponNeighbours: what the weapon service asks beyond the services: the attribution event of
// the best weapon level. Whether a weapon's trial time is past (the statistics store), the
// current role's buffs (the role service), whether newbie guide 0 has occurred and the coins are
// asked of those services themselves, and the progress a grant, a level change or a
// transformation advances is reported straight to the progress services
// (core/services/ProgressReports.h).
//
// The base class hands the event to the attribution sink. Tests install a recording fake with
// WeaponServiceImpl::SetNeighbours.
//
// Example:
//   class CountEvents : public WeaponNeighbours {
//     void LogAttributionEvent(std::string_view) override { ++events; }
//     int events = 0;
//   };
#pragma once

#include <string_view>

#include "core/services/GameLevelModeStatisticsService.h"

class WeaponNeighbours {
 public:
  // kUnlockDarkModeATK: the best weapon level that opens dark mode.
  static constexpr int kUnlockDarkModeATK = GameLevelModeStatisticsService::kUnlockDarkModeATK;

  virtual ~WeaponNeighbours() = default;

  // LogAttributionEvent: the attribution SDK's event under the token set for it.
  virtual void LogAttributionEvent(std::string_view token);
};
