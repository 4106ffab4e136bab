/*
 * Drives the event list, footer, detail page, ticket window and rank-prize chain against the local
 * server, and checks counts, texts, colours and saved keys. A page test usually opens the list
 * first, which fetches the events, then opens a page by notification or a press. StepUntil waits
 * for answers and effects that take time, while fixed runs of Step give an unwanted second effect
 * the chance to show. The services and PlayerPrefs are shared state, so where a test needs an
 * exact balance or mark it sets it before it acts.
 */
#include <gtest/gtest.h>

#include <array>

#include "analytics/AnalyticsSink.h"
#include "core/NotificationCenter.h"
#include "core/PlayerPrefs.h"
#include "core/ServiceFactory.h"
#include "core/ZorVNotificationConstant.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameServerNeighbours.h"
#include "core/services/ITaskService.h"
#include "core/services/ITimeService.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/date/DateTime.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/AtlasSprite.h"
#include "engine/widgets/Label.h"
#include "events/ZorvEventServiceImpl.h"
#include "events/detail/ZorvEventBuyTicksWindows.h"
#include "events/detail/ZorvEventDetailPageController.h"
#include "events/detail/ZorvEventDetailSections.h"
#include "events/detail/ZorvEventGuideWindows.h"
#include "events/pages/EventPageKit.h"
#include "events/pages/EventPageRules.h"
#include "events/pages/ZorvEventFooterPageController.h"
#include "events/pages/ZorvEventListPageController.h"
#include "events/pages/ZorvEventPanelController.h"
#include "events/prize/ZorvEventRewardPage.h"
#include "rewards/reveal/chestPlayingUIManager.h"
#include "services/net/GameGate.h"
#include "services/net/GameLanguageIP.h"
#include "services/time/ZorvServerTimeServiceImpl.h"
#include "services/user/ZorvUserInfoServiceImpl.h"
#include "shop/BuyCoinPanel.h"
#include "events/pages/EventPagesFixture.h"
#include "testing/AccountServerFixture.h"
#include "testing/RewardPageKit.h"
#include "ui/UiPages.h"
#include "ui/controls/DaoJishiTool.h"
#include "ui/controls/ItemBar.h"
#include "ui/controls/MyButton.h"
#include "ui/popups/PageIds.h"
#include "ui/popups/ZorvCommonPopup.h"

#include "services/payment/PaymentDelivery.h"
#include "core/services/RevealQueues.h"
#include "testing/StopSweep.h"
#include "testing/WriterStop.h"

