/*
 * Counts reports of measures toward tasks and keeps progress, completion and reward flags in
 * PlayerPrefs. Loading the table gives each measure a list of the tasks waiting on it, and
 * OnKPIChanged looks up one list and moves the stored progress of its tasks. Daily tasks enter the
 * lists from a stored list of ids, while level, skill and milestone tasks are added and removed by
 * their own methods. The lists hold plain pointers into the table or into the milestone copies, so
 * both must outlive any entry that is still read.
 */
#include "tasks/TaskService.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/GMKeys.h"
#include "core/HeroineState.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/RandomStreams.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/TaskTreeService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/RoleService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/ZorvEventService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/DownLoadServer.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"

using Quillon::PlayerPrefs;

namespace {

constexpr std::string_view kTasksFunction = "s009";
constexpr std::string_view kFeverFunction = "s000";
constexpr int kFeverGuide = 3;
constexpr int kDailyMirrorGuide = 10200;
constexpr int kFeverTaskId = 999;
constexpr int kLevelTaskDraws = 50;
// kLevelTasksShown: the level tasks a draw keeps (one; the fever guide's replaces it).
constexpr std::size_t kLevelTasksShown = 1;
// kMilestoneRoom: an event run's milestone tasks counted beside the table's under one measure.
constexpr std::size_t kMilestoneRoom = 4;

bool FunctionOpen(std::string_view function) { return Factory()->GetFunctionOpenService()->GetFunctionIsOpen(function); }

// OpenLevelTasks: level tasks count as open from their first use, which opens fever with them;
// true as the tasks' own ask answers.
bool OpenLevelTasks() {
  Factory()->GetFunctionOpenService()->SetFunctionOpenStatus(kTasksFunction);
  return FunctionOpen(kTasksFunction);
}
bool GuideOccured(int guide) { return Factory()->GetNewbieGuideService()->IsGuideOccured(guide); }

// Sums are made in 64 bits and clamped here, so INT_MAX plus 1 stays INT_MAX instead of
// overflowing.
int Saturated(std::int64_t sum) { return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX)); }

std::string KeyOf(std::string_view prefix, int id) {
  std::string key(prefix);
  key += std::to_string(id);
  return key;
}

void DeleteIfPresent(const std::string& key) {
  if (PlayerPrefs::HasKey(key)) PlayerPrefs::DeleteKey(key);
}

// For these measures a report is the new value itself, not an increase: a stored 12 and a report
// of 30 leave 30, not 42.
bool ReplacesProgress(std::string_view targetType) {
  return targetType == ITaskService::TARGET_TYPE_HIGHEST_COMBO || targetType == ITaskService::TARGET_TYPE_HIGHEST_SCORE ||
         targetType == ITaskService::TARGET_TYPE_HIGHEST_TOLLGATE;
}

bool RedrawsPanel(TaskType type) { return type == TaskType::LEVEL_TASK || type == TaskType::EVENT_PROCESS_TASK; }

}  // namespace

engine::Ref<TaskService>& TaskService::Instance() {
  static engine::Ref<TaskService> instance;
  return instance;
}

TaskService* TaskService::SharedTaskService() {
  return SharedObject(Instance(), "Default TaskService", [](TaskService& service) { service.Start(); });
}

void TaskService::ResetTaskService() {
  engine::Ref<TaskService>& instance = Instance();
  if (instance) engine::Object::DestroyImmediate(instance->gameObject());
  instance = {};
}

std::string TaskService::TASK_PROGRESS_KEY(int id) { return KeyOf(GMKeys::KT_P_(), id); }
std::string TaskService::TASK_ISCOMPLETE_KEY(int id) { return KeyOf(GMKeys::KT_IC_(), id); }
std::string TaskService::TASK_IS_GET_REWARD_KEY(int id) { return KeyOf(GMKeys::KT_IG_(), id); }
std::string TaskService::DAILY_TASK_PROGRESS_KEY(int id) { return KeyOf(GMKeys::K_DT_P(), id); }

// Keeps the storage slots of a task's progress and completion keys, so that a report need not
// build the key texts again. An entry made under the other key form is overwritten in place, which
// leaves references to it usable.
TaskService::TaskKeys& TaskService::KeysOf(int id) {
  auto found = keys_.find(id);
  const auto made = [id] {
    return TaskKeys{Quillon::PlayerPrefs::Slot(TASK_PROGRESS_KEY(id)), Quillon::PlayerPrefs::Slot(TASK_ISCOMPLETE_KEY(id)), GMKeys::IsNewKey};
  };
  if (found == keys_.end()) {
    found = keys_.emplace(id, made()).first;
  } else if (found->second.newForm != GMKeys::IsNewKey) {
    // A save of the other key form was read since (a restored cloud copy): its keys are made anew.
    found->second = made();
  }
  return found->second;
}

