/*
 * Runs the event ranking page: it shows the event's panel and countdown, asks for the ranking,
 * fills the rows and keeps the player's own row in sight. Opening, returning and refreshing all
 * end in RefreshEventRankPage, which restarts the countdown and sends a request unless one is
 * under way. The answer goes through DownloadEventRankListComplete to RefreshRankingList, and
 * Update then chooses between the two pinned copies of the own row. The current event, the own
 * place and the in-list flag are static, because the recycling list at the end fills rows with no
 * page at hand.
 */
#include "events/ranking/ZorvEventRankPageController.h"

#include <cmath>

#include "core/Notification.h"
#include "core/NotificationCenter.h"
#include "core/ServiceFactory.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Gateway.h"
#include "core/services/ITaskService.h"
#include "core/services/TaskTargetTypes.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/date/DateTime.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Fields.h"
#include "engine/text/WholeNumber.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "events/ZorvEventServiceImpl.h"
#include "events/pages/EventPageKit.h"
#include "events/pages/ZorvEventPanelController.h"
#include "events/ranking/RankRows.h"
#include "events/ranking/ZorVHomePageRankUIManager.h"
#include "events/ranking/ZorvEventRankItemBar.h"
#include "events/ranking/ZorvRankShowPlayerInfo.h"
#include "shop/GiftUIJump.h"
#include "ui/UiPages.h"
#include "ui/controls/ZorvEventTimeInfo.h"
#include "ui/popups/ZorvCommonPopup.h"

using Names = ZorVNotificationConstant;
using eventpages::PayloadBool;
using eventpages::PayloadInt;

namespace {

ZorvEventServiceImpl* EventRankPageControllerEvents() { return ZorvEventServiceImpl::SharedZorvEventService(); }

std::string EventRankPageControllerText(std::string_view key) {
  ZorvGameDataService* data = Factory()->GetZorvGameDataService();
  return data != nullptr ? data->GetLanguage(key) : std::string(key);
}

// Gives null for a null parent or an index past the last child, so lookups can be chained without
// a check at each step. The index must not be negative.
engine::Transform* RankPageChildAt(engine::Transform* parent, int index) {
  return parent != nullptr && index < parent->childCount() ? parent->GetChild(index) : nullptr;
}

engine::GameObject* EventRankPageControllerNamed(engine::GameObject* root, std::string_view path) {
  engine::Transform* found = root != nullptr ? root->transform()->Find(path) : nullptr;
  return found != nullptr ? found->gameObject() : nullptr;
}

std::string FirstIconName() {
  const std::vector<UserICON>& icons = Factory()->GetZorvGameDataService()->GetUserICON();
  return icons.empty() ? std::string() : icons.front().ICONName;
}

// A time that cannot be parsed becomes 0, the start of 1970, so the countdown still gets a number
// to work with.
std::int64_t EventRankPageControllerSeconds(const std::string& enUs) {
  const std::optional<engine::DateTime> at = engine::DateTime::Parse(enUs);
  return at ? at->ToUnixTimeSeconds() : 0;
}

}  // namespace

// This value and the two after it are created on first use and last until the program ends. They
// therefore outlive a page, and the static row code can read them; a reopened page starts from
// what the last one left.
std::optional<ZorvEventInfo>& ZorvEventRankPageController::currentZorvEventInfo() {
  static std::optional<ZorvEventInfo> info;
  return info;
}
int& ZorvEventRankPageController::playerCurrentEventRank() {
  static int rank = -1;
  return rank;
}
bool& ZorvEventRankPageController::isUserInRank() {
  static bool inRank = false;
  return inRank;
}

void ZorvEventRankPageController::DescribeFields(engine::Fields<ZorvEventRankPageController>& fields) {
  // MaxitemShow and downPosOffset have partners for two other screen kinds, and Awake writes those
  // over them. The two sets therefore have to be tuned together.
  fields.Add("timeinfoObj", &ZorvEventRankPageController::timeinfoObj)
      .Add("MaxitemShow", &ZorvEventRankPageController::MaxitemShow)
      .Add("ipxMaxitemShow", &ZorvEventRankPageController::ipxMaxitemShow)
      .Add("itemGridSize", &ZorvEventRankPageController::itemGridSize)
      .Add("downPosOffset", &ZorvEventRankPageController::downPosOffset)
      .Add("IpxdownPosOffset", &ZorvEventRankPageController::IpxdownPosOffset);
}