namespace {

using Names = ZorVNotificationConstant;
using Quillon::PlayerPrefs;
using eventpages_testing::EventPagesTest;
using eventpages_testing::EventTicketWindowTest;
using eventpages_testing::Events;
using eventpages_testing::User;

TEST_F(EventPagesTest, TheListFetchesOnceADayResetsTheJoinsAndListsTodayAndYesterday) {
  ASSERT_NE(list, nullptr);
  ASSERT_NE(footer, nullptr);
  // Starting from no joins, the full count read below can only come from the day's reset.
  User()->SetEventCanJoinCount(0);
  OpenList();
  EXPECT_EQ(list->fetches, 1);
  EXPECT_EQ(User()->GetEventCanJoinCount(), ZorvUserInfoServiceImpl::SharedZorvUserInfoService()->MaxEventJoinCountOneDay()) << "a new server day resets the joins";
  EXPECT_EQ(User()->GetEventWatchADCount(), 1);
  EXPECT_GE(joinPosts, 1);
  EXPECT_TRUE(footer->container->activeSelf()) << "the footer frames the list";
  // Reads the labels by position: holder 0 shows the coins and holder 1 the diamonds, so a
  // template with another order fails here.
  const auto count = [&](int holder) { return footer->infoPage->transform()->GetChild(holder)->GetChild(0)->gameObject()->GetComponent<engine::Label>(); };
  ASSERT_TRUE(count(0) != nullptr && count(1) != nullptr) << "each currency button holds its count label first";
  EXPECT_EQ(count(0)->text(), std::to_string(User()->GetCoinCount()));
  EXPECT_EQ(count(1)->text(), std::to_string(User()->GetDiamondCount()));
  EXPECT_EQ(footer->EventGOLDJointCount->text(), std::to_string(User()->GetEventGoldTicksCount()));
  // The text is the joins left over the day's maximum; both halves are equal because the reset has
  // just filled them.
  EXPECT_EQ(footer->EventJointCount->text(), std::to_string(ZorvUserInfoServiceImpl::SharedZorvUserInfoService()->MaxEventJoinCountOneDay()) + "/" +
                                                 std::to_string(ZorvUserInfoServiceImpl::SharedZorvUserInfoService()->MaxEventJoinCountOneDay()));
  // Today's list holds the open event before the one to open; yesterday's the closed one.
  engine::Transform* today = list->eventListObj->transform();
  // Asserted before the reads below, which need the children 0 to 3 to exist.
  ASSERT_GE(today->childCount(), 4);
  EXPECT_EQ(today->GetChild(0)->gameObject()->name(), "1001");
  EXPECT_EQ(today->GetChild(1)->gameObject()->name(), "903") << "the open ones by their first digit, each group in type order";
  EXPECT_EQ(today->GetChild(2)->gameObject()->name(), "902");
  EXPECT_EQ(today->GetChild(3)->gameObject()->name(), "2001") << "then those to open";
  EXPECT_FLOAT_EQ(today->GetChild(3)->localPosition().y, -540);
  // 902 asks for more combos than a player has: locked, its condition shown.
  ZorvEventPanelController* locked = PanelOf(list->eventListObj.Get(), 902);
  EXPECT_TRUE(locked->GobjLock->activeSelf());
  EXPECT_TRUE(locked->GobjTiaoJianLock->activeSelf());
  ZorvEventPanelController* dark = PanelOf(list->eventListObj.Get(), 903);
  EXPECT_TRUE(dark->SprDarkIcon->gameObject()->activeSelf()) << "903's kind icon";
  EXPECT_FALSE(dark->SprWeaponIcon->gameObject()->activeSelf());
  // 3001 has closed, so its panel is looked up in the other list object.
  EXPECT_NE(PanelOf(list->YestDayEventListObj.Get(), 3001), nullptr);
  ZorvEventPanelController* open = PanelOf(list->eventListObj.Get(), 1001);
  ASSERT_NE(open, nullptr);
  EXPECT_TRUE(open->GobjAtkInfo->activeSelf()) << "w101 names the reward weapon";
  // The play is counted when the panel is built, but the lock goes only when the effect ends; that
  // is why the next check waits.
  EXPECT_EQ(open->unlockPlays, 1) << "the first build that meets kind 1's condition plays its unlock";
  ASSERT_TRUE(StepUntil([&] { return !open->GobjLock->activeSelf(); }, std::chrono::seconds(8))) << "the effect ends unlocked";
  EXPECT_EQ(open->SprbaseBoard->color(), engine::Color::white());
  ZorvEventPanelController* coming = PanelOf(list->eventListObj.Get(), 2001);
  ASSERT_NE(coming, nullptr);
  EXPECT_NE(coming->SprbaseBoard->color(), engine::Color::white()) << "an event to open is drawn grey";
  EXPECT_FALSE(coming->GobjAtkInfo->activeSelf()) << "event_board names no weapon";

  // A second opening the same server day fetches nothing and resets nothing.
  list->CloseEventListPage();
  // A count set by hand has to survive the second opening; a second reset would put the day's
  // maximum in its place.
  User()->SetEventCanJoinCount(1);
  OpenList();
  EXPECT_EQ(list->fetches, 1);
  EXPECT_EQ(User()->GetEventCanJoinCount(), 1);
  EXPECT_TRUE(list->IsOpen());
  EXPECT_EQ(open->unlockPlays, 1) << "a seen unlock does not play again";
  // One frame lets the countdown be written before it is read.
  Step();
  EXPECT_FALSE(list->CountdownValue().empty()) << "the featured event counts down";
}

// The refusal goes through the list's own entry method and the success through a press on the
// panel, so both ways to the detail page are covered.
TEST_F(EventPagesTest, AnUnmetConditionIsRefusedAnEventToOpenShowsItsTimesAndAnOpenOneOpensItsDetail) {
  ASSERT_NE(detail, nullptr);
  OpenList();
  // 2001 asks for a heroine level of 5 the fresh player lacks.
  list->EnterEventDetailPage(2001, false);
  EXPECT_TRUE(list->IsOpen()) << "a refusal keeps the list";
  EXPECT_FALSE(detail->IsOpen());
  // 1001 is open and its unlock condition is met, so this press gets through where 2001 was
  // refused.
  PanelOf(list->eventListObj.Get(), 1001)->ClickToEventDetailPage();
  EXPECT_FALSE(list->IsOpen());
  ASSERT_TRUE(detail->IsOpen());
  EXPECT_EQ(detail->ShownEventId(), 1001);
  // Three bands, the last without its separator; one bonus item; the milestones as the seed has them.
  auto* ranks = detail->DetPage_ZorvEventDetailRankRewards.Get();
  ASSERT_NE(ranks, nullptr);
  engine::Transform* rows = ranks->RankList->transform();
  ASSERT_EQ(rows->childCount(), 3);
  EXPECT_EQ(rows->GetChild(1)->gameObject()->GetComponent<ZorvEventDetailRanKRewardItem>()->LabRankArea->text(), "2 - 10");
  EXPECT_FALSE(rows->GetChild(2)->gameObject()->GetComponent<ZorvEventDetailRanKRewardItem>()->ItemBG->gameObject()->activeSelf());
  // The fresh player has no place in the ranking, so dashes stand where the number would be.
  EXPECT_EQ(ranks->LabSelfMingci->text(), "--");
  auto* addition = detail->DetPage_ZorvEventDetailAddition.Get();
  ASSERT_NE(addition, nullptr);
  // A bar's object is named by the bonus item's key, which begins with a small h for a hair.
  EXPECT_EQ(addition->additemList->transform()->GetChild(0)->gameObject()->name(), "h003");
  EXPECT_EQ(addition->totalAdditionSUM, 0) << "a hair the player lacks counts nothing";
  auto* process = detail->DetPage_ZorvEventDetailProcess.Get();
  ASSERT_NE(process, nullptr);
  // Compared with the event's own milestones instead of a fixed number, so a change to the seed
  // does not break this check.
  EXPECT_EQ(process->GobjProcessRewardList->transform()->childCount(),
            static_cast<int>(Events()->GetZorvEventInfoById(1001)->Lands().size()));
  detail->CloseEventDetailPage();
  EXPECT_FALSE(detail->IsOpen());
  EXPECT_TRUE(list->IsOpen()) << "the detail page's back leads to the list";
}

TEST_F(EventPagesTest, TheDetailPagesLinesTakeTheColoursOfTheDayShown) {
  ASSERT_NE(detail, nullptr);
  OpenList();
  // Turns the colour into four whole channels in an array, which gtest can compare and print.
  const auto rgba = [](engine::AtlasSprite* sprite) {
    const engine::Color32 c = sprite->color().ToColor32();
    return std::array<int, 4>{c.r, c.g, c.b, c.a};
  };
  // One row is the palette for a day: the main line, the three section titles and the two thin
  // lines.
  struct Day {
    int event;
    bool yesterday;
    std::array<int, 4> line, title, thin;
  };
  // 3001 is opened as yesterday's event with the red palette and then 1001 as today's with the
  // blue one. Both use the same page objects, so the second round also shows that the colours are
  // set anew at each opening.
  for (const Day& day : {Day{3001, true, {210, 71, 71, 255}, {255, 34, 48, 255}, {255, 110, 127, 76}},
                         Day{1001, false, {101, 120, 188, 255}, {0, 202, 255, 255}, {110, 165, 217, 76}}}) {
    OpenDetail(day.event, day.yesterday);
    ASSERT_TRUE(detail->IsOpen()) << day.event;
    ASSERT_NE(detail->Line.Get(), nullptr);
    EXPECT_EQ(rgba(detail->Line.Get()), day.line) << day.event;
    for (engine::AtlasSprite* title : {detail->TittleLine01.Get(), detail->TittleLine02.Get(), detail->TittleLine03.Get()}) {
      ASSERT_NE(title, nullptr) << "the template gives each section its title line";
      EXPECT_EQ(rgba(title), day.title) << day.event;
    }
    for (engine::AtlasSprite* thin : {detail->Line_thin01.Get(), detail->Line_thin02.Get()}) {
      ASSERT_NE(thin, nullptr);
      EXPECT_EQ(rgba(thin), day.thin) << day.event;
    }
    // The page is closed between rounds, so that the next one is a full opening.
    detail->CloseEventDetailPage();
  }
}

TEST_F(EventPagesTest, ADoubleStartSpendsOneJoinAndHandsTheEventToTheRunStarter) {
  ASSERT_NE(detail, nullptr);
  OpenList();
  OpenDetail(1001);
  ASSERT_TRUE(detail->IsOpen());
  // Opening the page freezes the buttons for a while, so the press waits until they work again.
  ASSERT_TRUE(StepUntil([] { return !MyButton::isFreeze(); }, std::chrono::seconds(8)));
  // Read from the service instead of assumed, so the test holds for any daily maximum of at least
  // one.
  const int joins = User()->GetEventCanJoinCount();
  ASSERT_GE(joins, 1);
  StartAndWait();
  // This second press comes after the first has already started the run; the twenty frames below
  // leave time for a second spend to show.
  detail->StartEventMactch();
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_EQ(detail->spends, 1) << "one spend per opening";
  EXPECT_EQ(User()->GetEventCanJoinCount(), joins - 1);
  // started keeps what was handed to the run starter, so the event and the mode can be checked
  // without running a game.
  EXPECT_EQ(detail->started->eventId, 1001);
  EXPECT_EQ(detail->started->mode, 0) << "the first bonus item's mode";
  // The event service has to know as well: event mode is on and it names the event that the run
  // belongs to.
  EXPECT_TRUE(Events()->GetEventModeStatus());
  EXPECT_EQ(Events()->GetNewStartEventId(), 1001);
  EXPECT_FALSE(detail->IsOpen());
}

TEST_F(EventPagesTest, WithNoJoinAGoldTicketIsSpentOnlyWhenNoAdvertJoinRemains) {
  ASSERT_NE(detail, nullptr);
  OpenList();
  OpenDetail(1001);
  ASSERT_TRUE(StepUntil([] { return !MyButton::isFreeze(); }, std::chrono::seconds(8)));
  // With no join, no advert join and two tickets, a ticket is the way in, so the count goes from 2
  // to 1.
  User()->SetEventCanJoinCount(0);
  User()->SetEventGoldTicksCount(2);
  User()->SetEventWatchADCount(0);
  StartAndWait();
  EXPECT_EQ(User()->GetEventGoldTicksCount(), 1);
  // Paying with a ticket leaves no extra join behind.
  EXPECT_EQ(User()->GetEventCanJoinCount(), 0);
}

TEST_F(EventPagesTest, ADetailPageWithoutItsEventStaysClosedAndUnfrozen) {
  ASSERT_NE(detail, nullptr);
  OpenList();
  // No listed event has the id 4444, so the page finds nothing to show.
  OpenDetail(4444);
  EXPECT_FALSE(detail->IsOpen());
  // The freeze is shared by the buttons, so an opening that gives up must not leave it on.
  EXPECT_FALSE(MyButton::isFreeze());
  EXPECT_FALSE(detail->started.has_value());
}

TEST_F(EventPagesTest, ALocalBestAboveTheServersIsUploadedAndNoneAtOrBelowIt) {
  ASSERT_NE(detail, nullptr);
  OpenList();
  // Only the local best is raised, which puts it above whatever the server holds for the player.
  Events()->SetEventResultHistoryAmount(500, 1001);
  OpenDetail(1001);
  // Both must hold: the upload was counted once, and the opening has finished and released the
  // buttons.
  ASSERT_TRUE(StepUntil([&] { return detail->uploads == 1 && !MyButton::isFreeze(); }, std::chrono::seconds(8)));
  // The ranking info arrives on its own, after the upload is counted, and the last check
  // dereferences it.
  ASSERT_TRUE(StepUntil([] { return Events()->GetPlayerEventUserRankInfoById(1001).has_value(); }, std::chrono::seconds(8)));
  detail->EventPageCloseAll();
  OpenDetail(1001);
  ASSERT_TRUE(StepUntil([] { return !MyButton::isFreeze(); }, std::chrono::seconds(8)));
  // Once the server's copy has reached 500 another upload would be needless. The count is read
  // first, so the result is looked at only if an upload is still asked for.
  EXPECT_FALSE(detail->NeedUpdateScroe() && Events()->GetPlayerEventUserRankInfoById(1001)->result >= 500);
}

TEST_F(EventPagesTest, AFinishedEventsRankPrizeIsGrantedOnceAlsoWhenItsClaimUploadFails) {
  ASSERT_NE(footer, nullptr);
  OpenList();
  // Event 3001 is closed; its ranking was fetched after the end and places the player third.
  ZorvEventServiceImpl* events = Events();
  PlacedAfterTheEnd(3001, 3);
  // Fails one request to the claim's address and lets later ones through, so the first claim is
  // lost and a retry can succeed.
  local->Faults().Add(zorv_server::Fault::Status("/Zorv/EventServlet/SaveEventResultServlet", 503).Times(1));
  const int diamonds = User()->GetDiamondCount();
  const int ends = footer->endsOfChecks;
  // The check starts a chain that runs on over several frames, and PrizeChainRunning says whether
  // it is still busy.
  footer->CheckEventRankPrize();
  EXPECT_TRUE(footer->PrizeChainRunning());
  footer->CheckEventRankPrize();  // asked again while the prize is on its way: ignored
  // One more end after two calls shows that the second call was dropped and not queued.
  ASSERT_TRUE(StepUntil([&] { return footer->endsOfChecks == ends + 1; }, std::chrono::seconds(8)));
  // This saved mark is what prevents a second grant, so it has to stand even though the upload
  // failed.
  EXPECT_EQ(PlayerPrefs::GetInt(ZorvEventFooterPageController::PrizeMarkKey(3001)), 1);
  const int granted = User()->GetDiamondCount();
  EXPECT_GT(granted, diamonds) << "the band's rewards were granted";
  footer->CheckEventRankPrize();
  // With nothing to pay, the check ends within the call itself, so no frame is needed in between.
  EXPECT_EQ(footer->endsOfChecks, ends + 2) << "nothing left to show";
  EXPECT_EQ(User()->GetDiamondCount(), granted) << "a second check grants nothing";
  // The server's copy, fetched again, lacks the claim the failed upload carried: the next check
  // sends it again and grants nothing.
  PlacedAfterTheEnd(3001, 3);
  // The new result set above carries no claim while the saved mark remains. That difference is
  // what tells the check that an upload was lost.
  const int retries = footer->claimRetries;
  footer->CheckEventRankPrize();
  EXPECT_EQ(footer->claimRetries, retries + 1);
  EXPECT_TRUE(events->GetZorvEventRankPrizeIsGetReward(3001)) << "the claim is on its way again";
  // Thirty frames let the repeated claim finish; a grant tied to it would change the diamonds by
  // then.
  for (int i = 0; i < 30; ++i) Step();
  EXPECT_EQ(User()->GetDiamondCount(), granted);
  footer->CheckEventRankPrize();
  EXPECT_EQ(footer->claimRetries, retries + 1) << "sent once while it stands claimed";
}

// Two finished events with prizes: each is granted in turn, then the end of the check runs once.
// Place 1 of a level-2 event adds the "a402" frame; place 3 takes the last band that holds it.
TEST_F(EventPagesTest, TwoRankPrizesAreGrantedInTurnAndTheCheckEndsOnce) {
  ASSERT_NE(footer, nullptr);
  OpenList();
  // The clock counts in milliseconds, while the dates below are built from seconds.
  const std::int64_t now = ZorvServerTimeService::Shared()->GetCurSvTimebyms() / 1000;
  // Builds one rank band; from and to are both included, and rewards is a "code,count" text.
  const auto band = [](int from, int to, const char* rewards) {
    EventFinalRankReward made;
    made.start_num = from;
    made.end_num = to;
    made.rewards = rewards;
    return made;
  };
  std::vector<ZorvEventInfo> listed;
  // Two made-up ids, both beginning with 3, stand for two prizes waiting in the same check.
  for (int id : {3101, 3102}) {
    ZorvEventInfo event;
    event.id = id;
    event.event_reward_Level = 2;
    event.show_time = engine::DateTime::FromUnixTimeSeconds(now - 4 * 86400).ToString();
    event.start_time = engine::DateTime::FromUnixTimeSeconds(now - 3 * 86400).ToString();
    // Ended an hour ago and deleted only tomorrow, so the event is closed but still in the list.
    event.end_time = engine::DateTime::FromUnixTimeSeconds(now - 3600).ToString();
    event.delet_time = engine::DateTime::FromUnixTimeSeconds(now + 86400).ToString();
    // 3101 pays 100 for place 1. In 3102, place 3 lies in both 2 - 10 and 2 - 5 and takes the
    // later band's 50, so the two prizes add up to 150.
    event.eventFinalRankRewardList = id == 3101 ? std::vector{band(1, 1, "q001,100")}
                                                : std::vector{band(1, 1, "q001,1"), band(2, 10, "q001,10"), band(2, 5, "q001,50")};
    listed.push_back(event);
  }
  ZorvEventServiceImpl* events = Events();
  // Replaces the seeded list, so no other event's prize can enter the sum.
  events->SetZorvEventInfoList(listed);
  for (auto [id, place] : {std::pair{3101, 1}, {3102, 3}}) PlacedAfterTheEnd(id, place);
  // Checked beforehand, so that owning the frame afterwards can only come from this chain.
  // FrameReward turns the level 2 into "a402".
  ASSERT_FALSE(User()->GetUserIconIsOwn("a402"));
  const int diamonds = User()->GetDiamondCount();
  const int ends = footer->endsOfChecks;
  footer->CheckEventRankPrize();
  ASSERT_TRUE(StepUntil([&] { return footer->endsOfChecks > ends; }, std::chrono::seconds(8)));
  // A chain that ended once per prize would raise the count again during these frames.
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(footer->endsOfChecks, ends + 1) << "the chain ends once";
  EXPECT_EQ(User()->GetDiamondCount(), diamonds + 150) << "100 for first place, 50 from the band 2 - 5";
  EXPECT_TRUE(User()->GetUserIconIsOwn("a402")) << "first place's frame";
  footer->CheckEventRankPrize();
  EXPECT_EQ(User()->GetDiamondCount(), diamonds + 150) << "a second check, nothing";
}

// A rank prize shown on its page is granted once, by the reveal page its close hands it to; the
// footer's own grant is only for a prize no page showed.
TEST_F(EventTicketWindowTest, ARankPrizeShownOnItsPageIsGrantedOnceByTheRevealPage) {
  ASSERT_NE(footer, nullptr);
  // This fixture has the popup hub, so the prize can be shown on its page; the tests before it ran
  // the chain without the hub.
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(hub->zorvEventRewardPageController);
  OpenList();
  PlacedAfterTheEnd(3001, 3);
  const int diamonds = User()->GetDiamondCount();
  const int ends = footer->endsOfChecks;
  footer->CheckEventRankPrize();
  engine::GameObject* prizePage = hub->zorvEventRewardPageController.Get();
  ASSERT_TRUE(StepUntil([&] { return prizePage->activeSelf(); }, std::chrono::seconds(8))) << "the prize page shows";
  EXPECT_EQ(User()->GetDiamondCount(), diamonds) << "nothing granted while it shows";
  // Closing the page passes the prize on to the chest reveal, which is then played to its end by
  // stepping frames. The check counts as ended only after that.
  prizePage->GetComponent<ZorvEventRewardPageController>()->CloseEventRewardPage();
  engine::testing::FinishRewardPage(*chestPlayingUIManager::Shared(), [this](int frames) { Step(frames); });
  ASSERT_TRUE(StepUntil([&] { return footer->endsOfChecks == ends + 1; }, std::chrono::seconds(8)));
  EXPECT_EQ(User()->GetDiamondCount(), diamonds + 200) << "the band 1 - 10's 200 diamonds, once";
  EXPECT_EQ(PlayerPrefs::GetInt(ZorvEventFooterPageController::PrizeMarkKey(3001)), 1);
  // The saved mark makes this second check find nothing, so neither the page nor the diamonds may
  // change.
  footer->CheckEventRankPrize();
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_FALSE(prizePage->activeSelf()) << "a second check shows nothing";
  EXPECT_EQ(User()->GetDiamondCount(), diamonds + 200);
}

// The game stopped while a paid rank prize shows on its page (no write after its opening): the
// prize is kept in the save with its mark, and the next start's reveal grants it once.
TEST_F(EventTicketWindowTest, ARankPrizePaidWhileItsPageShowsIsKeptForTheNextStart) {
  ASSERT_NE(footer, nullptr);
  ASSERT_TRUE(hub->zorvEventRewardPageController);
  OpenList();
  PlacedAfterTheEnd(3001, 3);
  const int diamonds = User()->GetDiamondCount();
  engine::GameObject* prizePage = hub->zorvEventRewardPageController.Get();
  footer->CheckEventRankPrize();
  ASSERT_TRUE(StepUntil([&] { return prizePage->activeSelf(); }, std::chrono::seconds(8))) << "the prize page shows";
  {
    // From here no write reaches the save, as if the game had stopped. Restart then goes on from
    // what had been saved, and the scope ends the stop before the checks below.
    WriterStop stop(0);
    Step(5);
    stop.Restart();
  }
  // Nothing was paid out before the stop, so the prize exists only as the saved entry checked
  // next.
  EXPECT_EQ(User()->GetDiamondCount(), diamonds);
  // The key holds the rewards that wait for a reveal; the text searched for is the prize's code
  // and amount.
  EXPECT_NE(PlayerPrefs::GetString("K_G_RL", "").find("q001,200"), std::string::npos) << "kept for the next start";
  EXPECT_EQ(PlayerPrefs::GetInt(ZorvEventFooterPageController::PrizeMarkKey(3001)), 1) << "and never claimed again";
  // The page is hidden directly because closing it would itself pass the prize to the reveal,
  // which a stopped game does not do.
  prizePage->SetActive(false);
  PaymentDelivery::RevealQueued(nullptr);
  engine::testing::FinishRewardPage(*chestPlayingUIManager::Shared(), [this](int frames) { Step(frames); });
  EXPECT_EQ(User()->GetDiamondCount(), diamonds + 200) << "the next start's reveal grants it once";
  // The entry leaves the queue with the grant, so a further start has nothing to pay again.
  EXPECT_EQ(PlayerPrefs::GetString("K_G_RL", "").find("q001,200"), std::string::npos);
}

// A stop after any number of writes while a paid rank prize goes to its page: the mark that keeps
// it from being paid again and the prize waiting for the reveal are in the save together, and the
// next start's reveal grants what was kept, once. Each round starts a clean chain: the page of the
// round before is closed as a restart closes it and the reveal is drained.
TEST_F(EventTicketWindowTest, ARankPrizeIsKeptWithItsMarkWhereverTheGameStops) {
  ASSERT_NE(footer, nullptr);
  ASSERT_TRUE(hub->zorvEventRewardPageController);
  OpenList();
  engine::GameObject* prizePage = hub->zorvEventRewardPageController.Get();
  auto* prize = prizePage->GetComponent<ZorvEventRewardPageController>();
  chestPlayingUIManager* reveal = chestPlayingUIManager::Shared();
  // NextStart: the page a stop left open shows nothing after the restart; the reveal grants what
  // waits in the save.
  auto nextStart = [&] {
    // The page's own rewards are emptied before it closes, so that the close hands nothing on.
    // Only what reached the save may be granted.
    prize->duplicateResultRewardList.clear();
    prize->chestString.clear();
    if (prizePage->activeSelf()) prize->CloseEventRewardPage();
    // A chain still running would make the next round's check do nothing. A failed ASSERT in this
    // lambda leaves only the lambda.
    ASSERT_TRUE(StepUntil([&] { return !footer->PrizeChainRunning(); }, std::chrono::seconds(8))) << "the chain ended";
    // An empty queue means the stop came before the prize was saved, and then there is nothing to
    // reveal.
    if (!RevealQueues::ReadRewardList().empty()) {
      PaymentDelivery::RevealQueued(nullptr);
      engine::testing::FinishRewardPage(*reveal, [this](int frames) { Step(frames); });
    }
  };
  // Kept outside the rounds' steps because prepare records the balance and check compares with it.
  int diamonds = 0;
  // Each round stops after a different number of writes. If the mark and the prize were written
  // one after the other, one of the rounds would stop between them.
  engine::testing::StopAfterEveryWrite({
      .prepare =
          [&] {
            // The mark and the queue of the round before are both removed; a mark left over would
            // make this round's prize look paid.
            PlayerPrefs::DeleteKey(ZorvEventFooterPageController::PrizeMarkKey(3001));
            PlayerPrefs::SetString("K_G_RL", "", false);
            PlacedAfterTheEnd(3001, 3);
            diamonds = User()->GetDiamondCount();
          },
      .act =
          [&] {
            // The result of the wait below is dropped on purpose, since a stop may keep the page
            // from showing.
            footer->CheckEventRankPrize();
            (void)StepUntil([&] { return prizePage->activeSelf(); }, std::chrono::seconds(8));
            Step(5);
          },
      .check =
          [&] {
            const bool marked = PlayerPrefs::GetInt(ZorvEventFooterPageController::PrizeMarkKey(3001)) == 1;
            const bool kept = PlayerPrefs::GetString("K_G_RL", "").find("q001,200") != std::string::npos;
            // A mark without the prize would lose it, and a prize without the mark would pay it
            // twice, so the two must agree.
            EXPECT_EQ(kept, marked) << "the mark and the kept prize reach the save together";
            EXPECT_EQ(User()->GetDiamondCount(), diamonds) << "nothing is granted while the page shows";
            nextStart();
            // A round that kept nothing grants nothing here, and one that kept the prize adds
            // exactly 200.
            EXPECT_EQ(User()->GetDiamondCount(), diamonds + (kept ? 200 : 0)) << "what was kept is granted once";
          },
  });
}

// Today's list keeps each first-digit group in type order (the raw event_type, then the count),
// the open events before those to open. A panel pictures the weapon a "w"/"W" + number names,
// and draws an event to open grey and faded but, its condition met, without the lock.
TEST_F(EventPagesTest, TodaysGroupsListInTypeOrderAndAnEventToOpenIsGreyWithoutItsLock) {
  OpenList();
  // Closed first, so that the opening below builds the panels from the new list.
  list->CloseEventListPage();
  const std::int64_t now = ZorvServerTimeService::Shared()->GetCurSvTimebyms() / 1000;
  struct Listed {
    int id, type;
    const char* picture;
    std::int64_t opens;
  };
  std::vector<ZorvEventInfo> listed;
  // 10007 comes before 10005 because type 0 precedes type 3, and the group of digit 4 follows that
  // of digit 1. 903 ends the open ones. 1200 begins with 1 but opens in a day, so it goes behind
  // them.
  for (const Listed& made : {Listed{40012, 0, "W3", -3600}, Listed{10005, 3, "x12", -3600}, Listed{10007, 0, "w101", -3600},
                             Listed{903, 1, "event_board", -3600}, Listed{1200, 0, "event_board", 86400}}) {
    ZorvEventInfo event;
    event.id = made.id;
    event.event_type = made.type;
    event.pic_name = made.picture;
    event.show_time = engine::DateTime::FromUnixTimeSeconds(now - 7200).ToString();
    event.start_time = engine::DateTime::FromUnixTimeSeconds(now + made.opens).ToString();
    event.end_time = engine::DateTime::FromUnixTimeSeconds(now + 2 * 86400).ToString();
    event.delet_time = engine::DateTime::FromUnixTimeSeconds(now + 3 * 86400).ToString();
    listed.push_back(event);
  }
  Events()->SetZorvEventInfoList(listed);
  OpenList();
  std::vector<std::string> order;
  engine::Transform* today = list->eventListObj->transform();
  for (int i = 0; i < today->childCount(); ++i) {
    // Panels of an earlier, longer list can remain as hidden children, so only the active ones
    // count.
    if (today->GetChild(i)->gameObject()->activeSelf()) order.push_back(today->GetChild(i)->gameObject()->name());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"10007", "10005", "40012", "903", "1200"}));
  // The unlock effect must be over before the panel's lock and colours are read.
  ASSERT_TRUE(StepUntil([&] { return !PanelOf(list->eventListObj.Get(), 1200)->GobjUnlockTeXiao->activeSelf(); }, std::chrono::seconds(4)));
  ZorvEventPanelController* w3 = PanelOf(list->eventListObj.Get(), 40012);
  EXPECT_TRUE(w3->GobjAtkInfo->activeSelf()) << "W3 names weapon 3";
  EXPECT_EQ(w3->LabAtk->text(), "1 / 12");
  EXPECT_EQ(w3->SprAtkIcon->spriteName(), "Player_wuqi_pinjie_Bai");
  // "x12" has a number but not the letter w, so the weapon part stays hidden.
  EXPECT_FALSE(PanelOf(list->eventListObj.Get(), 10005)->GobjAtkInfo->activeSelf()) << "another letter names no weapon";
  ZorvEventPanelController* coming = PanelOf(list->eventListObj.Get(), 1200);
  EXPECT_EQ(coming->SprbaseBoard->color().ToColor32(), (engine::Color32{100, 100, 100, 255}));
  EXPECT_EQ(coming->LabEventname->color().ToColor32(), (engine::Color32{255, 255, 255, 60}));
  EXPECT_FALSE(coming->GobjLock->activeSelf()) << "its condition is met";
  EXPECT_TRUE(coming->GobjTiaoJianUnlock->activeSelf());
  EXPECT_FALSE(coming->GobjNew->activeSelf()) << "an event to open is not new";
}

