/*
 * Shows today's and yesterday's events as two lists that slide past each other, with a countdown
 * above them. Opening the page either uses the kept events or fetches new ones; the download's
 * notification then leads through Refresh to CheckEventList, which fills the panels before the
 * time display is chosen. M_IsShowToday is shared by the tabs, the countdown and the scrolling, so
 * it has to be set before those are redrawn. Closing goes through RestEventlistPage, which returns
 * everything to the today state for the next opening.
 */
#include "events/pages/ZorvEventListPageController.h"

#include <algorithm>

#include "analytics/FlurryStatisticsGame.h"
#include "core/Notification.h"
#include "core/NotificationCenter.h"
#include "core/NotificationConstant.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Gateway.h"
#include "core/services/ITimeService.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PanelSpring.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetTween.h"
#include "events/ZorvEventServiceImpl.h"
#include "events/pages/EventPageKit.h"
#include "events/pages/EventPageRules.h"
#include "events/pages/ZorvEventFooterPageController.h"
#include "events/pages/ZorvEventPanelController.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/ZorvCommonPopup.h"
#include "ui/views/ModelViewWidgets.h"

using Names = ZorVNotificationConstant;
using namespace eventpages;

namespace {

ITimeService* Time() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetTimeService(); }
// Tells just whether the device has some network route, not whether the server answers; failed
// requests are handled separately.
bool EventListPageControllerOnline() { return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable; }

const engine::Color kLineToday = Rgb(101, 120, 188);
const engine::Color kTumbToday = Rgb(116, 143, 241);
const engine::Color kLineYesterday = Rgb(210, 71, 71);
const engine::Color kTumbYesterday = Rgb(210, 79, 112);
constexpr std::string_view kEndedKey = "Event_EventListPage_End_Tips";
constexpr std::string_view kNoConnectKey = "Event_EventListPage_NoConnect_Tips";
// kEventListPageControllerSpringStrength: how fast the scroll area springs back to its origin after a switch of lists.
constexpr float kEventListPageControllerSpringStrength = 13.0f;

// Null while no footer is registered, so callers test it.
ZorvEventFooterPageController* Footer() { return ZorvEventFooterPageController::zorvEventFooterPageControllerInstance(); }

// DrawTab: a tab's look, selected (in today's or yesterday's colours) or not.
void DrawTab(engine::GameObject* tab, bool selected, bool today) {
  if (tab == nullptr) return;
  // The selected tab's button is switched off, so tapping the current tab does not start the slide
  // again.
  if (auto* button = tab->GetComponent<MyButton>()) button->SetEnabled(!selected);
  auto* label = ChildObject(tab, 0) != nullptr ? ChildObject(tab, 0)->GetComponent<engine::Label>() : nullptr;
  auto* first = ChildObject(tab, 1) != nullptr ? ChildObject(tab, 1)->GetComponent<engine::AtlasSprite>() : nullptr;
  auto* second = ChildObject(tab, 2) != nullptr ? ChildObject(tab, 2)->GetComponent<engine::AtlasSprite>() : nullptr;
  if (label != nullptr) label->SetColor(selected ? Rgb(255, 255, 255) : Rgb(163, 163, 163));
  if (first != nullptr) {
    // An unselected tab gets the "hui" sprite in grey, whichever day it stands for. Selected,
    // today's tab uses "lan" untinted, and yesterday's uses "bai" tinted to (255, 0, 0).
    first->SetSpriteName(!selected ? "Player_Anniu_hui" : today ? "Player_Anniu_lan" : "Player_Anniu_bai");
    first->SetColor(!selected ? Rgb(167, 167, 167) : today ? Rgb(255, 255, 255) : Rgb(255, 0, 0));
  }
  if (second != nullptr) second->SetColor(!selected ? Rgb(85, 84, 84) : today ? Rgb(0, 171, 186) : Rgb(173, 0, 0));
}

int PanelCount(engine::GameObject* list) { return list != nullptr ? list->transform()->childCount() : 0; }

}  // namespace

