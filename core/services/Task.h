// Task: one task's configuration: the measure it counts (a TaskTargetTypes code) up to a target,
// its kind and its rewards. Records come from the table "TasklistEX" (tasks/TaskTable.h) or, for
// an event's milestone tasks, from the live-event service; nothing changes a record once made.
// A task's progress, completion and reward-collected states live in the save store under its
// id (the task service's keys), never in the record.
//
// Example:
//   Task jumps;
//   jumps.id = 3001; jumps.taskType = TaskType::LEVEL_TASK; jumps.targetMode = 1;
//   jumps.targetType = ITaskService::TARGET_TYPE_JUMP; jumps.targetCount = 5;
//   if (jumps.Counts()) ...
#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/tables/ZorvReward.h"

enum class TaskType {
  DAILY_TASK = 0,
  ACHIEVEMENT_TASK = 1,
  LEVEL_TASK = 2,
  MAIN_TASK = 3,
  BADGE_TASK = 4,
  EVENT_PROCESS_TASK = 5,
  SKILL_TASK = 6,
  TOLLGATE_TASK = 7,
};

struct Task {
  int id = 0;
  TaskType taskType = TaskType::DAILY_TASK;
  // targetMode: the task counts only while targetMode & 3 is not 0 (milestone tasks carry 2).
  int targetMode = 0;
  // characters: up to two character ids of the table row; nothing reads them.
  std::set<int> characters;
  // isDisposable: a daily or level task that loses unfinished progress at every run start.
  bool isDisposable = false;
  std::string targetType;
  int targetCount = 0;
  // discKey: the language key of the description; disc() is its text.
  std::string discKey;
  int levelType = 0;
  // isRewardType: the reward tier the daily selection picks by.
  int isRewardType = 0;
  int pushMapRewardExp = 0;
  std::vector<Reward> rewards;
  // taskTypeForDaliy: a level task's level group (the checkpoint index it is drawn at).
  int taskTypeForDaliy = 0;
  // taskName: the table's name with every "_" read as a blank.
  std::string taskName;

  // Counts: the counting switch is on.
  bool Counts() const { return (targetMode & 3) != 0; }
  // disc: the description in the player's language (the key itself when it has no text).
  std::string disc() const;
};