void TaskService::Start() {
  if (started_) return;
  // Set before the load, so a nested Start during loading returns at once.
  started_ = true;
  LoadTasks(Factory()->GetDownLoadServer()->Load(TaskTable::kTableName, true));
  currentGameTotalCount = 0;
  currentGameRankTypeTotalCount = 0;
}

void TaskService::LoadTasks(std::string_view tableText) {
  currentLevelTasks.clear();
  // This reads the tasks in the lists, so it has to run while the old table still stands.
  ReduceEventMilestoneTask();
  // Every measure has its list from the start, so a report of a measure nothing counts costs
  // one lookup and only a text that is no measure misses.
  if (currentActiveTasks.empty()) {
    for (std::string_view code : TaskTargetTypes::All) currentActiveTasks.emplace(code, std::vector<const Task*>{});
  }
  // From here until RebuildActiveLists the lists may still hold pointers into the former table.
  // MakeRoomForTheTable only reserves space and does not follow them, and the rebuild clears them
  // before anything does.
  table_ = TaskTable::Parse(tableText);
  MakeRoomForTheTable();
  RebuildActiveLists();
}

void TaskService::MakeRoomForTheTable() {
  // A level task is drawn and first counted mid-run: the room its activation and its reports take
  // (a place in its measure's list, its keys) is made as the table loads.
  std::unordered_map<std::string_view, std::size_t> perMeasure;
  for (const auto& [id, task] : table_.allTasksIdToTask) ++perMeasure[task->targetType];
  for (auto& [code, list] : currentActiveTasks) {
    const auto counted = perMeasure.find(code);
    // A measure with three table tasks gets room for 7 entries, and one with none still gets room
    // for 4.
    list.reserve((counted != perMeasure.end() ? counted->second : 0) + kMilestoneRoom);
  }
  keys_.reserve(keys_.size() + table_.allTasksIdToTask.size() + kMilestoneRoom);
  // Called only to fill the key cache; the result is not needed.
  for (const auto& [id, task] : table_.allTasksIdToTask) (void)KeysOf(id);
  currentLevelTasks.reserve(kLevelTasksShown);
}

// Puts back only today's unfinished daily tasks and the milestones. Level, skill and achievement
// tasks drop out of the lists until they are added again.
void TaskService::RebuildActiveLists() {
  // The lists are emptied but not removed, so the room reserved for them remains.
  for (auto& [code, list] : currentActiveTasks) list.clear();
  for (const Task* task : GetTodayDailyTasks()) {
    if (!GetTaskIsComplete(task->id)) AddToActive(*task);
  }
  // A new day's list drawn as an event run starts leaves the run's milestones counting.
  for (const std::shared_ptr<const Task>& task : milestoneTasks_) AddToActive(*task);
}

// ---- active lists ----------------------------------------------------------------------------

void TaskService::AddToActive(const Task& task) {
  // An achievement gets its 0 only when no progress is stored, so listing it again keeps the total
  // it has reached.
  if (task.taskType == TaskType::ACHIEVEMENT_TASK && !PlayerPrefs::HasKey(TASK_PROGRESS_KEY(task.id))) {
    SetTaskProgressCurrentCount(task.id, 0);
  }
  auto found = currentActiveTasks.find(std::string_view(task.targetType));
  // A measure text outside the known codes gets its own list here, and its reports are found from
  // then on.
  if (found == currentActiveTasks.end()) found = currentActiveTasks.emplace(task.targetType, std::vector<const Task*>{}).first;
  found->second.push_back(&task);
}

void TaskService::RemoveFromActive(const Task& task) {
  auto found = currentActiveTasks.find(std::string_view(task.targetType));
  if (found == currentActiveTasks.end()) return;
  std::vector<const Task*>& list = found->second;
  // Matches by address, so a milestone copy and a table task with the same id are told apart;
  // ReduceUnactiveTask matches by id instead.
  if (auto at = std::find(list.begin(), list.end(), &task); at != list.end()) list.erase(at);
}

