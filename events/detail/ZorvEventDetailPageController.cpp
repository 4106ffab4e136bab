/*
 * Fills the detail page of one event and carries a press of its start button through to the run.
 * ShowEventDetailPage opens it from a notification, RefreshEventDetailPage fills panel, sections
 * and countdown, and a rank refresh follows that may upload a better local score. A start passes
 * through StartEventMactch, ReallyStartEventMactch, RefreshEventRankBeforStartEvent and
 * GetDownRankListInDetailPage, and is paid for in EntryEventGame. Answers arrive later, so
 * callbacks that use the page hold a Ref and test it, and input frozen for a request must be
 * released on each way out.
 */
#include "events/detail/ZorvEventDetailPageController.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "analytics/FlurryStatisticsGame.h"
#include "core/Notification.h"
#include "core/NotificationCenter.h"
#include "core/ServiceFactory.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Gateway.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ITaskService.h"
#include "core/services/ITimeService.h"
#include "core/services/Store.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Application.h"
#include "engine/templates/Fields.h"
#include "engine/text/WholeNumber.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/PanelSpring.h"
#include "engine/widgets/ScrollView.h"
#include "events/ZorvEventServiceImpl.h"
#include "events/detail/ZorvEventDetailSections.h"
#include "events/detail/ZorvEventGuideWindows.h"
#include "events/pages/EventPageKit.h"
#include "events/pages/EventPageRules.h"
#include "layout/PageClip.h"
#include "events/pages/ZorvEventListPageController.h"
#include "events/pages/ZorvEventPanelController.h"
#include "run/start/GameStarter.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/controls/ZorvEventTimeInfo.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "ui/views/ModelViewWidgets.h"

using Names = ZorVNotificationConstant;
using namespace eventpages;

namespace {

// Says only that some network is reachable. A request made after it can still fail and needs its
// own handling.
bool EventDetailPageControllerOnline() { return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable; }

void Toast(std::string_view key) {
  if (ZorvCommonPopup* hub = Hub()) hub->ShowSimplePopup(Text(key), true, false);
}

// Gives nothing for an empty record or for text that does not parse as an object.
// UpDataEventResult then falls back to the user id as nickname and to the first icon.
std::optional<engine::Json> DetailPageAccountRecord() {
  const std::string text = Factory()->GetZorvUserInfoService()->GetZorvUserInfo();
  if (text.empty()) return std::nullopt;
  engine::JsonParseResult parsed = engine::ParseJsonObject(text);
  if (!parsed) return std::nullopt;
  return std::move(parsed.value);
}

std::string DetailPageFirstIconName() {
  const std::vector<UserICON>& icons = Factory()->GetZorvGameDataService()->GetUserICON();
  // Calling front on an empty list is undefined, so a missing icon table gives an empty name
  // instead.
  return icons.empty() ? std::string() : icons.front().ICONName;
}

}  // namespace

void ZorvEventDetailPageController::DescribeFields(engine::Fields<ZorvEventDetailPageController>& fields) {
  using C = ZorvEventDetailPageController;
  fields.Add("detailObj", &C::detailObj)
      .Add("basicInfoObj", &C::basicInfoObj)
      .Add("timeinfoObj", &C::timeinfoObj)
      .Add("GobjStartButton", &C::GobjStartButton)
      .Add("TimeUpComfirmWindows", &C::TimeUpComfirmWindows)
      .Add("RuleWindows", &C::RuleWindows)
      .Add("Lab_Ruletishi", &C::Lab_Ruletishi)
      .Add("guideObj", &C::guideObj)
      .Add("ruleObj", &C::ruleObj)
      .Add("DetPage_ZorvEventDetailRankRewards", &C::DetPage_ZorvEventDetailRankRewards)
      .Add("DetPage_ZorvEventDetailAddition", &C::DetPage_ZorvEventDetailAddition)
      .Add("DetPage_ZorvEventDetailProcess", &C::DetPage_ZorvEventDetailProcess)
      .Add("Line", &C::Line)
      .Add("Tumb", &C::Tumb)
      .Add("TittleLine01", &C::TittleLine01)
      .Add("TittleLine02", &C::TittleLine02)
      .Add("TittleLine03", &C::TittleLine03)
      .Add("Line_thin01", &C::Line_thin01)
      .Add("Line_thin02", &C::Line_thin02);
}

void ZorvEventDetailPageController::Messages(engine::MessageTable& table) {
  using C = ZorvEventDetailPageController;
  table.Add(ZORV_MESSAGE(C, ShowEventDetailPage));
  table.Add(ZORV_MESSAGE(C, EventPageCloseAll));
  table.Add(ZORV_MESSAGE(C, StartEventMactch));
  table.Add(ZORV_MESSAGE(C, ReallyStartEventMactch));
  table.Add(ZORV_MESSAGE(C, ClickCloseView));
  table.Add(ZORV_MESSAGE(C, EnterEventRankPage));
  table.Add(ZORV_MESSAGE(C, CloseEventDetailPage));
  table.Add(ZORV_MESSAGE(C, ShowRankRule));
  table.Add(ZORV_MESSAGE(C, ShowAddtionItemRule));
  table.Add(ZORV_MESSAGE(C, ShowProcessRule));
  table.Add(ZORV_MESSAGE(C, CloseRuleWindows));
  table.Add(ZORV_MESSAGE(C, Callback));
  table.Add(ZORV_MESSAGE(C, CheckEventGuide));
}

