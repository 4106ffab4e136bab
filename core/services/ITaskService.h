// ITaskService: the task service, reached through the older locator. The game's implementation
// is the shared TaskService (tasks/TaskService.h) on the persistent object "Default TaskService".
//
// Example:
//   ITaskService* tasks = ServiceFactory::SharedFactory()->GetTaskService();
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/ZorvReward.h"

// NewTaskLevelInfo: one task-tree level: its badge (sprite and number) and its tasks, each with
// the reward it gives and its index (the id its completion is asked by).
struct NewTaskHuiZhangInfo {
  std::string SpriteName;
  int Index = 0;
};
struct NewTaskInfo {
  ZorvReward Reward;
  int index = 0;
};
struct NewTaskLevelInfo {
  NewTaskHuiZhangInfo HuiZhangInfo;
  std::vector<NewTaskInfo> TaskInfos;
};

class ITaskService {
 public:
  // The single measures the heroine's moves count ("63" to "66").
  static constexpr std::string_view TARGET_TYPE_TURN = "63";
  static constexpr std::string_view TARGET_TYPE_JUMP = "64";
  static constexpr std::string_view TARGET_TYPE_ROLL = "65";
  static constexpr std::string_view TARGET_TYPE_CLIMB = "66";
  static constexpr std::string_view TARGET_TYPE_TOTAL_SCORE = "85";
  // TARGET_TYPE_REBIRTH: revives.
  static constexpr std::string_view TARGET_TYPE_REBIRTH = "107";

  virtual ~ITaskService() = default;
  // OnKPIChanged: progress of `amount` on the measure `targetType`; the tasks that count it arrive
  // with the tasks subsystem.
  virtual void OnKPIChanged(std::string_view /*targetType*/, int /*amount*/) {}
  // GetTaskIconByType: the icon sprite of a task measure; until the tasks arrive every measure
  // shows the score icon.
  virtual std::string GetTaskIconByType(std::string_view /*targetType*/) { return "Player_Icon_Jiangbei_Big"; }
  // GetCurrentGameRankTypeTotalCount: this run's total of the event's rank measure.
  virtual int GetCurrentGameRankTypeTotalCount() { return 0; }
  // GetTaskProgressCurrentCount, GetTaskIsComplete: a task's stored progress (0 when none) and
  // completion (false when none).
  virtual int GetTaskProgressCurrentCount(std::string_view /*taskId*/) { return 0; }
  virtual bool GetTaskIsComplete(std::string_view /*taskId*/) { return false; }
  // GetNewTaskLevelInfo: the task-tree level numbered `level`; none while the tree has no levels
  // (the task system is off in this build).
  virtual std::optional<NewTaskLevelInfo> GetNewTaskLevelInfo(int /*level*/) { return std::nullopt; }
};
