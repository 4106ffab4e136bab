// TaskTreeService: the game's ITaskTreeService (core/services/) on the persistent object
// "GobjTaskTreeService". It reads "TaskTreeTaskLevelInfoData" and "TaskTreeTaskInfoData" once
// (a row that does not parse is logged and left out) into levels sorted by number; the stored
// state is the last completed level ("K_NT_LIO"), the open level's progress ("K_NT_S": index,
// count; ...), its claimed tasks ("K_NT_IC_"), its skips ("K_NT_ST") and the day mark of its
// time-limited tasks ("K_NT_DD"). Reports store at once and write at the end of the frame;
// claims and level completions write at once. Sums stop at the int range. With the factory
// switch off every query answers nothing and reports are dropped, yet the tables load.
//
// Example:
//   TaskTreeService* tree = TaskTreeService::ShareTaskTreeService();
//   tree->AddTaskSchedule(TaskSpecialRuleType::TravalLevel, "3", MissionType::AllKillAnyMonster, 12);
#pragma once

#include <bitset>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/TaskTreeService.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class TaskTreeService : public engine::ComponentOf<TaskTreeService>, public ITaskTreeService {
 public:
  static constexpr std::string_view kLevelTable = "TaskTreeTaskLevelInfoData";
  static constexpr std::string_view kTaskTable = "TaskTreeTaskInfoData";
  static constexpr std::string_view kObjectName = "GobjTaskTreeService";

  static TaskTreeService* ShareTaskTreeService();
  // Init / InitTaskLevelInfos: the levels from the shipped tables; LoadTables: from table texts.
  void Init();
  void InitTaskLevelInfos();
  void LoadTables(std::string_view levelTable, std::string_view taskTable);

  bool GetTaskSystemIsOpen() override;
  const std::vector<NewTaskLevelInfo>& GetNewTaskLevelInfos() override;
  const NewTaskLevelInfo* GetNewTaskLevelInfo(int level) override;
  const NewTaskLevelInfo* GetCurOpenTaskLevel() override;
  bool GetTaskIsComplete(int TaskIndex) override;
  void SetTaskIsComplete(int TaskIndex) override;
  int GetTaskSchedule(const NewTaskInfo& info) override;
  void AddTaskSchedule(TaskSpecialRuleType ruleType, std::string_view RuleNeiRong, MissionType taskType, int Sum) override;
  void AddTaskSchedule(const NewTaskInfo& info, int Sum) override;
  void SetTaskLevelIsComplete(int Level) override;
  void AddCurLevelSkipTimes() override;
  int GetCurLevelSkipTimes() override;
  const std::vector<NewTaskHuiZhangInfo>& GetAllHuiZhangInfo() override;

  // The rest of the tree's operations.
  const NewTaskInfo& GetNewTaskInfoFromIndex(int index);
  const NewTaskLevelInfo* GetNewTaskLevelInfoFromTaskIndex(int taskIndex);
  std::optional<NewTaskLevelInfo> GetLastOpenTaskLevel();
  std::vector<const NewTaskInfo*> GetCanJiShuTaskFromType(const NewTaskJiShuRuleInfo& ruleInfo, MissionType taskTyp);
  std::vector<const NewTaskInfo*> GetLimitTimeTask();
  std::map<int, int> GetTaskScheduleDic();
  void SaveAllTaskScheduleDic(const std::map<int, int>& schedule);
  void RemoveTaskSchedule(const std::vector<const NewTaskInfo*>& infos);
  void CheckRemoveLimitTimeTaskJinDu();
  int GetAllGameCollectTaskSchedule(const NewTaskInfo& info);
  static std::string_view AnimationNameOf(int starCount);
  // GetRuleFromRuleIndex: "0".."3" name Collect, Best, InGameCollect, InGameBest; else Collect.
  static std::string_view GetRuleFromRuleIndex(std::string_view Index);
  // GetDilayTaskTypeFromString: the measure of that name, value 0 for any other text.
  static MissionType GetDilayTaskTypeFromString(std::string_view typeName) {
    return MissionTypeFromName(typeName).value_or(MissionType::AllKillAnyMonster);
  }

 private:
  static engine::Ref<TaskTreeService>& Instance();
  void EnsureLoaded();
  // AddToTasks: `Sum` applied to the listed tasks by their counting rules (`skip`: set to it).
  void AddToTasks(const std::vector<const NewTaskInfo*>& infos, int Sum, bool skip);
  void InitAllHuiZhangInfo();

  std::vector<NewTaskLevelInfo> _newTaskLevelInfos;
  std::optional<std::map<int, std::vector<NewTaskInfo>>> NewTaskInfosByTaskLevel;
  std::optional<std::vector<NewTaskHuiZhangInfo>> _AllHuiZhangInfo;
  bool loaded_ = false;
  // measured_: the measures a task of the tree uses; a report of any other costs one test.
  std::bitset<kMissionTypeCount> measured_;
  NewTaskInfo emptyTask_;
  // The progress table as last read or written, with the text it came from: a report that finds
  // the same text stored reads no table again.
  std::string scheduleText_;
  std::map<int, int> schedule_;
  bool scheduleKnown_ = false;
};
