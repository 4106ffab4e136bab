// The live-event service's milestone tasks (one event-progress task per land of every listed
// event, kept as JSON in the settings store), and the check for an unclaimed final-rank reward.
#include <string>
#include <utility>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ServiceFactory.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameServerNeighbours.h"
#include "core/services/ITaskService.h"
#include "core/services/ZorvRewardService.h"
#include "core/services/UnlockFunctionService.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/text/WholeNumber.h"
#include "events/ZorvEventServiceImpl.h"

using Quillon::PlayerPrefs;

namespace {

// Turns each listed event's lands into milestone tasks, stores them as JSON text in the settings
// store and answers lookups from a copy in memory, processTaskSave. The store is read back only
// while that copy is absent. Starting a run hands the event's tasks to the task service. Claiming
// is a walk over events and their steps whose position is kept in claim_: it uploads one reached
// step, waits for the server, shows the reward and then looks for the next step. Task ids come
// from the event id and the zero-based land index, so building, starting and claiming must all
// derive them the same way.
std::string TaskKey() { return std::string(GMKeys::K_EVT_TASKP()); }

// Number: a stored number, written as a number or as decimal text; none for anything else.
std::optional<int> Number(const engine::Json& element, std::string_view name) {
  const engine::Json* value = engine::JsonMember(element, name);
  if (value == nullptr) return std::nullopt;
  if (value->is_number_integer()) return engine::JsonInt32(element, name);
  if (!value->is_string()) return std::nullopt;
  return engine::WholeNumber(value->get<std::string>());
}

// Empty text counts as blank too, because the search then finds no other character.
bool Blank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

// Appends to the list and never clears it, so the tasks of several events can be gathered in one
// vector, in event and then land order.
void ZorvEventServiceImpl::ActualBuildZorvEventProcessTask(const ZorvEventInfo& event, std::vector<EventTask>& list) {
  const std::vector<EventLandRankReward>& lands = event.Lands();
  for (std::size_t i = 0; i < lands.size(); ++i) {
    EventTask task;
    // The land index is zero-based here, while the claim walk counts steps from 1 and subtracts
    // one before it asks for an id.
    task.id = GetEventTaskIdByEventId(event.id, static_cast<int>(i));
    task.taskType = static_cast<int>(TaskType::EVENT_PROCESS_TASK);
    task.targetMode = 2;
    task.targetType = event.target_id;
    task.targetCount = lands[i].mark_count;
    task.rewards = {EventReward{lands[i].trophy_id, lands[i].trophy_count}};
    task.desc = event.land_rank_des;
    list.push_back(std::move(task));
  }
}

// The text is compared with the stored one to decide on a write, so equal tasks must always give
// equal text. No tasks give an empty array, not empty text.
std::string ZorvEventServiceImpl::EventTasksJson(const std::vector<EventTask>& tasks) {
  engine::Json array = engine::Json::array();
  for (const EventTask& task : tasks) {
    engine::Json rewards = engine::Json::array();
    for (const EventReward& reward : task.rewards) {
      engine::Json item = engine::Json::object();
      item["rewardType"] = reward.rewardType;
      item["rewardCount"] = reward.rewardCount;
      rewards.push_back(std::move(item));
    }
    engine::Json element = engine::Json::object();
    element["id"] = task.id;
    element["taskType"] = task.taskType;
    element["targetMode"] = task.targetMode;
    element["targetType"] = task.targetType;
    element["targetCount"] = task.targetCount;
    element["rewards"] = std::move(rewards);
    element["desc"] = task.desc;
    array.push_back(std::move(element));
  }
  return engine::WriteJsonAscii(array);
}

// Replaces the whole list: tasks of events that are no longer passed in disappear from both the
// store and memory.
void ZorvEventServiceImpl::BuildZorvEventProcessTask(const std::vector<ZorvEventInfo>& events) {
  // The list lives in the settings store; an older save still holding it loses it.
  if (PlayerPrefs::HasKey(TaskKey())) PlayerPrefs::DeleteKey(TaskKey());
  std::vector<EventTask> tasks;
  for (const ZorvEventInfo& event : events) ActualBuildZorvEventProcessTask(event, tasks);
  engine::Prefs& settings = engine::Prefs::Shared();
  const std::string json = EventTasksJson(tasks);
  // The same list again (every log-in) writes nothing; a failed write is logged by the store and
  // the list stays in memory for this process.
  if (!settings.HasKey(TaskKey()) || settings.GetString(TaskKey()) != json) {
    settings.SetString(TaskKey(), json);
    (void)settings.Save();
  }
  // What was stored, without reading it back: the stored text reads as exactly these tasks.
  processTaskSave = ToTasks(tasks);
}

// Reads leniently: a missing list is simply empty, unreadable text gives an empty list and a
// warning, and one bad element is skipped while its neighbours stay. The stored taskType is not
// read, since ToTasks sets the same type on each task.
std::vector<EventTask> ZorvEventServiceImpl::ReadEventMilestoneEventTask() {
  std::vector<EventTask> tasks;
  const std::string stored = engine::Prefs::Shared().GetString(TaskKey());
  if (stored.empty()) return tasks;
  engine::JsonParseResult parsed = engine::ParseJson(stored);
  if (!parsed || !parsed.value.is_array()) {
    engine::Log::Warning("events: the stored milestone tasks do not read; none are kept");
    return tasks;
  }
  for (const engine::Json& element : parsed.value) {
    const std::optional<int> id = Number(element, "id");
    const std::optional<int> mode = Number(element, "targetMode");
    const std::optional<int> count = Number(element, "targetCount");
    if (!id || !mode || !count) {
      engine::Log::Warning("events: a stored milestone task lacks a whole id, mode or count; skipped");
      continue;
    }
    EventTask task;
    task.id = *id;
    task.targetMode = *mode;
    task.targetCount = *count;
    task.targetType = engine::JsonString(element, "targetType").value_or("");
    task.desc = engine::JsonString(element, "desc").value_or("");
    // A task without a rewards array is still kept, only with no rewards.
    if (const engine::Json* rewards = engine::JsonMember(element, "rewards"); rewards != nullptr && rewards->is_array()) {
      for (const engine::Json& reward : *rewards) {
        const std::string type = engine::JsonString(reward, "rewardType").value_or("");
        // The first blank reward type ends the list: of the types "a", "" and "b", only "a" is
        // kept.
        if (Blank(type)) break;
        // An unreadable count becomes 0 and does not drop the reward.
        task.rewards.push_back({type, Number(reward, "rewardCount").value_or(0)});
      }
    }
    tasks.push_back(std::move(task));
  }
  return tasks;
}

std::vector<Task> ZorvEventServiceImpl::ReadEventMilestoneTask() { return ToTasks(ReadEventMilestoneEventTask()); }

// Both the freshly built list and the one read from the store pass through here, so lookups see
// the same Task shape whichever way the list arrived.
std::vector<Task> ZorvEventServiceImpl::ToTasks(const std::vector<EventTask>& stored_tasks) {
  std::vector<Task> tasks;
  tasks.reserve(stored_tasks.size());
  for (const EventTask& stored : stored_tasks) {
    Task task;
    task.id = stored.id;
    task.taskType = TaskType::EVENT_PROCESS_TASK;
    task.targetMode = stored.targetMode;
    task.isDisposable = false;
    task.targetType = stored.targetType;
    task.targetCount = stored.targetCount;
    task.discKey = stored.desc;
    // EventTask has no counterpart for the fields from here to isRewardType; each task gets the
    // same fixed value.
    task.levelType = -1;
    task.pushMapRewardExp = -1;
    task.taskTypeForDaliy = -1;
    task.taskName = "-1";
    task.isRewardType = -1;
    for (const EventReward& reward : stored.rewards) task.rewards.push_back({reward.rewardType, reward.rewardCount});
    tasks.push_back(std::move(task));
  }
  return tasks;
}

// Loads on first use. An empty list counts as loaded as well, so the store is not read again for
// it. The reference points into the cache, which BuildZorvEventProcessTask replaces, so don't keep
// it across a rebuild.
const std::vector<Task>& ZorvEventServiceImpl::GetAllProcessTask() {
  if (!processTaskSave) processTaskSave = ReadEventMilestoneTask();
  return *processTaskSave;
}

// Returns a copy, which stays valid when the list is rebuilt. With duplicate ids the first one
// wins.
std::optional<Task> ZorvEventServiceImpl::GetAssignEventTask(int taskId) {
  for (const Task& task : GetAllProcessTask()) {
    if (task.id == taskId) return task;
  }
  return std::nullopt;
}

bool ZorvEventServiceImpl::CheckisHaveReward(bool /*isLandReward*/) {
  UnlockFunctionService* functions = ZorvServiceFactory::SharedZorvServiceFactory()->GetFunctionOpenService();
  if (functions == nullptr || !functions->GetFunctionIsOpen("s011") || !allZorvEvents) return false;
  for (const ZorvEventInfo& info : *allZorvEvents) {
    // An event counts only when it is closed, its ranking was fetched after the close, and its own
    // result does not yet mark the prize as taken.
    if (GetEventStatus(info) != EventStatus::CLOSED || !GetDownLoadEventRankStatusAfterEventFinished(info.id) ||
        GetZorvEventRankPrizeIsGetReward(info.id)) {
      continue;
    }
    if (!GetPlayerEventUserRankInfoById(info.id)) {
      DeletLocalEventRank(info.id);
      return false;
    }
    const int rank = GeEventRank(info.id);
    const bool banded = info.eventFinalRankRewardList && !info.eventFinalRankRewardList->empty();
    // Only the last band's end is compared, so the bands must be in rising order. If the last one
    // ends at 100, rank 100 has a reward and 101 has none; a rank of 0 or less never has one.
    if (rank > 0 && banded && rank <= info.eventFinalRankRewardList->back().end_num) return true;
  }
  return false;
}

// An unlisted event returns false before any run state is touched.
bool ZorvEventServiceImpl::EnterEventRun(int eventId, int bonusTotal) {
  const std::optional<ZorvEventInfo> info = GetZorvEventInfoById(eventId);
  if (!info) {
    engine::Log::Warning("events: no listed event " + std::to_string(eventId) + " to start a run of");
    return false;
  }
  // Stays -1 when the event has no addition info or its text is no whole number; only the first
  // entry is looked at.
  int mode = -1;
  if (info->eventAdditonInfoList && !info->eventAdditonInfoList->empty()) {
    mode = engine::WholeNumber(info->eventAdditonInfoList->front().bonus_modol).value_or(-1);
  }
  SetAddtionMode(mode);
  // In mode 1 the sum is one more than the bonus and at least 1: 3 gives 4, while 0 and -5 give 1.
  // In other modes 3 stays 3.
  SetAddtionSum(mode == 1 ? (bonusTotal < 1 ? 1 : bonusTotal + 1) : bonusTotal);
  SetEventModeStatus(true);
  SetNewStartEventId(eventId);
  SetNewStartEventInfo(eventId);
  SetNewStartEventStatus(true);
  // Without a task service the run still starts and the method still returns true.
  if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) {
    tasks->ReduceEventMilestoneTask();
    for (std::size_t land = 0; land < info->Lands().size(); ++land) {
      const int taskId = GetEventTaskIdByEventId(eventId, static_cast<int>(land));
      if (const std::optional<Task> task = GetAssignEventTask(taskId)) {
        tasks->AddEventMilestoneTask(*task);
      } else {
        engine::Log::Warning("events: milestone task " + std::to_string(taskId) + " is not in the list; the run goes on without it");
      }
    }
    tasks->OnKPIChanged(ITaskService::TARGET_TYPE_JOIN_DIFFENT_EVENT, 1);
  }
  return true;
}

