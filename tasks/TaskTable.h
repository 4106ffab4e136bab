// TaskTable: the configured tasks of the table "TasklistEX": every task by id, and the main,
// daily, badge and level-group lists in table order. The records are owned here and never
// move, so lists and the task service's active lists point at them.
//
// A row is cut at tabs and blanks; cells: id, kind, targetMode, two character ids (-1 none), the
// name ("_" a blank), one cell not read, levelType, isDisposable (1), the measure, the target,
// the level group, the description key, isRewardType, pushMapRewardExp, then reward code and
// count pairs (taken only when at least one whole pair follows). A short row, a cell that does
// not parse, a reused id or a level group out of order is logged and skipped; an unknown kind
// logs "Task Type Not Contain!!!" and keeps the row as a daily task in no list.
//
// Example:
//   TaskTable table = TaskTable::Parse(DownLoadServer::GetInstance()->Load("TasklistEX", true));
//   const Task* jump = table.Find(3001);
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/services/Task.h"

struct TaskTable {
  static constexpr std::string_view kTableName = "TasklistEX";

  std::map<int, std::shared_ptr<const Task>> allTasksIdToTask;
  std::vector<const Task*> mainTasks;
  std::vector<const Task*> dailyTasksList;
  std::vector<const Task*> badgeTasks;
  // allLevelTasks: level tasks by group (the group index is the checkpoint index).
  std::vector<std::vector<const Task*>> allLevelTasks;

  const Task* Find(int id) const;
  static TaskTable Parse(std::string_view text);
};
