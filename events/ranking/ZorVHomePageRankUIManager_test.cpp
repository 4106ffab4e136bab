/*
 * Drives the home ranking manager the way the scenes do, by posted notifications, and checks what
 * it draws, stores and grants. HomeRankingTest talks to a seeded local server whose clock moves
 * with the device's, while ScriptedHomeRankingTest sends the same manager replies written by the
 * test. The replies arrive asynchronously, so a test posts, steps frames until the result shows
 * and then looks at the manager's page parts, its static list and rank, the statistics service and
 * PlayerPrefs. The later tests follow one week's prize from the fetched table through the pending
 * text "type,amount,type,amount" to the popup that grants it.
 */
#include "events/ranking/ZorVHomePageRankUIManager.h"

#include <gtest/gtest.h>

#include "analytics/AnalyticsSink.h"
#include "app/zorv-server/FaultSwitches.h"
#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorVNotificationConstant.h"
#include "core/NotificationCenter.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/crypto/Base64.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PanelSpring.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WrapContentList.h"
#include "services/net/GameLanguageIP.h"
#include "services/time/ZorvServerTimeServiceImpl.h"
#include "testing/AccountServerFixture.h"
#include "testing/StopSweep.h"
#include "ui/UiPages.h"

namespace {

using Quillon::PlayerPrefs;
using Manager = ZorVHomePageRankUIManager;

GameStatisticsService* Stats() { return Factory()->GetGameStatisticsService(); }

// The manager sits on a bare object here, so its page parts stay empty until a test posts the show
// notification. Reading rankWrapContent or listArea before that has nothing to look at.
class HomeRankingTest : public AccountServerFixture {
 protected:
  HomeRankingTest() {
    std::string host;
    (void)GameLanguageIP::InitData(host);  // the launch's step: the gateway at the local server
    // The server seeded its week's ranking on its own clock: the device starts there and both
    // clocks stand still from then on.
    now = engine::DateTime::FromUnixTimeMilliseconds(local->Clock().NowMs());
    // Must follow the assignment of now, since everything SyncClocks writes is derived from it.
    SyncClocks();
    // The list and rank are static and outlive each manager. Without this reset a test would start
    // with the list the previous one drew, and -1 is the rank of a player without a place.
    Manager::globalPlayerRankItemInfoList().reset();
    Manager::globalPlayerCurrentRank() = -1;
    object = engine::GameObject::Create("HomeRanking");
    manager = object->AddComponent<Manager>();
  }
  ~HomeRankingTest() override { engine::Object::DestroyImmediate(object); }