void ZorvEventDetailPageController::Awake() {
  // The visible page is the first child, so hiding it leaves this object itself active to receive
  // the next notification. The template must keep that child first.
  container = ChildObject(gameObject(), 0);
  for (std::string_view name : {Names::SHOW_EVENT_DETAIL_PAGE, Names::EVENT_PAGE_CLOSE_ALL}) {
    NotificationCenter::DefaultCenter()->AddObserver(this, name);
  }
  const ResolutionType screen = Factory()->GetGateway()->GetResolutionType();
  // These two screen types need another scroll distance in the guide. ClickGuideButton adds this
  // value to a section's position.
  if (screen == ResolutionType::iPX || screen == ResolutionType::Samsun) EventGuideintervalY = 236;
  if (basicInfoObj) {
    // The header panel is built once and refilled for each event. If its template or component is
    // missing, panel stays empty and the filling skips it.
    if (engine::GameObject* built = UiPages::Load(kPanelTemplate, basicInfoObj->transform(), {0, -184, 0})) {
      panel = built->GetComponent<ZorvEventPanelController>();
    }
  }
}

bool ZorvEventDetailPageController::IsOpen() const { return container && container->activeSelf(); }

// Looks the event up again at each call, so callers see the current list entry. The result is
// empty before the first filling, when the id is 0, and also when the event has left the list.
std::optional<ZorvEventInfo> ZorvEventDetailPageController::Shown() const {
  return shownEventId_ != 0 ? Events()->GetZorvEventInfoById(shownEventId_) : std::nullopt;
}

// The page's dwell time is measured on this clock, while the countdown uses ServerNow. Ten million
// ticks make one second.
static std::int64_t EventDetailPageControllerNowTicks() { return Factory()->GetTimeService()->UnbiasedNow().ticks(); }

void ZorvEventDetailPageController::BeginDwell() {
  startEventDetailUIPauseTiming = 0;
  eventDetailUIPauseTime = 0;
  startEventDetailUITiming = EventDetailPageControllerNowTicks();
}

void ZorvEventDetailPageController::ShowEventDetailPage(Notification* notification) {
  BeginDwell();
  // A notification without an id gives 0. RefreshEventRank then uses the id of the event that was
  // actually shown.
  currecteventid = PayloadInt(notification, "EVENT_DETAIL_PAGE_EVENT_ID_KEY").value_or(0);
  IsYestoday = PayloadBool(notification, "IsYestoday");
  // Each opening allows one spend; EntryEventGame sets this flag and refuses a second one.
  spent_ = false;
  // Buttons stay frozen while the page fills. The rank refresh releases them when it ends, and the
  // paths that make no request must do so themselves.
  MyButton::SetIsFreeze(true);
  ZorvEventListPageController::ResetDailyJoins();
  ZorvEventServiceImpl* events = Events();
  const std::vector<ZorvEventInfo>* stored = events->LoadLocalAllEvents();
  // With no stored event list the page takes the newly started event and ignores the id in the
  // notification. Otherwise that id has to be in the list.
  const std::optional<ZorvEventInfo> event =
      stored == nullptr || stored->empty() ? events->GetNewStartEventInfo() : events->GetZorvEventInfoById(currecteventid);
  if (!event) {
    engine::Log::Warning("event detail: neither event " + std::to_string(currecteventid) + " nor a started one is listed");
    // No refresh will run on this path, so the freeze from above is lifted here; the container is
    // not shown.
    MyButton::SetIsFreeze(false);
    Toast("Event_EventListPage_NoEvent_Tips");
    return;
  }
  Show(container.Get(), true);
  RefreshEventDetailPage(*event);
  ChangeColor();
}

void ZorvEventDetailPageController::RefreshEventDetailPage(const ZorvEventInfo& event) {
  // Step 10 is the guide's first step. Once the guide has been seen, this call only hides it.
  ClickGuideButton(10);
  // Shown() depends on this id, so it is set before anything that may call back into the page.
  shownEventId_ = event.id;
  if (basicInfoObj) basicInfoObj->SetName(std::to_string(event.id));
  if (panel) {
    panel->SetTiaoJianInfo(event);
    panel->SetEventPanelNameInfo(event);
    panel->SetEventPanelbaseBoard(event);
    panel->SetRewardAtkInfo(event);
    panel->SetEventPanelNew(false);
    // The page's own panel is no button: a touch on it would open this page again.
    if (auto* touch = panel->GetComponent<engine::BoxCollider>()) touch->SetEnabled(false);
  }
  StartRefreshEventPanelTimeInfo(event);
  if (DetPage_ZorvEventDetailProcess) DetPage_ZorvEventDetailProcess->RefreshProcessTask(event, IsYestoday);
  if (DetPage_ZorvEventDetailRankRewards) {
    DetPage_ZorvEventDetailRankRewards->RefreshRankRewards(event, IsYestoday);
    DetPage_ZorvEventDetailRankRewards->RestMingci();
  }
  if (DetPage_ZorvEventDetailAddition) DetPage_ZorvEventDetailAddition->RfreshAddition(event, IsYestoday);
  // The sections must be filled by now, because this step measures the body's content and equips
  // the touch areas of its rows.
  SetEventDetailPos(event);
  if (EventDetailPageControllerOnline()) {
    engine::Ref<ZorvEventDetailPageController> self(this);
    RefreshEventRank([self] {
      if (self) self->ShowEventDetailPageSelfRank();
    }, false);
  } else {
    // Offline there is no rank answer to lift the freeze, so it is lifted here.
    MyButton::SetIsFreeze(false);
    if (ZorvCommonPopup* hub = Hub()) hub->ShowSimplePopupCheckNetwork();
  }
}