// The milestone bar on targets 10, 20 and 40: marks along the bar, the last reached one current,
// the text against the next target, the fill, and the milestone tasks as the server's progress.
TEST_F(EventPagesTest, TheMilestoneBarPlacesItsMarksAndMirrorsTheProgressIntoTheMilestoneTasks) {
  ASSERT_NE(detail, nullptr);
  ZorvEventDetailProcess* bar = detail->DetPage_ZorvEventDetailProcess.Get();
  ASSERT_NE(bar, nullptr);
  ZorvEventInfo event;
  // The id is in no list: the bar is drawn from the event passed in, so no page has to be opened.
  event.id = 4321;
  std::vector<EventLandRankReward> lands(3);
  // 10 << i gives the targets 10, 20 and 40, while 10 * (i + 1) gives 10, 20 and 30. The third
  // pair differs, so mixing up the two fields would show there.
  for (int i = 0; i < 3; ++i) lands[static_cast<std::size_t>(i)] = {"q000", 10 * (i + 1), 10 << i, i + 1, event.id};
  event.eventLandRankRewardList = lands;
  ITaskService* tasks = ServiceFactory::ComposedTaskService();
  ASSERT_NE(tasks, nullptr);
  const auto markColour = [&](int i) {
    return bar->GobjMarkList->transform()->GetChild(i)->gameObject()->GetComponent<ItemBar>()->ItemBG->color().ToColor32();
  };
  const engine::Color32 current{255, 127, 0, 255}, other{0, 0, 0, 100};
  // The rows go from 25 down to 0 and up to 40 on the same bar, so each refresh has to redraw it
  // in full. At 40 no mark is current because the last one is reached.
  struct Case {
    int progress;
    const char* text;
    float fill;
    int current;  // the current mark, -1 for none
  } cases[] = {{25, "25 / 40", 0.625f, 1}, {0, "0 / 10", 0, -1}, {40, "40 / 40", 1, -1}};
  // From mark / 40 * 575.6 - 287.8: 10 gives -143.9, 20 the middle and 40 the right end.
  constexpr std::array<float, 3> kMarkX{-143.9f, 0.0f, 287.8f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    EventResult own;
    own.event_id = event.id;
    own.user_id = User()->GetZorvUserId();
    own.progress = c.progress;
    // The bar reads the player's progress from the event service, so it has to be set there before
    // the refresh.
    Events()->SetUserSelfRankInfo(own);
    bar->RefreshProcessTask(event, false);
    EXPECT_EQ(bar->LabCurSelfProgressText->text(), c.text);
    EXPECT_FLOAT_EQ(bar->SliderProcessTotal->fillAmount(), c.fill);
    for (int i = 0; i < 3; ++i) {
      engine::Transform* mark = bar->GobjMarkList->transform()->GetChild(i);
      EXPECT_NEAR(mark->localPosition().x, kMarkX[static_cast<std::size_t>(i)], 1e-3) << i;
      EXPECT_EQ(mark->gameObject()->name(), std::to_string(i + 1));
      EXPECT_EQ(markColour(i), i == c.current ? current : other) << i;
      // A milestone's task id is the event id times 10000 plus its index, here 43210000 to
      // 43210002.
      const int task = event.id * 10000 + i;
      // A task is complete exactly when the progress has reached its own target, so at 25 the
      // first two are and the third is not.
      EXPECT_EQ(tasks->GetTaskIsComplete(task), c.progress >= (10 << i)) << task;
      EXPECT_EQ(tasks->GetTaskProgressCurrentCount(task), c.progress) << task;
      EXPECT_TRUE(bar->GobjProcessRewardList->transform()->GetChild(i)->gameObject()->activeSelf());
    }
    EXPECT_FALSE(bar->GobjMarkList->transform()->GetChild(3)->gameObject()->activeSelf()) << "marks past the milestones stay hidden";
  }
}