void ZorvEventRankPageController::Messages(engine::MessageTable& table) {
  // Awake registers observers by name alone, with no method given, so the methods that answer them
  // are listed here. RefreshRankList and JumpToChangeName are in the table too, but Awake does not
  // observe them.
  table.Add(ZORV_MESSAGE(ZorvEventRankPageController, ShowEventRankPage));
  table.Add(ZORV_MESSAGE(ZorvEventRankPageController, ReturnToShowEventRankPage));
  table.Add(ZORV_MESSAGE(ZorvEventRankPageController, DownloadEventRankListComplete));
  table.Add(ZORV_MESSAGE(ZorvEventRankPageController, EventPageCloseAll));
  table.Add(ZORV_MESSAGE(ZorvEventRankPageController, CloseEventRankPage));
  table.Add(ZORV_MESSAGE(ZorvEventRankPageController, RefreshRankList));
  table.Add(ZORV_MESSAGE(ZorvEventRankPageController, JumpToChangeName));
}

void ZorvEventRankPageController::Awake() {
  // The lookups go by child order: the container is the page's first child, the body the
  // container's first and the network tip its third. Reordering these children breaks the page,
  // while a missing one leaves its reference empty and is skipped later.
  if (engine::Transform* c = RankPageChildAt(transform(), 0)) container = c->gameObject();
  if (engine::Transform* b = RankPageChildAt(container ? container->transform() : nullptr, 0)) body = b->gameObject();
  if (engine::Transform* n = RankPageChildAt(container ? container->transform() : nullptr, 2)) GobjNeedNetWorkTips = n->gameObject();
  if (engine::GameObject* scroll = EventRankPageControllerNamed(body.Get(), "RankingList/RankingScroll")) scrollView = scroll->GetComponent<engine::ScrollView>();
  rankWrapContent = EventRankPageControllerNamed(body.Get(), "RankingList/RankingScroll/WrapGrid");
  topUserRankInfoDisplay = EventRankPageControllerNamed(body.Get(), "UserInfo_TOP");
  downUserRankInfoDisplay = EventRankPageControllerNamed(body.Get(), "UserInfo_Down");
  NotificationCenter* center = NotificationCenter::DefaultCenter();
  for (std::string_view name : {Names::SHOW_EVENT_RANK_PAGE, Names::RETURN_TO_SHOW_EVENT_RANK_PAGE,
                                Names::DOWNLOAD_EVENT_RANK_LIST_COMPLETE_KEY, Names::EVENT_PAGE_CLOSE_ALL, Names::CLOSE_EVENT_RANK_PAGE}) {
    center->AddObserver(this, name);
  }
  const ResolutionType screen = Factory()->GetGateway()->GetResolutionType();
  if (screen == ResolutionType::iPX || screen == ResolutionType::Samsun) {
    MaxitemShow = ipxMaxitemShow;
    upPosOffset = IpxupPosOffset;
    downPosOffset = IpxdownPosOffset;
  }
  // Comes after the index lookups, because the panel becomes another child of the same container.
  if (container) EventPanel = UiPages::Load(kPanelTemplate, container->transform(), {-8, 322, 0});
}

