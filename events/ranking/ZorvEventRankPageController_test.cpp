/*
 * Runs the event ranking page against a local account server and checks what its widgets show. The
 * fixture sets the clocks, asks for the user id, the server info and the event list in that order,
 * and loads the page only after the seeded event is known. A test then opens the page by
 * notification or calls its refresh methods directly, steps frames, and reads labels, sprites and
 * active flags. The event service and the page's rank values are shared statics, so the order of
 * the steps inside a test matters.
 */
#include "events/ranking/ZorvEventRankPageController.h"

#include <gtest/gtest.h>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/services/GameServerNeighbours.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "events/ZorvEventServiceImpl.h"
#include "events/ranking/ZorvEventRankItemBar.h"
#include "services/net/GameLanguageIP.h"
#include "services/time/ZorvServerTimeServiceImpl.h"
#include "testing/AccountServerFixture.h"
#include "ui/UiPages.h"
#include "ui/controls/ZorvEventTimeInfo.h"

namespace {

using Page = ZorvEventRankPageController;
// Open sends the same id as the text "1001", because the notification carries strings; the two
// have to change together.
constexpr int kSeededEvent = 1001;

class EventRankingTest : public AccountServerFixture {
 protected:
  // The checks in here are EXPECT and not ASSERT, because a fatal assertion returns from its
  // function with a value, which a constructor can't do. A failed wait therefore still goes on to
  // load the page.
  EventRankingTest() {
    std::string host;
    (void)GameLanguageIP::InitData(host);
    // The test's time and the server time service both start from the local server's clock, so
    // event windows are judged by the same time the server uses.
    now = engine::DateTime::FromUnixTimeMilliseconds(local->Clock().NowMs());
    ZorvServerTimeServiceImpl::SharedZorvServerTimeService()->SetTimeDifferenceBetweenServerAndLocal(local->Clock().NowMs());
    ZorvEventServiceImpl::ClearsharedInstance();
    bool known = false;
    // The server info is asked for only once the user id call has answered. Both callbacks ignore
    // their flag, so known means that the second call has answered, not that it succeeded.
    GameServerNeighbours::Get().FetchUserId([&](bool) {
      GameServerNeighbours::Get().FetchServerInfo([&](bool) { known = true; });
    });
    EXPECT_TRUE(StepUntil([&] { return known; }, std::chrono::seconds(8)));
    ZorvEventServiceImpl::SharedZorvEventService()->GetAllEventList();
    EXPECT_TRUE(StepUntil([] { return ZorvEventServiceImpl::SharedZorvEventService()->GetZorvEventInfoById(kSeededEvent).has_value(); },
                          std::chrono::seconds(8)));
    root = UiPages::Load("UI/EventRankPage", nullptr);
    // Null when the template did not load or carries no page component; that is why each test
    // begins by asserting page.
    page = root != nullptr ? root->GetComponent<Page>() : nullptr;
  }
  ~EventRankingTest() override {
    if (root != nullptr) engine::Object::DestroyImmediate(root);
  }
  // Goes through the notification centre rather than calling ShowEventRankPage, so the page's
  // registration and its reading of the text payload are exercised too.
  void Open() {
    NotificationData data;
    data.emplace(Page::EVENT_RANK_PAGE_EVENT_ID_KEY, std::string("1001"));
    data.emplace("IsYestoday", std::string("False"));
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, ZorVNotificationConstant::SHOW_EVENT_RANK_PAGE, std::move(data));
  }
  // Accepts a row that carries the bar itself as well as a row whose first child carries it. A row
  // without the bar must have a child 0.
  static ZorvEventRankItemBar* Bar(engine::GameObject* row) {
    if (auto* bar = row->GetComponent<ZorvEventRankItemBar>()) return bar;
    return row->transform()->GetChild(0)->gameObject()->GetComponent<ZorvEventRankItemBar>();
  }