void ZorvEventListPageController::DescribeFields(engine::Fields<ZorvEventListPageController>& fields) {
  // Awake overwrites this value for four resolution types; on other screens the bound or default
  // value stands.
  fields.Add("EventListCanShowPanelCount", &ZorvEventListPageController::EventListCanShowPanelCount);
}

void ZorvEventListPageController::Messages(engine::MessageTable& table) {
  using C = ZorvEventListPageController;
  table.Add(ZORV_MESSAGE(C, HomeToEventListPage));
  table.Add(ZORV_MESSAGE(C, DownloadEventInfoListComplete));
  table.Add(ZORV_MESSAGE(C, EventPageCloseAll));
  table.Add(ZORV_MESSAGE(C, CloseEventListPage));
  table.Add(ZORV_MESSAGE(C, CheckAllEventList));
  table.Add(ZORV_MESSAGE(C, ShowTodayList));
  table.Add(ZORV_MESSAGE(C, ShowYesterdayList));
}

// Holds the page that registered itself last; handing out a reference lets Awake and OnDestroy
// change it.
static ZorvEventListPageController*& EventListPageControllerShown() {
  static ZorvEventListPageController* page = nullptr;
  return page;
}

ZorvEventListPageController* ZorvEventListPageController::Instance() { return EventListPageControllerShown(); }

void ZorvEventListPageController::OnDestroy() {
  if (EventListPageControllerShown() == this) EventListPageControllerShown() = nullptr;
}

void ZorvEventListPageController::Awake() {
  EventListPageControllerShown() = this;
  // Opening and closing switch this child and not the page's own object, and IsOpen reads its
  // active state.
  container = ChildObject(gameObject(), 0);
  engine::GameObject* body = container.Get();
  EventListParent = NamedComponent<engine::ScrollView>(body, "EventListParent");
  eventListObj = Named(body, "EventListParent/eventListObj");
  YestDayEventListObj = Named(body, "EventListParent/YestDayEventListObj");
  ToDayButton = Named(body, "Changeday/ToDayButton");
  YestDayButton = Named(body, "Changeday/YestDayButton");
  EndTime = Named(body, "EndTime");
  timeinfo = Named(body, "timeinfo");
  NoConnectTips = NamedComponent<engine::Label>(body, "NoConnectTips");
  NoConnectFunction = Named(body, "NoConnectFunction");
  EventListGuide = Named(body, "EventListGuide");
  Line = NamedComponent<engine::AtlasSprite>(body, "Line");
  Tumb = NamedComponent<engine::AtlasSprite>(body, "Tumb");
  // The number is how many panels may be visible before EnableScroll allows scrolling, so it has
  // to fit the list height on each of these screens.
  switch (Factory()->GetGateway()->GetResolutionType()) {
    case ResolutionType::iPX:
    case ResolutionType::Samsun: EventListCanShowPanelCount = 5; break;
    case ResolutionType::SonyXperia1:
    case ResolutionType::SBSamsun: EventListCanShowPanelCount = 6; break;
    default: break;
  }
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  for (std::string_view name : {Names::HOME_TO_EVENT_LIST_PAGE, Names::DOWNLOAD_EVENT_INFO_LIST_COMPLETE_KEY, Names::EVENT_PAGE_CLOSE_ALL}) {
    center->AddObserver(this, name);
  }
  // Today's list starts at its visible position, x = -8, and yesterday's is parked at its hidden
  // one. MoveList later slides between the same positions.
  SetListX(eventListObj.Get(), -8);
  SetListX(YestDayEventListObj.Get(), YestDayhideListPosX);
  // The tabs stay hidden until CheckEventList has found events to switch between.
  Show(timeinfo.Get(), false);
  Show(ToDayButton.Get(), false);
  Show(YestDayButton.Get(), false);
  DrawTabs();
  if (Line) Line->SetColor(kLineToday);
  if (Tumb) Tumb->SetColor(kTumbToday);
}

bool ZorvEventListPageController::IsOpen() const { return container && container->activeSelf(); }

