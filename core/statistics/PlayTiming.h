// PlayTiming: one measurement of time spent on a screen (the home screen or a run segment) net
// of the pauses inside it, on the server clock.
//
// Times come from the caller, so one reading of the clock serves a whole step. A clock that goes
// backwards gives 0 for the affected interval and adds no pause time. Closing a pause moves its
// start to its end, so a second close without a new start adds nothing.
//
// Example:
//   PlayTiming ui;
//   ui.Reset(now);                                  // at launch; the home screen is built
//   ui.pauseStart = now.AddSeconds(10);
//   ui.ClosePause(now.AddSeconds(40));              // 30 s in the background
//   ui.end = now.AddSeconds(95);
//   int seconds = ui.Collect(now.AddSeconds(95));   // 65; the next Collect gives 0
#pragma once

#include "engine/date/DateTime.h"

struct PlayTiming {
  engine::DateTime start;
  engine::DateTime end;
  engine::DateTime pauseStart;
  engine::DateTime pauseEnd;
  // pauseTime: seconds of closed pauses in the current measurement.
  double pauseTime = 0.0;

  // Reset: every point in time becomes `now`, no pause time.
  void Reset(engine::DateTime now);
  // ClosePause: ends the pause begun at pauseStart at `now` and adds it.
  void ClosePause(engine::DateTime now);
  // Collect: seconds from start to end minus the pause time, rounded half to even (0 when the
  // end is not later than the start; negative when pauses outlasted the interval); then the
  // measurement starts afresh at `now`.
  int Collect(engine::DateTime now);
};