template <class Pick>
void TaskService::RemoveWhere(Pick remove) {
  for (auto& [code, list] : currentActiveTasks) {
    // Walks from the back, so an erase shifts only entries that were already looked at.
    for (std::size_t i = list.size(); i-- > 0;) {
      if (remove(*list[i])) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

std::size_t TaskService::ActiveTaskCount(std::string_view targetType) const {
  auto found = currentActiveTasks.find(targetType);
  return found != currentActiveTasks.end() ? found->second.size() : 0;
}

void TaskService::AddActiveTask(const std::vector<int>& ids) {
  for (int id : ids) {
    // Ids the table does not hold are passed over.
    if (const Task* task = table_.Find(id)) AddToActive(*task);
  }
}

void TaskService::ReduceUnactiveTask(const std::vector<int>& ids) {
  for (int id : ids) {
    const Task* task = table_.Find(id);
    if (task == nullptr) continue;
    auto found = currentActiveTasks.find(std::string_view(task->targetType));
    if (found == currentActiveTasks.end()) continue;
    std::vector<const Task*>& list = found->second;
    auto at = std::find_if(list.begin(), list.end(), [id](const Task* active) { return active->id == id; });
    if (at != list.end()) list.erase(at);
  }
}

void TaskService::AddEventMilestoneTask(const Task& addTask) {
  // The lists keep a raw pointer, so the task is copied and owned here. Each copy has its own
  // allocation, so growth of milestoneTasks_ does not move it.
  milestoneTasks_.push_back(std::make_shared<const Task>(addTask));
  AddToActive(*milestoneTasks_.back());
}

void TaskService::ReduceEventMilestoneTask() {
  RemoveWhere([](const Task& task) { return task.taskType == TaskType::EVENT_PROCESS_TASK; });
  // A milestone may be withdrawn while OnKPIChanged is walking a list and still holds a pointer to
  // it. The copies are therefore parked in retired_ and freed at once only when no walk is
  // running.
  for (std::shared_ptr<const Task>& task : milestoneTasks_) retired_.push_back(std::move(task));
  milestoneTasks_.clear();
  if (walkDepth_ == 0) retired_.clear();
}

void TaskService::AddSkillActiveTask(const std::vector<int>& skillTaskIds) {
  // The earlier skill tasks go first, so passing the same ids again does not list them twice.
  RemoveWhere([](const Task& task) { return task.taskType == TaskType::SKILL_TASK; });
  AddActiveTask(skillTaskIds);
}

// Searches the lists by id without asking the table, and stops at the first match.
void TaskService::RemoveSkillTaskWithId(int taskId) {
  for (auto& [code, list] : currentActiveTasks) {
    for (std::size_t i = list.size(); i-- > 0;) {
      if (list[i]->id == taskId) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }
}

void TaskService::ResetDisposableTasks() {
  for (auto& [code, list] : currentActiveTasks) {
    for (const Task* task : list) {
      const bool resets = task->taskType == TaskType::DAILY_TASK || task->taskType == TaskType::LEVEL_TASK;
      // A finished task keeps its progress. Only the ordinary progress key is reset, not the
      // separate daily one that MirrorDailyProgress writes.
      if (resets && task->isDisposable && !GetTaskIsComplete(task->id)) SetTaskProgressCurrentCount(task->id, 0);
    }
  }
}

void TaskService::ResetOneTimeConditionTask() {
  for (auto& [code, list] : currentActiveTasks) {
    for (const Task* task : list) {
      if (task->id == 1008 || task->id == 1009 || task->id == 1012) SetTaskProgressCurrentCount(task->id, 0);
    }
  }
}

// ---- counting --------------------------------------------------------------------------------

void TaskService::LogUnknownMeasureOnce(std::string_view targetType) {
  // A known measure is never warned about, and an unknown text is logged once however often it is
  // reported.
  if (TaskTargetTypes::IsKnown(targetType) || loggedUnknown_.count(targetType) > 0) return;
  loggedUnknown_.emplace(targetType);
  engine::Log::Warning("TaskService: \"" + std::string(targetType) + "\" is no task measure; nothing counts it");
}

// Gives one report to each task listed under its measure. In an event run only milestones take it
// as progress, and in any other run only the tasks that are not milestones do. The daily mirror is
// fed before that choice, so it grows in both kinds of run.
void TaskService::OnKPIChanged(std::string_view targetType, int amount) {
  auto found = currentActiveTasks.find(targetType);
  if (found == currentActiveTasks.end()) {
    LogUnknownMeasureOnce(targetType);
    return;
  }
  // Checked before OpenLevelTasks, so a report that no task waits for does not open the level
  // tasks.
  if (found->second.empty()) return;
  // The map's nodes never move, so the list stays; its elements may, so it is walked by position.
  const std::vector<const Task*>& list = found->second;
  if (!OpenLevelTasks()) return;
  ZorvEventService* events = Factory()->GetZorvEventService();
  // Without an event service this is false, and milestones are then skipped below; the use of
  // events further down is reached only when it is not null.
  const bool eventRun = events != nullptr && events->GetEventModeStatus();
  ++walkDepth_;
  bool flush = false;
  bool multiplied = false;
  int counted = amount;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Task* task = list[i];
    if (task->taskType == TaskType::DAILY_TASK) MirrorDailyProgress(*task, amount);
    const bool milestone = task->taskType == TaskType::EVENT_PROCESS_TASK;
    if (eventRun != milestone) continue;
    // The multiplier and the event totals are applied once per report, however many milestones are
    // listed. With an amount of 5 and a multiplier of 3, two milestones each gain 15, while the
    // game total gains 15 once.
    if (milestone && !multiplied) {
      multiplied = true;
      counted = Saturated(static_cast<std::int64_t>(amount) * IHeroineState::Current().AddtionMutiple());
      AddCurrentGameTotalCount(counted);
      if (std::optional<ZorvEventInfo> started = events->GetNewStartEventInfo(); started && started->rank_type == targetType) {
        AddCurrentGameRankTypeTotalCount(counted);
      }
    }
    // The keys' node never moves, whatever a nested report adds.
    TaskKeys& keys = KeysOf(task->id);
    // These three kinds go on counting after completion; daily and level tasks stop as soon as
    // their completion flag is set.
    const bool countsOn = task->taskType == TaskType::SKILL_TASK || task->taskType == TaskType::ACHIEVEMENT_TASK || milestone;
    if (!countsOn && keys.complete.GetBool()) continue;
    if (!task->Counts()) continue;
    const std::int64_t base = ReplacesProgress(targetType) ? 0 : keys.progress.GetInt();
    const int progress = Saturated(base + (eventRun ? counted : amount));
    if (progress < task->targetCount) {
      keys.progress.SetInt(progress, false);
      if (RedrawsPanel(task->taskType)) NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_INGAME_LEVEL_TASK_REFRESH);
      continue;
    }
    const bool keepsSum = task->taskType == TaskType::ACHIEVEMENT_TASK || milestone;
    // With 7 stored, a report of 5 and a target of 10, the sum is 12: a daily or level task stores
    // 10, while an achievement or a milestone stores 12.
    keys.progress.SetInt(keepsSum ? progress : task->targetCount, false);
    SetTaskIsComplete(task->id, true, false);
    // What exceeds the target is dropped: a sum of 12 against a target of 10 starts again from 0,
    // not from 2.
    if (task->taskType == TaskType::SKILL_TASK) {
      // A skill task starts over at once (it posts no redraw).
      keys.progress.SetInt(0, false);
      SetTaskIsComplete(task->id, false, false);
    }
    if (task->taskType != TaskType::ACHIEVEMENT_TASK) flush = true;
    if (RedrawsPanel(task->taskType)) NotificationCenter::Post(this, ZorVNotificationConstant::ZORV_INGAME_LEVEL_TASK_REFRESH);
  }
  // A nested report ends its own walk first, so only the outermost one frees the retired
  // milestones; an outer walk may still be using one.
  if (--walkDepth_ == 0) retired_.clear();
  // One flush after the loop covers all tasks completed in this walk. An achievement completed
  // alone does not ask for it.
  if (flush && !PlayerPrefs::Flush()) engine::Log::Error("TaskService: the save could not be written after a task was completed");
}

// Keeps a second progress value for a daily task under its own key, once the guide has occurred
// and if the id is on today's stored list.
void TaskService::MirrorDailyProgress(const Task& task, int amount) {
  if (!GuideOccured(kDailyMirrorGuide)) return;
  const std::vector<int> today = TodayDailyTaskIds();
  if (std::find(today.begin(), today.end(), task.id) == today.end()) return;
  const std::string key = DAILY_TASK_PROGRESS_KEY(task.id);
  if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, 0, true);
  int progress = Saturated(static_cast<std::int64_t>(PlayerPrefs::GetInt(key)) + amount);
  if (progress >= task.targetCount) {
    progress = task.targetCount;
    // This sets the same flag OnKPIChanged tests afterwards, so a task completed here is skipped
    // there and its ordinary progress stays as it was.
    SetTaskIsComplete(task.id, true, true);
  }
  PlayerPrefs::SetInt(key, progress, true);
}

// ---- stored states ---------------------------------------------------------------------------

bool TaskService::GetTaskIsComplete(int id) { return PlayerPrefs::GetBool(TASK_ISCOMPLETE_KEY(id)); }

void TaskService::SetTaskIsComplete(int id, bool value, bool flush) {
  const std::string key = TASK_ISCOMPLETE_KEY(id);
  // An unchanged value costs no write or flush. A missing key is written even for false, so the
  // key exists afterwards.
  if (PlayerPrefs::HasKey(key) && PlayerPrefs::GetBool(key) == value) return;
  PlayerPrefs::SetBool(key, value, flush);
}

bool TaskService::GetTaskIsGetReward(int id) { return PlayerPrefs::GetBool(TASK_IS_GET_REWARD_KEY(id)); }
void TaskService::SetTaskIsGetReward(int id, bool value) { PlayerPrefs::SetBool(TASK_IS_GET_REWARD_KEY(id), value, true); }

int TaskService::GetTaskProgressCurrentCount(int id) { return PlayerPrefs::GetInt(TASK_PROGRESS_KEY(id)); }

void TaskService::SetTaskProgressCurrentCount(int id, int count) { PlayerPrefs::SetInt(TASK_PROGRESS_KEY(id), count, false); }

// ---- the older daily form --------------------------------------------------------------------

std::vector<int> TaskService::TodayDailyTaskIds() {
  std::vector<int> ids;
  const std::string list = PlayerPrefs::GetString(GMKeys::K_DT_LIST(), "");
  if (list.empty()) return ids;
  // With exceptions turned off, text that does not parse gives a discarded value, which is no
  // array and so takes the warning path below.
  const nlohmann::json parsed = nlohmann::json::parse(list, nullptr, false);
  if (!parsed.is_array()) {
    engine::Log::Warning("TaskService: today's daily list \"" + list + "\" is no JSON array; no daily task today");
    return ids;
  }
  // Ids are accepted as numbers or as texts, so [12, "13"] gives 12 and 13; elements of other
  // kinds are passed over silently.
  for (const nlohmann::json& element : parsed) {
    if (element.is_number_integer()) {
      ids.push_back(element.get<int>());
    } else if (element.is_string()) {
      try {
        // std::stoi throws when the text starts with no number or the number does not fit an int;
        // one bad element costs only itself.
        ids.push_back(std::stoi(element.get<std::string>()));
      } catch (const std::exception&) {
        engine::Log::Warning("TaskService: today's daily list holds \"" + element.get<std::string>() + "\", no task id");
      }
    }
  }
  return ids;
}

std::vector<const Task*> TaskService::GetTodayDailyTasks() {
  std::vector<const Task*> tasks;
  for (int id : TodayDailyTaskIds()) {
    // A stored id that the current table lacks is left out, so the result can be shorter than the
    // stored list.
    if (const Task* task = table_.Find(id)) tasks.push_back(task);
  }
  return tasks;
}

// Draws a new daily list from the tasks of one reward type, wipes their old states, stores the ids
// and rebuilds the active lists.
void TaskService::RefreshTodayDailyTaskList() {
  int highest = 0;
  for (const Task* task : table_.dailyTasksList) highest = std::max(highest, task->isRewardType);
  // The tier stops at the highest reward type in the table: with a highest of 3, a travel of 5
  // gives 3 and a travel of 1 gives 1.
  const int tier = std::min(highest, Factory()->GetGameStatisticsService()->GetMaxTravel());
  std::vector<const Task*> candidates;
  for (const Task* task : table_.dailyTasksList) {
    if (task->isRewardType == tier) candidates.push_back(task);
  }
  nlohmann::json ids = nlohmann::json::array();
  // With fewer candidates than a day needs nothing is drawn, and an empty array is stored, which
  // means no daily tasks.
  if (static_cast<int>(candidates.size()) >= dailyTasksNumber) {
    for (int taken = 0; taken < dailyTasksNumber; ++taken) {
      const int at = engine::Random::Range(RandomStreams::kTasks, 0, static_cast<int>(candidates.size()));
      const Task* task = candidates[static_cast<std::size_t>(at)];
      // A drawn task leaves the candidates, so it cannot be drawn twice for the same day.
      candidates.erase(candidates.begin() + at);
      SetTaskProgressCurrentCount(task->id, 0);
      if (const std::string key = DAILY_TASK_PROGRESS_KEY(task->id); PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, 0, true);
      // A flag left from an earlier day would make RebuildActiveLists pass over the task.
      DeleteIfPresent(TASK_ISCOMPLETE_KEY(task->id));
      DeleteIfPresent(TASK_IS_GET_REWARD_KEY(task->id));
      ids.push_back(task->id);
    }
  }
  PlayerPrefs::SetString(GMKeys::K_DT_LIST(), ids.dump(), false);
  // Must follow the store above, since the rebuild reads the list back from PlayerPrefs.
  RebuildActiveLists();
}

int TaskService::GetDailyTaskRefreshCount() {
  if (!PlayerPrefs::HasKey(GMKeys::K_DT_R_N())) PlayerPrefs::SetInt(GMKeys::K_DT_R_N(), 0, true);
  return PlayerPrefs::GetInt(GMKeys::K_DT_R_N());
}

int TaskService::GetDailyTaskCompleteTimes() {
  int complete = 0;
  for (const Task* task : GetTodayDailyTasks()) complete += GetTaskIsComplete(task->id) ? 1 : 0;
  return complete;
}

int TaskService::GetDailyTaskTaskProgressCurrentCount(int taskId) { return PlayerPrefs::GetInt(DAILY_TASK_PROGRESS_KEY(taskId)); }

// ---- main and badge tasks --------------------------------------------------------------------

int TaskService::GetMainTasksStep() {
  if (!PlayerPrefs::HasKey(GMKeys::K_DT_STEP())) PlayerPrefs::SetInt(GMKeys::K_DT_STEP(), 0, false);
  return PlayerPrefs::GetInt(GMKeys::K_DT_STEP());
}

void TaskService::SetMainTasksStep(int step) { PlayerPrefs::SetInt(GMKeys::K_DT_STEP(), step, true); }

const Task* TaskService::GetMainTaskWithStepId(int step) {
  // With five main tasks, steps 0 to 4 are valid; a step past the last one gives null, which
  // callers have to expect.
  if (step < 0 || step >= static_cast<int>(table_.mainTasks.size())) return nullptr;
  return table_.mainTasks[static_cast<std::size_t>(step)];
}

const Task* TaskService::GetMainTasks() { return GetMainTaskWithStepId(GetMainTasksStep()); }
std::vector<const Task*> TaskService::GetMainTask() { return table_.mainTasks; }
const Task* TaskService::GetTaskWithTaskId(int taskId) { return table_.Find(taskId); }

int TaskService::GetTargetMainTaskStepById(int taskId) {
  for (std::size_t i = 0; i < table_.mainTasks.size(); ++i) {
    if (table_.mainTasks[i]->id == taskId) return static_cast<int>(i);
  }
  // No main task has this id; GetMainTaskWithStepId answers null for -1.
  return -1;
}

// Each level owns a fixed slice of the badge tasks in table order: level 3, for instance, takes
// positions 3, 4 and 5. Levels 0 and 1 share the first task.
std::vector<const Task*> TaskService::GetBadgeTasks(int badgeLevel) {
  std::size_t first = 0;
  std::size_t count = 0;
  switch (badgeLevel) {
    case 0:
    case 1: first = 0; count = 1; break;
    case 2: first = 1; count = 2; break;
    case 3: first = 3; count = 3; break;
    case 4: first = 6; count = 3; break;
    default: return {};
  }
  std::vector<const Task*> tasks;
  // The second bound shortens a slice when the table is small: with 7 badge tasks, level 4 gives
  // only position 6.
  for (std::size_t i = first; i < first + count && i < table_.badgeTasks.size(); ++i) tasks.push_back(table_.badgeTasks[i]);
  return tasks;
}

// ---- level tasks -----------------------------------------------------------------------------

const std::vector<const Task*>& TaskService::GetNewLevelTask() {
  // The old tasks must leave the active lists before the vector that names them is cleared.
  for (const Task* task : currentLevelTasks) RemoveFromActive(*task);
  currentLevelTasks.clear();
  // Drawn into the kept list, whose room stays from draw to draw: a save point's draw allocates
  // nothing.
  std::vector<const Task*>& chosen = currentLevelTasks;
  if (!table_.allLevelTasks.empty()) {
    const int last = static_cast<int>(table_.allLevelTasks.size()) - 1;
    // Checkpoints past the last group use the last one: with three groups, index 5 draws from
    // group 2.
    const int group = std::clamp(IHeroineState::Current().CurrentCheckPointIndex(), 0, last);
    const std::vector<const Task*>& tasks = table_.allLevelTasks[static_cast<std::size_t>(group)];
    bool open = FunctionOpen(kFeverFunction);
    ZorvServiceFactory* factory = Factory();
    const RoleDetailData* role = factory->GetZorvRoleService()->GetDefaultCharacter();
    if (factory->isTestLaterFever && role != nullptr && role->level < factory->LevelGuideFeverLevel) open = false;
    // The limit on draws ends the loop even when a group holds only tasks that are locked; the
    // choice then stays empty.
    for (int draw = 0; draw < kLevelTaskDraws && chosen.empty() && !tasks.empty(); ++draw) {
      const Task* task = tasks[static_cast<std::size_t>(engine::Random::Range(RandomStreams::kTasks, 0, static_cast<int>(tasks.size())))];
      // While the fever is locked, the fever tasks (ids beginning with 9) are drawn again.
      if (!open && std::to_string(task->id).starts_with('9')) continue;
      chosen.push_back(task);
    }
    if (open && feverLevel && !GuideOccured(kFeverGuide)) {
      // The guide's task replaces a drawn one and is not added to an empty choice; feverLevel is
      // cleared in either case.
      if (const Task* fever = table_.Find(kFeverTaskId); fever != nullptr && !chosen.empty()) chosen.assign(1, fever);
      feverLevel = false;
    }
  }
  // chosen is currentLevelTasks itself, so clearing it also leaves the loop below nothing to
  // activate.
  if (!OpenLevelTasks() || IHeroineState::Current().IsGuideRun()) chosen.clear();
  for (const Task* task : currentLevelTasks) {
    // The table's tasks can be drawn again, so progress and flags from an earlier draw are wiped;
    // a remaining completion flag would stop the task from counting.
    SetTaskProgressCurrentCount(task->id, 0);
    DeleteIfPresent(TASK_ISCOMPLETE_KEY(task->id));
    DeleteIfPresent(TASK_IS_GET_REWARD_KEY(task->id));
    AddToActive(*task);
  }
  return currentLevelTasks;
}

const std::vector<const Task*>& TaskService::GetCurrentLevelTask() {
  // An empty list counts as not drawn yet, so in a guide run, where the draw ends empty, each call
  // draws anew.
  if (currentLevelTasks.empty()) return GetNewLevelTask();
  return currentLevelTasks;
}

// ---- icons and the event-run totals ----------------------------------------------------------

std::string TaskService::GetTaskIconByType(std::string_view targetType) {
  if (targetType == TARGET_TYPE_PERFECT_ATTACK) return "Player_Icon_Renwu_Perfect";
  if (targetType == "41" || targetType == "35" || targetType == "32") return "Player_Icon_Renwu_Monster";
  if (targetType == "85") return "Player_Icon_Jiangbei_Big";
  if (targetType == "83" || targetType == "84") return "Player_Icon_Renwu_Combo";
  if (targetType == "81") return "Player_Icon_Renwu_Save";
  return "Score";
}

// Both event totals go on adding up from report to report until they are zeroed here.
void TaskService::Inite() {
  currentGameTotalCount = 0;
  currentGameRankTypeTotalCount = 0;
}

void TaskService::AddCurrentGameTotalCount(int count) {
  currentGameTotalCount = Saturated(static_cast<std::int64_t>(currentGameTotalCount) + count);
}

void TaskService::AddCurrentGameRankTypeTotalCount(int count) {
  currentGameRankTypeTotalCount = Saturated(static_cast<std::int64_t>(currentGameRankTypeTotalCount) + count);
}

// Hands out a copy, so the caller does not depend on the service's own record; a level without one
// gives nullopt.
std::optional<NewTaskLevelInfo> TaskService::GetNewTaskLevelInfo(int level) {
  const NewTaskLevelInfo* info = Factory()->GetTaskTreeService()->GetNewTaskLevelInfo(level);
  return info != nullptr ? std::optional<NewTaskLevelInfo>(*info) : std::nullopt;
}