bool ZorvEventListPageController::ResetDailyJoins() {
  ITimeService* time = Time();
  if (time == nullptr || !time->IsAfterLastTime(KEY_EVENT_JOIN_COUNT_JUGDE)) return false;
  // The stamp is renewed before anything else, so the next call is measured against this moment
  // and the joins are refilled once per reset. The return value tells Refresh whether this call
  // did the reset.
  time->SetLastDateTime(KEY_EVENT_JOIN_COUNT_JUGDE);
  Factory()->GetZorvUserInfoService()->SetEventWatchADCount(ZorvUserInfoService::eventWatchADMaxTimesAday);
  Factory()->GetZorvUserInfoService()->SetEventCanJoinCount(Factory()->GetZorvUserInfoService()->MaxEventJoinCountOneDay());
  // The footer observes this name and rewrites its join count.
  NotificationCenter::Post(nullptr, Names::REFRESH_EVENT_JOINCOUNT);
  return true;
}

void ZorvEventListPageController::HomeToEventListPage() {
  NotificationCenter::Post(this, Names::ZORV_HIDE_PLAYER_MODEL);
  NotificationCenter::Post(this, Names::SHOW_EVENT_FOOTER_PAGE);
  // Hidden until CheckEventList fills it, so panels from an earlier visit do not show during a
  // fetch.
  Show(eventListObj.Get(), false);
  // Must come before Refresh: both CheckEventList and the footer's prize check do nothing useful
  // while the container is inactive.
  Show(container.Get(), true);
  Show(NoConnectTips.Get(), false);
  Show(NoConnectFunction.Get(), false);
  ITimeService* time = Time();
  const bool newDay = time != nullptr && time->IsAfterLastTime(KEY_EVENT_JOIN_COUNT_JUGDE);
  if (ZorvEventFooterPageController* footer = Footer()) footer->RefreshEventListBGColor();
  // This uses up the day's reset, so a Refresh that follows goes on to list the events and does
  // not start a fetch for the reset.
  if (newDay) ResetDailyJoins();
  ZorvEventServiceImpl* events = Events();
  const std::vector<ZorvEventInfo>* stored = events->LoadLocalAllEvents();
  // A fetch is due when the download stamp has run out, when no download is running and none has
  // succeeded, or when nothing is kept. With a fresh stamp, a kept list and a download still under
  // way, the kept events are listed and no second request is made.
  const bool needFetch = (time != nullptr && time->IsAfterLastTime(KEY_EVENTLIST_DOWNTIME_JUGDE)) ||
                         (!events->GetDownLoadingEventListStatus() && !events->GetDownLoadingEventListSuccessStatus()) ||
                         stored == nullptr;
  if (!needFetch) return Refresh();
  // Stamped before the outcome is known. A failed attempt is still repeated at a later opening,
  // because CheckEventList clears the success status when offline or without a successful
  // download.
  if (time != nullptr) time->SetLastDateTime(KEY_EVENTLIST_DOWNTIME_JUGDE);
  if (!EventListPageControllerOnline()) return CheckEventList();
  engine::Ref<ZorvEventListPageController> self(this);
  // The server's time is requested ahead of the events, since the countdown runs on ServerNow().
  // If that request fails, no fetch is started and CheckEventList decides what can be shown from
  // the present state.
  ZorvServerTimeService::Shared()->GetServerNowTime([self](bool ok) {
    if (!self) return;
    if (!ok) return self->CheckEventList();
    self->ShowLoading();
    self->Fetch();
  });
}

void ZorvEventListPageController::Fetch() {
  // The answer does not come back here: it arrives as the download notification, which
  // DownloadEventInfoListComplete handles.
  ++fetches;
  Events()->GetAllEventList();
}

void ZorvEventListPageController::Refresh() {
  // If the day has turned, the joins are refilled and the events fetched anew. The completed
  // download calls Refresh again, and as the reset is done by then, that second pass takes the
  // other branch and lists the events.
  if (ResetDailyJoins()) {
    ShowLoading();
    Fetch();
  } else {
    if (ZorvEventFooterPageController* footer = Footer()) footer->CheckEventRankPrize();
    CheckEventList();
  }
  // Runs on both branches, so the cameras have the list's area while loading too.
  changeParCleap();
}