// An event without a ranking, or an index past its end, is ignored, so a late icon for a list that
// has since shrunk does no harm.
void ZorvEventServiceImpl::SetRankEntryIcon(int eventId, std::size_t index, const std::string& icon) {
  const auto found = allEventUserRankInfo.find(eventId);
  if (found != allEventUserRankInfo.end() && index < found->second.size()) found->second[index].pic_string = icon;
}

// ---- milestone claims ---------------------------------------------------------------------

void ZorvEventServiceImpl::CheckEventListProcessPrize(std::vector<ZorvEventInfo> events, ShowMilestone show, Completion done) {
  // A set claim_ means a walk is running. The second caller's completion still runs, so it is not
  // left waiting.
  if (claim_) {
    engine::Log::Warning("events: a milestone claim is under way; a second walk is not started");
    if (done) done();
    return;
  }
  // The walk owns its event list, because it goes on across server replies after the caller has
  // returned. claim_ must be set before the next call, which reads it.
  claim_ = MilestoneWalk{std::move(events), 0, 0, std::move(show), std::move(done)};
  CheckzorvEventInfoList();
}

// The land position starts again at 0 for each event. This method and CheckEventProcessPrize call
// each other to move on, until the list ends.
void ZorvEventServiceImpl::CheckzorvEventInfoList() {
  if (claim_->EventListIndex >= claim_->events.size()) return EndMilestoneWalk();
  claim_->TaskIndex = 0;
  CheckEventProcessPrize();
}

