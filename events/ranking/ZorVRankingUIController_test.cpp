/*
 * Checks the home ranking page against a server clock moved by hand: the countdown text, the
 * server requests, the scroll back to the top, the notices sent on closing and the filling of
 * recycled rows. The fixture builds a small object tree in the child order the controller expects
 * and puts StillClock in place of the shared server clock. Tests then change the clock's public
 * fields, run frames with Step, and read the label, the list's position or the stored requests.
 * The shared clock and the rank list are global state, so the tests put both back when they are
 * done.
 */
#include "events/ranking/ZorVRankingUIController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "core/NotificationCenter.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServerTimeService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "events/ranking/RankingRules.h"
#include "events/ranking/ZorVHomePageRankUIManager.h"
#include "events/ranking/ZorvEventRankItemBar.h"
#include "services/time/Tarnclock.h"
#include "services/time/ZorvServerTimeServiceImpl.h"
#include "testing/EngineTest.h"

namespace {

using Names = ZorVNotificationConstant;
// Spans are in milliseconds, the unit of nowMs and refreshMs. They need 64 bits: 30 days are
// 2,592,000,000 ms, more than a 32-bit int holds.
constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

// From one day up, whole days are shown, rounded down: 3 days 4 hours give "3days", and 1 day 23
// hours give "1day" with the singular word. Below a day two units are shown, and below a minute
// the seconds alone. In this table askServer must be set for "0S" and for no other text.
TEST(RankingTimeLeft, TextByTheSpanLeft) {
  const std::pair<std::int64_t, std::string> cases[] = {
      {3 * kDay + 4 * kHour, "3days"},        {1 * kDay + 23 * kHour, "1day"}, {23 * kHour + 59 * kMinute, "23H59M"},
      {59 * kMinute + 5 * kSecond, "59M5S"}, {42 * kSecond, "42S"},           {-5 * kSecond, "0S"}};
  for (const auto& [span, text] : cases) {
    const TimeLeft left = TimeLeftText(span, "days", "day");
    ASSERT_TRUE(left.text) << span;
    EXPECT_EQ(*left.text, text);
    EXPECT_EQ(left.askServer, text == "0S");
  }
  EXPECT_FALSE(TimeLeftText(-2 * kDay, "days", "day").text) << "two days behind leaves the label alone";
}

TEST(RankingTimeLeft, WeekOfMonth) {
  // January 2024 begins on a Monday, September 2024 on a Sunday.
  EXPECT_EQ(ZorVRankingUIController::WeekOfMonth({2024, 1, 8}, 1), 2) << "the 8th of a month that starts on a Monday";
  EXPECT_EQ(ZorVRankingUIController::WeekOfMonth({2024, 1, 8}, 2), 1);
  EXPECT_EQ(ZorVRankingUIController::WeekOfMonth({2024, 9, 1}, 2), 1);
  EXPECT_EQ(ZorVRankingUIController::WeekOfMonth({2024, 1, 8}, 3), 0);
}

// A server clock that stands still and records its time requests (answered by the test).
class StillClock : public ZorvServerTimeService {
 public:
  void GetServerNowTime(std::function<void(bool)> callFunc) override {
    // Stored before the answer is given, so asks also counts requests that fail at once, and a
    // test can answer the latest one later through asks.back().
    asks.push_back(callFunc);
    if (failAtOnce) callFunc(false);
  }
  engine::DateTime GetCurSvDateTime() override { return engine::DateTime::FromUnixTimeMilliseconds(nowMs); }
  std::int64_t GetCurSvTimebyms() override { return nowMs; }
  void SetSvTime(std::string_view, int) override {}
  engine::DateTime GetRefreshRankTime() override {
    return refreshOutOfCalendar ? engine::DateTime::maxValue() : engine::DateTime::FromUnixTimeMilliseconds(refreshMs);
  }
  void SetRefreshRankTime(std::int64_t, bool) override {}
  std::string GmtTime2LocalWeekTime(std::string_view) override { return {}; }

