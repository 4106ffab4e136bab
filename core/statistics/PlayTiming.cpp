/*
 * Sums closed pauses in pauseTime and deducts them once, in Collect, so a pause still open at that
 * moment is not deducted.
 */
#include "core/statistics/PlayTiming.h"

#include <climits>
#include <cmath>

void PlayTiming::Reset(engine::DateTime now) {
  start = end = pauseStart = pauseEnd = now;
  pauseTime = 0.0;
}

void PlayTiming::ClosePause(engine::DateTime now) {
  pauseEnd = now;
  if (now > pauseStart) {
    pauseTime += (now - pauseStart).totalSeconds();
    pauseStart = pauseEnd = now;
  }
}

int PlayTiming::Collect(engine::DateTime now) {
  int result = 0;
  if (end > start) {
    // The default rounding mode rounds halves to even.
    const double seconds = std::nearbyint((end - start).totalSeconds() - pauseTime);
    // Clamps before the cast, because converting a double outside the range of int is undefined.
    result = seconds >= INT_MAX ? INT_MAX : seconds <= INT_MIN ? INT_MIN : static_cast<int>(seconds);
  }
  start = end = now;
  pauseTime = 0.0;
  return result;
}