void ZorvEventRankPageController::ShowEventRankPage(Notification* notification) {
  const std::optional<int> id = PayloadInt(notification, EVENT_RANK_PAGE_EVENT_ID_KEY);
  // Kept only to be handed back to the detail page when this page closes.
  IsYestoday = PayloadBool(notification, "IsYestoday");
  // The body stays hidden until RefreshRankingList has filled the rows, so the last event's list
  // is not seen under the new one.
  engine::SetActiveIfPresent(body.Get(), false);
  engine::SetActiveIfPresent(container.Get(), true);
  if (scrollView) {
    // Position and clip go back to zero together, so the page opens at the first row. Update reads
    // this same y to decide where the own row is pinned.
    scrollView->transform()->SetLocalPosition({0, 0, 0});
    if (engine::Panel* panel = scrollView->panel()) panel->SetClipOffset({0, 0});
  }
  const std::optional<ZorvEventInfo> event = id ? EventRankPageControllerEvents()->GetZorvEventInfoById(*id) : std::nullopt;
  // A missing id and an id the list does not hold end here alike, before EventIDTongyong or the
  // current event is changed.
  if (!event) {
    engine::Log::Warning("event ranking: the page was asked for an event the list does not hold");
    return;
  }
  EventIDTongyong = *id;
  RefreshEventRankPage(*event);
}

void ZorvEventRankPageController::RefreshRankList() {
  // -1 is what CloseEventRankPage leaves behind, so a refresh that comes after closing does
  // nothing.
  if (EventIDTongyong == -1) return;
  if (const std::optional<ZorvEventInfo> event = EventRankPageControllerEvents()->GetZorvEventInfoById(EventIDTongyong)) RefreshEventRankPage(*event);
}

void ZorvEventRankPageController::RefreshEventRankPage(const ZorvEventInfo& event) {
  // Stored first, because the countdown started below and the answer to the request both read the
  // event from here.
  currentZorvEventInfo() = event;
  if (auto* panel = EventPanel ? EventPanel->GetComponent<ZorvEventPanelController>() : nullptr) {
    panel->SetEventPanelNameInfo(event);
    panel->SetTiaoJianInfo(event);
    panel->SetEventPanelbaseBoard(event);
    panel->SetRewardAtkInfo(event);
    // Shown here for its information only: a touch on it opens nothing.
    if (auto* touch = EventPanel->GetComponent<engine::BoxCollider>()) touch->SetEnabled(false);
  }
  StartRefreshEventPanelTimeInfo();
  // Without a network the tip is shown and no request is sent; the panel and the countdown are
  // already up by then.
  if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
    engine::SetActiveIfPresent(GobjNeedNetWorkTips.Get(), true);
    return;
  }
  ShowLoading();
  engine::SetActiveIfPresent(GobjNeedNetWorkTips.Get(), false);
  // While a list is on its way, this call only leaves the loading cover up. The answer to the
  // running request fills the page, using the event that is current when it arrives.
  if (EventRankPageControllerEvents()->GetDownLoadingEventRankListStatus() || !CanGetRank) return;
  EventResult own;
  own.event_id = event.id;
  own.user_id = Factory()->GetZorvUserInfoService()->GetZorvUserId();
  // Cleared before the request goes out. If it were cleared afterwards, an answer given at once
  // would set it to true first, and the late false would then block the next request.
  CanGetRank = false;
  ++requests;
  // The page may be destroyed before the answer comes; the reference then tests false and the
  // answer is dropped.
  engine::Ref<ZorvEventRankPageController> self(this);
  EventRankPageControllerEvents()->GetUserEventRankList(own.ToJson(), [self] {
    if (self) self->DownloadEventRankListComplete();
  }, true);
}

void ZorvEventRankPageController::DownloadEventRankListComplete() {
  // Set even when the page has been closed in the meantime, so the next opening can ask again.
  // This method is reached from the request's callback and also from the notification observed in
  // Awake, so it has to bear being run twice.
  CanGetRank = true;
  if (!container || !container->activeSelf() || !currentZorvEventInfo()) return;
  currentEventUserRankInfo = EventRankPageControllerEvents()->GetPlayerEventUserRankInfoById(currentZorvEventInfo()->id);
  RefreshRankingList();
}