// Yesterday's list says its events have ended, in red; offline, the retry block says why.
TEST_F(EventPagesTest, YesterdaysListReadsEndedAndAnOfflineListReadsNoConnection) {
  OpenList();
  list->ShowYesterdayList();
  // Changing to the other list freezes the buttons for a while; the texts are read once that is
  // over.
  ASSERT_TRUE(StepUntil([] { return !MyButton::isFreeze(); }, std::chrono::seconds(4)));
  auto* ended = list->EndTime->GetComponent<engine::Label>();
  EXPECT_TRUE(list->EndTime->activeSelf());
  EXPECT_EQ(ended->text(), eventpages::Text("Event_EventListPage_End_Tips"));
  // A key without a row reads as the key itself, and then the comparison above would pass without
  // a real text.
  EXPECT_NE(ended->text(), "Event_EventListPage_End_Tips") << "the text has its language row";
  EXPECT_EQ(ended->color(), engine::Color::red());
  EXPECT_FALSE(list->timeinfo->activeSelf());
  // The connection goes only after the list has loaded; CheckAllEventList then looks at the
  // reachability again and shows the block.
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  list->CheckAllEventList();
  EXPECT_TRUE(list->NoConnectFunction->activeSelf());
  EXPECT_TRUE(list->NoConnectTips->gameObject()->activeSelf());
  EXPECT_EQ(list->NoConnectTips->text(), eventpages::Text("Event_EventListPage_NoConnect_Tips"));
  EXPECT_NE(list->NoConnectTips->text(), "Event_EventListPage_NoConnect_Tips");
}

