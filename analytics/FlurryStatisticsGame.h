// FlurryStatisticsGame: the statistics facade's click counters, kept in the save store under
// their storage keys (the event sinks of the facade are still to come).
//
// Example:
//   FlurryStatisticsGame::SumTime(GMKeys::KN_CBTNSIGN());      // 1 on the first click, then 2...
//   int clicks = FlurryStatisticsGame::GetSumTime(GMKeys::KN_CBTNSIGN());
#pragma once

#include <string_view>

class FlurryStatisticsGame {
 public:
  // GetSumTime: the count under `key`, 0 when none is stored.
  static int GetSumTime(std::string_view key);
  // SumTime: one more under `key` (not flushed: a click counter is not worth a write); the new count.
  static int SumTime(std::string_view key);
  // Sum: `sum` more under `key`, flushed; the new count.
  static int Sum(std::string_view key, int sum);
};
