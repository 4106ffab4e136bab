/*
 * Walks the event pages the way a player would and prints what each step shows. The list page is
 * opened by a notification, its two lists are printed once drawn, the first joinable event is
 * entered through that page, and the detail page then starts the run. Each step needs the one
 * before it, and between them frames are stepped until the pages catch up. A page may go away
 * during a wait, so it is held in a Ref that is tested again before use.
 */
#include "app/stages/EventPagesReport.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "events/ZorvEventServiceImpl.h"
#include "events/detail/ZorvEventDetailPageController.h"
#include "events/detail/ZorvEventDetailSections.h"
#include "events/pages/EventPageRules.h"
#include "events/pages/ZorvEventListPageController.h"
#include "events/pages/ZorvEventPanelController.h"
#include "app/stages/StageWait.h"
#include "ui/controls/MyButton.h"

namespace EventPagesReport {
namespace {

using StageWait::StepUntil;

// Joins the names of the active panels in child order. A null list, or one whose panels are all
// inactive, gives "none".
std::string Listed(engine::GameObject* list) {
  std::string text;
  for (int i = 0; list != nullptr && i < list->transform()->childCount(); ++i) {
    engine::GameObject* panel = list->transform()->GetChild(i)->gameObject();
    if (!panel->activeSelf()) continue;
    const std::string& id = panel->name();
    // The group is the first character of the panel's name, not a lookup: "2001" gives "2001
    // (group 2)".
    text += (text.empty() ? "" : ", ") + id + " (group " + id.substr(0, 1) + ")";
  }
  return text.empty() ? "none" : text;
}

}  // namespace

// Having no joinable event counts as success and skips the detail and the run. A detail page that
// does not open, or a run that is not handed over, returns false.
bool Run() {
  ZorvEventListPageController* list = ZorvEventListPageController::Instance();
  auto* detail = engine::Object::FindObjectOfType<ZorvEventDetailPageController>(true);
  if (list == nullptr || detail == nullptr) {
    std::printf("zorv: event list: the home scene has no event pages\n");
    return false;
  }
  engine::Ref<ZorvEventListPageController> page(list);
  NotificationCenter::Post(nullptr, ZorVNotificationConstant::HOME_TO_EVENT_LIST_PAGE);
  // Only today's list is waited for; yesterday's is printed as it stands by then. The count
  // includes inactive children, so today's can still print "none".
  if (!StepUntil([&] { return !page || (page->eventListObj && page->eventListObj->transform()->childCount() > 0); }) ||
      !page) {
    std::printf("zorv: event list: nothing listed\n");
    return false;
  }
  std::printf("zorv: event list: today %s; yesterday %s\n", Listed(page->eventListObj.Get()).c_str(),
              Listed(page->YestDayEventListObj.Get()).c_str());
  ZorvEventServiceImpl* events = ZorvEventServiceImpl::SharedZorvEventService();
  const std::optional<std::vector<ZorvEventInfo>> joinable = events->GetCanJoinEventInfoList();
  if (!joinable || joinable->empty()) {
    std::printf("zorv: event detail: no joinable event\n");
    return true;
  }
  const ZorvEventInfo event = joinable->front();
  page->EnterEventDetailPage(event.id, false);
  engine::Ref<ZorvEventDetailPageController> shown(detail);
  (void)StepUntil([&] { return !shown || !MyButton::isFreeze(); });
  // The wait's own result is dropped because it also ends when the page is gone; IsOpen decides.
  if (!shown || !shown->IsOpen()) {
    std::printf("zorv: event detail: event %d did not open\n", event.id);
    return false;
  }
  std::string bands;
  // An event without rank rewards loops over an empty vector and prints "none".
  for (const EventFinalRankReward& band : event.eventFinalRankRewardList.value_or(std::vector<EventFinalRankReward>{})) {
    bands += (bands.empty() ? "" : ", ") + std::to_string(band.start_num) + "-" + std::to_string(band.end_num) + " " + band.rewards;
  }
  std::string marks;
  for (const EventLandRankReward& land : event.Lands()) marks += (marks.empty() ? "" : ", ") + std::to_string(land.mark_count);
  ZorvUserInfoService* user = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvUserInfoService();
  const int total = shown->DetPage_ZorvEventDetailAddition ? shown->DetPage_ZorvEventDetailAddition->totalAdditionSUM : 0;
  // Whole hours, rounded down: 7199 seconds print as 1.
  std::printf("zorv: event detail %d: ends in about %lld h; bands %s; milestones %s; bonus total %d; joins %d, gold tickets %d\n",
              event.id, static_cast<long long>(shown->SecondsLeft() / 3600), bands.empty() ? "none" : bands.c_str(),
              marks.empty() ? "none" : marks.c_str(), total, user->GetEventCanJoinCount(), user->GetEventGoldTicksCount());
  shown->StartEventMactch();
  // The wait also ends when the page goes away, so the page is tested once more before started is
  // read through it.
  const bool started = StepUntil([&] { return !shown || shown->started.has_value(); }) && shown;
  if (!started) {
    std::printf("zorv: event run: not handed to the run starter\n");
    return false;
  }
  std::printf("zorv: event run: the run starter received event %d, bonus mode %d, sum %d; joins left %d\n", shown->started->eventId,
              shown->started->mode, shown->started->sum, user->GetEventCanJoinCount());
  (void)StepUntil([] { return engine::SceneManager::GetActiveScene().name() == "SC_Game"; }, std::chrono::seconds(20));
  // The scene wait's result is ignored: once the run is handed over the stage succeeds, even if
  // SC_Game is not active within the 20 seconds.
  std::fflush(stdout);
  return true;
}

}  // namespace EventPagesReport