void ZorvEventDetailPageController::StartRefreshEventPanelTimeInfo(const ZorvEventInfo& event) {
  const EventStatus status = Events()->GetEventStatus(event);
  // The status alone decides here whether the button shows. The countdown can hide it afterwards.
  Show(GobjStartButton.Get(), status != EventStatus::CLOSED && status != EventStatus::DELETE);
  // The times are members shared with the running countdown. Stopping it first keeps a single loop
  // at work on the new event's times.
  StopRoutine("RefreshEventPanelTimeInfo");
  startTime = Seconds(event.start_time);
  endTime = Seconds(event.end_time);
  nowTime = ServerNow();
  StartRoutine("RefreshEventPanelTimeInfo", RefreshEventPanelTimeInfo());
}

// The page treats the event as closing kClosingMargin seconds before its listed end. It uses the
// stored nowTime, which the countdown renews each second, so a press of the start button reads a
// value that may be about a second old.
std::int64_t ZorvEventDetailPageController::SecondsLeft() const { return endTime - nowTime - kClosingMargin; }

// Updates the time display once a second until the event closes. With a start at 100 and a clock
// at 90 it shows 10 in yellow under the start title; after the start it shows SecondsLeft in cyan.
// When fewer than 1 second is left the loop draws the closed state once and ends.
engine::Routine ZorvEventDetailPageController::RefreshEventPanelTimeInfo() {
  ZorvEventTimeInfo* info = timeinfoObj ? timeinfoObj->GetComponent<ZorvEventTimeInfo>() : nullptr;
  bool closed = false;
  bool started = true;
  std::int64_t left = 0;
  std::string title;
  float colour[4] = {0, 1, 1, 1};
  while (!closed) {
    nowTime = ServerNow();
    if (nowTime < startTime) {
      title = Text("Event_EventDetailPage_time_start");
      colour[0] = 1, colour[1] = 1, colour[2] = 0;
      left = startTime - nowTime;
      // Before the start the button is hidden by way of this flag, whatever the event's status
      // says.
      started = false;
    } else {
      const std::int64_t r = SecondsLeft();
      if (r < 1) {
        closed = true;
      } else {
        title = Text("Event_EventDetailPage_TimeLEFT_Tips");
        colour[0] = 0, colour[1] = 1, colour[2] = 1;
        left = r;
        started = true;
      }
    }
    // Minutes and seconds suffice only below an hour: 3599 reads "59:59", but 3600 would read
    // "00:00". The label is the seventh child of the confirm window, so the order of that window's
    // children matters.
    if (left <= 3599) {
      if (engine::GameObject* seventh = ChildObject(TimeUpComfirmWindows.Get(), 6)) {
        if (auto* label = seventh->GetComponent<engine::Label>()) {
          char text[16];
          std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(left % 3600 / 60), static_cast<long long>(left % 60));
          label->SetText(text);
        }
      }
    }
    if (info != nullptr) {
      info->SetNeedShowTime(closed);
      info->SetLabTimeColor(colour[0], colour[1], colour[2], colour[3]);
      info->SetLabTimeText(left);
      info->SetLabTimeTitleText(title);
    }
    // The button's own state is part of the condition, so this loop can hide the button but cannot
    // bring it back. StartRefreshEventPanelTimeInfo decides that anew at the next filling.
    Show(GobjStartButton.Get(), started && !closed && GobjStartButton && GobjStartButton->activeSelf());
    // Leaving here and not at the top of the loop lets the closed state reach the display first.
    if (closed) break;
    co_await engine::WaitForSeconds(1.0);
  }
}