// The bar's coin button leaves every event page for the market's coin page.
TEST_F(EventPagesTest, TheFootersCoinButtonClosesTheEventPagesForTheMarket) {
  OpenList();
  int toMarket = 0;
  const std::uint64_t watch =
      NotificationCenter::DefaultCenter()->AddObserver(Names::HOME_TO_MARKET_COIN, std::function<void()>([&] { ++toMarket; }));
  footer->EventToMarketCoin();
  // The observer refers to a local counter, so it is taken off as soon as the press is done.
  NotificationCenter::DefaultCenter()->RemoveObserver(watch);
  EXPECT_EQ(toMarket, 1);
  EXPECT_FALSE(list->IsOpen());
  // The bar belongs to the footer page and must go along with the list.
  EXPECT_FALSE(footer->container->activeSelf());
}

TEST_F(EventTicketWindowTest, DiamondsAndAHeldTicketGiveTheRunOnceAndTheLayoutFollowsTheTickets) {
  ASSERT_NE(hub, nullptr);
  OpenList();
  User()->SetEventCanJoinCount(0);
  User()->SetEventGoldTicksCount(0);
  // The method adds a difference, so target minus current sets the balance to exactly 149, one
  // below the price of 150.
  User()->AddDiamondCount(149 - User()->GetDiamondCount(), false);
  ZorvEventBuyTicksWindows* window = Open(1001);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->GobjBuyWindows_vessra->activeSelf()) << "without tickets";
  EXPECT_FALSE(window->GobjBuyWindowsHaveGoldTicks->activeSelf());
  // The refused purchase must leave the balance as it was and must not run the success callback.
  window->DiamondBuyTicksSuccess();
  EXPECT_EQ(succeeded, 0) << "149 diamonds are short";
  EXPECT_EQ(User()->GetDiamondCount(), 149);
  User()->AddDiamondCount(1, false);
  // 150 pays the price exactly: the balance falls to 0, one join is added and the success runs.
  window->DiamondBuyTicksSuccess();
  EXPECT_EQ(succeeded, 1);
  EXPECT_EQ(User()->GetDiamondCount(), 0);
  EXPECT_EQ(User()->GetEventCanJoinCount(), 1);
  window->StartGame();
  EXPECT_EQ(succeeded, 1) << "no ticket held, and the success of a showing runs once";
  User()->SetEventGoldTicksCount(1);
  // The layout is chosen when the window opens, so it is opened again after the ticket count
  // changed. A new showing may also run its success once more.
  window = Open(1001);
  EXPECT_TRUE(window->GobjBuyWindowsHaveGoldTicks->activeSelf()) << "with tickets";
  EXPECT_TRUE(window->GobjUseGoldTicks->activeSelf());
  // With a ticket held, the same button that did nothing above now starts the run.
  window->StartGame();
  EXPECT_EQ(succeeded, 2);
  EXPECT_EQ(backs, 0) << "the back action is kept, never run";
}

TEST_F(EventTicketWindowTest, TheAdvertJoinIsOnceADayExceptInTheSpecialEvents) {
  ASSERT_NE(hub, nullptr);
  OpenList();
  // The count is of advert joins still left, so 0 means that today's is used.
  User()->SetEventWatchADCount(0);
  ZorvEventBuyTicksWindows* window = Open(1001);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->CouldNoLimitWatchAD());
  EXPECT_FALSE(window->GobjRealMoneyModeWatchADButton->activeSelf()) << "the day's advert join is used";
  EXPECT_TRUE(window->GobjRealMoneyModeWatchADGotButton->activeSelf());
  // Both countdowns point at 0:00:00 of the next server day.
  const engine::DateTime now = ZorvServerTimeService::Shared()->GetCurSvDateTime();
  const engine::DateTime next = ZorvEventBuyTicksWindows::NextServerDay();
  // A tick is 100 nanoseconds, so 10,000,000 make a second. A time that divides evenly by a day is
  // midnight.
  constexpr std::int64_t kDay = 86400LL * 10'000'000LL;
  EXPECT_EQ(next.ticks() % kDay, 0);
  EXPECT_GT(next.ticks(), now.ticks());
  // At exactly midnight the next day is a full day off, which is why a whole day is still allowed.
  EXPECT_LE(next.ticks() - now.ticks(), kDay);
  const long long left = (next.ticks() - now.ticks()) / 10'000'000;
  for (DaoJishiTool* tool : {window->ToolRealMoneyModeWatchADDaoJiShi.Get(), window->ToolWatchADHaveGoldTicksDaoJiShi.Get()}) {
    ASSERT_NE(tool, nullptr);
    const std::string text = tool->GetComponent<engine::Label>()->text();
    // A second may pass between the label's last update and the time read here, so one second less
    // is accepted as well.
    EXPECT_TRUE(text == tool->GetTimeinForm(left) || text == tool->GetTimeinForm(left - 1)) << text;
  }
  // Opened again for a special id with the count still at 0: the advert button shows all the same.
  window = Open(902);
  EXPECT_TRUE(window->CouldNoLimitWatchAD()) << "an id beginning with 9";
  EXPECT_TRUE(window->GobjRealMoneyModeWatchADButton->activeSelf());
}

TEST_F(EventPagesTest, AnOutfitPartsUnlockTextFollowsItsWay) {
  // A score goes through the short form, so 12000 has to appear as 12K.
  EXPECT_NE(ZorvEventDetailAddition::PartUnlockText(GetAway::SCORE, 12000).find("12K"), std::string::npos);
  // rfind with position 0 looks only at the start of the text, so this asks whether the text
  // begins with the tag.
  EXPECT_EQ(ZorvEventDetailAddition::PartUnlockText(GetAway::SCORE, 12000).rfind("[FFE300FF]", 0), 0u);
  EXPECT_NE(ZorvEventDetailAddition::PartUnlockText(GetAway::DARK, 2000000).find(" 2000000 "), std::string::npos)
      << "the challenge ways write the price in full";
  EXPECT_EQ(ZorvEventDetailAddition::PartUnlockText(GetAway::EVENT, 5).rfind("[00F4FFFF]", 0), 0u);
  // A part that is bought has no condition to describe, so its text is empty.
  EXPECT_EQ(ZorvEventDetailAddition::PartUnlockText(GetAway::PRICE, 5), "");
}

TEST_F(EventPagesTest, ACoinPricedBonusItemIsPaidOnceAndRevealedAsItself) {
  ASSERT_NE(detail, nullptr);
  OpenList();
  // Works on a copy of the loaded list: the loop gives 1001 a single bonus item, and the whole
  // list is put back afterwards.
  std::vector<ZorvEventInfo> listed = *Events()->LoadLocalAllEvents();
  for (ZorvEventInfo& event : listed) {
    if (event.id != 1001) continue;
    EventAdditionInfo hair;
    hair.bonus_id = "H00_48";  // not in key form: found by its key all the same
    hair.bonus_value = "10";
    // Way 1 is a price in coins, so 600 held less the price of 500 leaves the 100 checked below.
    hair.bonus_getway = 1;
    hair.bonus_getwayprice = 500;
    hair.bonus_modol = "0";
    event.eventAdditonInfoList = std::vector<EventAdditionInfo>{hair};
  }
  Events()->SetZorvEventInfoList(listed);
  // Must come before the press; the difference brings the balance to 600 whatever it was.
  User()->AddCoinCount(600 - User()->GetCoinCount());
  OpenDetail(1001);
  ASSERT_TRUE(StepUntil([] { return !MyButton::isFreeze(); }, std::chrono::seconds(8)));
  auto* addition = detail->DetPage_ZorvEventDetailAddition.Get();
  engine::GameObject* bar = addition->additemList->transform()->GetChild(0)->gameObject();
  // AddItemKey turns the leading H into a small h, and the bar carries that form as its name.
  EXPECT_EQ(bar->name(), "h00_48");
  bar->GetComponent<ZorvEventAddtionItemController>()->ClickButton();
  // Success counts completed purchases, so 1 means that a single press paid once.
  EXPECT_EQ(addition->Success, 1);
  EXPECT_EQ(User()->GetCoinCount(), 100);
  EXPECT_EQ(addition->addItemID, "h00_48") << "the reward is the item's own key";
}

TEST_F(EventPagesTest, TheInPageGuideWalksRankBonusAndMilestonesOnceAndThenStaysAway) {
  ASSERT_NE(detail, nullptr);
  OpenList();
  OpenDetail(1001);
  // The guide is a component on an object inside the detail page, so it exists while its object is
  // hidden.
  auto* guide = detail->guideObj->GetComponent<ZorvEventGuideWindows>();
  ASSERT_NE(guide, nullptr);
  ASSERT_TRUE(detail->guideObj->activeSelf()) << "a fresh player sees the guide";
  EXPECT_TRUE(guide->RankGuide->activeSelf());
  EXPECT_EQ(guide->LabInfo->text(), eventpages::Text("Guide_Game_Event_Rank"));
  guide->ClickButton();
  // The buttons stay frozen until the new step is shown, so the wait has to stand between two
  // presses.
  ASSERT_TRUE(StepUntil([] { return !MyButton::isFreeze(); }, std::chrono::seconds(8))) << "each step shows after its second";
  EXPECT_TRUE(guide->addItemsGuide->activeSelf());
  guide->ClickButton();
  ASSERT_TRUE(StepUntil([] { return !MyButton::isFreeze(); }, std::chrono::seconds(8)));
  EXPECT_TRUE(guide->ProcessGuide->activeSelf());
  guide->ClickButton();
  EXPECT_FALSE(detail->guideObj->activeSelf()) << "the last step closes it";
  // The page is closed and opened again, since the finished guide has to be remembered beyond one
  // showing.
  detail->EventPageCloseAll();
  OpenDetail(1001);
  EXPECT_FALSE(detail->guideObj->activeSelf()) << "once done, never again";
  // Step 13 has no highlight and no text among these three, so the two calls must clear what the
  // earlier steps left.
  guide->SetGuangquanShow(13);
  guide->SetGuideInfoText(13);
  EXPECT_FALSE(guide->RankGuide->activeSelf() || guide->addItemsGuide->activeSelf() || guide->ProcessGuide->activeSelf());
  EXPECT_EQ(guide->LabInfo->text(), "");
  // Without a step action the button runs the window's own action alone.
  int own = 0;
  guide->SetButtonFunc([&] { ++own; });
  guide->SetGuideButtonFunc(14, nullptr);
  guide->ClickButton();
  EXPECT_EQ(own, 1);
  // The action refers to a local variable, while the guide lives until the fixture is torn down,
  // so it is removed here.
  guide->SetButtonFunc(nullptr);
}