// Finds the next reached but unclaimed step of the current event and uploads it, or moves on to
// the next event. SaveProcessCallBack and the reveal page's callback call it again to resume.
void ZorvEventServiceImpl::CheckEventProcessPrize() {
  const ZorvEventInfo& event = claim_->events[claim_->EventListIndex];
  std::optional<EventResult>& own = playerEventUserRankInfo[event.id];
  const std::vector<EventLandRankReward>& lands = event.Lands();
  // TaskIndex holds the last step tried, which is also the index of the next land: after step 1
  // the loop goes on with land index 1, step 2. An event without an own result skips the loop.
  for (int k = claim_->TaskIndex; own && k < static_cast<int>(lands.size()); ++k) {
    const int step = k + 1;
    if (!own->IsCompleted(lands[static_cast<std::size_t>(k)].mark_count) || own->IsRwdedProgress(step)) continue;
    GameServerNeighbours::Get().Busy(true);
    claim_->TaskIndex = step;
    // The mark must be set before the upload, since the uploaded text is made from this result.
    // SaveProcessCallBack takes it back on failure.
    own->SaveRwdedProgress(step);
    engine::Ref<ZorvEventServiceImpl> self(this);
    UpLoadEventProcess(*own, [self](bool ok) {
      // The reply may come after the walk has ended, and SaveProcessCallBack reads claim_ without
      // a test of its own.
      if (self && self->claim_) self->SaveProcessCallBack(ok);
    });
    // One upload at a time: the walk rests here until the reply.
    return;
  }
  ++claim_->EventListIndex;
  CheckzorvEventInfoList();
}