void ZorvEventDetailPageController::SetEventDetailPos(const ZorvEventInfo& event) {
  engine::Rect rect{0, 0.094f, 1, 0.806f};
  switch (Factory()->GetGateway()->GetResolutionType()) {
    case ResolutionType::Samsun: rect = {0, 0.094f, 1, 0.817f}; break;
    case ResolutionType::iPX: rect = {0, 0.107f, 1, 0.779f}; break;
    case ResolutionType::iPadPro: rect = {0, 0.119f, 1, 0.758f}; break;
    case ResolutionType::SonyXperia1: rect = {0, 0.073f, 1, 0.849f}; break;
    case ResolutionType::HuaWei: rect = {0, 0.081f, 1, 0.828f}; break;
    default: break;
  }
  // The rectangle reaches past this page's scrolling area, over its header and its buttons: a
  // reward model scrolled out of the list would show there.
  if (const engine::Panel* clip = detailObj ? detailObj->GetComponent<engine::Panel>() : nullptr) {
    rect = layout::WithinPanel(rect, *clip);
  }
  layout::ClipPageCameras(rect);
  // The scroll back to its start: its spring aimed at the start, the panel there, no clip shift.
  if (detailObj) {
    auto* spring = detailObj->GetComponent<engine::PanelSpring>();
    // ClickGuideButton uses this spring only if it exists, so it is made here when the template
    // has none.
    if (spring == nullptr) spring = detailObj->AddComponent<engine::PanelSpring>();
    spring->target = {0, 0, 0};
    spring->SetEnabled(true);
    // The panel's position and its clip offset are reset together. Resetting one alone would leave
    // the content shifted against the area that shows it.
    detailObj->transform()->SetLocalPosition({0, 0, 0});
    if (auto* clip = detailObj->GetComponent<engine::Panel>()) clip->SetClipOffset({0, 0});
  }
  // Section heights follow their rows: the rank rows, the bonus bars and the milestone cells.
  const int bands = event.eventFinalRankRewardList ? static_cast<int>(event.eventFinalRankRewardList->size()) : 0;
  const int bonuses = event.eventAdditonInfoList ? static_cast<int>(event.eventAdditonInfoList->size()) : 0;
  const float hR = 120.0f + ZorvEventDetailRankRewards::kRowHeight * static_cast<float>(bands);
  // Three bonuses give 100 + 360 = 460.
  const float hA = 100.0f + 120.0f * static_cast<float>(bonuses);
  const int lands = static_cast<int>(event.Lands().size());
  // Adding 5 before dividing by 6 rounds up to whole rows of six cells: 6 milestones need one row
  // and 7 need two, which makes 300 + 260 = 560. With none the height is 300.
  const float hP = 300.0f + 130.0f * static_cast<float>((lands + 5) / 6);
  const auto place = [](engine::Behaviour* section, float y) {
    if (section != nullptr) section->transform()->SetLocalPosition({0, y, 0});
  };
  // Sections are stacked downwards from 244 with gaps of 60, so each place depends on all the
  // heights above it. With hR 520, hA 460 and hP 560 they land at 244, -336 and -856, and the
  // rules at -1476. A change to one height formula moves everything below it.
  place(DetPage_ZorvEventDetailRankRewards.Get(), 244);
  place(DetPage_ZorvEventDetailAddition.Get(), 244 - hR - 60);
  place(DetPage_ZorvEventDetailProcess.Get(), 244 - hR - hA - 120);
  if (ruleObj) ruleObj->transform()->SetLocalPosition({0, 244 - hR - hA - hP - 180, 0});
  // This comes last because it measures the content where it now stands.
  LetBodyDrag();
}

void ZorvEventDetailPageController::LetBodyDrag() {
  auto* scroll = detailObj ? detailObj->GetComponent<engine::ScrollView>() : nullptr;
  engine::Behaviour* section = DetPage_ZorvEventDetailRankRewards.Get();
  if (scroll == nullptr || section == nullptr) return;
  // The body is found as the parent of the rank section, so the sections are expected to share
  // that parent.
  engine::Transform* body = section->transform()->parent();
  // A backdrop behind everything the body shows takes the touches between its buttons; it has no
  // widget, so every button and cell of the scroll's panel still lies above it.
  if (!dragArea) {
    engine::GameObject* made = engine::GameObject::Create("DragArea");
    made->SetLayer(body->gameObject()->layer());
    made->transform()->SetParent(body, false);
    made->AddComponent<engine::BoxCollider>();
    dragArea = engine::Ref<engine::GameObject>(made);
  }
  if (const std::optional<engine::ContentBounds> bounds = scroll->bounds()) {
    const engine::Vector3 at = body->localPosition();
    // The backdrop goes to the middle of the content, less the body's own position, because its
    // place is local to the body. With content from -900 to 300 and the body at 50, the middle is
    // -300, the local y is -350 and the height is 1200.
    dragArea->transform()->SetLocalPosition(
        {(bounds->min.x + bounds->max.x) / 2 - at.x, (bounds->min.y + bounds->max.y) / 2 - at.y, 0});
    dragArea->GetComponent<engine::BoxCollider>()->SetSize({bounds->max.x - bounds->min.x, bounds->max.y - bounds->min.y, 1});
  }
  // Every touch area of the body, the backdrop, rows, bars and buttons, hands its drag on; a
  // button pressed without moving still clicks.
  for (engine::BoxCollider* box : body->gameObject()->GetComponentsInChildren<engine::BoxCollider>(true)) {
    // The page is refilled many times over the same objects, so the check keeps a touch area from
    // gathering several drag components. The backdrop exists by now and is covered by the same
    // loop.
    if (box->GetComponent<engine::ScrollViewItem>() == nullptr) box->gameObject()->AddComponent<engine::ScrollViewItem>();
  }
}

// Two palettes tell yesterday's event, in reds, from a current one, in blues. Both branches set
// every colour, so reusing the page for the other kind leaves nothing behind.
void ZorvEventDetailPageController::ChangeColor() {
  if (Line) Line->SetColor(IsYestoday ? Rgb(210, 71, 71) : Rgb(101, 120, 188));
  if (Tumb) Tumb->SetColor(IsYestoday ? Rgb(210, 79, 112) : Rgb(116, 143, 241));
  for (engine::AtlasSprite* title : {TittleLine01.Get(), TittleLine02.Get(), TittleLine03.Get()}) {
    if (title) title->SetColor(IsYestoday ? Rgb(255, 34, 48) : Rgb(0, 202, 255));
  }
  for (engine::AtlasSprite* thin : {Line_thin01.Get(), Line_thin02.Get()}) {
    if (thin) thin->SetColor(IsYestoday ? Rgb(255, 110, 127, 76) : Rgb(110, 165, 217, 76));
  }
}