  std::int64_t nowMs = 1'709'294'400'000;  // 2024-03-01 12:00 UTC
  std::int64_t refreshMs = nowMs + 3 * kDay;
  std::vector<std::function<void(bool)>> asks;
  bool failAtOnce = false;
  bool refreshOutOfCalendar = false;
};

class RankingPageTest : public engine::EngineTest {
 protected:
  RankingPageTest() {
    ZorvServerTimeService::SetShared([this] { return &clock; });
    // The page's child order the controller reads: [0]/[0] header with [3]/[1] the time label
    // and [4] the reward block; [1]/[0] the list panel.
    page = engine::GameObject::Create("HomePageRankUI");
    engine::GameObject* top = Child(page, "Top");
    engine::GameObject* header = Child(top, "Header");
    for (const char* name : {"Tittle", "UserInfo", "Cup"}) Child(header, name);
    engine::GameObject* time = Child(header, "TimeLeft");
    Child(time, "Caption");
    label = Child(time, "Time")->AddComponent<engine::Label>();
    reward = Child(header, "RewardInfo");
    list = Child(Child(page, "RankingList"), "RankingScroll");
    list->AddComponent<engine::Panel>();
    // Added after the children, because the controller finds its widgets by child index, and the
    // first test expects the reward block to be hidden before a frame has run.
    controller = page->AddComponent<ZorVRankingUIController>();
  }
  // The body runs before the members are destroyed, so the page is gone and the shared clock
  // replaced while StillClock still exists. The lambda set in the constructor points into this
  // fixture and must not outlive it.
  ~RankingPageTest() override {
    engine::Object::DestroyImmediate(page);
    // The game's clock back, as the composition root installs it.
    ZorvServerTimeService::SetShared([] { return ZorvServerTimeServiceImpl::SharedZorvServerTimeService(); });
  }
  // The order of the calls decides the indexes: after the three fillers, TimeLeft is child [3] of
  // the header and RewardInfo child [4].
  static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
  }

  StillClock clock;
  engine::GameObject* page = nullptr;
  engine::GameObject* list = nullptr;
  engine::GameObject* reward = nullptr;
  engine::Label* label = nullptr;
  ZorVRankingUIController* controller = nullptr;
};

TEST_F(RankingPageTest, TheCountdownAsksTheServerAtMostOnceEveryFiveSecondsOneAtATime) {
  EXPECT_FALSE(reward->activeSelf()) << "the reward block stays hidden";
  Step();
  EXPECT_EQ(label->text(), "3days");
  clock.nowMs = clock.refreshMs + 5 * kSecond;
  Step(60 * 60);  // a minute of frames with the first request unanswered
  EXPECT_EQ(label->text(), "0S");
  EXPECT_EQ(clock.asks.size(), 1u) << "no second request while the first is out";
  clock.asks.back()(false);
  clock.failAtOnce = true;
  // nowMs does not move during these frames, so the spacing of the requests has to come from a
  // time other than the server's. The count includes the first request: 12 or 13 in all are 11 or
  // 12 in this minute, against 60 s / 5 s = 12.
  Step(60 * 60);
  EXPECT_GE(clock.asks.size(), 12u);
  EXPECT_LE(clock.asks.size(), 13u) << "a failing server is asked at most 12 times a minute";
  clock.failAtOnce = false;
  // Five more seconds let a request go out that is not answered at once, so asks.back() below is
  // the one still open.
  Step(60 * 5);
  // Moved before the request is answered, so a refresh time read on success is already the new
  // one. 2 days and 1 hour round down to "2days".
  clock.refreshMs = clock.nowMs + 2 * kDay + kHour;
  clock.asks.back()(true);
  Step();
  EXPECT_EQ(label->text(), "2days") << "the next week's refresh, once known, is counted to";
  clock.nowMs = clock.refreshMs + 2 * kDay;
  Step();
  EXPECT_EQ(label->text(), "2days") << "two days behind: unchanged";
}

TEST_F(RankingPageTest, AWeekEndOutOfTheCalendarCountsAWeekOnTheUnbiasedClock) {
  clock.refreshOutOfCalendar = true;
  controller->reInitTime();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "out of the calendar"));
  EXPECT_EQ((controller->weekEnd - controller->currentTime).totalHours(), 7 * 24.0);
  const double fromUnbiasedNow = (controller->currentTime - Tarnclock::Instance()->Now()).totalSeconds();
  // These are two clock readings taken at different moments, hence a tolerance of 5 s instead of
  // equality.
  EXPECT_LT(std::abs(fromUnbiasedNow), 5.0);
  clock.refreshOutOfCalendar = false;
  controller->reInitTime();
  EXPECT_EQ(controller->weekEnd, engine::DateTime::FromUnixTimeMilliseconds(clock.refreshMs)) << "a stored end is kept";
}

