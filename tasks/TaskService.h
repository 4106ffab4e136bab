// TaskService: the game's ITaskService (core/services/), on the persistent object
// "Default TaskService", reached through the older locator. It loads "TasklistEX" when made,
// keeps the active tasks per measure (a report for a measure without active tasks costs one
// lookup), chooses each checkpoint's level task, keeps an event run's milestone tasks, and sums
// the event-run totals. Every task state lives in the save store under the task's id:
// "KT_P_" progress, "KT_IC_" complete, "KT_IG_ " (with its blank) reward collected.
//
// A report walks the list of its own measure by position and holds no reference a nested report
// (one made by an observer of "IngameTaskRefresh") could invalidate; milestone tasks taken out
// during a walk stay alive until the outermost walk ends. Progress sums saturate at the int
// range instead of wrapping. A report under a text that is no measure is logged once.
//
// Example:
//   ITaskService* tasks = ServiceFactory::SharedFactory()->GetTaskService();
//   tasks->OnKPIChanged(ITaskService::TARGET_TYPE_JUMP, 1);
//   const std::vector<const Task*>& levelTask = tasks->GetNewLevelTask();
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/PlayerPrefs.h"
#include "core/SharedObject.h"
#include "core/services/ITaskService.h"
#include "engine/scene/Behaviour.h"
#include "tasks/TaskTable.h"

class TaskService : public engine::ComponentOf<TaskService>, public ITaskService {
 public:
  // SharedTaskService: the one service, made (and its table loaded) on first use and again once
  // its object is gone.
  static TaskService* SharedTaskService();
  // ResetTaskService: forgets the service and destroys its object at once.
  static void ResetTaskService();

  // Storage keys of one task or of the daily form.
  static std::string TASK_PROGRESS_KEY(int id);
  static std::string TASK_ISCOMPLETE_KEY(int id);
  static std::string TASK_IS_GET_REWARD_KEY(int id);
  static std::string DAILY_TASK_PROGRESS_KEY(int id);

  void OnKPIChanged(std::string_view targetType, int amount) override;
  void AddActiveTask(const std::vector<int>& ids) override;
  void ReduceUnactiveTask(const std::vector<int>& ids) override;
  void AddEventMilestoneTask(const Task& addTask) override;
  void AddSkillActiveTask(const std::vector<int>& skillTaskIds) override;
  void ReduceEventMilestoneTask() override;
  void ResetDisposableTasks() override;
  void ResetOneTimeConditionTask() override;
  void RemoveSkillTaskWithId(int taskId) override;

  bool GetTaskIsComplete(int id) override;
  void SetTaskIsComplete(int id, bool value, bool flush) override;
  bool GetTaskIsGetReward(int id) override;
  void SetTaskIsGetReward(int id, bool value) override;
  int GetTaskProgressCurrentCount(int id) override;
  void SetTaskProgressCurrentCount(int id, int count) override;

  void RefreshTodayDailyTaskList() override;
  std::vector<const Task*> GetTodayDailyTasks() override;
  int GetDailyTaskRefreshCount() override;
  int GetDailyTaskCompleteTimes() override;
  int GetDailyTaskTaskProgressCurrentCount(int taskId) override;

  const Task* GetMainTasks() override;
  const Task* GetMainTaskWithStepId(int step) override;
  int GetMainTasksStep() override;
  void SetMainTasksStep(int step) override;
  const Task* GetTaskWithTaskId(int taskId) override;
  std::vector<const Task*> GetBadgeTasks(int badgeLevel) override;
  std::vector<const Task*> GetMainTask() override;
  int GetTargetMainTaskStepById(int taskId) override;

  const std::vector<const Task*>& GetNewLevelTask() override;
  const std::vector<const Task*>& GetCurrentLevelTask() override;
  int CurrectId() override { return currectTaskId; }
  bool CurrectIdiscomepletOrNot() override { return GetTaskIsComplete(currectTaskId); }
  void setCurrectId(int id) override { currectTaskId = id; }
  void Inite() override;
  void SetIsFeverLevel(bool isFeverLevel) override { feverLevel = isFeverLevel; }
  bool IsFeverLevel() const { return feverLevel; }
  std::string GetTaskIconByType(std::string_view targetType) override;

  int GetCurrentGameTotalCount() override { return currentGameTotalCount; }
  void AddCurrentGameTotalCount(int count) override;
  int GetCurrentGameRankTypeTotalCount() override { return currentGameRankTypeTotalCount; }
  void AddCurrentGameRankTypeTotalCount(int count) override;

  // GetObj: the service's scene object; destroying it makes the next request a fresh service.
  engine::GameObject* GetObj() override { return gameObject(); }
  std::optional<NewTaskLevelInfo> GetNewTaskLevelInfo(int level) override;
  // LoadTasks: the tasks of a "TasklistEX" text in place of those loaded, the active lists built
  // afresh from the save (done with the shipped table when the service is made).
  void LoadTasks(std::string_view tableText);
  // ActiveTaskCount: the tasks active under `targetType`.
  std::size_t ActiveTaskCount(std::string_view targetType) const;

 private:
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  using ActiveLists = std::unordered_map<std::string, std::vector<const Task*>, TextHash, std::equal_to<>>;

  // TaskKeys: a task's progress and completion keys, made once per id and key form (the table's
  // as it loads): reports are frequent.
  struct TaskKeys {
    Quillon::PlayerPrefs::Slot progress;
    Quillon::PlayerPrefs::Slot complete;
    // newForm: the key form (GMKeys::IsNewKey) the keys were made in.
    bool newForm = true;
  };
  TaskKeys& KeysOf(int id);

  static engine::Ref<TaskService>& Instance();
  // Start: loads the table and activates today's unfinished daily tasks, once: the shared accessor
  // starts a new service at once, and the engine's own start of it at the next frame finds it
  // started (a second load would drop the milestones an event run added in between).
  void Start();
  bool started_ = false;
  void AddToActive(const Task& task);
  void RemoveFromActive(const Task& task);
  // RemoveWhere: every active task `remove` picks, each list scanned from its end.
  template <class Pick>
  void RemoveWhere(Pick remove);
  void RebuildActiveLists();
  // MakeRoomForTheTable: room in the active lists and the keys for every task of the table.
  void MakeRoomForTheTable();
  std::vector<int> TodayDailyTaskIds();
  void MirrorDailyProgress(const Task& task, int amount);
  void LogUnknownMeasureOnce(std::string_view targetType);

  TaskTable table_;
  std::vector<const Task*> currentLevelTasks;
  ActiveLists currentActiveTasks;
  // Milestone tasks are the live-event service's records, copied here; those taken out while a
  // walk runs wait in retired_ until the outermost walk ends.
  std::vector<std::shared_ptr<const Task>> milestoneTasks_;
  std::vector<std::shared_ptr<const Task>> retired_;
  int walkDepth_ = 0;
  std::set<std::string, std::less<>> loggedUnknown_;
  std::unordered_map<int, TaskKeys> keys_;
  bool feverLevel = false;
  bool isNeedTasksList = true;
  int currectTaskId = 0;
  int currentGameTotalCount = 0;
  int currentGameRankTypeTotalCount = 0;
};
