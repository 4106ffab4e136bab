// ITaskTreeService: the task tree: a ladder of numbered levels, each with a handful of tasks and a
// badge; the player works on the open level, and claiming every task of it opens the next. The
// whole tree stands behind the factory switch IsNewTaskSystemVerson (off as shipped): with it off
// progress reads 0, nothing is claimed and reports are dropped. The records live here so the
// floors below the tree's pages can read them. The game's service is TaskTreeService (tasks/tree/)
// on "GobjTaskTreeService", handed out by ZorvServiceFactory::GetTaskTreeService.
//
// Example:
//   ITaskTreeService* tree = ZorvServiceFactory::SharedZorvServiceFactory()->GetTaskTreeService();
//   tree->AddTaskSchedule(TaskSpecialRuleType::None, "-1", MissionType::WatchAD, 1);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/services/MissionType.h"
#include "core/tables/ZorvReward.h"

// NewTaskJiShuRuleInfo: a task's counting rule; equal when kind and content are equal (ordinal).
struct NewTaskJiShuRuleInfo {
  TaskSpecialRuleType SpecialRuleType = TaskSpecialRuleType::None;
  std::string RuleNeiRong = "-1";

  bool operator==(const NewTaskJiShuRuleInfo&) const = default;
};

// NewTaskInfo: one task of a level. IsAllGameCollect reads the whole-game statistics instead of
// the stored progress.
struct NewTaskInfo : MissionDataBase {
  ZorvReward Reward;
  int TaskLevel = 0;
  bool IsAllGameCollect = false;
  NewTaskJiShuRuleInfo JiShuRuleInfo;
  std::string TaskTips;
  bool NeedShowTips = false;
  bool CanSkip = false;
};

struct NewTaskHuiZhangInfo {
  std::string SpriteName;
  int Index = 0;
  int StarCount = 0;
};

struct NewTaskLevelUnlockCondition {
  NewTaskLevelUnlockType UnlockType = NewTaskLevelUnlockType::Score;
  int UnlockCost = 0;
};

struct NewTaskLevelInfo {
  NewTaskHuiZhangInfo HuiZhangInfo;
  std::vector<NewTaskInfo> TaskInfos;
  int TaskLevel = 0;
  std::string LevelIntro;
  NewTaskLevelUnlockCondition UnlockCondition;
  std::string AnimationName;
};

class ITaskTreeService {
 public:
  virtual ~ITaskTreeService() = default;
  // GetTaskSystemIsOpen: the factory switch IsNewTaskSystemVerson.
  virtual bool GetTaskSystemIsOpen() = 0;
  virtual const std::vector<NewTaskLevelInfo>& GetNewTaskLevelInfos() = 0;
  // GetNewTaskLevelInfo: the level numbered `level`; null when no row has it.
  virtual const NewTaskLevelInfo* GetNewTaskLevelInfo(int level) = 0;
  // GetCurOpenTaskLevel: the level the player works on; null while the tree has no levels.
  virtual const NewTaskLevelInfo* GetCurOpenTaskLevel() = 0;
  virtual bool GetTaskIsComplete(int TaskIndex) = 0;
  virtual void SetTaskIsComplete(int TaskIndex) = 0;
  virtual int GetTaskSchedule(const NewTaskInfo& info) = 0;
  // AddTaskSchedule: a reporter's progress: the open level's tasks of the measure whose rule is
  // (ruleType, RuleNeiRong) move by their counting rule.
  virtual void AddTaskSchedule(TaskSpecialRuleType ruleType, std::string_view RuleNeiRong, MissionType taskType, int Sum) = 0;
  // AddTaskSchedule (one task): the paid skip's form: the task's progress becomes its target.
  virtual void AddTaskSchedule(const NewTaskInfo& info, int Sum) = 0;
  virtual void SetTaskLevelIsComplete(int Level) = 0;
  virtual void AddCurLevelSkipTimes() = 0;
  virtual int GetCurLevelSkipTimes() = 0;
  virtual const std::vector<NewTaskHuiZhangInfo>& GetAllHuiZhangInfo() = 0;
};