TEST_F(RankingPageTest, TheScrollBackComesToRestFromAnyStart) {
  for (const float y : {300.0f, 100.0f, 232.0f}) {
    SCOPED_TRACE(y);
    list->transform()->SetLocalPosition({0, y, 0});
    controller->SetToTop();
    // 600 frames are ten seconds at the 60 frames a second the countdown test reckons with. The
    // list must then stand at exactly 0; one that only comes near it fails.
    Step(600);
    EXPECT_FALSE(controller->isReturnTop);
    EXPECT_EQ(list->transform()->localPosition().y, 0.0f);
  }
}

TEST_F(RankingPageTest, ClosingLeadsHomeByScene) {
  for (const char* scene : {"SC_Home", "SC_Game"}) {
    SCOPED_TRACE(scene);
    engine::SceneManager::RegisterScene(scene, [] {});
    engine::SceneManager::LoadScene(scene);
    // The page went with the scene; a new one answers in the new scene.
    page = engine::GameObject::Create("HomePageRankUI");
    // This page has no children, so closing must work without the list, the label and the reward
    // block.
    controller = page->AddComponent<ZorVRankingUIController>();
    std::vector<std::string> posted;
    std::vector<std::uint64_t> ids;
    for (std::string_view name : {Names::ZORV_RANKING_UI_HIDE, Names::ZORV_HOME_UI_SHOW, Names::ZORV_HOME_PLAYER_REFRESH,
                                  Names::ZORV_RETURN_TO_HOME_PAGE}) {
      ids.push_back(NotificationCenter::DefaultCenter()->AddObserver(name, [&posted, name] { posted.emplace_back(name); }));
    }
    NotificationCenter::Post(nullptr, Names::RANKING_UI_HIDE);
    const std::vector<std::string> home{"ZorvRankingUIHide", "ZorvHomeShow", "RefreshHomePlayer"};
    const std::vector<std::string> run{"ZorvRankingUIHide", "ReturnHomePage"};
    // The vectors are compared element by element, so the order of the notices counts too: in the
    // home scene the screen is shown before the player is refreshed.
    EXPECT_EQ(posted, std::string(scene) == "SC_Home" ? home : run);
    // The observers write into the local posted, so they have to go before this turn of the loop
    // ends.
    for (const std::uint64_t id : ids) NotificationCenter::DefaultCenter()->RemoveObserver(id);
  }
}

TEST_F(RankingPageTest, RealIndexesFillTheirRecordsAsRanks) {
  std::vector<ZORVRankItemInfo> rows(10);
  for (int i = 0; i < 10; ++i) rows[static_cast<std::size_t>(i)].highest_score = 100 * (i + 1);
  ZorVHomePageRankUIManager::globalPlayerRankItemInfoList() = rows;
  engine::GameObject* row = Child(page, "Row");
  auto* bar = Child(row, "Item")->AddComponent<ZorvEventRankItemBar>();
  bar->LabMingCi = Child(row, "Place")->AddComponent<engine::Label>();
  bar->LabPlayerResult = Child(row, "Score")->AddComponent<engine::Label>();
  // Real indexes fall as the list goes down: 0 is record 0 in place 1, and -9 is record 9 in place
  // 10 with the score 100 * (1 + 9) = 1000.
  const std::pair<int, const char*> cases[] = {{0, "1"}, {-9, "10"}};
  for (const auto& [realIndex, place] : cases) {
    ZorVRankListWrapContent::OnRefreshItem(row, 0, realIndex);
    EXPECT_EQ(bar->LabMingCi->text(), place) << realIndex;
    EXPECT_EQ(bar->LabPlayerResult->text(), RankFormatString(100 * (1 - realIndex))) << realIndex;
  }
  // Past the list: the error line, the row keeps what it showed.
  ZorVRankListWrapContent::OnRefreshItem(row, 0, -10);
  EXPECT_EQ(bar->LabMingCi->text(), "10");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "get info faild from globalPlayerRankItemInfoDict"));
  // The list is global and would otherwise still hold these ten records for a later test.
  ZorVHomePageRankUIManager::globalPlayerRankItemInfoList().reset();
}

}  // namespace