// Fetches the player's rank data and then calls back. For an event that is unlisted or not open it
// makes no request and calls back at once, before returning, so callers must be ready for both
// timings.
void ZorvEventDetailPageController::RefreshEventRank(std::function<void()> callback, bool needNew) {
  ZorvEventServiceImpl* events = Events();
  const std::optional<ZorvEventInfo> event = events->GetZorvEventInfoById(currecteventid != 0 ? currecteventid : shownEventId_);
  if (!event || events->GetEventStatus(*event) != EventStatus::OPEN) {
    if (callback) callback();
    return;
  }
  Freeze(true);
  EventResult own;
  // The request needs only the event and the user; the other fields keep their defaults.
  own.event_id = event->id;
  own.user_id = Factory()->GetZorvUserInfoService()->GetZorvUserId();
  events->GetUserEventRankList(own.ToJson(), [callback] {
    // The freeze is lifted before the callback, because the callback may freeze again for a
    // request of its own, as ShowEventDetailPageSelfRank does. The lambda does not hold the page,
    // so the freeze ends even if the page is gone.
    Freeze(false);
    if (callback) callback();
  }, needNew);
}

bool ZorvEventDetailPageController::NeedUpdateScroe() const {
  const int local = Events()->GetEventResultHistoryAmount(shownEventId_);
  const std::optional<EventResult> own = Events()->GetPlayerEventUserRankInfoById(shownEventId_);
  // Without a known rank row only a score of at least 1 is worth sending. With a row the local
  // score must be strictly better: against 500, a local 500 is not sent and 620 is.
  if (!own) return local >= 1;
  return own->result < local;
}

void ZorvEventDetailPageController::ShowEventDetailPageSelfRank() {
  // The callback can arrive without any request having been made, and then nobody else has lifted
  // the freeze set at opening.
  Freeze(false);
  const std::optional<ZorvEventInfo> event = Shown();
  if (!event) return;
  if (NeedUpdateScroe()) {
    // UpDataEventResult may refuse without calling back, but it then lifts this freeze itself.
    Freeze(true);
    UpDataEventResult(Events()->GetEventResultHistoryAmount(event->id), *event, [](bool ok) {
      Freeze(false);
      if (!ok) Toast("Event_EventDetailPage_UpScoreFail_Tips");
    });
  }
  if (DetPage_ZorvEventDetailRankRewards) DetPage_ZorvEventDetailRankRewards->RefreshEventDetailPageSelfRank(*event);
}

// Picks the milestone task whose progress stands for the player. With three milestones and the
// first one done it is the task of index 1; with all done it is the last, index 2. Without a task
// service it is the first task, and without milestones the id for index 0.
int ZorvEventDetailPageController::CheckEventProcessRewardComplete_ID(const ZorvEventInfo& event) const {
  ITaskService* tasks = ServiceFactory::ComposedTaskService();
  const int n = static_cast<int>(event.Lands().size());
  for (int i = 0; i < n; ++i) {
    const int id = ZorvEventService::GetEventTaskIdByEventId(event.id, i);
    if (tasks == nullptr || !tasks->GetTaskIsComplete(id)) return id;
  }
  return ZorvEventService::GetEventTaskIdByEventId(event.id, n > 0 ? n - 1 : 0);
}

void ZorvEventDetailPageController::UpDataEventResult(int score, const ZorvEventInfo& info, std::function<void(bool)> callBack) {
  ZorvEventServiceImpl* events = Events();
  // On this path callBack is not called. The toast and the lifted freeze are the only outcome, so
  // callers must not leave needed work to the callback.
  if (events->GetEventStatus(info) != EventStatus::OPEN) {
    Toast("Event_EventDetailPage_UpScoreFail_Tips");
    Freeze(false);
    return;
  }
  const std::optional<EventResult> own = events->GetPlayerEventUserRankInfoById(info.id);
  EventResult result;
  result.event_id = info.id;
  result.user_id = Factory()->GetZorvUserInfoService()->GetZorvUserId();
  ITaskService* tasks = ServiceFactory::ComposedTaskService();
  // A known rank row keeps its progress. Only a player without one takes the count from the task
  // service, or 0 when there is no such service.
  result.progress = own ? own->progress : tasks != nullptr ? tasks->GetTaskProgressCurrentCount(CheckEventProcessRewardComplete_ID(info)) : 0;
  result.result = score;
  const std::optional<engine::Json> account = DetailPageAccountRecord();
  const std::optional<std::string> nick = account ? engine::JsonString(*account, "nickName") : std::nullopt;
  result.nick_name = nick ? *nick : result.user_id;
  const std::optional<std::string> pic = account ? engine::JsonString(*account, "picString") : std::nullopt;
  result.pic_string = pic ? *pic : DetailPageFirstIconName();
  // This is carried over from the known row because the record sent holds every field; a plain 0
  // would be sent in place of the stored value.
  result.progress_rwded = own ? own->progress_rwded : 0;
  result.exts = events->GetPlayerInfo(info.id, false);
  // Counts the requests made, not the ones that succeed.
  ++uploads;
  events->SaveUserRankScore(result.ToJson(), std::move(callBack));
}

