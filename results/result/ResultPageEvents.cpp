// The result page's part in an event run: the event's own rank measure as the run's score, and
// the upload of the run's event result while the event is open.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/ServiceFactory.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITaskService.h"
#include "core/services/ZorvEventService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/tables/ZorvGameDataService.h"
#include "results/result/ResultPage.h"

namespace {

ZorvEventService* Events() { return Factory()->GetZorvEventService(); }
ITaskService* Tasks() { return ServiceFactory::SharedFactory()->GetTaskService(); }

std::string FirstIconName() {
  const std::vector<UserICON>& icons = Factory()->GetZorvGameDataService()->GetUserICON();
  return icons.empty() ? std::string() : icons.front().ICONName;
}

}  // namespace

int ResultPage::GetRealUpdateEventScore(const ZorvEventInfo& info, int EventRuslt) {
  ZorvEventService* events = Events();
  const std::optional<EventResult> ranked = events->GetPlayerEventUserRankInfoById(info.id);
  const int rankResult = ranked ? ranked->result : -1;
  return std::max({rankResult, events->GetEventResultHistoryAmount(info.id), EventRuslt});
}

int ResultPage::CheckEventProcessRewardComplete_ID(const ZorvEventInfo& zorvEventInfo) {
  ZorvEventService* events = Events();
  ITaskService* tasks = Tasks();
  const int lands = static_cast<int>(zorvEventInfo.Lands().size());
  for (int i = 0; i < lands; ++i) {
    const int taskId = ZorvEventService::GetEventTaskIdByEventId(zorvEventInfo.id, i);
    const std::optional<Task> task = events->GetAssignEventTask(taskId);
    // A land whose task is not known has not been completed either.
    if (!task || tasks == nullptr || !tasks->GetTaskIsComplete(taskId)) return taskId;
  }
  // Every land complete: the last one; an event without lands counts from its first.
  return ZorvEventService::GetEventTaskIdByEventId(zorvEventInfo.id, std::max(lands - 1, 0));
}

std::string ResultPage::EventResultJson(const EventResult& result) { return result.ToJson(); }

void ResultPage::UpDataEventResult(const ZorvEventInfo& info, int EventRuslt) {
  ZorvEventService* events = Events();
  const int resultAmount = GetRealUpdateEventScore(info, EventRuslt);
  if (events->GetEventStatus(info) != EventStatus::OPEN) return;
  events->SetEventResultHistoryAmount(resultAmount, info.id);
  ITaskService* tasks = Tasks();
  EventResult result;
  result.event_id = info.id;
  result.user_id = Factory()->GetZorvUserInfoService()->GetZorvUserId();
  result.progress = tasks != nullptr ? tasks->GetTaskProgressCurrentCount(CheckEventProcessRewardComplete_ID(info)) : 0;
  result.result = resultAmount;
  result.nick_name = "GUEST";
  result.pic_string = FirstIconName();
  result.progress_rwded = 0;
  const std::string userInfo = Factory()->GetZorvUserInfoService()->GetZorvUserInfo();
  if (!userInfo.empty()) {
    // A profile that cannot be read leaves the guest's name and icon.
    const nlohmann::json profile = nlohmann::json::parse(userInfo, nullptr, false);
    if (profile.is_object()) {
      if (auto name = profile.find("nickName"); name != profile.end() && name->is_string()) result.nick_name = name->get<std::string>();
      if (auto pic = profile.find("picString"); pic != profile.end() && pic->is_string()) result.pic_string = pic->get<std::string>();
    }
    if (!result.pic_string || result.pic_string->empty()) result.pic_string = FirstIconName();
  }
  if (const std::optional<EventResult> ranked = events->GetPlayerEventUserRankInfoById(info.id)) {
    result.progress_rwded = ranked->progress_rwded;
  }
  result.exts = events->GetPlayerInfo(info.id, false);
  events->SaveUserRankScore(EventResultJson(result), nullptr);
}