  engine::GameObject* root = nullptr;
  Page* page = nullptr;
};

TEST_F(EventRankingTest, TwoOpeningsSendOneRequestAndAHundredEntriesRecycleEightRows) {
  ASSERT_NE(page, nullptr);
  Open();
  Open();
  // No frame is stepped between the two openings, so the first download is still running when the
  // second arrives.
  EXPECT_EQ(page->requests, 1) << "the second opening waits for the running download";
  ASSERT_TRUE(StepUntil([&] { return page->body->activeSelf(); }, std::chrono::seconds(8)));
  const std::optional<std::vector<EventResult>> list =
      ZorvEventServiceImpl::SharedZorvEventService()->GetEventUserRankInfoById(kSeededEvent);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->size(), 100u);
  // Eight row objects serve all hundred entries; a child count near 100 would mean that the rows
  // are no longer recycled.
  EXPECT_EQ(page->rankWrapContent->transform()->childCount(), 8);
  EXPECT_NE(page->rankWrapContent->GetComponent<ZorvEventRankListWrapContent>(), nullptr);
  EXPECT_FALSE(page->GobjNeedNetWorkTips->activeSelf());
  // The player joined with a zero result, below the seeded 150 runners and 2 watch dogs: past
  // the hundred rows, her own row is pinned at the bottom with her place.
  EXPECT_EQ(Page::playerCurrentEventRank(), 153);
  EXPECT_FALSE(Page::isUserInRank());
  // The pin is read only after a frame has run, both here and after the second download below.
  Step();
  EXPECT_EQ(page->pinned, Pin::Bottom) << "a player placed past the hundred rows sees her own row pinned";
  EXPECT_TRUE(page->downUserRankInfoDisplay->activeSelf());
  EXPECT_FALSE(page->topUserRankInfoDisplay->activeSelf());
  ZorvEventRankItemBar* own = Bar(page->downUserRankInfoDisplay.Get());
  EXPECT_EQ(own->LabMingCi->text(), "153");
  EXPECT_EQ(own->LabPlayerResult->text(), "0");
  EXPECT_TRUE(own->SprSelfItemBiaoShi->gameObject()->activeSelf());
  EXPECT_FALSE(page->GobjNeedNetWorkTips->activeSelf());

  // A good download that does not place her (no own row, no stored rank) is no network fault:
  // her own row asks her to play, nothing is pinned and the list stays up.
  ZorvEventServiceImpl* events = ZorvEventServiceImpl::SharedZorvEventService();
  events->DeletLocalEventRank(kSeededEvent);
  events->SetEventUserRankInfo(kSeededEvent, *list, std::nullopt);
  // Called directly, with the list already placed in the service, so there is nothing to wait for
  // with StepUntil.
  page->DownloadEventRankListComplete();
  Step();
  EXPECT_EQ(Page::playerCurrentEventRank(), -1);
  EXPECT_EQ(page->pinned, Pin::None) << "an unplaced player's own row is not pinned";
  EXPECT_EQ(own->LabMingCi->text(),
            ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage(kNeedPlayKey));
  EXPECT_FALSE(page->GobjNeedNetWorkTips->activeSelf());
  EXPECT_TRUE(page->body->activeSelf());
  // The list has not been scrolled, so its first row object still shows the first place.
  ZorvEventRankItemBar* first = Bar(page->rankWrapContent->transform()->GetChild(0)->gameObject());
  EXPECT_EQ(first->SpecSprMingCiICON->spriteName(), "Player_Icon_Rank_Jin");
  EXPECT_EQ(first->LabMainIntro->text(), "Runner1");
  EXPECT_EQ(first->LabPlayerResult->text(), "98,000");
  EXPECT_TRUE(first->SprQianSanBiaoZhi->gameObject()->activeSelf());

  page->CloseEventRankPage();
  EXPECT_FALSE(page->container->activeSelf());
}

