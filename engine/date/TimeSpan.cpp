/*
 * Builds spans from fractional counts: each public function hands its unit's length in
 * milliseconds to one helper, which rounds to whole milliseconds and clamps to the tick range.
 */
#include "engine/date/TimeSpan.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

TimeSpan FromUnits(double value, double millisecondsPerUnit) {
  const double milliseconds = value * millisecondsPerUnit;
  // The cast below truncates toward zero, so moving half a unit outward first rounds halves away
  // from zero: -1.5 becomes -2.
  const double rounded = milliseconds + (milliseconds >= 0 ? 0.5 : -0.5);
  constexpr double kLimit = static_cast<double>(std::numeric_limits<std::int64_t>::max() / TimeSpan::kTicksPerMillisecond);
  // NaN would fail both limit comparisons and reach the integer cast.
  if (std::isnan(rounded)) return TimeSpan::zero();
  if (rounded >= kLimit) return TimeSpan(std::numeric_limits<std::int64_t>::max());
  if (rounded <= -kLimit) return TimeSpan(std::numeric_limits<std::int64_t>::min());
  return TimeSpan(static_cast<std::int64_t>(rounded) * TimeSpan::kTicksPerMillisecond);
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, 86'400'000.0); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, 3'600'000.0); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, 60'000.0); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, 1'000.0); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, 1.0); }

}  // namespace engine