void ZorvEventListPageController::DownloadEventInfoListComplete() {
  // A download that finishes after the page was closed changes nothing here; the closing methods
  // have already removed the loading page.
  if (!IsOpen()) return;
  HideLoading();
  Refresh();
}

void ZorvEventListPageController::CheckEventList() {
  if (!IsOpen()) return;
  ZorvEventServiceImpl* events = Events();
  if (!EventListPageControllerOnline() || !events->GetDownLoadingEventListSuccessStatus()) {
    Show(EndTime.Get(), false);
    Show(ToDayButton.Get(), false);
    Show(YestDayButton.Get(), false);
    // Clearing the status makes the next opening fetch again, as long as no download is running
    // then.
    events->SetDownLoadingEventListSuccessStatus(false);
    // Its own text: an empty list shown before left the no-event text there.
    if (NoConnectTips) NoConnectTips->SetText(Text(kNoConnectKey));
    Show(NoConnectTips.Get(), true);
    Show(NoConnectFunction.Get(), true);
    if (ZorvCommonPopup* hub = Hub()) hub->ShowSimplePopupCheckNetwork();
    return;
  }
  const std::vector<ZorvEventInfo>* stored = events->LoadLocalAllEvents();
  const bool any = stored != nullptr && !stored->empty();
  if (!any) {
    if (NoConnectTips) NoConnectTips->SetText(Text("Event_EventListPage_NoEvent_Tips"));
    Show(NoConnectTips.Get(), true);
    Show(EndTime.Get(), true);
    // An empty answer is treated like a failed one for the next opening, so new events are looked
    // for again.
    events->SetDownLoadingEventListSuccessStatus(false);
  } else {
    Show(eventListObj.Get(), true);
    Show(YestDayEventListObj.Get(), true);
    RefreshEventList(eventListObj.Get(), EventStatus::OPEN, false);
    RefreshEventList(YestDayEventListObj.Get(), EventStatus::CLOSED, true);
    Show(EndTime.Get(), true);
    // Has to follow both RefreshEventList calls, because ShowTime looks at the number of panels
    // they built. It may also hide the EndTime label that was just shown.
    ShowTime();
  }
  // Set last because each RefreshEventList call switches the tabs by its own group. With open
  // events but no closed ones, the second call hides the tabs and this shows them again, so
  // today's and yesterday's lists stay reachable.
  Show(ToDayButton.Get(), any);
  Show(YestDayButton.Get(), any);
  Show(NoConnectFunction.Get(), !any);
}