// Fills one row by hand without opening the page, so the result depends only on the entry and the
// place passed in. Both entries have an empty name and a result of 5; they differ in picture and
// place.
TEST_F(EventRankingTest, AWatchDogRowAndPlaceTexts) {
  ASSERT_NE(page, nullptr);
  engine::GameObject* row = page->rankWrapContent->transform()->GetChild(0)->gameObject();
  EventResult dog;
  dog.pic_string = "watchdog01";
  dog.nick_name = "";
  dog.result = 5;
  Page::RefreshEventRankItem(4, &dog, row->transform()->GetChild(0)->gameObject());
  ZorvEventRankItemBar* bar = Bar(row);
  EXPECT_EQ(bar->ItemBG->spriteName(), "watchdog_kuang");
  EXPECT_NE(bar->LabMainIntro->text(), "11secret11") << "the watch-dog's own name";
  EXPECT_EQ(bar->LabMainIntro->color(), engine::Color::white());
  EXPECT_TRUE(bar->SimpclickItemFunc) << "its click shows the watch-dog tip";
  EventResult far;
  far.pic_string = "a101";
  far.nick_name = "";
  far.result = 5;
  // The same row is filled a second time, as happens when the list recycles it. The click handler
  // left by the watch dog has to be gone afterwards, and place 600 has to read "500+" instead of
  // its number.
  Page::RefreshEventRankItem(600, &far, row->transform()->GetChild(0)->gameObject());
  EXPECT_EQ(bar->LabMingCi->text(), "500+");
  EXPECT_EQ(bar->LabMainIntro->text(), "11secret11") << "an empty name";
  EXPECT_FALSE(bar->SimpclickItemFunc);
}

// The countdown on the server clock: yellow to the start, cyan to three minutes before the end,
// then the end tip.
TEST_F(EventRankingTest, TheCountdownRunsToTheStartInYellowAndEndsThreeMinutesEarly) {
  ASSERT_NE(page, nullptr);
  const std::optional<ZorvEventInfo> event = ZorvEventServiceImpl::SharedZorvEventService()->GetZorvEventInfoById(kSeededEvent);
  ASSERT_TRUE(event);
  // Whole seconds since the Unix epoch, so the cases below can offset them by plain seconds.
  const std::int64_t start = engine::DateTime::Parse(event->start_time)->ToUnixTimeSeconds();
  const std::int64_t end = engine::DateTime::Parse(event->end_time)->ToUnixTimeSeconds();
  auto* info = page->timeinfoObj->GetComponent<ZorvEventTimeInfo>();
  ASSERT_NE(info, nullptr);
  struct Case {
    const char* name;
    std::int64_t now;
    bool ended;
    engine::Color colour;
  };
  // The offsets fall on either side of the two borders: 90 seconds before the start, 3600 before
  // the end, and 120 before the end, which is inside the last 180. The middle case needs the
  // seeded event to last longer than an hour. The third case's colour is not compared, since its
  // time label is hidden.
  for (const Case& c : {Case{"before the start", start - 90, false, engine::Color(1, 1, 0, 1)},
                        Case{"running", end - 3600, false, engine::Color(0, 1, 1, 1)},
                        Case{"within three minutes of the end", end - 120, true, engine::Color(0, 1, 1, 1)}}) {
    // The cases count in seconds and the service takes milliseconds. The clock is moved before the
    // refresh, so the countdown starts from the new time.
    ZorvServerTimeServiceImpl::SharedZorvServerTimeService()->SetTimeDifferenceBetweenServerAndLocal(c.now * 1000);
    page->RefreshEventRankPage(*event);
    Step();
    EXPECT_EQ(info->LabEndTips->gameObject()->activeSelf(), c.ended) << c.name;
    EXPECT_EQ(info->LabTime->gameObject()->activeSelf(), !c.ended) << c.name;
    if (!c.ended) { EXPECT_EQ(info->LabTime->color(), c.colour) << c.name; }
  }
}

}  // namespace
