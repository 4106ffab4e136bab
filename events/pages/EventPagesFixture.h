// The event pages of the home scene as the tests meet them: the footer, list and detail pages built
// from their templates against the local game server, with the server clock taken from it; the
// ticket-window fixture adds the popup hub that holds the window.
#pragma once

#include <chrono>
#include <functional>
#include <string_view>
#include <vector>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameServerNeighbours.h"
#include "core/services/ZorvUserInfoService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "events/ZorvEventServiceImpl.h"
#include "events/detail/ZorvEventBuyTicksWindows.h"
#include "events/detail/ZorvEventDetailPageController.h"
#include "events/pages/ZorvEventFooterPageController.h"
#include "events/pages/ZorvEventListPageController.h"
#include "events/pages/ZorvEventPanelController.h"
#include "services/net/GameLanguageIP.h"
#include "services/time/ZorvServerTimeServiceImpl.h"
#include "testing/AccountServerFixture.h"
#include "ui/UiPages.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace eventpages_testing {

using Names = ZorVNotificationConstant;

// Looks the service up at each call, so a pointer from before ClearsharedInstance is not kept.
inline ZorvEventServiceImpl* Events() { return ZorvEventServiceImpl::SharedZorvEventService(); }
inline ZorvUserInfoService* User() { return Factory()->GetZorvUserInfoService(); }

// The event pages of the home scene, on the local server's seeded events: 1001 open (milestones,
// three bands, a bonus item on each way), 902 open but locked, 903 open, 2001 to open, 3001 closed.
class EventPagesTest : public AccountServerFixture {
 protected:
  // The checks in here are EXPECT, since gtest's ASSERT macros return from the function and cannot
  // be used in a constructor. The tests therefore check the page pointers themselves before using
  // them.
  EventPagesTest() {
    std::string host;
    (void)GameLanguageIP::InitData(host);
    // The server clock is set from the local server before any page is built, so that countdowns
    // and open or closed states follow the server's time.
    ZorvServerTimeServiceImpl::SharedZorvServerTimeService()->SetTimeDifferenceBetweenServerAndLocal(local->Clock().NowMs());
    // The event service is shared by the whole process; clearing it drops the events and results
    // an earlier test left.
    ZorvEventServiceImpl::ClearsharedInstance();
    bool known = false;
    // The server info is asked for only in the callback of the user id, so known turns true after
    // both have answered.
    GameServerNeighbours::Get().FetchUserId([&](bool) { GameServerNeighbours::Get().FetchServerInfo([&](bool) { known = true; }); });
    EXPECT_TRUE(StepUntil([&] { return known; }, std::chrono::seconds(8)));
    for (std::string_view page : {"UI/EventFooterPage", "UI/EventListPage", "UI/EventDetailPage"}) {
      engine::GameObject* built = UiPages::Load(page, nullptr);
      EXPECT_NE(built, nullptr) << page;
      if (built != nullptr) roots.push_back(built);
    }
    list = ZorvEventListPageController::Instance();
    footer = ZorvEventFooterPageController::zorvEventFooterPageControllerInstance();
    // The detail page is found by its place in roots, which holds only when the three templates
    // were all built.
    detail = roots.size() == 3 ? roots[2]->GetComponent<ZorvEventDetailPageController>() : nullptr;
    // The observer captures this, so the destructor has to remove it before the fixture is gone.
    joinWatch = NotificationCenter::DefaultCenter()->AddObserver(Names::REFRESH_EVENT_JOINCOUNT, std::function<void()>([this] { ++joinPosts; }));
    if (list != nullptr) list->changeParCleap();
  }
  ~EventPagesTest() override {
    NotificationCenter::DefaultCenter()->RemoveObserver(joinWatch);
    // The freeze is static and would carry over into the next test.
    MyButton::SetIsFreeze(false);
    for (engine::GameObject* root : roots) engine::Object::DestroyImmediate(root);
  }
  void OpenList() {
    NotificationCenter::Post(nullptr, Names::HOME_TO_EVENT_LIST_PAGE);
    // The list fills once the server's answer is in. A failed ASSERT here ends only this helper,
    // not the test that called it.
    ASSERT_TRUE(StepUntil([&] { return list->eventListObj->transform()->childCount() > 0; }, std::chrono::seconds(8)));
  }
  static ZorvEventPanelController* PanelOf(engine::GameObject* listObject, int eventId) {
    // A panel's object is named after its event id, and that name is the lookup key.
    engine::Transform* found = listObject->transform()->Find(std::to_string(eventId));
    return found != nullptr ? found->gameObject()->GetComponent<ZorvEventPanelController>() : nullptr;
  }
  void OpenDetail(int eventId, bool yesterday = false) {
    // Opens the page through the same notification the pages listen to; the keys must match what
    // the detail page reads.
    NotificationData data;
    data.emplace("EVENT_DETAIL_PAGE_EVENT_ID_KEY", eventId);
    data.emplace("IsYestoday", yesterday);
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, Names::SHOW_EVENT_DETAIL_PAGE, std::move(data));
  }
  // PlacedAfterTheEnd: an own result in the event, and its ranking fetched after the end with
  // the player at `place`.
  static void PlacedAfterTheEnd(int eventId, int place) {
    // A fresh result also replaces the one held before, so a claim noted on the old one is gone.
    // Tests use that to imitate a server copy without the claim.
    EventResult own;
    own.event_id = eventId;
    own.user_id = User()->GetZorvUserId();
    own.result = 10;
    Events()->SetUserSelfRankInfo(own);
    Events()->SetEventRank(place, eventId, true);
    Events()->SetDownLoadEventRankStatusAfterEventFinished(eventId, true);
  }
  void StartAndWait() {
    // The start may need an answer from the server, so it is done only when started holds a value.
    detail->StartEventMactch();
    ASSERT_TRUE(StepUntil([&] { return detail->started.has_value(); }, std::chrono::seconds(8)));
  }

  // The roots to destroy at the end. A test may add its own object here to have it cleaned up as
  // well.
  std::vector<engine::GameObject*> roots;
  // The page pointers below belong to the objects in roots and are not deleted here.
  ZorvEventListPageController* list = nullptr;
  ZorvEventFooterPageController* footer = nullptr;
  ZorvEventDetailPageController* detail = nullptr;
  std::uint64_t joinWatch = 0;
  int joinPosts = 0;
};

class EventTicketWindowTest : public EventPagesTest {
 protected:
  EventTicketWindowTest() {
    hubRoot = UiPages::Load(UiPages::kCommonPopup, nullptr);
    // One frame lets the hub start up before its instance is asked for.
    Step();
    hub = ZorvCommonPopup::zorvCommonPopupInstance();
  }
  // A derived destructor runs before its base's, so the hub goes before the pages.
  ~EventTicketWindowTest() override {
    if (hubRoot != nullptr) engine::Object::DestroyImmediate(hubRoot);
  }
  ZorvEventBuyTicksWindows* Open(int eventId) {
    // Both callbacks capture the fixture and only count, which lets a test see how often the
    // window ran them.
    hub->Open(pages::kBuyEventTickets, {eventId, [this] { ++succeeded; }, [this] { ++backs; }});
    return hub->gameObject()->GetComponentInChildren<ZorvEventBuyTicksWindows>(true);
  }
  engine::GameObject* hubRoot = nullptr;
  ZorvCommonPopup* hub = nullptr;
  int succeeded = 0;
  int backs = 0;
};

}  // namespace eventpages_testing