void ZorvEventRankPageController::RefreshRankingList() {
  if (!rankWrapContent) return;
  engine::Transform* rows = rankWrapContent->transform();
  const int rowCount = rows->childCount();
  LineUpRankRows(rows, itemGridSize);
  if (!currentZorvEventInfo()) return;
  const int eventId = currentZorvEventInfo()->id;
  // A player the download did not place (no own record) sees the list all the same, with an own
  // row that asks them to play: a page left on its loading cover would be no answer at all.
  if (!currentEventUserRankInfo) {
    EventResult unplaced;
    unplaced.event_id = eventId;
    // -1 marks a player without a result. Update tests for it and does not pin a row outside the
    // list on its account.
    unplaced.result = -1;
    currentEventUserRankInfo = unplaced;
  }
  // Has to be known before a row is filled, since RefreshEventRankItem finds the own row by
  // comparing places with it.
  playerCurrentEventRank() = EventRankPageControllerEvents()->GeEventRank(eventId);
  // Place 100 still counts as in the list and 101 does not. The unset value -1 passes this test as
  // well, which is why Update also asks for a place above 0.
  isUserInRank() = playerCurrentEventRank() < 101;
  for (engine::GameObject* pinnedRow : {topUserRankInfoDisplay.Get(), downUserRankInfoDisplay.Get()}) {
    if (pinnedRow == nullptr) continue;
    // Both pinned rows get the own record under the own place, so they are always drawn as own
    // rows. They are hidden at once, and Update shows the right one.
    RefreshEventRankItem(playerCurrentEventRank(), &*currentEventUserRankInfo, pinnedRow);
    pinnedRow->SetActive(false);
  }
  if (EventRankPageControllerEvents()->GetDownLoadingEventRankListStatus()) {
    engine::Log::Info("globalPlayerRankItemInfoList is null");
    HideLoading();
    engine::SetActiveIfPresent(GobjNeedNetWorkTips.Get(), true);
    return;
  }
  const std::optional<std::vector<EventResult>> list = EventRankPageControllerEvents()->GetEventUserRankInfoById(eventId);
  // A good download without an own place is no network fault: the own row says to play first.
  if (!list) {
    HideLoading();
    // Must follow HideLoading, which switches the rows back on when it finds the first one off.
    HideRows();
    if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopupCheckNetwork();
    engine::SetActiveIfPresent(GobjNeedNetWorkTips.Get(), true);
    return;
  }
  const int n = static_cast<int>(list->size());
  // An empty list is kept apart from a missing one: the tip comes up together with the loading
  // cover, and no network popup is opened.
  if (n == 0) {
    currentEventUserRankInfo.reset();
    engine::SetActiveIfPresent(GobjNeedNetWorkTips.Get(), true);
    ShowLoading();
    return;
  }
  const auto fill = [&](int k) {
    engine::GameObject* row = rows->GetChild(k)->gameObject();
    // Rows are named and placed from 1: k = 0 takes the first record and becomes row "1" in place
    // 1. The widgets sit on the row's first child, or on the row itself when it has none.
    row->SetName(std::to_string(k + 1));
    engine::Transform* item = RankPageChildAt(row->transform(), 0);
    RefreshEventRankItem(k + 1, &(*list)[static_cast<std::size_t>(k)], item != nullptr ? item->gameObject() : row);
  };
  FillRankRows(rows, n, fill);
  // With fewer records than rows the own record is dropped, so a place above 100 gets no pinned
  // row: that branch of Update needs the record. Places 1 to 100 are pinned by number alone and
  // are not affected.
  if (n < rowCount) currentEventUserRankInfo.reset();
  // A list that fits the window does not scroll. With MaxitemShow at 6, for example, six records
  // stand still and seven can be dragged.
  if (scrollView) scrollView->SetEnabled(n > MaxitemShow);
  engine::SetActiveIfPresent(body.Get(), true);
  engine::SetActiveIfPresent(GobjNeedNetWorkTips.Get(), false);
  HideLoading();
  // Recycling is needed only when there are at least as many records as rows. With 12 rows, 100
  // records share them as the list scrolls, while 8 records each have a row of their own.
  if (n >= rowCount) RecycleRankRows<ZorvEventRankListWrapContent>(rankWrapContent.Get(), itemGridSize, n);
}