// Fills one list from the events of the given status. Panels are kept as children and reused: new
// ones are built only when there are fewer panels than events, and each is then given its event's
// data again.
void ZorvEventListPageController::RefreshEventList(engine::GameObject* list, ZorvEventStatus status, bool yesterday) {
  if (list == nullptr) return;
  ZorvEventServiceImpl* events = Events();
  // Each group lists in type order because the kept list stands in it.
  events->SortInTypeOrder();
  std::vector<ZorvEventInfo> shown = events->GetSpecialEventStatusEventList(status);
  if (status == EventStatus::OPEN) {
    // Events about to open are appended after the open ones, so they stand below them in today's
    // list.
    std::vector<ZorvEventInfo> coming = events->GetSpecialEventStatusEventList(EventStatus::PRE_OPEN);
    shown.insert(shown.end(), coming.begin(), coming.end());
  }
  const bool none = shown.empty();
  if (none) {
    if (NoConnectTips) NoConnectTips->SetText(Text("Event_EventListPage_NoEvent_Tips"));
  } else {
    engine::Transform* parent = list->transform();
    while (parent->childCount() < static_cast<int>(shown.size())) {
      const int index = parent->childCount();
      // Panels stand 180 units apart, placed by their index: the third one, index 2, goes to y =
      // -360.
      engine::GameObject* panel = UiPages::Load(kPanelTemplate, parent, {0, -180.0f * static_cast<float>(index), 0});
      if (panel == nullptr) {
        engine::Log::Warning("event list: the panel template did not build; the list shows what it has");
        // Without the break the loop would not end, as the child count does not grow when a panel
        // fails to load.
        break;
      }
      // A new panel stays hidden until the loop below has filled it.
      panel->SetActive(false);
    }
    engine::Ref<ZorvEventListPageController> self(this);
    // If three panels could be built for five events, the first three events are shown and no
    // index runs past either list.
    const int count = std::min(parent->childCount(), static_cast<int>(shown.size()));
    for (int i = 0; i < count; ++i) {
      const ZorvEventInfo& event = shown[static_cast<std::size_t>(i)];
      engine::GameObject* object = parent->GetChild(i)->gameObject();
      object->SetName(std::to_string(event.id));
      auto* panel = object->GetComponent<ZorvEventPanelController>();
      if (panel == nullptr) continue;
      // The callback keeps the id and not the event, which is a reference into a local vector.
      // EnterEventDetailPage looks the event up again when it is tapped.
      panel->SetClickToEventDetailPageCallBack(event.id, [self](int id, bool y) {
        if (self) self->EnterEventDetailPage(id, y);
      });
      panel->SetEventPanelbaseBoard(event);
      panel->SetEventPanelNameInfo(event);
      panel->SetRewardAtkInfo(event);
      panel->SetTiaoJianInfo(event);
      panel->SetEventPanelNew(events->CheckEventNewFromEventInfo(event));
      panel->SetIsYestodayEvent(yesterday);
      object->SetActive(true);
      panel->SetNeedShowUnlockTeXiao(events->CheckIsNewUnlockEvent(event), event);
    }
  }
  if (!events->GetIsSawEventNewToday()) events->SetIsSawEventNewToday(true);
  Show(NoConnectTips.Get(), none);
  Show(ToDayButton.Get(), !none);
  Show(YestDayButton.Get(), !none);
  Show(EndTime.Get(), !none);
}

void ZorvEventListPageController::ShowTime() {
  ZorvEventServiceImpl* events = Events();
  // The event whose times are counted down is the one this service call picks; if it has none, the
  // first joinable event takes its place.
  std::optional<ZorvEventInfo> featured = events->GetSuitableTRAVELEDEventInfo();
  if (!featured) {
    if (const std::optional<std::vector<ZorvEventInfo>> joinable = events->GetCanJoinEventInfoList(); joinable && !joinable->empty()) {
      featured = joinable->front();
    }
  }
  if (M_IsShowToday) {
    if (featured) {
      Show(EndTime.Get(), true);
      // A running countdown holds the start and end of the event it was started with, so it is
      // replaced and not left to go on.
      StopRoutine("RefreshDataTime");
      StartRoutine("RefreshDataTime", RefreshDataTime(Seconds(featured->start_time), Seconds(featured->end_time)));
    } else if (PanelCount(eventListObj.Get()) > 0) {
      // Today's list has panels but no event to count down for, so neither the countdown nor the
      // end label is shown.
      Show(timeinfo.Get(), false);
      Show(EndTime.Get(), false);
    } else {
      ShowComingSoon();
    }
  } else if (PanelCount(YestDayEventListObj.Get()) > 0) {
    ShowFinished();
  } else {
    ShowComingSoon();
  }
}

void ZorvEventListPageController::ShowComingSoon() {
  // This label serves both this text and the ended one, so each method sets text and colour
  // together and relies on nothing left from before.
  auto* label = EndTime ? EndTime->GetComponent<engine::Label>() : nullptr;
  if (label != nullptr) {
    label->SetText(Text("ZorvCommonPopup_SimplePopup_Comingsoon"));
    label->SetColor(engine::Color::white());
  }
  Show(timeinfo.Get(), false);
  Show(EndTime.Get(), true);
}

void ZorvEventListPageController::ShowFinished() {
  // The ended text again: a coming-soon state shown before would otherwise read over finished events.
  if (auto* label = EndTime ? EndTime->GetComponent<engine::Label>() : nullptr) {
    label->SetText(Text(kEndedKey));
    label->SetColor(engine::Color::red());
  }
  Show(timeinfo.Get(), false);
  Show(EndTime.Get(), true);
}