void ZorvEventDetailPageController::EnterEventRankPage() {
  const std::optional<ZorvEventInfo> event = Shown();
  if (!event) return;
  nowTime = ServerNow();
  startTime = Seconds(event->start_time);
  // The rank page is refused up to and including the second of the start.
  if (nowTime <= startTime) return Toast("Event_EventListPage_NoEvent_Tips");
  const int local = Events()->GetEventResultHistoryAmount(event->id);
  // A negative local amount together with no rank row is taken as not having played. A local score
  // of 0 is enough to pass.
  if (local < 0 && !Events()->GetPlayerEventUserRankInfoById(event->id)) return Toast("Event_EventDetailPage_NeedPlayEvent_Tips");
  if (NeedUpdateScroe()) {
    engine::Ref<ZorvEventDetailPageController> self(this);
    UpDataEventResult(local, *event, [self](bool ok) {
      if (!self) return;
      if (ok) {
        self->EnterEventRankPage();
      } else if (ZorvCommonPopup* hub = Hub()) {
        hub->ShowSimplePopupCheckNetwork();
      }
    });
  }
  // Only the container is hidden; the shown id stays, so Shown() still answers.
  Show(container.Get(), false);
  NotificationData data;
  data.emplace("EVENT_RANK_PAGE_EVENT_ID_KEY", event->id);
  // The flag travels along so that the rank page knows whether yesterday's event is meant.
  data.emplace("IsYestoday", IsYestoday);
  NotificationCenter::DefaultCenter()->PostNotification(this, Names::SHOW_EVENT_RANK_PAGE, std::move(data));
  FlurryStatisticsGame::Eventdeatil_ClickRank_times(event->id);
}

void ZorvEventDetailPageController::StartEventMactch() {
  if (!EventDetailPageControllerOnline()) {
    if (ZorvCommonPopup* hub = Hub()) hub->ShowSimplePopupCheckNetwork();
  } else {
    // The remaining time decides among refusing, starting at once and asking first. The confirm
    // window opened in the last case shows the minutes and seconds that the countdown keeps
    // writing.
    switch (StartCheck(SecondsLeft())) {
      case StartWindow::Refuse: Toast("Event_EventDetailPage_Confirgwindows_Tips"); break;
      case StartWindow::Start:
        ReallyStartEventMactch();
        Sound("SFX_Window_Inform");
        break;
      case StartWindow::Confirm:
        Show(TimeUpComfirmWindows.Get(), true);
        Sound("SFX_Window_Inform");
        break;
    }
  }
  // Every press asks for the cloud copy of the save, with or without a network.
  Factory()->GetZorvUserInfoService()->SaveUserData(false, false);
}

void ZorvEventDetailPageController::ReallyStartEventMactch() {
  Show(TimeUpComfirmWindows.Get(), false);
  const std::optional<ZorvEventInfo> event = Shown();
  if (!event) return;
  // The status is read again because the event can end while the confirm window is open.
  const EventStatus status = Events()->GetEventStatus(*event);
  if (status == EventStatus::DELETE || status == EventStatus::CLOSED) {
    Toast("Event_EventDetailPage_EVENTFinish__Tips");
    BeginDwell();
    return;
  }
  ZorvEventListPageController::ResetDailyJoins();
  const Weapon* weapon = Factory()->GetWeaponService()->GetDefaultWeapon();
  // Having no weapon counts as level 0.
  const int level = weapon != nullptr ? weapon->level : 0;
  const float multiplier = Factory()->GetGameStatisticsService()->GetScoreMultiplierWithGameStart();
  // The limit is given in hundredths of the multiplier: with a limit of 150, a multiplier of 1.5
  // gives 150 and passes, while 1.6 gives 160 and brings up the notice.
  if (level > event->limit_atk || multiplier * 100.0f > static_cast<float>(event->limit_addscroe)) {
    engine::Ref<ZorvEventDetailPageController> self(this);
    if (ZorvCommonPopup* hub = Hub()) {
      // Being over a limit does not forbid the run. The first action goes on with the start and
      // the second closes the page.
      hub->showtEventLimitTips(*event, [self](int) {
        if (self) self->RefreshEventRankBeforStartEvent();
      }, [self] {
        if (self) self->CloseEventDetailPage();
      });
    }
    return;
  }
  RefreshEventRankBeforStartEvent();
}

void ZorvEventDetailPageController::RefreshEventRankBeforStartEvent() {
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  const int joins = user->GetEventCanJoinCount();
  const int tickets = user->GetEventGoldTicksCount();
  const int adClaims = user->GetEventWatchADCount();
  const std::optional<ZorvEventInfo> event = Events()->GetZorvEventInfoById(currecteventid);
  const bool special = event && FirstDigit(event->id) == '9';
  engine::Ref<ZorvEventDetailPageController> self(this);
  // A free join starts the run without asking. A gold ticket does so only when no advert claim is
  // left and the event is not special; otherwise the player gets to choose. With 0 joins, 2
  // tickets and 1 advert claim the window opens, with 0 claims the run goes ahead, and for event
  // 9001 the window opens in both cases.
  if (joins > 0 || (tickets >= 1 && adClaims <= 0 && !special)) {
    RefreshEventRank([self] {
      if (self) self->GetDownRankListInDetailPage();
    }, true);
  } else if (Factory()->GetStore()->CanPay()) {
    if (ZorvCommonPopup* hub = Hub()) {
      // The first action resumes the start once the player has a join or a ticket. The second
      // closes this page, which also happens when the window cannot be made.
      hub->Open(pages::kBuyEventTickets, {currecteventid, [self] {
                                            if (self) self->StartEventGame();
                                          },
                                          [self] {
                                            if (self) self->CloseEventDetailPage();
                                          }});
    }
  } else {
    Toast("ZorvCommonPopup_NeedMoreeEVENTTICKS_Tips");
  }
}