TEST_F(EventTicketWindowTest, JoinsTicketsAndAdvertJoinsDecideTheSpendOrTheWindow) {
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(detail, nullptr);
  OpenList();
  // The first three numbers are set before the press; the last three fields are what must hold
  // after it.
  struct Row {
    int joins, tickets, adverts;
    int joinsAfter, ticketsAfter;
    bool window;
  } rows[] = {
      {1, 2, 1, 0, 2, false},  // a free join first
      {0, 2, 0, 0, 1, false},  // no advert join left: a gold ticket
      {0, 2, 1, 0, 2, true},   // an advert join left: the window offers it
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.joins) + "/" + std::to_string(row.tickets) + "/" + std::to_string(row.adverts));
    // A start left from the row before would make has_value true at once, and the wait would prove
    // nothing.
    detail->started.reset();
    OpenDetail(1001);
    ASSERT_TRUE(StepUntil([] { return !MyButton::isFreeze(); }, std::chrono::seconds(8)));
    // The counts are set after the opening has finished, so nothing the opening does can change
    // them before the press.
    User()->SetEventCanJoinCount(row.joins);
    User()->SetEventGoldTicksCount(row.tickets);
    User()->SetEventWatchADCount(row.adverts);
    // The last row is not meant to start a run, so the wait after this press may run out and its
    // result is ignored.
    detail->StartEventMactch();
    (void)StepUntil([&] { return detail->started.has_value(); }, std::chrono::seconds(2));
    auto* window = hub->gameObject()->GetComponentInChildren<ZorvEventBuyTicksWindows>(true);
    const bool shown = window != nullptr && window->GobjBuyWindowsHaveGoldTicks->activeSelf();
    // The ticket layout shows only where payment is allowed; without payment the last row shows no
    // window, but still spends nothing and starts nothing.
    EXPECT_EQ(shown, row.window && GameGate::sharedInstance()->CanPay());
    EXPECT_EQ(detail->started.has_value(), !row.window);
    EXPECT_EQ(User()->GetEventCanJoinCount(), row.joinsAfter);
    EXPECT_EQ(User()->GetEventGoldTicksCount(), row.ticketsAfter);
    // Closed after each row, so that the next one cannot mistake an old window for its own.
    if (window != nullptr) window->CloseBuyTicksWindows();
  }
}

TEST_F(EventPagesTest, OpenEventsAreGroupedByTheFirstDigitOfTheirIds) {
  const std::int64_t now = ZorvServerTimeService::Shared()->GetCurSvTimebyms() / 1000;
  std::vector<ZorvEventInfo> listed;
  // Neither this order nor a plain numeric sort, which would put 903 first, gives the expected
  // result. Only grouping by the first digit does.
  for (int id : {40012, 10005, 903}) {
    ZorvEventInfo event;
    event.id = id;
    event.show_time = engine::DateTime::FromUnixTimeSeconds(now - 7200).ToString();
    event.start_time = engine::DateTime::FromUnixTimeSeconds(now - 3600).ToString();
    event.end_time = engine::DateTime::FromUnixTimeSeconds(now + 86400).ToString();
    event.delet_time = engine::DateTime::FromUnixTimeSeconds(now + 2 * 86400).ToString();
    event.event_type = id == 903 ? 1 : 0;
    listed.push_back(event);
  }
  Events()->SetZorvEventInfoList(listed);
  std::vector<int> order;
  // Asks the service directly, so the order is checked apart from the list page that draws it.
  for (const ZorvEventInfo& event : Events()->GetSpecialEventStatusEventList(EventStatus::OPEN)) order.push_back(event.id);
  EXPECT_EQ(order, (std::vector<int>{10005, 40012, 903}));
}

// A rank band's rewards fill the row's last cells; a long row's first is pale gold; "-1" and codes
// the game's tables do not know leave their cell hidden; weapons and chests stand as models on the
// list's clip layer and go back to the pool.
TEST_F(EventPagesTest, ARankRowRightAlignsItsRewardsAndPicturesOnlyWhatTheTablesKnow) {
  engine::GameObject* object = UiPages::Load(ZorvEventDetailRankRewards::kRowTemplate, nullptr);
  auto* row = object != nullptr ? object->GetComponent<ZorvEventDetailRanKRewardItem>() : nullptr;
  ASSERT_NE(row, nullptr);
  // Handed to the fixture, which destroys it at the end even if a later ASSERT leaves the test
  // early.
  roots.push_back(object);
  // The row has four cells, so two rewards leave the first two hidden, and five rewards still show
  // only four.
  ASSERT_EQ(row->RewardList->transform()->childCount(), 4);
  const auto cell = [&](int i) { return row->RewardList->transform()->GetChild(i)->gameObject()->GetComponent<ItemBar>(); };
  // Writes the row as text, x for a shown cell and a dot for a hidden one, so a failure prints the
  // whole pattern.
  const auto shown = [&] {
    std::string marks;
    for (int i = 0; i < 4; ++i) marks += cell(i)->gameObject()->activeSelf() ? 'x' : '.';
    return marks;
  };
  const engine::Color32 gold{255, 244, 154, 255};
  // cells is the expected pattern from left to right; goldFirst tells whether the first shown cell
  // has the gold colour.
  struct Case {
    const char* rewards;
    const char* cells;
    bool goldFirst;
  } cases[] = {
      {"q001,300;q000,10", "..xx", false},
      {"b000,1;W101,1;q001,5;q000,5", "xxxx", true},
      {"q001,1;-1,0;q000,1", ".x.x", false},
      {"zz9,1;../UI/EventPanel,1;q000,1", "...x", false},
      {"q001,1;q001,2;q001,3;q001,4;q001,5", "xxxx", true},
  };
  // The cases share one row object, so each call must also undo what the case before it showed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rewards);
    EventFinalRankReward band;
    band.rewards = c.rewards;
    row->SetRewardList(band, false);
    EXPECT_EQ(shown(), c.cells);
    // Takes the first shown cell, which is not cell 0 in a short row: for "..xx" it is cell 2.
    const int first = static_cast<int>(std::string(c.cells).find('x'));
    EXPECT_EQ(cell(first)->ItemBG->color().ToColor32() == gold, c.goldFirst);
  }
  EventFinalRankReward models;
  models.rewards = "b000,1;W101,1;q001,5;q000,7";
  // The same four kinds of reward again, now drawn as the previous day's row, which has its own
  // cell colour.
  row->SetRewardList(models, true);
  EXPECT_EQ(cell(3)->LabMainIntro->text(), "x7");
  EXPECT_EQ(cell(3)->ItemBG->color().ToColor32(), (engine::Color32{255, 110, 127, 76})) << "the previous day's cell";
  for (int i : {0, 1}) {
    engine::Transform* holder = cell(i)->SprMainICON->transform();
    // A model hangs as a child below the icon, whose own sprite is switched off meanwhile.
    ASSERT_EQ(holder->childCount(), 1) << "cell " << i << " holds its model";
    EXPECT_FALSE(cell(i)->SprMainICON->enabled()) << "a model, not a sprite";
    EXPECT_EQ(holder->GetChild(0)->gameObject()->layer(), engine::LayerMask::NameToLayer("weaponclip"));
  }
  EXPECT_FLOAT_EQ(cell(0)->SprMainICON->transform()->GetChild(0)->localScale().x, 16.9f) << "the chest";
  EXPECT_EQ(cell(2)->SprMainICON->width(), 58) << "a goods icon at its size";
  // Gives the pooled models back. A model left behind would stand beside the next reward drawn in
  // that cell.
  row->CleanObjectFromPool();
  for (int i : {0, 1}) EXPECT_EQ(cell(i)->SprMainICON->transform()->childCount(), 0) << "cell " << i;
}