void ZorvEventServiceImpl::SaveProcessCallBack(bool ok) {
  GameServerNeighbours::Get().Busy(false);
  const ZorvEventInfo& event = claim_->events[claim_->EventListIndex];
  const int step = claim_->TaskIndex;
  if (!ok) {
    // Not taken by the server: the step stays claimable.
    if (std::optional<EventResult>& own = playerEventUserRankInfo[event.id]) {
      // Clears the bit numbered by the step. With steps 1 and 2 marked the value is 6; taking back
      // step 2 removes 4 and leaves 2. A value of 0 or less becomes 0.
      own->progress_rwded = own->progress_rwded > 0 ? static_cast<int>(static_cast<unsigned>(own->progress_rwded) & ~(1u << step)) : 0;
    }
    GameServerNeighbours::Get().ShowNetworkProblem();
    // One failure ends the whole walk; later steps and events wait for the next one.
    return EndMilestoneWalk();
  }
  const std::optional<Task> task = GetAssignEventTask(GetEventTaskIdByEventId(event.id, step - 1));
  if (!task) {
    engine::Log::Warning("events: milestone " + std::to_string(step) + " of event " + std::to_string(event.id) +
                         " has no task after the list update; the claim goes on without showing it");
    // TaskIndex already stands on this step, so the walk goes on after it and does not claim it
    // twice.
    return CheckEventProcessPrize();
  }
  engine::Ref<ZorvEventServiceImpl> self(this);
  const Task shown = *task;
  // The walk pauses until the page calls back. If it never did, claim_ would stay set and each
  // later walk would be turned away.
  claim_->show(shown, step, [self, shown] {
    if (!self || !self->claim_) return;
    // The reveal page granted the reward: here it is only counted and the task marked.
    if (ZorvRewardService* rewards = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvRewardService()) {
      rewards->CollectRewardByTaskRevealed(std::to_string(shown.id), shown.rewards);
    }
    self->CheckEventProcessPrize();
  });
}

// The completion is moved out first because the reset destroys it, and it runs last so that it may
// start a new walk. After this call claim_ is empty, so callers must return without touching it.
void ZorvEventServiceImpl::EndMilestoneWalk() {
  Completion done = std::move(claim_->done);
  claim_.reset();
  if (done) done();
}
