// TaskTreeSwitch: the task tree stands behind the factory's switch IsNewTaskSystemVerson, which
// is off and set by nothing, so a progress report to the tree is dropped, as the game does with
// the tree switched off. Only with the switch turned on does a report reach a tree still to
// come, through the seam's stand-in.
//
// Example:
//   void RunNeighbours::AddTaskSchedule(int, std::string_view, int, int) { ReportToTaskTree(kSeam); }
#pragma once

#include <string_view>

// ReportToTaskTree: `seam`'s report to the task tree.
void ReportToTaskTree(std::string_view seam);
