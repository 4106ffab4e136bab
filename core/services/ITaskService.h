// ITaskService: the task service, reached through the older locator: every countable act of play
// is reported to OnKPIChanged under its measure (TaskTargetTypes), which moves the active tasks
// of that measure and stores their states. The game's implementation is the shared TaskService
// (tasks/TaskService.h) on the persistent object "Default TaskService". The neutral answers
// below are those of a game without tasks.
//
// Example:
//   ITaskService* tasks = ServiceFactory::SharedFactory()->GetTaskService();
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/Task.h"
#include "core/services/TaskTargetTypes.h"
#include "core/services/TaskTreeService.h"
#include "core/tables/ZorvReward.h"

namespace engine {
class GameObject;
}

class ITaskService : public TaskTargetTypes {
 public:
  virtual ~ITaskService() = default;

  // OnKPIChanged: progress of `amount` on the measure `targetType`.
  virtual void OnKPIChanged(std::string_view /*targetType*/, int /*amount*/) {}
  // Activating tasks: by id; one event milestone task; the skill tasks (replacing those active).
  virtual void AddActiveTask(const std::vector<int>& /*ids*/) {}
  virtual void ReduceUnactiveTask(const std::vector<int>& /*ids*/) {}
  virtual void AddEventMilestoneTask(const Task& /*addTask*/) {}
  virtual void AddSkillActiveTask(const std::vector<int>& /*skillTaskIds*/) {}
  virtual void ReduceEventMilestoneTask() {}
  // ResetDisposableTasks: the run start's reset of unfinished disposable daily and level tasks.
  virtual void ResetDisposableTasks() {}
  virtual void ResetOneTimeConditionTask() {}
  virtual void RemoveSkillTaskWithId(int /*taskId*/) {}

  // A task's stored states: completion, reward collected, progress (false, false, 0 when none).
  virtual bool GetTaskIsComplete(int /*id*/) { return false; }
  virtual void SetTaskIsComplete(int /*id*/, bool /*value*/, bool /*flush*/) {}
  virtual bool GetTaskIsGetReward(int /*id*/) { return false; }
  virtual void SetTaskIsGetReward(int /*id*/, bool /*value*/) {}
  virtual int GetTaskProgressCurrentCount(int /*id*/) { return 0; }
  virtual void SetTaskProgressCurrentCount(int /*id*/, int /*count*/) {}

  // The older daily form: only a daily list already in the save is active.
  virtual void RefreshTodayDailyTaskList() {}
  virtual std::vector<const Task*> GetTodayDailyTasks() { return {}; }
  virtual int GetDailyTaskRefreshCount() { return 0; }
  virtual int GetDailyTaskCompleteTimes() { return 0; }
  virtual int GetDailyTaskTaskProgressCurrentCount(int /*taskId*/) { return 0; }

  // Main tasks: the one at the stored step (none past the last), by step, the step itself.
  virtual const Task* GetMainTasks() { return nullptr; }
  virtual const Task* GetMainTaskWithStepId(int /*step*/) { return nullptr; }
  virtual int GetMainTasksStep() { return 0; }
  virtual void SetMainTasksStep(int /*step*/) {}
  virtual const Task* GetTaskWithTaskId(int /*taskId*/) { return nullptr; }
  virtual std::vector<const Task*> GetBadgeTasks(int /*badgeLevel*/) { return {}; }
  virtual std::vector<const Task*> GetMainTask() { return {}; }
  virtual int GetTargetMainTaskStepById(int /*taskId*/) { return -1; }

  // Level tasks: GetNewLevelTask draws the current checkpoint's task; GetCurrentLevelTask draws
  // one first when there is none. The list is the service's own, valid until the next draw.
  virtual const std::vector<const Task*>& GetNewLevelTask() { return NoLevelTasks(); }
  virtual const std::vector<const Task*>& GetCurrentLevelTask() { return NoLevelTasks(); }
  virtual int CurrectId() { return 0; }
  virtual bool CurrectIdiscomepletOrNot() { return false; }
  virtual void setCurrectId(int /*id*/) {}
  // Inite: the event-run totals back to 0.
  virtual void Inite() {}
  virtual void SetIsFeverLevel(bool /*isFeverLevel*/) {}
  // GetTaskIconByType: the icon sprite shown beside a measure.
  virtual std::string GetTaskIconByType(std::string_view /*targetType*/) { return "Score"; }

  // The event-run totals: all amounts the milestone tasks counted, and those of the event's rank
  // measure.
  virtual int GetCurrentGameTotalCount() { return 0; }
  virtual void AddCurrentGameTotalCount(int /*count*/) {}
  virtual int GetCurrentGameRankTypeTotalCount() { return 0; }
  virtual void AddCurrentGameRankTypeTotalCount(int /*count*/) {}

  // GetObj: the service's scene object (none without one); destroying it makes the next
  // request a fresh service.
  virtual engine::GameObject* GetObj() { return nullptr; }

  // GetNewTaskLevelInfo: the task-tree level numbered `level` (the task tree's record); none when
  // the tree has no such level.
  virtual std::optional<NewTaskLevelInfo> GetNewTaskLevelInfo(int /*level*/) { return std::nullopt; }

 private:
  static const std::vector<const Task*>& NoLevelTasks() {
    static const std::vector<const Task*> none;
    return none;
  }
};
