// ZorvServerTimeService: the server clock as the game's timers see it.
//
// Once-a-day marks, trial ends and play timing read the current time here rather than from the
// device, so that they follow the game server's date. So far the clock has no server difference
// to apply: it answers the device clock, and the login reply's time arrives with the server
// access code. Reached through ZorvServerTimeServiceImpl::SharedZorvServerTimeService().
//
// Example:
//   ZorvServerTimeService* clock = ZorvServerTimeServiceImpl::SharedZorvServerTimeService();
//   engine::DateTime now = clock->GetCurSvDateTime();
//   bool ended = now.ticks() > trialEndTicks;
#pragma once

#include "engine/date/DateTime.h"

class ZorvServerTimeService {
 public:
  virtual ~ZorvServerTimeService() = default;
  // GetCurSvDateTime: the server's wall-clock time now; never fails.
  virtual engine::DateTime GetCurSvDateTime() = 0;
};