  // A tick is 100 ns, so 10,000 of them make a millisecond, and the division drops the rest:
  // 25,000 ticks after the epoch give 2 ms.
  std::int64_t NowMs() const { return (now.ticks() - engine::DateTime::kUnixEpochTicks) / 10'000; }
  // Brings the server clock, the time service and the stored weekly refresh in line with now. It
  // rewrites the refresh, so a test that wants a turned week must store its own past refresh after
  // this call.
  void SyncClocks() {
    local->Clock().Set(NowMs());
    ZorvServerTimeServiceImpl::SharedZorvServerTimeService()->SetTimeDifferenceBetweenServerAndLocal(NowMs());
    // The weekly refresh the server announces: next Monday.
    PlayerPrefs::SetLong(GMKeys::K_T_NRANK_R(), zorv_server::ServerClock::WeekStartMs(NowMs()) + kWeekMs, true);
  }
  // Advance goes first because NowMs is read after it. Unlike SyncClocks this leaves the stored
  // refresh alone: seven days on, next Monday's refresh has been reached or passed, so the week
  // counts as finished.
  void AdvanceDays(int days) {
    Advance(days * 86400.0);
    local->Clock().Set(NowMs());
  }

  // Drawn: the page's reply was drawn (the list area shows) or the loading cover went without it.
  bool Drawn() {
    // The null check covers the time before the page opens, when listArea is not found yet. A
    // reply that never draws makes this false after 8 s.
    return StepUntil([&] { return manager->listArea && manager->listArea->activeSelf(); }, std::chrono::seconds(8));
  }
  void Post(std::string_view name) { NotificationCenter::Post(nullptr, name); }
  // Counts the rows in use: inactive children stay in the container but show nothing.
  int Rows() const {
    int active = 0;
    engine::Transform* rows = manager->rankWrapContent->transform();
    for (int i = 0; i < rows->childCount(); ++i) active += rows->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    return active;
  }

  static constexpr std::int64_t kWeekMs = 7LL * 86400 * 1000;
  engine::GameObject* object = nullptr;
  Manager* manager = nullptr;
};

TEST_F(HomeRankingTest, TheUploadTakesTheLargestScoreAndTheListPinsTheOwnRow) {
  // The three sources hold different scores with the largest in the second, so an upload that
  // simply took the round's or the waiting score would send 30,000 or 40,000 and fail the check on
  // highest_score below.
  Stats()->RefreshCurrentRoundScore(30'000);
  Stats()->SetAWeekMaxScore(50'000);
  Stats()->SetNeedUpScoreInLocal(40'000);
  Post(ZorVNotificationConstant::ZORV_RANKING_UI_SHOW);
  ASSERT_TRUE(manager->homePageRankUI);
  Post(ZorVNotificationConstant::ZORV_GET_RANK_LIST);  // a waiting score goes up first
  ASSERT_TRUE(Drawn());
  EXPECT_EQ(CountRequests("/Zorv/EventServlet/UpdateScore"), 1);
  EXPECT_EQ(CountRequests("/Zorv/EventServlet/GetRankList"), 0) << "the upload's reply carries the list";
  ASSERT_TRUE(manager->globalCurrentPlayerRankInfo);
  EXPECT_EQ(manager->globalCurrentPlayerRankInfo->highest_score, 50'000);
  EXPECT_EQ(Stats()->GetNeedUpScoreInLocal(), -1) << "an answered upload leaves nothing waiting";
  EXPECT_EQ(Stats()->GetAWeekMaxScoreInRank(), 50'000);
  // The seed's 150 runners score 98,000 down by 600: 81 of them lie above 50,000.
  EXPECT_EQ(Manager::globalPlayerCurrentRank(), 82);
  EXPECT_TRUE(manager->isUserInRank);
  // The server ranks more runners than it sends: the list ends at 100 rows, and place 82 is still
  // among them, which is why isUserInRank holds.
  ASSERT_EQ(Manager::globalPlayerRankItemInfoList()->size(), 100u);
  EXPECT_NE(manager->rankWrapContent->GetComponent<engine::WrapContentList>(), nullptr) << "a long list recycles its rows";
  EXPECT_EQ(manager->LabDuanwei->text(), Manager::GetScroeDuanwei(3)) << "places 51 to 100: the third tier from the bottom";
  // The pin is looked at after a further frame, once the drawn list has been through an update.
  Step();
  EXPECT_EQ(manager->pinned, Pin::Bottom) << "rank 82 lies below the visible rows";
  EXPECT_TRUE(manager->downUserRankInfoDisplay->activeSelf());
  // The pinned row reads its caption from the language table from the frame it first shows.
  const auto* caption = manager->downUserRankInfoDisplay->transform()->Find("Own/SelfCaption")->gameObject()->GetComponent<engine::Label>();
  EXPECT_EQ(caption->text(), Factory()->GetZorvGameDataService()->GetLanguage("Rank_Me"));
  // Comparing with the table alone would also pass if the lookup handed back the key itself, so
  // this asks for a real text.
  EXPECT_NE(caption->text(), "Rank_Me");
  // Rows are 115 high and rank 82 is row index 81, whose top edge lies at 115 * 81 = 9,315. Moving
  // the list up by 9,325 puts that edge 10 past the top of the view, so the own row must change
  // from the lower pin to the upper one.
  manager->scrollView->transform()->SetLocalPosition({0, 115 * 81 + 10, 0});
  Step();
  EXPECT_EQ(manager->pinned, Pin::Top);

  Post(ZorVNotificationConstant::ZORV_RANKING_UI_HIDE);
  EXPECT_FALSE(manager->homePageRankUI);
  EXPECT_EQ(Manager::globalPlayerCurrentRank(), 82) << "the list outlives the page";
}

TEST_F(HomeRankingTest, AFailedUploadKeepsTheScoreForTheNextFetchAndATurnedWeekStartsAtZero) {
  // The fault applies to one request, so the first upload gets the 503 and the retry further down
  // goes through.
  local->Faults().Add(zorv_server::Fault::Status("/Zorv/EventServlet/UpdateScore", 503).Times(1));
  Stats()->SetAWeekMaxScore(90'000);
  Stats()->RefreshCurrentRoundScore(1'000);
  // The week has turned since the best of 90,000 was stored.
  PlayerPrefs::SetLong(GMKeys::K_T_NRANK_R(), NowMs() - 1000, true);
  Post(ZorVNotificationConstant::ZORV_RANKING_UI_SHOW);
  Post(ZorVNotificationConstant::ZORV_UPDATE_CURRENT_ROUND_SCORE);
  // Waits for the network notice and not for Drawn, which looks for a list area that has to stay
  // hidden after a failure.
  ASSERT_TRUE(StepUntil([&] { return manager->GobjNeedNetWorkTips->activeSelf(); }, std::chrono::seconds(8)));
  EXPECT_FALSE(manager->listArea->activeSelf());
  EXPECT_EQ(Stats()->GetNeedUpScoreInLocal(), 1'000) << "the turned week's best counts 0; the failed score waits";

  // Moves the stored refresh back into the future, so the retry runs inside a current week and the
  // waiting score is not taken for an old one.
  SyncClocks();
  // With the round's score at 0 the retry cannot take its 1,000 from there, and a surviving week's
  // best would show up as 90,000 in highest_score.
  Stats()->RefreshCurrentRoundScore(0);
  Post(ZorVNotificationConstant::ZORV_GET_RANK_LIST);
  ASSERT_TRUE(Drawn());
  // The count runs over the whole test: one failed upload and one retry.
  EXPECT_EQ(CountRequests("/Zorv/EventServlet/UpdateScore"), 2) << "the fetch uploads the waiting score first";
  EXPECT_EQ(manager->globalCurrentPlayerRankInfo->highest_score, 1'000);
  EXPECT_EQ(Stats()->GetNeedUpScoreInLocal(), -1);
}

TEST_F(HomeRankingTest, AnUnplacedPlayerGetsNoPinUntilTheyScore) {
  Post(ZorVNotificationConstant::ZORV_RANKING_UI_SHOW);
  Post(ZorVNotificationConstant::ZORV_GET_RANK_LIST);
  ASSERT_TRUE(Drawn());
  EXPECT_EQ(Manager::globalPlayerCurrentRank(), -1);
  EXPECT_FALSE(manager->isUserInRank);
  // None is also the field's initial value, so the check means something only after a frame in
  // which a pin could have been set.
  Step();
  EXPECT_EQ(manager->pinned, Pin::None) << "no score this week: no own row";
  EXPECT_FALSE(manager->downUserRankInfoDisplay->activeSelf());
  EXPECT_EQ(manager->LabDuanwei->text(), Manager::GetScroeDuanwei(0)) << "an unplaced player is a newcomer";
}

// A scripted server: the list a test needs, for the same manager.
class ScriptedHomeRankingTest : public HomeRankingTest {
 protected:
  ScriptedHomeRankingTest() {
    PointGameServerAtLoopback();
    // With the id set beforehand the manager need not fetch one first. The tests below use the
    // same "42" for the player's own row, which is how the manager can find it in the list.
    Factory()->GetZorvUserInfoService()->SetZorvUserId("42");
  }
  // One list entry as the server writes it. The nickname travels as Base64, the score as a bare
  // number and the id as a string.
  static std::string Row(const std::string& id, int score, const std::string& name = "Rin") {
    return R"({"nick_name":")" + engine::Base64::Encode(std::string_view(name)) + R"(","pic_string":"7","highest_score":)" +
           std::to_string(score) + R"(,"player_id":")" + id + R"(","exts":""})";
  }
  // rows holds finished entries joined by commas, without brackets, and own is one complete entry.
  // rank and tier are merely what the server claims, so a test can make them disagree with the
  // rows.
  void Answer(const std::string& rows, int rank, const std::string& own, int tier) {
    server.Script("/Zorv/EventServlet/GetRankList",
                  Reply::Text(R"({"user_rank_info_list":{"zorvRankItemInfoList":[)" + rows + R"(],"playerCurrentRank":)" +
                              std::to_string(rank) + R"(,"zorvCurrentUserInfo":)" + own + R"(,"cur_top_index":)" +
                              std::to_string(tier) + "}}"));
  }
};

TEST_F(ScriptedHomeRankingTest, AShortListShowsItsRowsWithoutPinOrScroll) {
  Answer(Row("1", 900) + "," + Row("42", 800) + "," + Row("3", 700), 1, Row("42", 800), 1);
  Post(ZorVNotificationConstant::ZORV_RANKING_UI_SHOW);
  // A spring still moving the list when the reply lands stops there, with the list at its top.
  engine::PanelSpring* spring = engine::PanelSpring::Begin(manager->scrollView->gameObject(), {0, 300, 0}, 10.0f);
  Post(ZorVNotificationConstant::ZORV_GET_RANK_LIST);
  ASSERT_TRUE(Drawn());
  EXPECT_FALSE(spring->enabled());
  // Five frames give a spring that was still running time to pull the list toward 300, so a y of
  // exactly 0 shows that it has stopped.
  Step(5);
  EXPECT_EQ(manager->scrollView->transform()->localPosition().y, 0.0f);
  EXPECT_EQ(Manager::globalPlayerCurrentRank(), 2) << "the walk corrects the server's rank 1";
  EXPECT_EQ(Rows(), 3);
  EXPECT_FALSE(manager->scrollView->enabled());
  EXPECT_EQ(manager->rankWrapContent->GetComponent<engine::WrapContentList>(), nullptr);
  Step();
  EXPECT_FALSE(manager->topUserRankInfoDisplay->activeSelf());
  EXPECT_FALSE(manager->downUserRankInfoDisplay->activeSelf());
  // The reply names tier 1 while this compares with tier 0. That works because both tiers share
  // one name, as the next line confirms.
  EXPECT_EQ(manager->LabDuanwei->text(), Manager::GetScroeDuanwei(0));
  EXPECT_EQ(Manager::GetScroeDuanwei(0), Manager::GetScroeDuanwei(1));
}

TEST_F(ScriptedHomeRankingTest, AFullListWithoutThePlayerPinsTheOwnRowOnlyWithAScore) {
  std::string rows;
  // Ids 100 to 119 with scores from 5,000 down to 4,981: none is "42", so the player is outside
  // the list whatever rank the reply states.
  for (int i = 0; i < 20; ++i) rows += (i ? "," : "") + Row(std::to_string(100 + i), 5000 - i);
  // -1 stands for no score this week and must leave both pins hidden, while 300 is a real score
  // outside the list and must show the lower one.
  for (const int own : {-1, 300}) {
    SCOPED_TRACE(own);
    Answer(rows, 150, Row("42", own), 6);
    Post(ZorVNotificationConstant::ZORV_RANKING_UI_SHOW);
    Post(ZorVNotificationConstant::ZORV_GET_RANK_LIST);
    ASSERT_TRUE(Drawn());
    Step();
    EXPECT_FALSE(manager->isUserInRank);
    EXPECT_EQ(manager->downUserRankInfoDisplay->activeSelf(), own != -1);
    EXPECT_FALSE(manager->topUserRankInfoDisplay->activeSelf());
    // Closing the page drops its parts, so in the second pass Drawn waits for the new page and is
    // not satisfied by the first one's list area.
    Post(ZorVNotificationConstant::ZORV_RANKING_UI_HIDE);
  }
}

TEST_F(ScriptedHomeRankingTest, ABrokenReplyShowsTheNetworkNotice) {
  // The rank is a string where a number belongs and the list is absent, so the reply arrives with
  // a good status but cannot be read.
  server.Script("/Zorv/EventServlet/GetRankList", Reply::Text(R"({"user_rank_info_list":{"playerCurrentRank":"x"}})"));
  Post(ZorVNotificationConstant::ZORV_RANKING_UI_SHOW);
  Post(ZorVNotificationConstant::ZORV_GET_RANK_LIST);
  ASSERT_TRUE(StepUntil([&] { return manager->GobjNeedNetWorkTips->activeSelf(); }));
  EXPECT_FALSE(manager->listArea->activeSelf());
  // The fixture emptied the list, so it being empty still shows that a reply that fails to parse
  // stores nothing, not even an empty list.
  EXPECT_FALSE(Manager::globalPlayerRankItemInfoList());
}

TEST_F(HomeRankingTest, TheClassicRewardOfAFinishedWeekIsStoredOnceAndLeavesAsItIsGranted) {
  // Settled: every reward reply asked for so far has come back and passed the main-thread queue.
  const auto settled = [&](int asks) {
    // A counted request may still have its reply on the way. The second wait has a condition that
    // never holds, so it steps frames for the full 800 ms and returns false, which the negation
    // turns into success.
    return StepUntil([&] { return CountRequests("/Zorv/EventServlet/GetCurrentEventReward") >= asks; }) &&
           !StepUntil([] { return false; }, std::chrono::milliseconds(800));
  };
  Stats()->RefreshCurrentRoundScore(97'500);  // second place among the seeded runners
  Post(ZorVNotificationConstant::ZORV_RANKING_UI_SHOW);
  Post(ZorVNotificationConstant::ZORV_UPDATE_CURRENT_ROUND_SCORE);
  ASSERT_TRUE(Drawn());
  // One runner at 98,000 is ahead of 97,500 and the next, at 97,400, is behind.
  ASSERT_EQ(Manager::globalPlayerCurrentRank(), 2);
  EXPECT_EQ(CountRequests("/Zorv/gateSv", "2"), 1) << "the prize's ask and the upload wait for one log-in, one account";
  settled(1);
  EXPECT_EQ(PlayerPrefs::GetString(Manager::RANKING_REWARD_LIST, ""), "") << "the opening asked: last week gave no place";
  Post(ZorVNotificationConstant::ZORV_RANKING_UI_HIDE);

  // A week later the week just played is the finished one, and its second place is what the prize
  // is worked out from.
  AdvanceDays(7);
  // Opening the page has already asked for a reward, so the waits below count from here and not
  // from zero.
  const int asked = CountRequests("/Zorv/EventServlet/GetCurrentEventReward");
  for (int ask = 0; ask < 2; ++ask) {
    Post(ZorVNotificationConstant::ZORV_GET_CLASSICAL_EVENT_REWARD);
    settled(asked + ask + 1);
    EXPECT_EQ(PlayerPrefs::GetString(Manager::RANKING_REWARD_LIST, ""), "q001,100,q000,5000") << ask;
  }
  // Emptying the text separates the two possible guards: with nothing pending, only the remembered
  // week can keep the third reply from being stored again.
  PlayerPrefs::SetString(Manager::RANKING_REWARD_LIST, "", true);
  Post(ZorVNotificationConstant::ZORV_GET_CLASSICAL_EVENT_REWARD);
  settled(asked + 3);
  EXPECT_EQ(PlayerPrefs::GetString(Manager::RANKING_REWARD_LIST, ""), "") << "a week's prize is stored once";

  // The text is read in pairs: (q000, 10), (q001, oops) and (q001, 2). The middle amount is no
  // number, so that pair alone drops out and the list's second entry is the last pair.
  PlayerPrefs::SetString(Manager::RANKING_REWARD_LIST, "q000,10,q001,oops,q001,2", true);
  manager->ZorvHandOutRankingReward();
  ASSERT_EQ(manager->classicalEventRewardList.size(), 2u) << "the bad pair is skipped, the rest kept";
  EXPECT_EQ(manager->classicalEventRewardList[1].rewardType, "q001");
  EXPECT_TRUE(manager->isLoadClassicalEventRewardCompleted);
  EXPECT_EQ(PlayerPrefs::GetString(Manager::RANKING_REWARD_LIST, ""), "q000,10,q001,oops,q001,2")
      << "nothing leaves the pending text before it is granted";
}

TEST_F(HomeRankingTest, ARankingDiamondRewardIsReportedWithTheBalanceItRaised) {
  engine::GameObject* ui = engine::GameObject::Create("UIRoot");
  // The reward popup comes from this page, so it has to be loaded under a root before anything can
  // be granted.
  ASSERT_NE(UiPages::Load(UiPages::kCommonPopup, ui->transform()), nullptr);
  Step();
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  const int before = user->GetDiamondCount();
  PlayerPrefs::SetString(Manager::RANKING_REWARD_LIST, "q001,100,q000,5000", true);
  // Reads the pending text into classicalEventRewardList, which ClassicalGetRewardPopUpWindow then
  // works through; the order of the two calls matters.
  manager->ZorvHandOutRankingReward();
  // Cleared right before the grant, so whatever the log holds afterwards belongs to it.
  AnalyticsSink::Clear();
  manager->ClassicalGetRewardPopUpWindow();
  ASSERT_EQ(user->GetDiamondCount(), before + 100) << "the popup granted the first reward";
  std::vector<std::string> gains;
  for (const AnalyticsCall& call : AnalyticsSink::Calls()) {
    // The size check comes before args[1] is read, because calls in the log may carry fewer
    // arguments.
    if (call.sink == AnalyticsSink::kDeviceLog && call.args.size() > 1 && call.args[1].find("wujin_rank") != std::string::npos) {
      gains.push_back(call.args[1]);
    }
  }
  ASSERT_EQ(gains.size(), 1u) << "the coins wait for the next popup, and coins are no ranking diamond gain";
  // coin_left has to be the balance after the gain. Reporting before the diamonds are added would
  // give the old balance here.
  EXPECT_NE(gains[0].find(R"("coin_type":"diamond","method":"wujin_rank","coin_num":100,"coin_left":)" + std::to_string(before + 100)),
            std::string::npos)
      << gains[0];
  engine::Object::DestroyImmediate(ui);
}

// A stop at any write of a grant: the diamonds are either still pending or granted, never neither
// nor both.
TEST_F(HomeRankingTest, AStopAtAnyWriteOfTheClassicRewardsGrantLosesAndDoublesNothing) {
  engine::GameObject* ui = engine::GameObject::Create("UIRoot");
  ASSERT_NE(UiPages::Load(UiPages::kCommonPopup, ui->transform()), nullptr);
  Step();
  ZorvUserInfoService* user = Factory()->GetZorvUserInfoService();
  int diamonds = 0;
  // Each callback must stand on its own, as the sequence is repeated with a stop at different
  // writes. The final one drops the reward list held in memory, which a real stop would lose too,
  // leaving the stored text as the sole record of what is pending.
  engine::testing::StopAfterEveryWrite({
      .prepare =
          [&] {
            PlayerPrefs::SetString(Manager::RANKING_REWARD_LIST, "q001,100,q000,5000", true);
            // Read anew in every preparation, since an earlier pass may already have added its
            // 100.
            diamonds = user->GetDiamondCount();
          },
      .act =
          [&] {
            manager->ZorvHandOutRankingReward();
            manager->ClassicalGetRewardPopUpWindow();
            Step();
          },
      .check =
          [&] {
            const std::string pending = PlayerPrefs::GetString(Manager::RANKING_REWARD_LIST, "");
            const bool granted = user->GetDiamondCount() == diamonds + 100;
            // Allows a gain of 0 or 100 and nothing else, so a doubled grant of 200 fails here.
            EXPECT_TRUE(granted || user->GetDiamondCount() == diamonds);
            // The text must agree with the balance: once the 100 diamonds are in, only the coins
            // are left pending, and before that both pairs are.
            EXPECT_EQ(pending, granted ? "q000,5000" : "q001,100,q000,5000");
          },
      .forget = [&] { manager->classicalEventRewardList.clear(); },
  });
  engine::Object::DestroyImmediate(ui);
}

}  // namespace