// Reads the text from the first child of timeinfo, the same label RefreshDataTime writes. The
// result is empty when the object or its label is absent.
std::string ZorvEventListPageController::CountdownValue() const {
  engine::GameObject* value = ChildObject(timeinfo.Get(), 0);
  auto* label = value != nullptr ? value->GetComponent<engine::Label>() : nullptr;
  return label != nullptr ? label->text() : std::string();
}

engine::Routine ZorvEventListPageController::RefreshDataTime(std::int64_t start, std::int64_t end) {
  isClosed = false;
  engine::GameObject* valueObject = ChildObject(timeinfo.Get(), 0);
  engine::GameObject* captionObject = ChildObject(timeinfo.Get(), 1);
  auto* value = valueObject != nullptr ? valueObject->GetComponent<engine::Label>() : nullptr;
  auto* caption = captionObject != nullptr ? captionObject->GetComponent<engine::Label>() : nullptr;
  // The condition is tested before each update, so after a switch to yesterday's list the routine
  // wakes once more at most and ends without touching the labels that ShowFinished has set.
  while (!isClosed && M_IsShowToday) {
    Show(valueObject, true);
    Show(captionObject, true);
    Show(EndTime.Get(), false);
    // Worked out from the server's time on each pass and not by counting down a stored number, so
    // a late wake-up adds no drift.
    const ListCountdownStep step = ListCountdown(ServerNow(), start, end);
    if (step.phase == CountdownPhase::BeforeStart) {
      if (caption != nullptr) caption->SetText(Text("Event_EventListPage_Time_Start_Tips"));
      if (value != nullptr) value->SetColor(Rgb(255, 255, 0));
    } else if (step.phase == CountdownPhase::Running) {
      if (caption != nullptr) caption->SetText(Text("Event_EventListPage_TimeLEFT_Tips"));
      if (value != nullptr) value->SetColor(Rgb(0, 255, 255));
    } else {
      // Once the event is over, both countdown labels give way to the EndTime label. The rest of
      // this pass still runs, but the value it writes is in a hidden object, and the loop ends
      // after the wait.
      isClosed = true;
      Show(valueObject, false);
      Show(captionObject, false);
      Show(EndTime.Get(), true);
    }
    if (value != nullptr) value->SetText(CountdownText(step.seconds, Text("DAYS")));
    Show(timeinfo.Get(), true);
    co_await engine::WaitForSeconds(1.0);
  }
}

void ZorvEventListPageController::ShowTodayList() {
  Sound("SFX_TaskOut");
  // Stopping the earlier slide keeps two routines from working on the same lists. The new one
  // freezes the buttons itself and releases them at its end.
  StopRoutine("MoveList");
  StartRoutine("MoveList", MoveList(true));
}

void ZorvEventListPageController::ShowYesterdayList() {
  Sound("SFX_TaskIn");
  StopRoutine("MoveList");
  StartRoutine("MoveList", MoveList(false));
}

engine::Routine ZorvEventListPageController::MoveList(bool today) {
  // Set first because DrawTabs, ShowTime and EnableScroll below all read it to know which list is
  // in front.
  M_IsShowToday = today;
  DrawTabs();
  // Buttons stay frozen for the two waits of 0.3 seconds, 0.6 in all, so no tap lands on a panel
  // that is still moving.
  MyButton::SetIsFreeze(true);
  ShowTime();
  EnableScroll();
  const auto slide = [](engine::GameObject* list, float x) {
    if (list == nullptr) return;
    // Just x is changed; y and z are taken from the current position so the list keeps its height
    // and depth.
    const engine::Vector3 at = list->transform()->localPosition();
    if (auto* tween = engine::WidgetTweenPosition::Begin(list, 0.3f, {x, at.y, at.z})) tween->method = engine::Ease::OutBack;
  };
  // For today, yesterday's list goes to its hidden x while today's comes to -8; for yesterday the
  // two swap roles, each with its own hidden position.
  slide(YestDayEventListObj.Get(), today ? YestDayhideListPosX : -8);
  slide(eventListObj.Get(), today ? -8 : ToDayhideListPosX);
  if (Line) engine::WidgetTweenColor::Begin(Line->gameObject(), 0.3f, today ? kLineToday : kLineYesterday);
  if (Tumb) engine::WidgetTweenColor::Begin(Tumb->gameObject(), 0.3f, today ? kTumbToday : kTumbYesterday);
  if (ZorvEventFooterPageController* footer = Footer()) footer->MoveEventListTweenColor(today, 0.3f);
  co_await engine::WaitForSeconds(0.3);
  // The spring starts after the slide has had its 0.3 seconds, and brings a scrolled area back to
  // its origin for the new list.
  if (EventListParent) engine::PanelSpring::Begin(EventListParent->gameObject(), {0, 0, 0}, kEventListPageControllerSpringStrength);
  co_await engine::WaitForSeconds(0.3);
  MyButton::SetIsFreeze(false);
}