TEST_F(EventPagesTest, ATrialWeaponIsOfferedAndALoanEndedASecondAgoNoLongerCounts) {
  OpenList();
  EventAdditionInfo weapon;
  weapon.event_id = 1001;
  weapon.bonus_id = "W101";
  weapon.bonus_value = "20";
  // Way 4 is the loan, the one way for which the lent state below matters.
  weapon.bonus_getway = 4;
  // 101 is the number in W101. The weapon service now knows the weapon as on trial, and Judge has
  // to tell that from owning it.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService()->SetWeaponIsTryOrNot(101, true);
  EXPECT_FALSE(ZorvEventDetailAddition::Judge(1001, weapon).owned) << "a weapon on trial is not the player's";
  GameStatisticsService* stats = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
  // Loan times are kept in server ticks, 10,000,000 to a second, so the current time is taken in
  // the same unit.
  const std::int64_t now = ZorvServerTimeService::Shared()->GetCurSvDateTime().ticks();
  constexpr std::int64_t kSecond = 10'000'000;
  EXPECT_FALSE(ZorvEventDetailAddition::Judge(1001, weapon).lent) << "never lent";
  // A loan is stored as the moment it ends, under the event id followed by the item; here it has a
  // minute left.
  stats->SetTryEventAddtionTime(ZorvEventDetailAddition::LoanKey(1001, weapon), now + 60 * kSecond);
  EXPECT_TRUE(ZorvEventDetailAddition::Judge(1001, weapon).lent);
  // The same key with an end in the past: the stored time stays, and the comparison with the
  // server's clock ends the loan.
  stats->SetTryEventAddtionTime(ZorvEventDetailAddition::LoanKey(1001, weapon), now - kSecond);
  EXPECT_FALSE(ZorvEventDetailAddition::Judge(1001, weapon).lent) << "a loan ended a second ago";
  weapon.bonus_id = "W1005";
  // The id in front comes from the first argument; the item's own event_id is still 1001.
  EXPECT_EQ(ZorvEventDetailAddition::LoanKey(3012, weapon), "3012W1005");
}

// Short of coins where payment is allowed, a coin-priced item offers the coin pack for the
// shortfall; bought, the press is tried again and pays; closed, nothing is spent.
TEST_F(EventTicketWindowTest, ACoinPricedItemShortOfCoinsOffersTheCoinPackAndBuysOnceItIsBought) {
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(detail, nullptr);
  OpenList();
  // 300 coins against the price of 500 leaves 200 missing.
  User()->AddCoinCount(300 - User()->GetCoinCount());
  OpenDetail(1001);
  ASSERT_TRUE(StepUntil([] { return !MyButton::isFreeze(); }, std::chrono::seconds(8)));
  auto* addition = detail->DetPage_ZorvEventDetailAddition.Get();
  auto* hair = addition->additemList->transform()->Find("h003")->gameObject()->GetComponent<ZorvEventAddtionItemController>();
  ASSERT_NE(hair, nullptr);
  hair->ClickButton();
  EXPECT_EQ(User()->GetCoinCount(), 300) << "nothing spent while short";
  EXPECT_EQ(addition->Success, 0);
  auto* pack = hub->gameObject()->GetComponentInChildren<BuyCoinPanel>(true);
  // What a press offers depends on whether payment is allowed, so the test splits here and ends
  // early without it.
  if (!GameGate::sharedInstance()->CanPay()) {
    EXPECT_TRUE(pack == nullptr || !pack->isShown()) << "without payments only the missing-coins popup";
    return;
  }
  ASSERT_NE(pack, nullptr);
  EXPECT_TRUE(pack->isShown());
  EXPECT_EQ(pack->sourceIndexCode, 111);
  // false reports a pack closed without buying, so the item must not be paid.
  pack->buyCoinCallBack(false);
  EXPECT_EQ(User()->GetCoinCount(), 300);
  // A second press offers the pack again. The coins are added by hand because the callback only
  // reports the purchase: 300 + 200 - 500 leaves 0.
  hair->ClickButton();
  User()->AddCoinCount(200);
  pack->buyCoinCallBack(true);
  EXPECT_EQ(User()->GetCoinCount(), 0) << "the item paid from the coins bought";
  EXPECT_EQ(addition->Success, 1);
  EXPECT_EQ(addition->addItemID, "h003");
}

// Two events of kind 2 met in the same build both play the unlock effect; later builds neither.
// 902 met shows only the event-currency icon on white.
TEST_F(EventPagesTest, TheUnlockEffectPlaysOnEveryPanelOfAKindInTheBuildThatMeetsItOnly) {
  OpenList();
  list->CloseEventListPage();
  const std::int64_t now = ZorvServerTimeService::Shared()->GetCurSvTimebyms() / 1000;
  std::vector<ZorvEventInfo> listed;
  // Two ids of kind 2 in one list, and 902 for the icon check further down.
  for (int id : {2005, 2006, 902}) {
    ZorvEventInfo event;
    event.id = id;
    // This picture names no weapon, so the panels differ only by their ids.
    event.pic_name = "event_board";
    event.show_time = engine::DateTime::FromUnixTimeSeconds(now - 7200).ToString();
    event.start_time = engine::DateTime::FromUnixTimeSeconds(now - 3600).ToString();
    event.end_time = engine::DateTime::FromUnixTimeSeconds(now + 86400).ToString();
    event.delet_time = engine::DateTime::FromUnixTimeSeconds(now + 2 * 86400).ToString();
    listed.push_back(event);
  }
  Events()->SetZorvEventInfoList(listed);
  // Panels are reused by place: count each one's plays from here.
  const auto plays = [&] {
    std::vector<int> counts;
    engine::Transform* today = list->eventListObj->transform();
    for (int i = 0; i < today->childCount(); ++i) {
      counts.push_back(today->GetChild(i)->gameObject()->GetComponent<ZorvEventPanelController>()->unlockPlays);
    }
    return counts;
  };
  // Taken after the list was replaced but before the opening builds it, so only that build's plays
  // are counted.
  const std::vector<int> before = plays();
  OpenList();
  ZorvEventPanelController* first = PanelOf(list->eventListObj.Get(), 2005);
  ZorvEventPanelController* second = PanelOf(list->eventListObj.Get(), 2006);
  ZorvEventPanelController* currency = PanelOf(list->eventListObj.Get(), 902);
  ASSERT_TRUE(first != nullptr && second != nullptr && currency != nullptr);
  // A panel with no earlier count at its place is new and starts from 0; for the others the
  // earlier count is taken off.
  const auto playedSince = [&](const std::vector<int>& then, ZorvEventPanelController* panel) {
    const int place = panel->transform()->GetSiblingIndex();
    return panel->unlockPlays - (place < static_cast<int>(then.size()) ? then[static_cast<std::size_t>(place)] : 0);
  };
  EXPECT_EQ(playedSince(before, first), 1);
  EXPECT_EQ(playedSince(before, second), 1) << "the kind's second panel plays in the same build";
  EXPECT_TRUE(currency->SprYuRenIcon->gameObject()->activeSelf());
  // The kind icons exclude each other, so the three others must be hidden while the currency icon
  // shows.
  for (engine::AtlasSprite* other : {currency->SprWeaponIcon.Get(), currency->SprDarkIcon.Get(), currency->SprShaoNvIcon.Get()}) {
    EXPECT_FALSE(other->gameObject()->activeSelf());
  }
  EXPECT_EQ(currency->bgWhite->color(), engine::Color::white());
  // The effect has to run out before the list closes, so that the next build starts from settled
  // panels.
  ASSERT_TRUE(StepUntil([&] { return !first->GobjUnlockTeXiao->activeSelf(); }, std::chrono::seconds(4)));
  list->CloseEventListPage();
  // The second count starts here, after the first build's plays, so that they are not counted
  // again.
  const std::vector<int> seen = plays();
  OpenList();
  EXPECT_EQ(playedSince(seen, first) + playedSince(seen, second), 0) << "a later build plays it on neither";
}

// StateOf is static and needs no page, so this test runs without the fixture and its server.
TEST(EventBonusBarTest, TheButtonAreaStandsInOneOfFiveStates) {
  using State = ZorvEventAddtionItemController::ButtonState;
  // The rows are StateOf's arguments and its answer. Owning beats both the way and a loan, way 3
  // is a price only where payment is allowed, way 0 stays locked and way 4 depends on the loan. 7,
  // which has no rule of its own here, falls to Price.
  struct Row {
    bool owned;
    int way;
    bool canPay, lent;
    State state;
  } rows[] = {
      {false, 1, false, false, State::Price},  {false, 2, false, false, State::Price},
      {false, 3, true, false, State::Price},   {false, 3, false, false, State::Locked},
      {false, 0, true, false, State::Locked},  {false, 4, true, false, State::OnLoan},
      {false, 4, true, true, State::Lent},     {true, 4, true, true, State::Owned},
      {true, 1, true, false, State::Owned},    {false, 7, true, false, State::Price},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.way) + (row.owned ? " owned" : "") + (row.canPay ? " pay" : "") + (row.lent ? " lent" : ""));
    EXPECT_EQ(ZorvEventAddtionItemController::StateOf(row.owned, row.way, row.canPay, row.lent), row.state);
  }
}

