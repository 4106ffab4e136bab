/*
 * Tracks the player's progress through task levels that open one after another. Two tables give
 * the tasks and the levels, and each level holds a copy of its tasks; progress, claimed tasks and
 * the last completed level live in the save store. Game events enter through AddTaskSchedule, are
 * narrowed to matching tasks of the open level and merged by each task's counting rule.
 * GetTaskSchedule reads the result back and, for all-game tasks, also asks the lifetime
 * statistics. SetTaskLevelIsComplete moves on to the next level and deletes the progress of the
 * finished one.
 */
#include "tasks/tree/TaskTreeServiceImpl.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/SharedObject.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/EquipmentService.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/HairService.h"
#include "core/services/ITimeService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/DownLoadServer.h"
#include "core/tables/TableReader.h"
#include "engine/log/Log.h"

using Quillon::PlayerPrefs;

namespace {

// Accepts a text only if all of it is a number that fits an int: "12" passes, while "", "12x", "
// 12" and "+12" give none.
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Names must match exactly, including case. An unknown name gives the fallback, so a misspelt
// table cell changes the rule instead of stopping the load.
template <class T>
T ByName(std::string_view text, T fallback) {
  for (const auto& [name, value] : Tavori::EnumNames<T>::values) {
    if (name == text) return value;
  }
  return fallback;
}

// WeaponOf: the weapon a rule content names by its reward code ("w" + number); none otherwise.
const Weapon* WeaponOf(std::string_view content) {
  if (content.size() < 2) return nullptr;
  std::optional<int> id = WholeNumber(content.substr(1));
  WeaponService* weapons = Factory()->GetWeaponService();
  if (!id || weapons == nullptr) return nullptr;
  const Weapon* weapon = weapons->GetWeaponByWeaponId(*id);
  // The id is compared once more, so a lookup that answers with some other weapon counts as no
  // weapon.
  return weapon != nullptr && weapon->locUniqueId == *id ? weapon : nullptr;
}

}  // namespace

engine::Ref<TaskTreeService>& TaskTreeService::Instance() {
  static engine::Ref<TaskTreeService> instance;
  return instance;
}

TaskTreeService* TaskTreeService::ShareTaskTreeService() {
  return SharedObject(Instance(), kObjectName, [](TaskTreeService& service) { service.InitTaskLevelInfos(); });
}

void TaskTreeService::Init() { InitTaskLevelInfos(); }

void TaskTreeService::InitTaskLevelInfos() {
  DownLoadServer* server = DownLoadServer::GetInstance();
  // loaded_ stays false here, so the next EnsureLoaded tries again.
  if (server == nullptr) return;
  // The task table is loaded only while no tasks are held. Later calls pass an empty text, which
  // keeps the parsed tasks and reads just the levels again.
  LoadTables(server->Load(kLevelTable, true), NewTaskInfosByTaskLevel ? std::string_view() : server->Load(kTaskTable, true));
}