void ZorvEventListPageController::DrawTabs() {
  DrawTab(ToDayButton.Get(), M_IsShowToday, true);
  DrawTab(YestDayButton.Get(), !M_IsShowToday, false);
}

void ZorvEventListPageController::EnableScroll() {
  if (!EventListParent) return;
  engine::GameObject* list = M_IsShowToday ? eventListObj.Get() : YestDayEventListObj.Get();
  int shown = 0;
  if (list != nullptr) {
    // Hidden panels stay in the list as children, so the active ones are counted and not the
    // children.
    for (int i = 0; i < list->transform()->childCount(); ++i) shown += list->transform()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
  }
  // With a limit of 5, five visible panels leave scrolling off and a sixth turns it on.
  EventListParent->SetEnabled(shown > EventListCanShowPanelCount);
}

void ZorvEventListPageController::SetListX(engine::GameObject* list, float x) {
  if (list == nullptr) return;
  engine::Vector3 at = list->transform()->localPosition();
  at.x = x;
  list->transform()->SetLocalPosition(at);
}

void ZorvEventListPageController::RestEventlistPage() {
  for (engine::GameObject* list : {eventListObj.Get(), YestDayEventListObj.Get()}) {
    if (list == nullptr) continue;
    // The panels are hidden and not destroyed, so the next opening can reuse them.
    for (int i = 0; i < list->transform()->childCount(); ++i) list->transform()->GetChild(i)->gameObject()->SetActive(false);
  }
  // The flag ends the countdown loop by its own condition, and the stop keeps it from waking again
  // on the closed page.
  isClosed = true;
  StopRoutine("RefreshDataTime");
  Show(ToDayButton.Get(), false);
  Show(YestDayButton.Get(), false);
  // Has to precede DrawTabs and EnableScroll, which would otherwise still work for yesterday's
  // list.
  M_IsShowToday = true;
  DrawTabs();
  Show(EndTime.Get(), false);
  Show(timeinfo.Get(), false);
  SetListX(YestDayEventListObj.Get(), YestDayhideListPosX);
  SetListX(eventListObj.Get(), -8);
  Show(container.Get(), false);
  changeParCleap();
  if (Line) Line->SetColor(kLineToday);
  if (Tumb) Tumb->SetColor(kTumbToday);
  EnableScroll();
}

void ZorvEventListPageController::changeParCleap() {
  // The rect spans the full width, x 0 and width 1, and just its vertical part differs by screen.
  // Resolution types not named in the switch, the two with six panels among them, use this
  // default.
  engine::Rect normal{0, 0.1525f, 1, 0.762f};
  switch (Factory()->GetGateway()->GetResolutionType()) {
    case ResolutionType::Samsun: normal = {0, 0.143f, 1, 0.7566f}; break;
    case ResolutionType::iPX: normal = {0, 0.159f, 1, 0.722f}; break;
    case ResolutionType::iPadPro: normal = {0, 0.173f, 1, 0.7169f}; break;
    default: break;
  }
  // Both cameras must get the same rect, or what they draw would be cut off at different edges.
  Scissor::Set4CameraRect("camclip", normal);
  Scissor::Set4CameraRect("parCamera", normal);
}