void ZorvEventRankPageController::RefreshEventRankItem(int order, const EventResult* info, engine::GameObject* row) {
  if (row == nullptr) return;
  if (info == nullptr) {
    engine::Log::Warning("!!!!refresh Item faild......Object: " + row->name() + "=====" + std::to_string(order));
    return;
  }
  auto* bar = row->GetComponent<ZorvEventRankItemBar>();
  if (bar == nullptr) return;
  std::string icon = info->pic_string.value_or("");
  if (icon.empty()) icon = FirstIconName();
  // Decided from the name as delivered. The check further down would otherwise swap this icon for
  // the first one, because it does not start with 'a'.
  const bool watchDog = icon == "watchdog01";
  const std::string rankType = currentZorvEventInfo() ? currentZorvEventInfo()->rank_type : "0";
  ITaskService* tasks = ServiceFactory::SharedFactory()->GetTaskService();
  if (tasks != nullptr) {
    // Type "0", which also stands in when there is no current event, is shown with the total-score
    // icon; other types are passed on as they are.
    bar->SetRankTypeSpr(tasks->GetTaskIconByType(rankType == "0" ? TaskTargetTypes::TARGET_TYPE_TOTAL_SCORE : std::string_view(rankType)));
  }
  // Players may show icons that start with 'a' or the one named here. A name such as "b03" is
  // replaced by the first icon of the table.
  if (!watchDog && !icon.starts_with('a') && icon != "touxiang_moren") icon = FirstIconName();
  bar->SetPlayerName(DisplayName(info->nick_name.value_or("")), order, watchDog);
  bar->SetPlayerResult(RankFormatString(info->result), order, watchDog);
  bar->SetPlayerHeadIconSpr(watchDog ? icon : HeadIconName(icon));
  bar->SetSprMingCiICON(order);
  bar->SetMingCiLab(order);
  const bool own = order == playerCurrentEventRank();
  bar->SetEventRankItemBg(own, watchDog);
  bar->SetSelfInfoShow(own);
  bar->SetShowQianSanBiaoZhi(order < 4);
  ZorvGender gender = ZorvGender::UNKNOW;
  // Each branch sets the click that fits the row and clears the other kind, which matters because
  // the same row shows a watch dog at one moment and a player at the next.
  if (watchDog) {
    bar->SetClickRankWatchDogItemFunc(&ZorvEventRankPageController::ShowWatchDogTips);
  } else {
    bar->SetClickRankItemFunc(*info, own, &ZorvEventRankPageController::ShowPlayerInfoDetailPage);
    GameStatisticsService* stats = Factory()->GetGameStatisticsService();
    const std::string exts = info->exts;
    // The own gender comes from the local statistics, not from the downloaded text. For others an
    // empty text means SECRET without being parsed, and a watch-dog row stays at UNKNOW.
    gender = own ? stats->GetPlayerGender() : exts.empty() ? ZorvGender::SECRET : ProfileGender(exts);
  }
  bar->SetSprPlayerZorvGenderSpr(gender);
  bar->SetPlayerHeadLocal(own);
  bar->SetFixNameShow(own && ZorVHomePageRankUIManager::NeedShowChangeData());
  // Comes after the name is written, so the copy popup is refreshed for the player now in the row.
  bar->RefreshCopyPop();
}

void ZorvEventRankPageController::ShowPlayerInfoDetailPage(const EventResult& info, bool isSelf) {
  if (ZorvRankShowPlayerInfo* details = ZorvRankShowPlayerInfo::ZorvRankShowPlayerInfoInstance()) details->ShowPlayerInfoPage(info, isSelf);
}

void ZorvEventRankPageController::ShowWatchDogTips() {
  if (ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance()) hub->ShowSimplePopup(EventRankPageControllerText("WatchDogTips"));
}