// The seeded event 1001 offers a bonus item on each way: h003 for coins (1), W101 on loan (4),
// e10_0 for real money (2), h00_48 locked (0), w102 for real money where payment is allowed (3).
TEST_F(EventPagesTest, EachBonusBarDrawsItsWayOfGettingAndItsTags) {
  ASSERT_NE(detail, nullptr);
  OpenList();
  OpenDetail(1001);
  ASSERT_TRUE(StepUntil([] { return !MyButton::isFreeze(); }, std::chrono::seconds(8)));
  auto* addition = detail->DetPage_ZorvEventDetailAddition.Get();
  // Finds a bar by its item's key and gives null if there is none, so a missing bar fails its
  // ASSERT before it is used.
  const auto bar = [&](std::string_view key) -> ZorvEventAddtionItemController* {
    engine::Transform* found = addition->additemList->transform()->Find(key);
    return found != nullptr ? found->gameObject()->GetComponent<ZorvEventAddtionItemController>() : nullptr;
  };
  // Payment may be allowed or not where the test runs, so the checks that depend on it compare
  // with this value.
  const bool canPay = GameGate::sharedInstance()->CanPay();
  using State = ZorvEventAddtionItemController::ButtonState;

  ZorvEventAddtionItemController* coins = bar("h003");
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->state(), State::Price);
  EXPECT_EQ(coins->LabButton->text(), "500");
  EXPECT_EQ(coins->SprButtonICON->spriteName(), "Player_Icon_Coins_Big");
  EXPECT_TRUE(coins->Button->activeSelf());
  // The label sits inside a tag object, and that parent is what is switched on and off.
  EXPECT_EQ(coins->LabOffMessege->transform()->parent()->gameObject()->activeSelf(), canPay) << "the discount tag needs payment";
  EXPECT_EQ(coins->LabYuanjia->transform()->parent()->gameObject()->activeSelf(), canPay);
  if (canPay) { EXPECT_EQ(coins->LabOffMessege->text(), eventpages::Text("Event_EventDetailPage_additionItems_Equieped_50%OFFMessege")); }

  ZorvEventAddtionItemController* loan = bar("W101");
  ASSERT_NE(loan, nullptr);
  // OnLoan means the item can be borrowed; Lent, further down, means that it has been.
  EXPECT_EQ(loan->state(), State::OnLoan);
  EXPECT_FALSE(loan->Button->activeSelf());
  EXPECT_TRUE(loan->GobjTryEvtAddtion->activeSelf()) << "the borrow button";
  EXPECT_FALSE(loan->LabDaoJishi->gameObject()->activeSelf());
  EXPECT_FALSE(loan->LabOffMessege->transform()->parent()->gameObject()->activeSelf()) << "a loan shows no tag";

  ASSERT_NE(loan->SprIcon.Get(), nullptr);
  // A weapon is shown as a pooled model below the icon, and a hair as the icon's own sprite.
  EXPECT_EQ(loan->SprIcon->transform()->childCount(), 1) << "the weapon's model";
  EXPECT_EQ(coins->SprIcon->transform()->childCount(), 0) << "a hair shows its icon";
  EXPECT_TRUE(coins->SprIcon->enabled());

  ZorvEventAddtionItemController* paid = bar("e10_0");
  ASSERT_NE(paid, nullptr);
  EXPECT_EQ(paid->state(), State::Price);
  EXPECT_EQ(paid->SprButtonICON->spriteName(), "Player_Icon_meiyuan_Big");
  EXPECT_FALSE(paid->LabOffMessege->transform()->parent()->gameObject()->activeSelf()) << "way 2 has no discount tag";
  EXPECT_EQ(paid->LabYuanjia->transform()->parent()->gameObject()->activeSelf(), canPay);

  ZorvEventAddtionItemController* locked = bar("h00_48");
  ASSERT_NE(locked, nullptr);
  EXPECT_EQ(locked->state(), State::Locked);
  EXPECT_EQ(locked->LabButton->text(), eventpages::Text("LOCKING"));
  EXPECT_EQ(locked->SprButtonICON->spriteName(), "SUO");

  // The seed writes this item with a small w, but its bar is named by the key, which has a capital
  // W.
  ZorvEventAddtionItemController* where = bar("W102");
  ASSERT_NE(where, nullptr);
  EXPECT_EQ(where->state(), canPay ? State::Price : State::Locked);
  EXPECT_EQ(where->LabOffMessege->transform()->parent()->gameObject()->activeSelf(), canPay);

  // Lent: the equipped mark reads the loan and its countdown runs.
  const std::string loanKey = "1001W101";
  // The end of the loan, 600 s ahead, is stored before the button is set, because the button's
  // state is looked up by this key.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->SetTryEventAddtionTime(
      loanKey, ZorvServerTimeService::Shared()->GetCurSvDateTime().ticks() + 600LL * 10'000'000LL);
  loan->SetButtonZhuangtai(false, 4, "0", loanKey);
  EXPECT_EQ(loan->state(), State::Lent);
  EXPECT_TRUE(loan->GotMark->activeSelf());
  EXPECT_FALSE(loan->GobjTryEvtAddtion->activeSelf());
  EXPECT_TRUE(loan->LabDaoJishi->gameObject()->activeSelf());
  EXPECT_EQ(loan->LabGotit->text(), eventpages::Text("LinshiAddtion"));
  // A hair laid out on the weapon's bar sends the weapon's model back to the pool.
  loan->SetPicture("h003");
  // The same bar may be given another kind of item later, so the old model must go and the sprite
  // must be switched on again.
  EXPECT_EQ(loan->SprIcon->transform()->childCount(), 0);
  EXPECT_TRUE(loan->SprIcon->enabled());
  detail->EventPageCloseAll();
  EXPECT_EQ(paid->SprIcon->transform()->childCount(), 0) << "closing sends the section's models back to the pool";
  // Owned: only the equipped mark.
  coins->SetButtonZhuangtai(true, 1, "500", "1001h003");
  EXPECT_FALSE(coins->Button->activeSelf());
  EXPECT_TRUE(coins->GotMark->activeSelf());
  EXPECT_EQ(coins->LabGotit->text(), eventpages::Text("Event_EventDetailPage_additionItems_Equieped_Tips"));

  // The bonus text: a percentage by mode "0" at x 98, a multiple by any other at x 107; its
  // height and depth stay the template's.
  const engine::Vector3 placed = coins->LabAddtion->transform()->localPosition();
  coins->SetAddtionInfo("10", "0");
  EXPECT_EQ(coins->LabAddtion->text(), "+10");
  EXPECT_TRUE(coins->SprAddTypeBaifenhao->gameObject()->activeSelf());
  EXPECT_EQ(coins->LabAddtion->transform()->localPosition(), (engine::Vector3{98.0f, placed.y, placed.z}));
  // The second text goes on the same bar, so the percent sign that the first one switched on has
  // to go off again.
  coins->SetAddtionInfo("2", "1");
  EXPECT_EQ(coins->LabAddtion->text(), "X2");
  EXPECT_FALSE(coins->SprAddTypeBaifenhao->gameObject()->activeSelf());
  EXPECT_EQ(coins->LabAddtion->transform()->localPosition(), (engine::Vector3{107.0f, placed.y, placed.z}));
}

TEST_F(EventTicketWindowTest, ShortOfDiamondsTheDailyOfferOpensOnceADayElseTheMissingDiamondsPopup) {
  ASSERT_NE(hub, nullptr);
  OpenList();
  User()->SetEventGoldTicksCount(0);
  // One diamond below the price of 150, so the press below cannot pay and has to offer something.
  User()->AddDiamondCount(149 - User()->GetDiamondCount(), false);
  ZorvEventBuyTicksWindows* window = Open(1001);
  ASSERT_NE(window, nullptr);
  const bool canPay = GameGate::sharedInstance()->CanPay();
  // Without the saved day the service sees a new day. The count starts at 0, so an open offer
  // proves that the new day gave it back.
  PlayerPrefs::DeleteKey(std::string(ZorvUserInfoServiceImpl::BUY_DIAMONDDAILY_DAY_KEY));
  User()->SetCanGetDailyDiamondTimes(0);
  window->DiamondBuyTicksSuccess();
  EXPECT_EQ(window->coinObj.Get() != nullptr, canPay) << "a new day gives the offer back only where payment is allowed";
  if (canPay) {
    EXPECT_TRUE(window->coinObj->activeSelf());
    EXPECT_EQ(window->coinObj->name(), "MarketDiamondDaliyNew");
    EXPECT_EQ(User()->GetCanGetDailyDiamondTimes(), 1);
    // Hidden by hand, so that the second half can tell whether the offer opens again.
    window->coinObj->SetActive(false);
  }
  // The day's offer used: the missing-diamonds popup, and the offer stays closed.
  ZorvServiceFactory::SharedZorvServiceFactory()->GetTimeService()->SetLastDateTime(ZorvUserInfoServiceImpl::BUY_DIAMONDDAILY_DAY_KEY);
  // The saved day is now today, so no new day refills the count and 0 means used up.
  User()->SetCanGetDailyDiamondTimes(0);
  EXPECT_FALSE(ZorvEventBuyTicksWindows::CanBuyDimaond());
  window->DiamondBuyTicksSuccess();
  // Where payment is not allowed the offer was not created at all, so a null object is accepted as
  // closed.
  EXPECT_TRUE(window->coinObj.Get() == nullptr || !window->coinObj->activeSelf());
  EXPECT_EQ(succeeded, 0);
}

TEST_F(EventTicketWindowTest, AnAdvertJoinRunsTheSuccessOnceAndReportsItsAttribution) {
  ASSERT_NE(hub, nullptr);
  OpenList();
  User()->SetEventGoldTicksCount(0);
  User()->SetEventCanJoinCount(0);
  // One advert join is left and nothing else, so the join gained below can only come from the
  // advert.
  User()->SetEventWatchADCount(1);
  ZorvEventBuyTicksWindows* window = Open(1001);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->GobjRealMoneyModeWatchCishu->activeSelf()) << "the day's advert join counted";
  EXPECT_FALSE(window->GobjRealMoneyModeNoLimitcishu->activeSelf());
  // Emptied just before the advert, so that the calls searched below belong to it.
  AnalyticsSink::Clear();
  window->WatchADGetNomarlTicks();
  // The advert takes a while to end, and the success is run only after it.
  ASSERT_TRUE(StepUntil([&] { return succeeded == 1; }, std::chrono::seconds(8)));
  EXPECT_EQ(User()->GetEventCanJoinCount(), 1);
  // The advert join is used up in exchange for the join: 1 goes to 0 as the joins go from 0 to 1.
  EXPECT_EQ(User()->GetEventWatchADCount(), 0);
  bool attributed = false;
  // Searches the recorded calls for the token as first argument, since other reports may stand
  // before or after it.
  for (const AnalyticsCall& call : AnalyticsSink::Calls()) {
    attributed = attributed || (call.sink == "SDKADJust" && !call.args.empty() && call.args[0] == ZorvEventBuyTicksWindows::kWatchAdJoinToken);
  }
  EXPECT_TRUE(attributed);
  // A special event counts its advert joins without limit.
  window = Open(903);
  EXPECT_TRUE(window->GobjRealMoneyModeNoLimitcishu->activeSelf());
  EXPECT_FALSE(window->GobjRealMoneyModeWatchCishu->activeSelf());
}

}  // namespace