void TaskTreeService::LoadTables(std::string_view levelTable, std::string_view taskTable) {
  loaded_ = true;
  // The first call creates the map even from an empty text, because the level loop below and
  // GetNewTaskInfoFromIndex dereference it.
  if (!NewTaskInfosByTaskLevel || !taskTable.empty()) {
    NewTaskInfosByTaskLevel.emplace();
    // This set belongs to the map and is rebuilt with it: it holds the mission types that at least
    // one task measures.
    measured_.reset();
    TableReader::Read(kTaskTable, taskTable, {}, [&](const TableRow& row) {
      row.Require(14);
      NewTaskInfo task;
      task.index = row.Int(0);
      task.TaskLevel = row.Int(1);
      task.CountingRules = ByName(row.Text(2), MissionCountingRules::None);
      // In the three flag columns of this table "0" means yes and any other text means no.
      task.IsAllGameCollect = row.Text(3) == "0";
      task.JiShuRuleInfo.SpecialRuleType = ByName(row.Text(4), TaskSpecialRuleType::None);
      task.JiShuRuleInfo.RuleNeiRong = std::string(row.Text(5));
      task.missionType = MissionTypeFromName(row.Text(6)).value_or(MissionType::AllKillAnyMonster);
      task.target = row.Int(7);
      task.neiRong = std::string(row.Text(8));
      task.TaskTips = std::string(row.Text(9));
      task.Reward = ZorvReward{std::string(row.Text(10)), row.Int(11)};
      task.NeedShowTips = row.Text(12) == "0";
      task.CanSkip = row.Text(13) == "0";
      measured_.set(static_cast<std::size_t>(task.missionType));
      (*NewTaskInfosByTaskLevel)[task.TaskLevel].push_back(std::move(task));
    });
  }
  // The tasks must be parsed before this point, since each level copies its list from the map. A
  // level without tasks keeps an empty list.
  _newTaskLevelInfos.clear();
  TableReader::Read(kLevelTable, levelTable, {}, [&](const TableRow& row) {
    row.Require(6);
    NewTaskLevelInfo level;
    level.TaskLevel = row.Int(0);
    level.HuiZhangInfo = NewTaskHuiZhangInfo{std::string(row.Text(1)), level.TaskLevel, row.Int(2)};
    level.LevelIntro = std::string(row.Text(3));
    level.UnlockCondition = NewTaskLevelUnlockCondition{ByName(row.Text(4), NewTaskLevelUnlockType::Score), row.Int(5)};
    auto tasks = NewTaskInfosByTaskLevel->find(level.TaskLevel);
    if (tasks != NewTaskInfosByTaskLevel->end()) level.TaskInfos = tasks->second;
    level.AnimationName = std::string(AnimationNameOf(level.HuiZhangInfo.StarCount));
    _newTaskLevelInfos.push_back(std::move(level));
  });
  // GetCurOpenTaskLevel takes the first element as the first level and the next element as the
  // next one, so the list must ascend by level whatever the row order. Rows with equal levels keep
  // their table order.
  std::stable_sort(_newTaskLevelInfos.begin(), _newTaskLevelInfos.end(),
                   [](const NewTaskLevelInfo& a, const NewTaskLevelInfo& b) { return a.TaskLevel < b.TaskLevel; });
  // The badge list is derived from the levels, so it is dropped here and built again on the next
  // request.
  _AllHuiZhangInfo.reset();
}

std::string_view TaskTreeService::AnimationNameOf(int starCount) {
  switch (starCount) {
    case 0: return "HuizhangUI_tween1Xing";
    case 1: return "HuizhangUI_tween2Xing";
    case 2: return "HuizhangUi_tween";
    default: return "";
  }
}

// Any index other than "1", "2" or "3", an empty one included, falls back to "Collect".
std::string_view TaskTreeService::GetRuleFromRuleIndex(std::string_view Index) {
  if (Index == "1") return "Best";
  if (Index == "2") return "InGameCollect";
  if (Index == "3") return "InGameBest";
  return "Collect";
}

void TaskTreeService::EnsureLoaded() {
  if (!loaded_) InitTaskLevelInfos();
}

bool TaskTreeService::GetTaskSystemIsOpen() { return Factory()->IsNewTaskSystemVerson; }

const std::vector<NewTaskLevelInfo>& TaskTreeService::GetNewTaskLevelInfos() {
  EnsureLoaded();
  return _newTaskLevelInfos;
}

// The pointer leads into the level list, so it must not be kept across a LoadTables call, which
// clears and refills that list.
const NewTaskLevelInfo* TaskTreeService::GetNewTaskLevelInfo(int level) {
  for (const NewTaskLevelInfo& info : GetNewTaskLevelInfos()) {
    if (info.TaskLevel == level) return &info;
  }
  return nullptr;
}

const NewTaskInfo& TaskTreeService::GetNewTaskInfoFromIndex(int index) {
  EnsureLoaded();
  // If an index occurs more than once, the last match wins. An unknown index gives the shared
  // empty task, so callers always receive a valid reference.
  const NewTaskInfo* last = nullptr;
  for (const auto& [level, tasks] : *NewTaskInfosByTaskLevel) {
    for (const NewTaskInfo& task : tasks) {
      if (task.index == index) last = &task;
    }
  }
  return last != nullptr ? *last : emptyTask_;
}

const NewTaskLevelInfo* TaskTreeService::GetNewTaskLevelInfoFromTaskIndex(int taskIndex) {
  return GetNewTaskLevelInfo(GetNewTaskInfoFromIndex(taskIndex).TaskLevel);
}

std::optional<NewTaskLevelInfo> TaskTreeService::GetLastOpenTaskLevel() {
  // Distinguishes three cases: no level completed gives none, a completed level in the table gives
  // a copy, and one that the table no longer has gives a default level.
  if (!PlayerPrefs::HasKey(GMKeys::K_NT_LIO)) return std::nullopt;
  if (const NewTaskLevelInfo* level = GetNewTaskLevelInfo(PlayerPrefs::GetInt(GMKeys::K_NT_LIO))) return *level;
  return NewTaskLevelInfo{};
}