void ZorvEventRankPageController::Update() {
  if (!scrollView || !topUserRankInfoDisplay || !downUserRankInfoDisplay) return;
  const int rank = playerCurrentEventRank();
  // A player in the list has the own row pinned to an edge according to how far the list is
  // scrolled, so this is worked out anew each frame.
  if (isUserInRank() && rank > 0) {
    const Pin pin = EventPin(scrollView->transform()->localPosition().y, rank, {upPosOffset, downPosOffset, MaxitemShow, itemGridSize});
    topUserRankInfoDisplay->SetActive(pin == Pin::Top);
    downUserRankInfoDisplay->SetActive(pin == Pin::Bottom);
    pinned = pin;
  } else if (currentEventUserRankInfo) {
    // Outside the list there is no row to scroll to, so the own one stays at the bottom. Place 150
    // with result 40 is pinned there; with result -1 nothing is. If the record has been dropped,
    // neither branch runs and the pinned rows keep their state.
    const bool bottom = currentEventUserRankInfo->result != -1 && rank >= 1;
    topUserRankInfoDisplay->SetActive(false);
    downUserRankInfoDisplay->SetActive(bottom);
    pinned = bottom ? Pin::Bottom : Pin::None;
  }
}

void ZorvEventRankPageController::StartRefreshEventPanelTimeInfo() {
  // A refresh can come while the last countdown still runs. Stopping that one first keeps two
  // routines from writing different times into the same label.
  StopRoutine("RefreshEventPanelTimeInfo");
  StartRoutine("RefreshEventPanelTimeInfo", RefreshEventPanelTimeInfo());
}

engine::Routine ZorvEventRankPageController::RefreshEventPanelTimeInfo() {
  ZorvEventTimeInfo* info = timeinfoObj ? timeinfoObj->GetComponent<ZorvEventTimeInfo>() : nullptr;
  // Start and end are read once, when the routine begins, so a change of event takes effect only
  // through a restart.
  const std::int64_t start = currentZorvEventInfo() ? EventRankPageControllerSeconds(currentZorvEventInfo()->start_time) : 0;
  const std::int64_t end = currentZorvEventInfo() ? EventRankPageControllerSeconds(currentZorvEventInfo()->end_time) : 0;
  bool closed = false;
  while (!closed) {
    // Milliseconds are cut down to whole seconds, the unit of start and end: 5,999 becomes 5.
    const std::int64_t now = ZorvServerTimeService::Shared()->GetCurSvTimebyms() / 1000;
    const CountdownStep step = EventCountdown(now, start, end);
    closed = step.closed;
    if (info != nullptr) {
      info->SetNeedShowTime(closed);
      if (step.beforeStart) {
        info->SetLabTimeColor(1, 1, 0, 1);
        info->SetLabTimeTitleText(EventRankPageControllerText("Event_EventDetailPage_time_start"));
      } else {
        info->SetLabTimeColor(0, 1, 1, 1);
        info->SetLabTimeTitleText(EventRankPageControllerText("Event_EventDetailPage_TimeLEFT_Tips"));
      }
      info->SetLabTimeText(step.seconds);
    }
    // Checked after the widget is written, so the closing state is drawn once, and before the
    // wait, so the routine does not linger another second.
    if (closed) break;
    co_await engine::WaitForSeconds(1.0);
  }
}

void ZorvEventRankPageController::ReturnToShowEventRankPage() {
  NotificationCenter::Post(this, Names::ZORV_HIDE_PLAYER_MODEL);
  NotificationCenter::Post(this, Names::SHOW_EVENT_FOOTER_PAGE);
  engine::SetActiveIfPresent(body.Get(), false);
  engine::SetActiveIfPresent(container.Get(), true);
  ZorvEventServiceImpl* events = EventRankPageControllerEvents();
  events->SetEventModeStatus(false);
  events->SetNewStartEventStatus(false);
  events->SetReturnFromResult(false);
  const std::vector<ZorvEventInfo>* stored = events->LoadLocalAllEvents();
  // With no stored event list, the event that was started is used as it was kept; otherwise its id
  // is looked up in the list, which may find nothing, and then the page is not refreshed.
  const std::optional<ZorvEventInfo> event =
      stored == nullptr || stored->empty() ? events->GetNewStartEventInfo() : events->GetZorvEventInfoById(events->GetNewStartEventId());
  if (event) RefreshEventRankPage(*event);
}

