#include "app/stages/EventRunReport.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/stages/RecordedRun.h"
#include "core/PlayerPrefs.h"
#include "core/ServiceFactory.h"
#include "core/ZorvServiceFactory.h"
#include "core/cipher/Base64Ex.h"
#include "core/services/ITaskService.h"
#include "core/services/RoleService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/ZorvEventService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/log/Log.h"
#include "engine/platform/Files.h"
#include "engine/resources/Resources.h"
#include "events/ZorvEventServiceImpl.h"
#include "app/stages/StageWait.h"
#include "services/net/GameGate.h"

namespace EventRunReport {
namespace {

using StageWait::StepUntil;
constexpr std::chrono::seconds kServerWait = StageWait::kServerAnswer;

const char* StatusName(EventStatus status) {
  switch (status) {
    case EventStatus::PRE_OPEN: return "to open";
    case EventStatus::CLOSED: return "closed";
    case EventStatus::NOT_IN_WINDOW: return "out of its window";
    case EventStatus::OPEN: return "open";
    case EventStatus::DELETE: return "deleted";
  }
  return "unknown";
}

// Listed: each listed event in list order, its status and whether the player may join it.
std::string Listed(ZorvEventServiceImpl& events) {
  const std::optional<std::vector<ZorvEventInfo>> joinable = events.GetCanJoinEventInfoList();
  auto mayJoin = [&joinable](int id) {
    if (!joinable) return false;
    for (const ZorvEventInfo& info : *joinable) {
      if (info.id == id) return true;
    }
    return false;
  };
  std::string text;
  for (const ZorvEventInfo& info : *events.LoadLocalAllEvents()) {
    text += (text.empty() ? "" : "; ") + std::to_string(info.id) + " " + StatusName(events.GetEventStatus(info)) +
            (mayJoin(info.id) ? ", joinable" : ", not joinable");
  }
  return text.empty() ? "none" : text;
}

// Milestones: each milestone of the event: the progress its task reached of the mark, done or not.
std::string Milestones(ZorvEventServiceImpl& events, const ZorvEventInfo& event) {
  ITaskService* tasks = ServiceFactory::ComposedTaskService();
  std::string text;
  const std::vector<EventLandRankReward>& lands = event.Lands();
  for (std::size_t land = 0; land < lands.size(); ++land) {
    const int taskId = ZorvEventService::GetEventTaskIdByEventId(event.id, static_cast<int>(land));
    const bool known = events.GetAssignEventTask(taskId).has_value();
    const int progress = tasks != nullptr && known ? tasks->GetTaskProgressCurrentCount(taskId) : 0;
    const bool done = tasks != nullptr && known && tasks->GetTaskIsComplete(taskId);
    text += (text.empty() ? "" : ", ") + std::to_string(taskId) + " " + std::to_string(progress) + " of " +
            std::to_string(lands[land].mark_count) + (done ? " done" : "");
  }
  return text.empty() ? "none" : text;
}

int ProfileFields(const std::string& exts) {
  if (exts.empty()) return 0;
  int fields = 1;
  for (char c : exts) fields += c == ';' ? 1 : 0;
  return fields;
}

}  // namespace

bool LoadMidGameSave() {
  using Quillon::PlayerPrefs;
  const std::filesystem::path file = engine::Resources::root() / std::string(kMidGameSave);
  std::string error;
  std::optional<std::string> text = engine::Files::ReadAllText(file, &error);
  // A save file holds its table in Base64 unless it is bare JSON, as the store reads its own.
  if (text && text->find('{') == std::string::npos) text = Core::Kernel::Cipher::Base64Ex::Decode(*text);
  if (!text || text->empty() || !PlayerPrefs::SetSerializedInput(*text)) {
    engine::Log::Error("zorv: the mid-game save " + file.string() + " does not read" + (error.empty() ? "" : ": " + error));
    return false;
  }
  ZorvServiceFactory::DestoryServiceFactory();
  // The event service is the player's too: kept, its list and finished download would be the
  // last player's, the run would start before this player's log-in has answered, and the run's
  // fresh world would drop that answer (the result page then logs in a second time).
  ZorvEventServiceImpl::ClearsharedInstance();
  return true;
}

bool Run(const std::filesystem::path& recording) {
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  const RoleDetailData* role = factory->GetZorvRoleService()->GetDefaultCharacter();
  std::printf("zorv: mid-game save: role level %d, live events %s\n", role != nullptr ? role->level : 0,
              factory->GetFunctionOpenService()->GetFunctionIsOpen("s011") ? "open" : "locked");
  // The launch's notice gives the gateway its address; the event list then logs in first.
  bool noticed = false;
  GameGate::sharedInstance()->Entrance([&noticed] { noticed = true; }, [] {}, [](const std::string&) {});
  ZorvEventServiceImpl* events = ZorvEventServiceImpl::SharedZorvEventService();
  bool listed = StepUntil([&noticed] { return noticed; }, kServerWait);
  if (listed) events->GetAllEventList();
  // The list, then the ended events' rankings it fetches one after another.
  listed = listed && StepUntil([events] { return events->GetDownLoadingEventListSuccessStatus(); }, kServerWait) &&
           StepUntil([events] { return events->allZorvEventsLinkedList().empty() && !events->GetDownLoadingEventRankListStatus(); },
                     kServerWait) &&
           events->LoadLocalAllEvents() != nullptr;
  if (!listed) {
    std::printf("zorv: mid-game events: the list did not come\n");
    return false;
  }
  std::printf("zorv: mid-game events: %s\n", Listed(*events).c_str());
  const std::optional<ZorvEventInfo> event = events->GetZorvEventInfoById(kEvent);
  if (!event) {
    std::printf("zorv: mid-game event run: event %d is not listed\n", kEvent);
    return false;
  }
  // The run's fresh world ends the event service with the rest: the downloaded list and the own
  // results are handed to the new one, and the run is started there, as the detail page starts
  // it, before the run scene loads.
  RecordedRun::afterWorldReset = [list = *events->LoadLocalAllEvents(), own = events->GetPlayerEventUserRankInfoById(kEvent)] {
    ZorvEventServiceImpl* fresh = ZorvEventServiceImpl::SharedZorvEventService();
    fresh->SetZorvEventInfoList(list);
    if (own) fresh->SetUserSelfRankInfo(*own);
    (void)fresh->EnterEventRun(kEvent, 0);
  };
  const std::optional<RecordedRunSummary> played = RecordedRun::Play(recording);
  RecordedRun::afterWorldReset = {};
  // The services the run's world made.
  events = ZorvEventServiceImpl::SharedZorvEventService();
  factory = ZorvServiceFactory::SharedZorvServiceFactory();
  // The result page uploads the run's result on its own; its answer refreshes the own result.
  const bool uploaded = played && StepUntil([events] {
    const std::optional<EventResult> own = events->GetPlayerEventUserRankInfoById(kEvent);
    return own && own->result > 0;
  }, kServerWait);
  events->SetEventModeStatus(false);
  if (!played) {
    std::printf("zorv: mid-game event run: the recorded input did not play\n");
    return false;
  }
  std::printf("zorv: mid-game event run of event %d: score %d, %d levels passed, %d save points; milestones %s\n", kEvent,
              played->score, played->levelsPassed, played->savePoints, Milestones(*events, *event).c_str());
  if (!uploaded) {
    std::printf("zorv: mid-game event result: no upload came back\n");
    return false;
  }
  const EventResult own = *events->GetPlayerEventUserRankInfoById(kEvent);
  std::printf("zorv: mid-game event result uploaded: result %d, progress %d, milestones claimed %d, profile of %d fields\n",
              own.result, own.progress, own.progress_rwded, ProfileFields(own.exts));
  bool ranked = false;
  events->_GetEventRankList(kEvent, factory->GetZorvUserInfoService()->GetZorvUserId(), [&ranked] { ranked = true; });
  if (!StepUntil([&ranked] { return ranked; }, kServerWait) || !events->GetEventUserRankInfoById(kEvent)) {
    std::printf("zorv: mid-game event rank: the ranking did not come\n");
    return false;
  }
  const int rank = events->GeEventRank(kEvent);
  std::printf("zorv: mid-game event rank read back: %s, %zu rows\n",
              rank > 0 ? ("own rank " + std::to_string(rank)).c_str() : "unplaced",
              events->GetEventUserRankInfoById(kEvent)->size());
  std::fflush(stdout);
  return true;
}

}  // namespace EventRunReport