void ZorvEventListPageController::EventPageCloseAll() {
  // The footer is not told anything here: its EventPageAllClose hides the bar before it posts the
  // notification that leads to this method.
  HideLoading();
  RestEventlistPage();
}

void ZorvEventListPageController::CloseEventListPage() {
  HideLoading();
  RestEventlistPage();
  // The footer answers by hiding its bar and asking home to refresh and show itself, which makes
  // this the way back to home.
  NotificationCenter::Post(this, Names::CLOSE_EVENT_FOOTER_PAGE);
}

void ZorvEventListPageController::CheckAllEventList() {
  // Fetches without looking at the download stamp or the kept events, unlike the opening of the
  // page. Offline, CheckEventList shows the no-connection state instead.
  if (!EventListPageControllerOnline()) return CheckEventList();
  ShowLoading();
  Fetch();
}

void ZorvEventListPageController::EnterEventDetailPage(int eventId, bool yesterday) {
  Show(EventListGuide.Get(), false);
  // The kept events may have changed since the panel was filled, so the id is looked up again and
  // a vanished event leaves the page as it is.
  const std::optional<ZorvEventInfo> event = Events()->GetZorvEventInfoById(eventId);
  if (!event) {
    engine::Log::Warning("event list: event " + std::to_string(eventId) + " is no longer listed");
    return;
  }
  // Tested before the statistics call, so a tap on a locked event is not counted, while one on an
  // event that has yet to open is.
  if (!ZorvEventPanelController::Unlocked(*event)) return ShowCannotEntryEvent(*event);
  FlurryStatisticsGame::Eventlist_Click_Eventlist(eventId);
  if (Events()->GetEventStatus(*event) == EventStatus::PRE_OPEN) return ShowEventOpenTime(*event);
  HideLoading();
  // The list is put away before the detail page is asked for. No footer notification is posted, so
  // the bar stays in place under the detail page.
  RestEventlistPage();
  NotificationData data;
  data.emplace("EVENT_DETAIL_PAGE_EVENT_ID_KEY", eventId);
  data.emplace("IsYestoday", yesterday);
  NotificationCenter::DefaultCenter()->PostNotification(this, Names::SHOW_EVENT_DETAIL_PAGE, std::move(data));
  Sound("SFX_Window_Inform");
}

void ZorvEventListPageController::ShowCannotEntryEvent(const ZorvEventInfo& event) {
  const ZorvEventType type = ZorvEventService::GetEventTypeName(event.event_type);
  // The text key is built from the type's name, so each event type that can be locked needs its
  // own "Event_UnlockTypeTips_" entry.
  const std::string text = RefusalText(TypeColourTag(type), Text("Event_UnlockTypeTips_" + std::string(TypeName(type))),
                                       event.event_type_count, Text("UNLOCK"), Arabic());
  if (ZorvCommonPopup* hub = Hub()) hub->ShowSimplePopup(text);
}

void ZorvEventListPageController::ShowEventOpenTime(const ZorvEventInfo& event) {
  ZorvServerTimeService* clock = ZorvServerTimeService::Shared();
  // Start and end are kept in GMT and are converted to the player's local time before they are put
  // into the text.
  const std::string text = OpenTimeText(Text("YR_eventtime_tittle"), clock->GmtTime2LocalWeekTime(event.start_time),
                                        clock->GmtTime2LocalWeekTime(event.end_time), Arabic());
  if (ZorvCommonPopup* hub = Hub()) hub->ShowSimplePopup(text);
}

void ZorvEventListPageController::ShowLoading() {
  if (!loadingPage) {
    // The loading page hangs on the page's own transform and not on the container, so hiding the
    // container does not remove it. That is why the closing paths call HideLoading as well.
    // Repeated calls reuse the page already built.
    loadingPage = UiPages::Load(kLoadingTemplate, transform(), {0, 0, -3000});
  }
  Show(loadingPage.Get(), true);
}

void ZorvEventListPageController::HideLoading() {
  if (loadingPage) engine::Object::Destroy(loadingPage.Get());
  // Clearing the reference makes the next ShowLoading build a new page.
  loadingPage = nullptr;
}
