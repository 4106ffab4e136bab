/*
 * Builds a task table from its text in one pass and looks tasks up by id. Each row fills a new
 * Task, which is then checked against the rows before it and only afterwards moved into the id
 * map, so a rejected row leaves nothing behind in the map or the lists. The map owns the record,
 * while the per-kind lists hold plain pointers to it.
 */
#include "tasks/TaskTable.h"

#include <algorithm>
#include <string>

#include "core/tables/TableReader.h"
#include "engine/log/Log.h"

namespace {

constexpr std::size_t kFirstRewardCell = 15;

// Matches the exact, case-sensitive text; an empty result lets Parse tell an unknown kind from a
// real daily task.
std::optional<TaskType> KindOf(std::string_view kind) {
  if (kind == "MAIN_TASK") return TaskType::MAIN_TASK;
  if (kind == "DAILY_TASK") return TaskType::DAILY_TASK;
  if (kind == "BADGE_TASK") return TaskType::BADGE_TASK;
  if (kind == "SKILL_TASK") return TaskType::SKILL_TASK;
  if (kind == "LEVEL_TASK") return TaskType::LEVEL_TASK;
  if (kind == "ACHIEVEMENT_TASK") return TaskType::ACHIEVEMENT_TASK;
  return std::nullopt;
}

}  // namespace

// Returns null for an unknown id; the pointer is good only as long as the table keeps the record.
const Task* TaskTable::Find(int id) const {
  auto found = allTasksIdToTask.find(id);
  return found != allTasksIdToTask.end() ? found->second.get() : nullptr;
}

TaskTable TaskTable::Parse(std::string_view text) {
  TaskTable table;
  TableReader::Read(kTableName, text, {}, [&table](const TableRow& row) {
    row.Require(kFirstRewardCell);
    auto task = std::make_unique<Task>();
    task->id = row.Int(0);
    const std::optional<TaskType> kind = KindOf(row.Text(1));
    task->targetMode = row.Int(2);
    for (std::size_t cell : {3u, 4u}) {
      if (const int character = row.Int(cell); character != -1) task->characters.insert(character);
    }
    task->taskName = std::string(row.Text(5));
    // A blank inside the name would split it and shift every later cell.
    std::replace(task->taskName.begin(), task->taskName.end(), '_', ' ');
    task->levelType = row.Int(7);
    task->isDisposable = row.Int(8) == 1;
    task->targetType = std::string(row.Text(9));
    task->targetCount = row.Int(10);
    task->taskTypeForDaliy = row.Int(11);
    task->discKey = std::string(row.Text(12));
    task->isRewardType = row.Int(13);
    task->pushMapRewardExp = row.Int(14);
    // A row of 17 cells gives (17 - 15) / 2 = 1 reward; with 18 the odd last cell is ignored.
    if (row.size() >= kFirstRewardCell + 2) {
      const std::size_t pairs = (row.size() - kFirstRewardCell) / 2;
      for (std::size_t i = 0; i < pairs; ++i) {
        const std::size_t cell = kFirstRewardCell + 2 * i;
        task->rewards.push_back({std::string(row.Text(cell)), row.Int(cell + 1)});
      }
    }
    // Must come before emplace, which would keep the older record and leave the new pointer
    // dangling in a list.
    if (table.allTasksIdToTask.count(task->id) > 0) TableRow::Fail(0, "task id " + std::to_string(task->id) + " is used twice");
    if (kind == TaskType::LEVEL_TASK) {
      const int group = task->taskTypeForDaliy;
      const int groups = static_cast<int>(table.allLevelTasks.size());
      // Groups follow one another from 0: a row that would open a later group out of turn is
      // left out rather than filed in a group it does not belong to.
      if (group < 0 || group > groups) {
        engine::Log::Warning(std::string(kTableName) + ": row " + std::to_string(row.index) + " (task " +
                             std::to_string(task->id) + ") names level group " + std::to_string(group) + " before group " +
                             std::to_string(groups) + "; row skipped");
        return;
      }
    }
    if (!kind) engine::Log::Error("Task Type Not Contain!!!");
    task->taskType = kind.value_or(TaskType::DAILY_TASK);
    // Taken before the move empties task; the record itself stays at the same address.
    const Task* kept = task.get();
    table.allTasksIdToTask.emplace(task->id, std::move(task));
    if (!kind) return;
    switch (*kind) {
      case TaskType::MAIN_TASK: table.mainTasks.push_back(kept); break;
      case TaskType::DAILY_TASK: table.dailyTasksList.push_back(kept); break;
      case TaskType::BADGE_TASK: table.badgeTasks.push_back(kept); break;
      case TaskType::LEVEL_TASK:
        // The check above ensures the group is at most the current size, so adding one list is
        // enough: with two groups, group 2 makes three.
        if (static_cast<int>(table.allLevelTasks.size()) < kept->taskTypeForDaliy + 1) table.allLevelTasks.emplace_back();
        table.allLevelTasks[static_cast<std::size_t>(kept->taskTypeForDaliy)].push_back(kept);
        break;
      // Skill and achievement tasks are reachable only by id.
      default: break;
    }
  });
  return table;
}