const NewTaskLevelInfo* TaskTreeService::GetCurOpenTaskLevel() {
  const std::vector<NewTaskLevelInfo>& levels = GetNewTaskLevelInfos();
  if (levels.empty()) return nullptr;
  if (!PlayerPrefs::HasKey(GMKeys::K_NT_LIO)) return &levels.front();
  const int done = PlayerPrefs::GetInt(GMKeys::K_NT_LIO);
  for (std::size_t p = 0; p < levels.size(); ++p) {
    // With levels 1, 2 and 3, completing 1 opens 2, while completing 3 leaves 3 open because
    // nothing follows. A completed level that is not in the table leads back to the first.
    if (levels[p].TaskLevel == done) return p + 1 < levels.size() ? &levels[p + 1] : &levels[p];
  }
  return &levels.front();
}

bool TaskTreeService::GetTaskIsComplete(int TaskIndex) {
  if (!GetTaskSystemIsOpen()) return false;
  // A completed level no row has reads as the empty level 0.
  if (const std::optional<NewTaskLevelInfo> last = GetLastOpenTaskLevel()) {
    const NewTaskLevelInfo* level = GetNewTaskLevelInfoFromTaskIndex(TaskIndex);
    // Every task of a completed level counts as complete. This test is needed because the claimed
    // list is deleted when a level is finished.
    if (level != nullptr && level->TaskLevel <= last->TaskLevel) return true;
  }
  const std::optional<std::string> claimed = PlayerPrefs::GetString(GMKeys::K_NT_IC);
  if (!claimed) return false;
  const std::string wanted = std::to_string(TaskIndex);
  for (std::string_view piece : TableReader::Split(*claimed, ',')) {
    // Whole pieces are compared, so task 1 is not found in "11,12".
    if (piece == wanted) return true;
  }
  return false;
}

void TaskTreeService::SetTaskIsComplete(int TaskIndex) {
  const std::optional<std::string> claimed = PlayerPrefs::GetString(GMKeys::K_NT_IC);
  if (!claimed) {
    PlayerPrefs::SetString(GMKeys::K_NT_IC, std::to_string(TaskIndex), true);
  } else if (!GetTaskIsComplete(TaskIndex)) {
    PlayerPrefs::SetString(GMKeys::K_NT_IC, *claimed + "," + std::to_string(TaskIndex), true);
  }
}

std::map<int, int> TaskTreeService::GetTaskScheduleDic() {
  std::map<int, int> schedule;
  const std::optional<std::string> stored = PlayerPrefs::GetString(GMKeys::K_NT_S);
  if (!stored) return schedule;
  // The parsed map is reused only while the stored text is the one it came from, so a change made
  // directly in the save store is still noticed.
  if (scheduleKnown_ && *stored == scheduleText_) return schedule_;
  bool logged = false;
  for (std::string_view piece : TableReader::Split(*stored, ';')) {
    // Each entry ends with ";", so an empty last piece is normal and not worth an error.
    if (piece.empty()) continue;
    const std::vector<std::string_view> pair = TableReader::Split(piece, ',');
    std::optional<int> index = pair.size() == 2 ? WholeNumber(pair[0]) : std::nullopt;
    std::optional<int> count = pair.size() == 2 ? WholeNumber(pair[1]) : std::nullopt;
    // A damaged entry costs only itself: "5,3;x;7,2;" still gives 5 with 3 and 7 with 2. Only the
    // first bad piece is logged, and the cached result keeps the error from repeating at every
    // read.
    if (!index || !count) {
      if (!logged) engine::Log::Error("TaskTreeService: \"" + std::string(piece) + "\" of K_NT_S is no index,count; left out");
      logged = true;
      continue;
    }
    schedule[*index] = *count;
  }
  scheduleText_ = *stored;
  schedule_ = schedule;
  scheduleKnown_ = true;
  return schedule;
}