// Takes up the start after the ticket window, with the same fresh rank request as the direct path,
// so both meet in GetDownRankListInDetailPage.
void ZorvEventDetailPageController::StartEventGame() {
  engine::Ref<ZorvEventDetailPageController> self(this);
  RefreshEventRank([self] {
    if (self) self->GetDownRankListInDetailPage();
  }, true);
}

void ZorvEventDetailPageController::GetDownRankListInDetailPage() {
  Freeze(false);
  // The download must have succeeded before anything is spent, so a failed request costs the
  // player nothing.
  if (Events()->GetDownLoadingEventListSuccessStatus()) {
    EntryEventGame();
  } else if (ZorvCommonPopup* hub = Hub()) {
    hub->ShowSimplePopupCheckNetwork();
  }
}

void ZorvEventDetailPageController::EntryEventGame() {
  // Several requests may be under way for one opening, and each answer can lead here. The flag
  // lets the first one spend and turns the rest away.
  if (spent_) {
    engine::Log::Warning("event detail: the run of this opening has started already; no second spend");
    return;
  }
  const std::optional<ZorvEventInfo> event = Shown();
  if (!event) return;
  // Set only after the event has been found, so an attempt that found none does not use up this
  // opening's spend.
  spent_ = true;
  ++spends;
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  const int joins = user->GetEventCanJoinCount();
  // Free joins go before gold tickets: 2 joins and 1 ticket become 1 and 1, while 0 joins and 1
  // ticket become 0 and 0. The ticket count is not tested here; RefreshEventRankBeforStartEvent
  // and the ticket window make sure that one or the other is held.
  if (joins < 1) {
    user->SetEventGoldTicksCount(user->GetEventGoldTicksCount() - 1);
  } else {
    user->SetEventCanJoinCount(joins - 1);
  }
  // Sent after the new count is stored, so a listener that reads it gets the value left after the
  // spend.
  NotificationCenter::Post(this, Names::REFRESH_EVENT_JOINCOUNT);
  Show(container.Get(), false);
  if (INewbieGuideService* guide = Factory()->GetNewbieGuideService()) guide->SetFreeCoinGuidePlayTime();
  FlurryStatisticsGame::Sum("K_F_EVT_DETAILS", 1);
  Factory()->GetGameStatisticsService()->AddJoinEventNewTimes();
  StopRoutine("ShowSwicthSceneLoadingCover");
  StartRoutine("ShowSwicthSceneLoadingCover", ShowSwicthSceneLoadingCover(event->id));
}

engine::Routine ZorvEventDetailPageController::ShowSwicthSceneLoadingCover(int eventId) {
  co_await engine::WaitForSeconds(0.1);
  CleanObjectFromPool();
  const int total = DetPage_ZorvEventDetailAddition ? DetPage_ZorvEventDetailAddition->totalAdditionSUM : 0;
  ZorvEventServiceImpl* events = Events();
  // The run must be entered with the bonus total before the game starts; if it is refused, the
  // routine ends without starting one.
  if (!events->EnterEventRun(eventId, total)) co_return;
  events->SetReturnFromResult(false);
  // The mode and sum are read back after EnterEventRun, so the record holds what the event service
  // has for this run.
  started = Started{eventId, events->GetAddtionMode(), events->GetAddtionSum()};
  GameStarter::SharedGameStarter()->StartZorvEventGame(eventId);
}

// Closes the confirm window only; the page stays open and no start follows.
void ZorvEventDetailPageController::ClickCloseView() { Show(TimeUpComfirmWindows.Get(), false); }

void ZorvEventDetailPageController::CloseEventDetailPage() {
  // The page is cleared and hidden before the notification, so the event list does not open
  // beneath it.
  EventPageCloseAll();
  NotificationCenter::Post(this, Names::HOME_TO_EVENT_LIST_PAGE);
}

void ZorvEventDetailPageController::CleanObjectFromPool() {
  if (DetPage_ZorvEventDetailProcess) DetPage_ZorvEventDetailProcess->CleanObjectFromPool();
  if (DetPage_ZorvEventDetailRankRewards) DetPage_ZorvEventDetailRankRewards->CleanObjectFromPool();
  if (DetPage_ZorvEventDetailAddition) DetPage_ZorvEventDetailAddition->CleanObjectFromPool();
}

void ZorvEventDetailPageController::EventPageCloseAll() {
  // The countdown is the page's, not the container's: it runs on until the next filling.
  CleanObjectFromPool();
  Show(TimeUpComfirmWindows.Get(), false);
  SetRuleWindowShow(false);
  Show(container.Get(), false);
}

void ZorvEventDetailPageController::SetRuleWindowShow(bool show) { Show(RuleWindows.Get(), show); }

// The three rule buttons share one window, so the text is replaced before the window shows.
void ZorvEventDetailPageController::ShowRule(std::string_view key) {
  if (Lab_Ruletishi) Lab_Ruletishi->SetText(Text(key));
  SetRuleWindowShow(true);
  Sound("SFX_Window_Inform");
}
void ZorvEventDetailPageController::ShowRankRule() { ShowRule("Event_EventDetailPage_RankRule_Tips"); }
void ZorvEventDetailPageController::ShowAddtionItemRule() { ShowRule("Event_EventDetailPage_AdditionItemsRule_Tips"); }
void ZorvEventDetailPageController::ShowProcessRule() { ShowRule("Event_EventDetailPage_ProcessRule_Tips"); }
void ZorvEventDetailPageController::CloseRuleWindows() { SetRuleWindowShow(false); }

