// TaskTargetTypes: the task measures (KPI codes) every reporter names a countable act by, listed
// once in TaskTargetTypeNames.inc, and the task pages' jump targets. The task service
// (ITaskService, TaskService) carries them, so `TaskService::TARGET_TYPE_JUMP` and
// `ITaskService::TARGET_TYPE_JUMP` are the same text.
//
// Example:
//   tasks->OnKPIChanged(ITaskService::TARGET_TYPE_JUMP, 1);
//   if (TaskTargetTypes::IsKnown(code)) ...
#pragma once

#include <array>
#include <string_view>

class TaskTargetTypes {
 public:
#define TARGET_TYPE(identifier, text) static constexpr std::string_view identifier = text;
#include "core/services/TaskTargetTypeNames.inc"
#undef TARGET_TYPE

  // All: every measure above, in declaration order.
  static constexpr std::array All = {
#define TARGET_TYPE(identifier, text) std::string_view(text),
#include "core/services/TaskTargetTypeNames.inc"
#undef TARGET_TYPE
  };

  // IsKnown: `code` is one of the measures above (an exact text).
  static bool IsKnown(std::string_view code);

  // The task pages' jump targets.
  static constexpr int TASK_GOTO_PLAY_GAME = 0;
  static constexpr int TASK_GOTO_TAIL_PAGE = 1;
  static constexpr int TASK_GOTO_PLAYER_PAGE = 2;
  static constexpr int TASK_GOTO_TOOL_PAGE = 3;
  static constexpr int TASK_GOTO_BADGE_PAGE = 4;
  static constexpr int TASK_GOTO_EVENT = 5;
  static constexpr int TASK_GOTO_PET = 6;
  static constexpr int TASK_GOTO_DAILY_TASK = 7;
  static constexpr int TASK_GOTO_STAMINA = 8;
  static constexpr int TASK_GOTO_BUY_PLAYER = 9;
  static constexpr int TASK_GOTO_BUY_COIN = 10;
  static constexpr int TASK_GOTO_HOME = 11;
  // dailyTasksNumber: how many daily tasks a selection takes.
  static constexpr int dailyTasksNumber = 3;
};
