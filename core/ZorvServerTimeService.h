// ZorvServerTimeService: the server clock as the game's timers see it.
//
// Once-a-day marks, trial ends and play timing read the current time here rather than from the
// device, so that they follow the game server's date. The game's clock is
// ZorvServerTimeServiceImpl (server/time/), on its own persistent object, set by the login reply
// and corrected from the now-time servlet; core/ reaches it through Shared(), whose accessor the
// composition root installs.
//
// Example:
//   ZorvServerTimeService* clock = ZorvServerTimeService::Shared();
//   engine::DateTime now = clock->GetCurSvDateTime();
//   bool ended = now.ticks() > trialEndTicks;
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/date/DateTime.h"

class ZorvServerTimeService {
 public:
  virtual ~ZorvServerTimeService() = default;
  // GetServerNowTime: asks the server for its time and corrects the clock; `callFunc` (may be
  // empty) learns whether that worked.
  virtual void GetServerNowTime(std::function<void(bool)> callFunc) = 0;
  // GetCurSvDateTime: the server's wall-clock time now; never fails.
  virtual engine::DateTime GetCurSvDateTime() = 0;
  // GetCurSvTimebyms: the server's absolute now, ms since 1970-01-01 UTC.
  virtual std::int64_t GetCurSvTimebyms() = 0;
  // SetSvTime: the server's date-time text and its zone in hours ahead of UTC.
  virtual void SetSvTime(std::string_view ymd_hms, int diffTzh) = 0;
  virtual engine::DateTime GetRefreshRankTime() = 0;
  virtual void SetRefreshRankTime(std::int64_t _times, bool isNotInterNet) = 0;
  // GmtTime2LocalWeekTime: a server wall-clock text as "HH:mm" with the local weekday word.
  virtual std::string GmtTime2LocalWeekTime(std::string_view CurTime) = 0;

  // Shared: the game's server clock through the installed accessor (so the clock object is made
  // on first use, as its own accessor does); before one is installed, the device clock, which is
  // what the game's clock answers while it knows no server difference.
  static ZorvServerTimeService* Shared();
  // LocalNow: the game clock's absolute now as a device-local date-time (the device's own
  // calendar, set right). The privileges and the timers kept in device time read it, so that
  // moving the device's clock moves none of them.
  static engine::DateTime LocalNow();
  // SetShared: installs the accessor Shared asks; an empty one restores the device clock.
  static void SetShared(std::function<ZorvServerTimeService*()> accessor);
};