void ZorvEventRankPageController::CloseEventRankPage() {
  EventIDTongyong = -1;
  engine::SetActiveIfPresent(body.Get(), false);
  engine::SetActiveIfPresent(container.Get(), false);
  HideLoading();
  // Switched off after HideLoading, which could turn the rows on again.
  HideRows();
  NotificationData data;
  // The current event is not cleared on closing, so its id is still there to lead the player back
  // to the detail page; -1 stands for no event.
  data.emplace("EVENT_DETAIL_PAGE_EVENT_ID_KEY", currentZorvEventInfo() ? currentZorvEventInfo()->id : -1);
  data.emplace("IsYestoday", IsYestoday);
  NotificationCenter::DefaultCenter()->PostNotification(this, Names::SHOW_EVENT_DETAIL_PAGE, std::move(data));
  GiftIconShow::resetCondition();
}

// Hides the same parts as CloseEventRankPage but posts nothing, so the detail page does not open.
void ZorvEventRankPageController::EventPageCloseAll() {
  engine::SetActiveIfPresent(body.Get(), false);
  engine::SetActiveIfPresent(container.Get(), false);
  HideLoading();
  HideRows();
}

void ZorvEventRankPageController::ShowLoading() {
  // One cover at a time: a second call shows the existing one again. Its second child is switched
  // off once, when the cover is made.
  if (!loadingPage) {
    loadingPage = UiPages::Load(kLoadingTemplate, container ? container->transform() : transform());
    if (loadingPage) {
      if (engine::Transform* second = RankPageChildAt(loadingPage->transform(), 1)) second->gameObject()->SetActive(false);
    }
  }
  engine::SetActiveIfPresent(loadingPage.Get(), true);
}

void ZorvEventRankPageController::HideLoading() {
  if (loadingPage) engine::Object::Destroy(loadingPage.Get());
  // Cleared at once, so the next ShowLoading builds a new cover instead of switching on the one
  // being destroyed.
  loadingPage = nullptr;
  if (!rankWrapContent) return;
  engine::Transform* rows = rankWrapContent->transform();
  // The first row speaks for the rest, since HideRows turns them off together. If it is on,
  // nothing is touched, and single rows further down that are off stay off.
  if (rows->childCount() > 0 && !rows->GetChild(0)->gameObject()->activeSelf()) {
    for (int i = 0; i < rows->childCount(); ++i) rows->GetChild(i)->gameObject()->SetActive(true);
  }
}

void ZorvEventRankPageController::HideRows() {
  if (!rankWrapContent) return;
  engine::Transform* rows = rankWrapContent->transform();
  for (int i = 0; i < rows->childCount(); ++i) rows->GetChild(i)->gameObject()->SetActive(false);
}

void ZorvEventRankListWrapContent::Awake() { onInitializeItem = &ZorvEventRankListWrapContent::OnRefreshItem; }

void ZorvEventRankListWrapContent::OnRefreshItem(engine::GameObject* row, int /*wrapIndex*/, int realIndex) {
  const std::optional<ZorvEventInfo>& event = ZorvEventRankPageController::currentZorvEventInfo();
  if (!event) return;
  const std::optional<std::vector<EventResult>> list = ZorvEventServiceImpl::SharedZorvEventService()->GetEventUserRankInfoById(event->id);
  // Real indexes count down from 0: -9 becomes record 9, shown in place 1 + 9 = 10. An index
  // outside the list leaves the row with what it showed before.
  const int index = -realIndex;
  if (!list || index < 0 || index >= static_cast<int>(list->size())) {
    engine::Log::Warning("get info faild from globalPlayerRankItemInfoDict");
    return;
  }
  engine::Transform* item = row->transform()->childCount() > 0 ? row->transform()->GetChild(0) : row->transform();
  // The record passed on lies in the local list above, so the pointer is good only for the length
  // of this call.
  ZorvEventRankPageController::RefreshEventRankItem(1 - realIndex, &(*list)[static_cast<std::size_t>(index)], item->gameObject());
}

// The leading :: picks the free function; without it the method would call itself without end.
void ZorvEventRankPageController::JumpToChangeName() { ::JumpToChangeName(); }