void TaskTreeService::SaveAllTaskScheduleDic(const std::map<int, int>& schedule) {
  std::string text;
  // Tasks 3 and 7 with counts 10 and 2 are stored as "3,10;7,2;", the form GetTaskScheduleDic
  // splits again.
  for (const auto& [index, count] : schedule) text += std::to_string(index) + "," + std::to_string(count) + ";";
  PlayerPrefs::SetString(GMKeys::K_NT_S, text, false);
  // Text and map are renewed together, so the next read takes the cache instead of parsing what
  // was just written.
  scheduleText_ = std::move(text);
  schedule_ = schedule;
  scheduleKnown_ = true;
  PlayerPrefs::FlushAtEndOfFrame();
}

std::vector<const NewTaskInfo*> TaskTreeService::GetCanJiShuTaskFromType(const NewTaskJiShuRuleInfo& ruleInfo, MissionType taskTyp) {
  std::vector<const NewTaskInfo*> matched;
  const NewTaskLevelInfo* level = GetCurOpenTaskLevel();
  if (level == nullptr) return matched;
  for (const NewTaskInfo& task : level->TaskInfos) {
    // The rule's content must match as well as its type, so an event that names one weapon does
    // not move a task for another. Tasks of levels that are not open are not considered.
    if (task.missionType == taskTyp && task.JiShuRuleInfo == ruleInfo) matched.push_back(&task);
  }
  return matched;
}

std::vector<const NewTaskInfo*> TaskTreeService::GetLimitTimeTask() {
  std::vector<const NewTaskInfo*> limited;
  const NewTaskLevelInfo* level = GetCurOpenTaskLevel();
  if (level == nullptr) return limited;
  for (const NewTaskInfo& task : level->TaskInfos) {
    if (task.JiShuRuleInfo.SpecialRuleType == TaskSpecialRuleType::LimitTime) limited.push_back(&task);
  }
  return limited;
}

void TaskTreeService::RemoveTaskSchedule(const std::vector<const NewTaskInfo*>& infos) {
  std::map<int, int> schedule = GetTaskScheduleDic();
  for (const NewTaskInfo* info : infos) schedule.erase(info->index);
  SaveAllTaskScheduleDic(schedule);
}

void TaskTreeService::CheckRemoveLimitTimeTaskJinDu() {
  ITimeService& time = *Factory()->GetTimeService();
  if (!time.IsAfterLastTime(GMKeys::K_NT_DD)) return;
  const std::vector<const NewTaskInfo*> limited = GetLimitTimeTask();
  if (!limited.empty()) RemoveTaskSchedule(limited);
  // The mark is set even if the level has no limited task, so the check is done for the day.
  // Setting it only after the removal lets one removal happen per day.
  time.SetLastDateTime(GMKeys::K_NT_DD);
}

int TaskTreeService::GetTaskSchedule(const NewTaskInfo& info) {
  if (!GetTaskSystemIsOpen()) return 0;
  // Must come before the schedule is read, or time-limited progress from an earlier day would
  // still be returned.
  CheckRemoveLimitTimeTaskJinDu();
  const std::map<int, int> schedule = GetTaskScheduleDic();
  auto found = schedule.find(info.index);
  const int stored = found != schedule.end() ? found->second : 0;
  // A skipped all-game task keeps its stored entry, so the skip can be claimed.
  if (info.IsAllGameCollect) return std::max(GetAllGameCollectTaskSchedule(info), found != schedule.end() ? stored : 0);
  return stored;
}

void TaskTreeService::AddToTasks(const std::vector<const NewTaskInfo*>& infos, int Sum, bool skip) {
  if (!GetTaskSystemIsOpen() || infos.empty()) return;
  std::map<int, int> schedule = GetTaskScheduleDic();
  bool changed = false;
  for (const NewTaskInfo* info : infos) {
    // A task without an entry starts at Sum under any counting rule; emplace leaves an existing
    // entry untouched.
    auto [entry, added] = schedule.emplace(info->index, Sum);
    if (added || skip) {
      // The comparison has to precede the assignment, or a skip that changes the count would not
      // be saved.
      changed = changed || added || entry->second != Sum;
      entry->second = Sum;
      continue;
    }
    const int before = entry->second;
    // With 5 stored and 3 arriving, Best keeps 5 and Collect gives 8, held at the limit rather
    // than overflowing. Under the other rules the first value stays.
    if (info->CountingRules == MissionCountingRules::Best) entry->second = std::max(entry->second, Sum);
    if (info->CountingRules == MissionCountingRules::Collect) entry->second = SaturatingAdd(entry->second, Sum);
    changed = changed || entry->second != before;
  }
  // Events arrive often and many change nothing, such as a lower score under Best, so the store is
  // written only after a real change.
  if (changed && !schedule.empty()) SaveAllTaskScheduleDic(schedule);
}

