// ProgressReport: the main job's lines on the progress services: for a player arriving home, the
// sign-in due flag, the login streak, the battle pass's lock and the task tree's switch; after a
// run, the battle-pass level and experience with the missions the run moved, and both daily
// tracks' progress.
//
// Example:
//   std::printf("zorv: %s\n", ProgressReport::DescribeArrival().c_str());
#pragma once

#include <string>

namespace ProgressReport {

// DescribeArrival: "home progress: sign-in due yes, login streak 2, battle pass locked ..., task tree: off".
std::string DescribeArrival();
// DescribeAfterRun: "progress after the recorded run: battle pass level L, experience E, ...".
std::string DescribeAfterRun();

}  // namespace ProgressReport