void ZorvEventDetailPageController::Callback() {
  if (DetPage_ZorvEventDetailAddition) DetPage_ZorvEventDetailAddition->RefreshAddtionInfo();
  NotificationCenter::Post(this, Names::REFRESH_EVENT_FOOTER_PAGE_ASSET);
}

void ZorvEventDetailPageController::CheckEventGuide() { ClickGuideButton(10); }

// Shows one step of the guide and arms its button with the next: 10 is the top of the page, 11 the
// bonus section, 12 the milestone section, and 13 only hides the guide.
void ZorvEventDetailPageController::ClickGuideButton(int index) {
  INewbieGuideService* guides = Factory()->GetNewbieGuideService();
  ZorvEventGuideWindows* window = guideObj ? guideObj->GetComponent<ZorvEventGuideWindows>() : nullptr;
  // Guide 12 stands for the whole guide. Once it has occurred, or when the service or window is
  // missing, any step ends with the guide hidden.
  if (guides == nullptr || window == nullptr || guides->IsGuideOccured(12)) {
    if (window != nullptr) window->SetGuangquanShow(0);
    Show(guideObj.Get(), false);
    return;
  }
  window->SetGuideInfoText(index);
  window->SetGuideInfoIcon("Player_Icon_Gantanhao");
  window->SetGuangquanShow(index);
  engine::Ref<ZorvEventDetailPageController> self(this);
  window->SetGuideButtonFunc(index + 1, [self](int next) {
    if (self) self->ClickGuideButton(next);
  });
  if (detailObj) {
    const engine::Behaviour* section = index == 12   ? static_cast<engine::Behaviour*>(DetPage_ZorvEventDetailProcess.Get())
                                       : index == 11 ? static_cast<engine::Behaviour*>(DetPage_ZorvEventDetailAddition.Get())
                                                     : nullptr;
    // The scroll target is the section's distance from the origin plus the screen's offset: a
    // section at -336 with an offset of 236 gives 572. Step 10 uses no section, so it can run
    // before SetEventDetailPos has placed them.
    const float y = section != nullptr ? std::abs(section->transform()->localPosition().y) + EventGuideintervalY : 0.0f;
    if (auto* spring = detailObj->GetComponent<engine::PanelSpring>()) {
      spring->target = {0, y, 0};
      spring->SetEnabled(true);
    }
  }
  // The guide is marked as done when its last step appears, not when it is dismissed, so leaving
  // the page at that point does not bring it back.
  if (index >= 12) {
    for (int step : {10, 11, 12}) guides->BanGuideOccurrence(step);
    FlurryStatisticsGame::Guide_CompleteEvent(1);
  }
  if (index > 12) {
    Show(guideObj.Get(), false);
    return;
  }
  Show(guideObj.Get(), true);
  // The first step has no scroll to wait for, so its parts show at once.
  if (index == 10) {
    for (int i = 0; i < guideObj->transform()->childCount(); ++i) guideObj->transform()->GetChild(i)->gameObject()->SetActive(true);
    FlurryStatisticsGame::Guide_CompleteEvent(0);
    return;
  }
  // A quick second press replaces the waiting step, so two routines do not switch the same
  // children on and off.
  StopRoutine("Delayshowguide");
  // The page and the step are parameters, not captures. A coroutine keeps copies of its
  // parameters, but captures live in the lambda object, which is gone after this statement while
  // the routine still waits.
  StartRoutine("Delayshowguide", [](engine::Ref<ZorvEventDetailPageController> page, int step) -> engine::Routine {
    MyButton::SetIsFreeze(true);
    if (INewbieGuideService* service = Factory()->GetNewbieGuideService()) service->SetGuideIndex(step);
    const auto children = [&page](bool show) {
      // The page is tested at each call because it may be destroyed during the one-second wait.
      // The freeze is lifted after the wait in either case.
      if (!page || !page->guideObj) return;
      for (int i = 0; i < page->guideObj->transform()->childCount(); ++i) page->guideObj->transform()->GetChild(i)->gameObject()->SetActive(show);
    };
    children(false);
    co_await engine::WaitForSeconds(1.0);
    children(true);
    MyButton::SetIsFreeze(false);
  }(self, index));
}

void ZorvEventDetailPageController::OnApplicationPause(bool paused) {
  if (paused) {
    startEventDetailUIPauseTiming = EventDetailPageControllerNowTicks();
  } else if (startEventDetailUIPauseTiming != 0) {
    eventDetailUIPauseTime += static_cast<double>(EventDetailPageControllerNowTicks() - startEventDetailUIPauseTiming) / 1e7;
    startEventDetailUIPauseTiming = 0;
  }
}

// Gives the whole seconds spent on the page without the pauses: 95.6 seconds open with 30 paused
// gives 65.6, returned as "66". Reading also clears the measurement, so a second call returns "0"
// until BeginDwell runs again.
std::string ZorvEventDetailPageController::StayInEventDetailUITime() {
  double seconds = 0;
  if (startEventDetailUITiming != 0) seconds = static_cast<double>(EventDetailPageControllerNowTicks() - startEventDetailUITiming) / 1e7 - eventDetailUIPauseTime;
  startEventDetailUITiming = 0;
  startEventDetailUIPauseTiming = 0;
  eventDetailUIPauseTime = 0;
  return std::to_string(static_cast<long long>(std::nearbyint(seconds)));
}