void TaskTreeService::AddTaskSchedule(TaskSpecialRuleType ruleType, std::string_view RuleNeiRong, MissionType taskType, int Sum) {
  if (!GetTaskSystemIsOpen()) return;
  EnsureLoaded();
  const auto measure = static_cast<std::size_t>(taskType);
  // Leaves early for a type that no task in any level measures, before matching or copying begins.
  // The range is checked first because test() throws for a position outside the set.
  if (measure >= measured_.size() || !measured_.test(measure)) return;
  AddToTasks(GetCanJiShuTaskFromType(NewTaskJiShuRuleInfo{ruleType, std::string(RuleNeiRong)}, taskType), Sum, false);
}

// Works as a skip: Sum replaces the stored count regardless of the counting rule.
void TaskTreeService::AddTaskSchedule(const NewTaskInfo& info, int Sum) { AddToTasks({&info}, Sum, true); }

int TaskTreeService::GetAllGameCollectTaskSchedule(const NewTaskInfo& info) {
  ZorvServiceFactory* factory = Factory();
  GameStatisticsService& stats = *factory->GetGameStatisticsService();
  WeaponService* weapons = factory->GetWeaponService();
  // A special rule makes RuleNeiRong name one particular item; without it the task counts all
  // items of the kind.
  const bool named = info.JiShuRuleInfo.SpecialRuleType != TaskSpecialRuleType::None;
  const std::string& content = info.JiShuRuleInfo.RuleNeiRong;
  // A weapon that is only on trial does not count as owned.
  auto ownedWeapon = [&]() -> const Weapon* {
    const Weapon* weapon = WeaponOf(content);
    return weapon != nullptr && weapon->isOwned && !weapon->isTry ? weapon : nullptr;
  };
  using M = MissionType;
  if (info.CountingRules == MissionCountingRules::Best) {
    switch (info.missionType) {
      case M::Pefect: return stats.ReturnMaxPerfectCount();
      case M::Comobo: return stats.ReturnMaxComboCount();
      case M::TopCombo: return stats.ReturnTopCombo();
      case M::Score: return stats.GetHistoryMaxScore();
      case M::Travel: return stats.GetMaxTravel();
      case M::DarkMaxLevel: return Factory()->GetGameLevelModeStatisticsService()->GetcurDarkModeLevel();
      case M::GoldCityMaxLevel: return Factory()->GetGameLevelModeStatisticsService()->GetcurGoldCityModeLevel();
      case M::WeaponAtk:
        if (weapons == nullptr) return 0;
        // Without a named weapon the highest level among the owned ones counts; a named weapon
        // that is not owned gives 0.
        if (!named) return weapons->getOwnWeaponmaxlevel();
        if (const Weapon* weapon = ownedWeapon()) return weapon->level;
        return 0;
      default: return 0;
    }
  }
  // Only Best and Collect have a lifetime figure; a task with another rule reads 0 here and relies
  // on its stored count.
  if (info.CountingRules != MissionCountingRules::Collect) return 0;
  ZorvUserInfoService* user = factory->GetZorvUserInfoService();
  switch (info.missionType) {
    case M::Pefect: return stats.ReturnTotalPerfectCount();
    case M::Comobo: return stats.ReturnTotalComboCount();
    case M::TopCombo: return stats.ReturnTopCombo();
    case M::JoinEvent: return stats.GetJoinEventNewTimes();
    case M::Score: return stats.GetTotalScore();
    case M::GetWeapon:
      if (weapons == nullptr) return 0;
      if (!named) return weapons->getWeaponCount();
      // Owning a named item is a yes or no question, so the answer is the full target or 0. The
      // named hair and WeaponBorken cases below work the same way.
      return ownedWeapon() != nullptr ? info.target : 0;
    case M::GetEquipment: return factory->GetEquipmentService()->GetOwnEquipmentPartCount();
    case M::GetHair: {
      HairService* hairs = factory->GetHairService();
      if (!named) return hairs->getHairCount();
      const Hair* hair = hairs->GetHair(content);
      return hair != nullptr && hair->isOwn && !hair->isTry ? info.target : 0;
    }
    case M::GetCoin: return user != nullptr ? user->GetUserTotalGetCoin() : 0;
    case M::CostCoin: return user != nullptr ? user->GetUserTotalCostCoin() : 0;
    case M::GetDiamond: return user != nullptr ? user->GetUserTotalGetDiamond() : 0;
    case M::CostDiamond: return user != nullptr ? user->GetUserTotalCostDiamond() : 0;
    case M::GetWhiteWeapon: case M::GetGreenWeapon: case M::GetBlueWeapon: case M::GetPurpleWeapon: case M::GetGoldWeapon:
      // The quality is the distance from GetWhiteWeapon, 0 for white up to 4 for gold, so these
      // five values must stay consecutive and in this order in the enum.
      return weapons != nullptr
                 ? weapons->GetSpecQualityOwnWeaponCount(static_cast<int>(info.missionType) - static_cast<int>(M::GetWhiteWeapon))
                 : 0;
    case M::WeaponBorken: {
      if (weapons == nullptr) return 0;
      if (!named) return weapons->GetHuanHuaWeaponCount();
      // Uses WeaponOf directly, so unlike the GetWeapon case it asks only for isHuanHua and not
      // whether the weapon is owned or on trial.
      const Weapon* weapon = WeaponOf(content);
      return weapon != nullptr && weapon->isHuanHua ? info.target : 0;
    }
    case M::WatchAD: return stats.GetWatchADLeijiTimes();
    default: return 0;
  }
}

