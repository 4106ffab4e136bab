// ZorvServerTimeService: the server clock as the game's timers see it.
//
// Once-a-day marks, trial ends and play timing read the current time here rather than from the
// device, so that they follow the game server's date. So far the clock has no server difference
// to apply: it answers the device clock, and the login reply's time arrives with the server
// access code. The game's clock is ZorvServerTimeServiceImpl (server/), on its own persistent
// object; core/ reaches it through Shared(), whose accessor the composition root installs.
//
// Example:
//   ZorvServerTimeService* clock = ZorvServerTimeService::Shared();
//   engine::DateTime now = clock->GetCurSvDateTime();
//   bool ended = now.ticks() > trialEndTicks;
#pragma once

#include <functional>

#include "engine/date/DateTime.h"

class ZorvServerTimeService {
 public:
  virtual ~ZorvServerTimeService() = default;
  // GetCurSvDateTime: the server's wall-clock time now; never fails.
  virtual engine::DateTime GetCurSvDateTime() = 0;

  // Shared: the game's server clock through the installed accessor (so the clock object is made
  // on first use, as its own accessor does); before one is installed, the device clock, which is
  // what the game's clock answers while it knows no server difference.
  static ZorvServerTimeService* Shared();
  // SetShared: installs the accessor Shared asks; an empty one restores the device clock.
  static void SetShared(std::function<ZorvServerTimeService*()> accessor);
};