void TaskTreeService::SetTaskLevelIsComplete(int Level) {
  // A badge list that was already built is adjusted instead of rebuilt. If the next level shows
  // the same sprite, its badge takes the place of the finished one; otherwise the finished badge
  // stays and the next sprite already has its own entry.
  if (_AllHuiZhangInfo) {
    const NewTaskLevelInfo* next = GetNewTaskLevelInfo(Level + 1);
    for (NewTaskHuiZhangInfo& badge : *_AllHuiZhangInfo) {
      if (badge.Index == Level && next != nullptr && next->HuiZhangInfo.SpriteName == badge.SpriteName) badge = next->HuiZhangInfo;
    }
  }
  PlayerPrefs::SetInt(GMKeys::K_NT_LIO, Level, true);
  // Progress, claims and skip count belong to one level and must not reach the next. The cached
  // schedule can stay, because GetTaskScheduleDic returns an empty map when the stored text is
  // gone.
  for (std::string_view key : {GMKeys::K_NT_S, GMKeys::K_NT_IC, GMKeys::K_NT_ST}) {
    if (PlayerPrefs::HasKey(key)) PlayerPrefs::DeleteKey(key);
  }
}

void TaskTreeService::AddCurLevelSkipTimes() { PlayerPrefs::SetInt(GMKeys::K_NT_ST, GetCurLevelSkipTimes() + 1, true); }
int TaskTreeService::GetCurLevelSkipTimes() { return PlayerPrefs::GetInt(GMKeys::K_NT_ST); }

void TaskTreeService::InitAllHuiZhangInfo() {
  _AllHuiZhangInfo.emplace();
  const std::vector<NewTaskLevelInfo>& levels = GetNewTaskLevelInfos();
  const NewTaskLevelInfo* open = GetCurOpenTaskLevel();
  const int c = open != nullptr ? open->TaskLevel : 0;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const NewTaskHuiZhangInfo& badge = levels[i].HuiZhangInfo;
    const int n = levels[i].TaskLevel;
    // Neighbouring levels with one sprite share a badge: below the open level the last of the run
    // is shown, above it the first, and the open level always shows its own. If levels 1 to 3, 4
    // to 6 and 7 to 9 each share a sprite and 5 is open, the list holds levels 3, 5 and 7.
    if (n < c && (i + 1 >= levels.size() || levels[i + 1].HuiZhangInfo.SpriteName != badge.SpriteName)) _AllHuiZhangInfo->push_back(badge);
    if (n == c) _AllHuiZhangInfo->push_back(badge);
    if (n > c && (i == 0 || levels[i - 1].HuiZhangInfo.SpriteName != badge.SpriteName)) _AllHuiZhangInfo->push_back(badge);
  }
}

const std::vector<NewTaskHuiZhangInfo>& TaskTreeService::GetAllHuiZhangInfo() {
  // Built on first request and then kept up to date by SetTaskLevelIsComplete until LoadTables
  // drops it; the returned reference should not be held beyond that.
  if (!_AllHuiZhangInfo) InitAllHuiZhangInfo();
  return *_AllHuiZhangInfo;
}
