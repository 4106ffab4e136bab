// The statistics catalogue on the composed game and its real save: each row is what a caller does,
// the events that reach the statistics transport (name and the values after the eight-value
// header) and the device event log's events.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "analytics/AnalyticsNeighbours.h"
#include "analytics/AnalyticsSink.h"
#include "analytics/FlurryStatisticsGame.h"
#include "analytics/SDKTouTiaoTongJi.h"
#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/BlindBoxService.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/Market_Data.h"
#include "core/services/RoleService.h"
#include "core/services/ZorvUserInfoService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/statistics/GameStatisticsServiceImpl.h"
#include "results/ResultsNeighbours.h"
#include "services/net/GameLanguageIP.h"
#include "services/net/ServerSettings.h"
#include "services/user/ZorvUserInfoServiceImpl.h"
#include "testing/EngineTest.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/SaveInFolder.h"
#include "testing/StatisticsTransport.h"
#include "testing/TempFolder.h"

namespace {

using F = FlurryStatisticsGame;
using Texts = std::vector<std::string>;
using Quillon::PlayerPrefs;

using Sent = StatisticsTransport::Sent;

// Takes at most as many values as the post has, so a post shorter than n gives a shorter list and
// a failed comparison, not a read past the end.
Texts First(const Sent& sent, std::size_t n) {
  return Texts(sent.values.begin(), sent.values.begin() + std::min(n, sent.values.size()));
}

// Runs the game's statistics calls on a save in a temporary folder and catches what they send. The
// folder and the transport are members, so both exist before the constructor body runs and are
// destroyed only after the destructor body, which can still reach them. Posts and device events
// pile up until a test takes them, so a test drops the output of its own preparations first.
class StatisticsCatalogueTest : public engine::EngineTest {
 protected:
  StatisticsCatalogueTest() {
    engine::testing::UseSaveIn(folder);
    F::ResetForTesting();
    // Clears the sink last, so the device events a test reads start after the set-up.
    AnalyticsSink::Clear();
  }
  ~StatisticsCatalogueTest() override {
    F::ResetForTesting();
    // The factory is shared by the tests of this process, and the suit price test changes this
    // variant. It goes back to the value that test expects before its A/B set-up.
    ZorvServiceFactory::SharedZorvServiceFactory()->testSuitSalePrice = "price_low";
    PlayerPrefs::ResetForTesting();
  }

  // Take: the posts and the device events since the last Take.
  std::vector<Sent> Take() { return transport->Take(); }
  // Turns each device event into one line, the event name, a space and its JSON text, in the order
  // logged. Reading empties the whole sink, the calls of other sinks included, so a test with
  // several checks on the same events must keep the returned list and not call this twice.
  Texts Device() {
    Texts events;
    for (const AnalyticsCall& call : AnalyticsSink::Calls()) {
      if (call.sink == AnalyticsSink::kDeviceLog && call.operation == "onEventV3") events.push_back(call.args.at(0) + " " + call.args.at(1));
    }
    AnalyticsSink::Clear();
    return events;
  }
  // True when one line has both the event and the part. The space after the name makes the match
  // exact: "gt_guide" does not match a line of "gt_guidefreecoin_startgame". An empty part matches
  // whatever text the event carries.
  static bool Has(const Texts& device, std::string_view event, std::string_view part) {
    for (const std::string& line : device) {
      if (line.starts_with(std::string(event) + " ") && line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  GameStatisticsService* Statistics() { return Factory()->GetGameStatisticsService(); }
  ZorvUserInfoService* User() { return Factory()->GetZorvUserInfoService(); }
  // The login day count as text, the form in which the box push post carries it.
  std::string Days() { return std::to_string(Statistics()->GetLogInTotalDays()); }

  engine::testing::TempFolder folder;
  InstalledStatisticsTransport transport;
};

// ---- home and run start ----------------------------------------------------------------------

TEST_F(StatisticsCatalogueTest, HomeCountersAreBuiltNotSentAndEightOfThemStartOver) {
  const char* keys[] = {"K_F_TPLAY", "ClickZongRoleBtTimes", "K_F_C_SHOPBTH", "K_F_CRBTH", "K_F_CMBTH",
                        "KN_CBTNSIGN", "K_F_C_SETBTH", "K_F_CFRBTH", "K_F_CFPWBTH", "K_F_CFPEBTH"};
  // Raises every counter to 1 first, so that a counter that starts over (0) can be told from one
  // that is kept (1).
  for (const char* key : keys) F::SumTime(key);
  F::Func_Home_Click_Btn_Times();
  EXPECT_TRUE(Take().empty());
  // The list is the last event built, sent or not, so it shows what the call put together: 8
  // header values and 10 counters make 18.
  EXPECT_EQ(F::list.size(), 18u) << "built: the header and the ten counters";
  for (const char* key : keys) {
    const bool kept = std::string_view(key) == "K_F_TPLAY" || std::string_view(key) == "K_F_CRBTH";
    EXPECT_EQ(F::GetSumTime(key), kept ? 1 : 0) << key;
  }
}

TEST_F(StatisticsCatalogueTest, OnlyTheFirstStaminaWindowOfAnInstallationSendsItsOnceOnlyEvent) {
  // The three values are passed on unchanged in the regular post. The once-only post before it
  // carries four values of its own.
  const Texts window{"1", "0", "0"};
  Analytics::Log(AnalyticsEvent::Func_Home_BuyAndWatch_Power_By_NotEnoughWindows_Click_Btn_Times, window);
  std::vector<Sent> first = Take();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].name, "K_FS_NT");
  EXPECT_EQ(first[0].values.size(), 4u);
  EXPECT_EQ(first[1], (Sent{"Home_Show_Buy_Power_By_NotEnough", window}));
  // Other values on purpose: the once-only post stays away because its key is used, not because
  // the same window was reported twice.
  Analytics::Log(AnalyticsEvent::Func_Home_BuyAndWatch_Power_By_NotEnoughWindows_Click_Btn_Times, {"0", "1", "0"});
  EXPECT_EQ(Take(), (std::vector<Sent>{{"Home_Show_Buy_Power_By_NotEnough", {"0", "1", "0"}}}));
}

TEST_F(StatisticsCatalogueTest, TheToolSnapshotSendsNothingYetUsesUpTheRunsToolCounts) {
  Statistics()->UseScoreMultiplierUp();
  Statistics()->UseLifeAddition();
  F::Func_Game_Buy_Tool();
  EXPECT_TRUE(Take().empty());
  // The built list still has its eight-value header in front, so index 10 is the third value of
  // the event and index 12 the fifth.
  EXPECT_EQ(F::list.at(10), "1") << "score multiplier used";
  EXPECT_EQ(F::list.at(12), "1") << "life used";
  // Building the snapshot sets both counts back to "0" even though nothing was posted, so it must
  // not be called just to look at them.
  EXPECT_EQ(Statistics()->GetCurrentUseScoreMultiplierUp(), "0");
  EXPECT_EQ(Statistics()->GetCurrentUseLifeAddition(), "0");
}

TEST_F(StatisticsCatalogueTest, AnEventRunAfterTheFreeCoinGuideIsReportedOnceWithTheModeWordEvent) {
  // A way of 1234 is reported with the mode word "event". The flag is lowered next because the
  // report runs only while it is down, and the first report raises it.
  Statistics()->SetStartGameWay(1234);
  Statistics()->SetCompelteFreeCoinStartGame(false);
  F::Complete_FreeCoin_StartGame_Detail();
  std::vector<Sent> sent = Take();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].name, "Complete_FreeCoin_StartGame_Detail");
  EXPECT_EQ(sent[0].values.at(0), "event");
  // Kept in a variable because two checks follow and a second call would find the log empty.
  const Texts device = Device();
  EXPECT_TRUE(Has(device, "gt_guide", R"("guide_id":19,"guide_name":"freecoin_to_startgame_event","guide_skip":0)"));
  EXPECT_TRUE(Has(device, "gt_guidefreecoin_startgame", ""));
  F::Complete_FreeCoin_StartGame_Detail();
  EXPECT_TRUE(Take().empty()) << "the flag is set";
}

TEST_F(StatisticsCatalogueTest, TheLaunchSnapshotLeavesAMissingHeadIconEmptyAndLogsTheCurrenciesAfter) {
  // One call gives two posts: the launch snapshot, then the currency snapshot, which can also be
  // asked for alone as below.
  F::Home_LanchGame_FirstTimeEveryday();
  std::vector<Sent> sent = Take();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].name, "Home_LanchGame_FirstTimeEveryday");
  ASSERT_EQ(sent[0].values.size(), 34u) << "every value keeps its place";
  // The empty text holds place 8. If a missing icon were left out, the values after it would move
  // up by one and the count would be 33, not 34.
  EXPECT_EQ(sent[0].values[8], "") << "no stored head icon";
  EXPECT_EQ(sent[1].name, "Home_LanchGame_FirstTimeLogCurrency");
  EXPECT_EQ(sent[1].values.size(), 21u);
  EXPECT_TRUE(Has(Device(), "gt_init_info", ""));
  // The blind-box holdings come from the blind-box shop's own service.
  BlindBoxService* boxes = Factory()->GetBlindBoxService();
  (void)boxes->AddUserHaveBlindBoxCount(BlindBoxLevel::A, 2);
  (void)boxes->AddUserHaveBlindBoxCount(BlindBoxLevel::C, 5);
  (void)boxes->AddUserHaveBlindBoxIntegralCount(7);
  (void)boxes->AddUserHaveGameCoinCount(11);
  F::Home_LanchGame_FirstTimeLogCurrency();
  sent = Take();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].values.size(), 21u);
  // Places 9 to 14 of the currency post. The 2 boxes of level A stand at place 10 and the 5 of
  // level C at place 12, with 0 for the levels that got none; then come the 7 points and the 11
  // coins.
  EXPECT_EQ(Texts(sent[0].values.begin() + 9, sent[0].values.begin() + 15), (Texts{"0", "2", "0", "5", "7", "11"}));
  PlayerPrefs::SetString("KI_CURR", "icon07", false);
  F::Home_LanchGame_FirstTimeEveryday();
  sent = Take();
  ASSERT_EQ(sent.size(), 2u) << "again each time";
  ASSERT_EQ(sent[0].values.size(), 34u);
  // The same place 8 now holds the stored icon, and the count of 34 has not changed.
  EXPECT_EQ(sent[0].values[8], "icon07");
}

// ---- runs ------------------------------------------------------------------------------------

TEST_F(StatisticsCatalogueTest, DeathsTellTheDeviceLogTheRunsKindAndId) {
  struct Row {
    int way;
    int goldCityIndex;
    const char* part;
  };
  // In an event run the id is the way itself, 2003. In a gold city run it is the city index, 6,
  // and the way of 1 does not appear. The index of 0 in the first row means no gold city.
  const Row rows[] = {{2003, 0, R"("ectype_type":"event","ectype_id":2003)"},
                      {1, 6, R"("ectype_type":"goldcity","ectype_id":6)"}};
  for (const Row& row : rows) {
    Statistics()->SetStartGameWay(row.way);
    Factory()->GetGameLevelModeStatisticsService()->SetGoldCityModeIndex(row.goldCityIndex);
    F::Game_PlayerDie();
    ASSERT_EQ(Take().size(), 1u) << row.way;
    // Reading the device log here also empties it, so the second row cannot pass on the first
    // row's event.
    EXPECT_TRUE(Has(Device(), "gt_die", row.part)) << row.way;
  }
  // Back to 0, the value that stands for no gold city, because the service belongs to the shared
  // factory.
  Factory()->GetGameLevelModeStatisticsService()->SetGoldCityModeIndex(0);
}

TEST_F(StatisticsCatalogueTest, ResultExperienceIsATenthOnTheEndpointAndRoundedHalfToEvenInTheDeviceLog) {
  // The two scores together pin the rounding. 125 gives 12.5, which goes down to the even 12, and
  // 135 gives 13.5, which goes up to the even 14. Rounding halves up would give 13 and 14, and
  // cutting the fraction off 12 and 13. The comma in the expected text ends the number, so 12
  // cannot match 120.
  const std::pair<int, std::pair<const char*, const char*>> rows[] = {{125, {"12.5", R"("exp_count":12,)"}},
                                                                      {135, {"13.5", R"("exp_count":14,)"}}};
  for (const auto& [score, expected] : rows) {
    Statistics()->RefreshCurrentRoundScore(score);
    F::Result_Playerinfo();
    std::vector<Sent> sent = Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "Resault_Playerinfo");
    EXPECT_EQ(sent[0].values.size(), 23u);
    EXPECT_EQ(sent[0].values[0], expected.first);
    EXPECT_TRUE(Has(Device(), "gt_levelup", expected.second)) << score;
  }
}

TEST_F(StatisticsCatalogueTest, TheFeverAndSecondRunFormsAreSentOnlyWhileTheirFlagsAreUp) {
  // Calls the five fever forms and the five second-run forms once each, so the same ten calls can
  // be made with the flags down and with them up.
  const auto special = [] {
    F::Game_Pass_CheckPoint_ForFever();
    F::Game_Pass_CheckPoint_ForSecondTimePlay("Normal");
    F::Game_ReBirthe_detail_ForFever("watch_ad");
    F::Game_ReBirthe_detail_ForSecondTimePlay("watch_ad");
    F::Game_PlayerDie_ForFever();
    F::Game_PlayerDie_ForSecondTimePlay();
    F::Game_Result_Settment_ForFever();
    F::Game_Result_Settment_ForSecondTimePlay();
    F::Game_Result_ClickNextBtn_ForFever();
    F::Game_Result_ClickNextBtn_ForSecondTimePlay();
  };
  // Depends on both flags being down when the test starts. Neither the endpoint nor the device log
  // may get anything.
  special();
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(Device().empty());
  F::isFeverLevel = F::isSecondTimePlayGame = true;
  special();
  // Ten calls, ten posts: with its flag up, each form sends exactly one.
  EXPECT_EQ(Take().size(), 10u);
  const Texts device = Device();
  EXPECT_TRUE(Has(device, "gt_revive", R"("ectype_type":"fever")"));
  EXPECT_TRUE(Has(device, "gt_guide", R"("guide_name":"SecondTimePlay_to_home")"));
}

TEST_F(StatisticsCatalogueTest, AFreeReviveReportsOnlyThePlainForm) {
  // The flag is up, so the fever form could be sent here. The "free" method is what keeps it away,
  // while "watch_ad" in the test above does send it.
  F::isFeverLevel = true;
  Analytics::LogDetail(AnalyticsEvent::Game_ReBirthe_detail, "free");
  std::vector<Sent> sent = Take();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].name, "Game_ReBirthe_detail");
  EXPECT_EQ(sent[0].values.at(4), "free");
  EXPECT_TRUE(Has(Device(), "gt_revive", R"("method":"free")"));
}

// ---- clicks and currency ---------------------------------------------------------------------

TEST_F(StatisticsCatalogueTest, ButtonEventsNameTheirKeyAndCarryCountAndSuccessAsNumbers) {
  Analytics::Log(AnalyticsEvent::ShopClickItmeBuyInfo_q002, {"0", "1"});
  // This one call sends two posts under the same name, with the counts 1 and 0, both with success
  // 0. That is why three calls make four posts.
  F::EventGoldTicks_SuccessPay(1, false);
  F::Eventlist_Click_Eventlist(2003);
  std::vector<Sent> sent = Take();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].name, "ClickButton_ShopClickItmeBuyInfo_q002");
  // The first value is the count and the second the success, written 1 or 0 and not "True" or
  // "False" as in the detail events.
  EXPECT_EQ(First(sent[0], 2), (Texts{"0", "1"}));
  EXPECT_EQ(sent[1].name, "ClickButton_EventGoldTicks_SuccessPay");
  EXPECT_EQ(First(sent[1], 2), (Texts{"1", "0"}));
  EXPECT_EQ(sent[2].name, sent[1].name);
  EXPECT_EQ(First(sent[2], 2), (Texts{"0", "0"}));
  // The event id, 2003, becomes part of the name and is not sent as a value.
  EXPECT_EQ(sent[3].name, "ClickButton_Eventlist2003");
  EXPECT_EQ(sent[3].values.size(), 6u);
}

TEST_F(StatisticsCatalogueTest, AnUnknownNameGuideStepGivesAnEmptyStepName) {
  F::ChangeName_Click_Btn(5);
  // A step without a name is still reported to both places: the endpoint gets the number 5 and the
  // device log an empty guide name, so the gap stays visible.
  EXPECT_EQ(Take(), (std::vector<Sent>{{"ChangeName_Click_Btn", {"5"}}}));
  EXPECT_TRUE(Has(Device(), "gt_guide", R"("guide_id":4,"guide_name":"","guide_skip":0)"));
}

TEST_F(StatisticsCatalogueTest, CurrencyMovesTheirSkipRulesBalancesAndItemNames) {
  // Gains and uses differ at 0: the gain is dropped from both the endpoint and the device log, the
  // use is posted as "0".
  F::Coin_Get_Way_KillMonster(0);
  EXPECT_TRUE(Take().empty()) << "a gain below 1 logs nothing";
  EXPECT_TRUE(Device().empty());
  F::Coin_Use_Way_Rebirth(0);
  EXPECT_EQ(Take(), (std::vector<Sent>{{"Coin_Use_Way_Rebirth", {"0"}}})) << "a use of 0 is still sent";

  // The endpoint gets the tool's id as given, while the device log gets a readable item name for
  // it, here "blood" for t002.
  F::Tool_Get_Way_FeverChest("t002", 3);
  EXPECT_EQ(Take(), (std::vector<Sent>{{"Tool_Get_Way_FeverChest", {"t002", "3"}}}));
  EXPECT_TRUE(Has(Device(), "gt_get_item", R"("item_name":"blood")"));

  // Adds the difference to 50, so the balance is exactly 50 whatever the save started with. The
  // sums below are built on it.
  User()->AddDiamondCount(50 - User()->GetDiamondCount(), false);
  Take();
  // The flag says whether the amount still has to be added to the balance. With true the event
  // reports 50 + 100 = 150 left, with false it reports the stored 50. Reporting itself leaves the
  // balance alone, or the second event would not say 50.
  F::Diamond_Get_Way_RMB(100, true);
  F::Diamond_Get_Way_RMB(100, false);
  EXPECT_TRUE(Take().empty()) << "built only";
  const Texts device = Device();
  ASSERT_EQ(device.size(), 2u);
  EXPECT_NE(device[0].find(R"("coin_num":100,"coin_left":150)"), std::string::npos) << device[0];
  EXPECT_NE(device[1].find(R"("coin_num":100,"coin_left":50)"), std::string::npos) << device[1];
}

TEST_F(StatisticsCatalogueTest, CoinsTakenAreSentAsThePositiveAmount) {
  User()->AddCoinCount(100);
  // Drops the posts of the gain that set up the balance, so that only the use is counted below.
  Take();
  User()->AddCoinCount(-30);
  std::vector<Sent> sent = Take();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], (Sent{"Coin_Total_Use", {"30"}}));
  User()->AddCoinCount(0);
  EXPECT_TRUE(Take().empty()) << "no change, nothing sent";
}

// ---- ads and purchases -----------------------------------------------------------------------

TEST_F(StatisticsCatalogueTest, AReviveAdIsALevelDetailInADarkRunAndAButtonInANormalOne) {
  Factory()->GetGameLevelModeStatisticsService()->SetDarkModeIndex(4);
  // The first flag of the three picks the dark run's report, and all three false pick the normal
  // one. The dark report takes its level, 4, from the mode index set above, not from an argument.
  ResultsNeighbours::ReportByMode(kRebirthAdReports, {true, false, false});
  ResultsNeighbours::ReportByMode(kRebirthAdReports, {false, false, false});
  std::vector<Sent> sent = Take();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].name, "WatchAD_Rebirth_FromDarkMode");
  EXPECT_EQ(First(sent[0], 2), (Texts{"4", "True"}));
  EXPECT_EQ(sent[1].name, "ClickButton_WatchAD_Rebirth_FromNormal");
  EXPECT_EQ(First(sent[1], 2), (Texts{"0", "1"}));
  // Sets the shared service's dark index back to 0, so that no later report counts as a dark run.
  Factory()->GetGameLevelModeStatisticsService()->SetDarkModeIndex(0);
}

TEST_F(StatisticsCatalogueTest, TheYuRenAdReportsItsCoinsOnlyWhenWatched) {
  F::WatchAD_GetYRGift(false, 0);
  EXPECT_TRUE(Device().empty());
  F::WatchAD_GetYRGift(true, 600);
  // Nothing was taken between the two calls, so the two posts are the sum over the closed advert
  // and the watched one.
  EXPECT_EQ(Take().size(), 2u);
  // The report does not pay the coins out. Its coin_left is the stored balance plus the 600 just
  // claimed, so the expected number is built the same way from the balance read after the report.
  const std::string held = std::to_string(User()->GetYuRenCoinCount() + 600);
  EXPECT_TRUE(Has(Device(), "gt_get_coins", R"("method":"buy_600","coin_num":600,"coin_left":)" + held));
}

TEST_F(StatisticsCatalogueTest, ASkinAdLogsItsButtonThenItsDetail) {
  F::WatchAD_GetSkin(true);
  // A post of its own: the button event before it says only that a skin advert was watched, and
  // this one names the skin.
  F::WatchAD_GetSkinDetail("s012", true);
  std::vector<Sent> sent = Take();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].name, "ClickButton_WatchAD_GetSkin");
  EXPECT_EQ(sent[1], (Sent{"WatchAD_GetSkinDetail", {"s012", "True"}}));
}

TEST_F(StatisticsCatalogueTest, OnlyTheFirstPurchaseEverSendsItsOnceOnlyEventWithItsOwnValueOrder) {
  // Two identical purchases give three posts, not four: the total is sent both times and the
  // once-only event the first time only.
  for (int purchase = 0; purchase < 2; ++purchase) {
    F::First_UseMoney("$0.99", "0", "0.99", "com.goods.q002");
    F::OnePurchseID_Total_UseMoney("$0.99", "0", "0.99", "com.goods.q002");
  }
  std::vector<Sent> sent = Take();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].name, "K_F_COST");
  // The two events order the same four values differently. The once-only one has the goods code
  // last and the total one has it first, so the lists cannot be shared between them.
  EXPECT_EQ(First(sent[0], 4), (Texts{"$0.99", "0.99", "0", "com.goods.q002"}));
  EXPECT_EQ(sent[0].values.size(), 14u);
  EXPECT_EQ(sent[1].name, "OnePurchseID_Total_UseMoney_ALL");
  EXPECT_EQ(First(sent[1], 4), (Texts{"com.goods.q002", "$0.99", "0.99", "0"}));
  EXPECT_EQ(sent[2].name, "OnePurchseID_Total_UseMoney_ALL");
}

TEST_F(StatisticsCatalogueTest, TheSuitPriceVariantFollowsTheABSetUpAndPricesReachTheDeviceInWholeUnits) {
  EXPECT_EQ(F::TestSuitPrice(), "price_low");
  // The A/B set-up changes what the same question answers from here on, so the default has to be
  // read before it.
  SDKTouTiaoTongJi::IniteABTest();
  EXPECT_EQ(F::TestSuitPrice(), "price_high");
  F::TouTiaoPurchase("Consumable", "gems", "q002", 1, "android", "RMB", "success", 648);
  EXPECT_TRUE(Has(Device(), "purchase", R"("currency_amount":6)"));
}

// ---- the guide funnel ------------------------------------------------------------------------

TEST_F(StatisticsCatalogueTest, OnceOnlyKeysHoldAcrossAReloadOfTheSaveStore) {
  F::Guide_SeeHomeUI();
  F::YuRenShop_FirstEnter();
  EXPECT_EQ(Take().size(), 2u);
  // Writes the used keys to disk before the store in memory is dropped. Without it the reload
  // would have no keys to read, and both steps would be sent again.
  ASSERT_TRUE(PlayerPrefs::Flush());
  PlayerPrefs::ResetForTesting();
  // The same folder again, which makes this a restart with the old save and not a new player.
  engine::testing::UseSaveIn(folder);
  F::Guide_SeeHomeUI();
  F::YuRenShop_FirstEnter();
  EXPECT_TRUE(Take().empty());
  // Asking uses the key up: the first answer is true, and each later one, even on a reopened save,
  // must be false. It is a question to ask once and remember.
  EXPECT_TRUE(F::IsFirstTimeEnterDailyTaskPage());
  engine::testing::UseSaveIn(folder);
  EXPECT_FALSE(F::IsFirstTimeEnterDailyTaskPage()) << "after a restart too";
}

TEST_F(StatisticsCatalogueTest, GuideGatesOnCountersAndTheAccount) {
  // One count on this key closes the gate of the tap-to-play step. With an untouched save the same
  // step is sent, as the server test at the end shows.
  F::SumTime("K_F_TPLAY");
  F::ReportDetail(AnalyticsEvent::Guide_TapToPlay, {});
  EXPECT_TRUE(Take().empty()) << "the choose-game page was shown already";

  // The id "-1" lets the loading page step through, and the numbered id set below does not.
  User()->SetZorvUserId("-1");
  F::Guide_ShowLoadingPage();
  EXPECT_EQ(Take(), (std::vector<Sent>{{"Guide_ShowLoadingPage", {"1"}}}));
  User()->SetZorvUserId("1007");
  F::Guide_ShowLoadingPage();
  EXPECT_TRUE(Take().empty());
}

TEST_F(StatisticsCatalogueTest, GuideLogSendsMillisecondsAndOnlyTheFirstLineOfAnException) {
  // The time is given in ticks of 100 nanoseconds, 10,000 to the millisecond, so 25,000,000
  // becomes "2500".
  F::Guide_Log("GameAllInfo", 1, 25'000'000, std::nullopt);
  // The text is cut at the first line break, so the path on the second line and the trace after it
  // are not sent.
  F::Guide_Log("exception", 0, 0, "=== [boom at start\n  at /home/player/game.cpp:12] = [trace]");
  std::vector<Sent> sent = Take();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], (Sent{"Guide_Log", {"GameAllInfo", "1", "English", "2500", ""}})) << "no message: an empty field";
  EXPECT_EQ(sent[1].values.back(), "=== [boom at start");
  // With no line break to cut at, the text ends before the "] = [" that separates the message from
  // its trace.
  F::Guide_Log("exception", 0, 0, "=== [boom in one line] = [at /home/player/game.cpp:12]");
  EXPECT_EQ(Take().at(0).values.back(), "=== [boom in one line") << "a one-line text leaves the trace behind";
  // A text with neither a line break nor a trace is still limited: of 500 characters the first 200
  // are sent.
  F::Guide_Log("exception", 0, 0, std::string(500, 'x'));
  EXPECT_EQ(Take().at(0).values.back().size(), 200u);
}

TEST_F(StatisticsCatalogueTest, LevelStartsAreButtonEventsNamedByTheLevel) {
  // The level is added to the end of the event name, so each level counts as a button of its own,
  // with the usual count 0 and success 1 as values.
  Analytics::LogDetail(AnalyticsEvent::LevelMode_startDetail, "7");
  std::vector<Sent> sent = Take();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].name, "ClickButton_LevelMode_startDetail7");
  EXPECT_EQ(First(sent[0], 2), (Texts{"0", "1"}));
}

TEST_F(StatisticsCatalogueTest, TheUpgradeWeaponFollowUpIsLoggedOnceAfterItsGuideAndNotAfterGuide25) {
  INewbieGuideService* guides = Factory()->GetNewbieGuideService();
  F::Guide_UpgradeWeaponNextDO_Step("GoShop");
  EXPECT_TRUE(Take().empty()) << "guide 10202 not yet";
  guides->BanGuideOccurrence(10202);  // marks it occurred
  F::Guide_UpgradeWeaponNextDO_Step("GoShop");
  // A different answer after the first is not sent either: one follow-up is logged, whatever it
  // names.
  F::Guide_UpgradeWeaponNextDO_Step("GoRank");
  std::vector<Sent> sent = Take();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].values.at(0), "GoShop");
  guides->BanGuideOccurrence(27);
  F::Guide_UpgradeWeaponStartGame("Normal");
  EXPECT_TRUE(Take().empty()) << "guide 27 has occurred";
}

// ---- runs and the battle pass ----------------------------------------------------------------

TEST_F(StatisticsCatalogueTest, RunStartsAndEndsByKindForTheDeviceLog) {
  GameLevelModeStatisticsService& modes = *Factory()->GetGameLevelModeStatisticsService();
  Statistics()->SetStartGameWay(3);
  // Sets the run up as a finished dark level: the end event takes its id from this index, 4, and
  // not from the way of 3.
  modes.SetDarkModeIndex(4);
  modes.SetDarkModeLevelisCompelet(4);
  F::TouTiaoEndPlay(900);
  EXPECT_TRUE(Has(Device(), "gt_end_play", R"("ectype_type":"dark","ectype_id":4,)"));
  // The dark index is still 4 here. With a way of 0 the end event is logged all the same, but with
  // an empty result.
  Statistics()->SetStartGameWay(0);
  F::TouTiaoEndPlay(900);
  EXPECT_TRUE(Has(Device(), "gt_end_play", R"("result":"")"));
  // The way decides the kind of run before the mode index does: 1203 is reported as an event, with
  // 1203 as its id, although the dark index still says 4.
  Statistics()->SetStartGameWay(1203);
  F::TouTiaoStartPlay();
  F::TouTiaoEndPlay(900);
  const Texts device = Device();
  EXPECT_TRUE(Has(device, "gt_start_play", R"("ectype_type":"event","ectype_id":1203)"));
  EXPECT_TRUE(Has(device, "gt_end_play", R"("ectype_type":"event","ectype_id":1203)"));
  modes.SetDarkModeIndex(0);
}

TEST_F(StatisticsCatalogueTest, BattlePassLevelsAndTheSeasonReadOnce) {
  // Fills the cached season directly. The guide name below is built from this text and not from
  // the pass's own data.
  F::_battlePassSeason = "S7";
  F::BP_Set_HasOpened();
  EXPECT_TRUE(Has(Device(), "gt_guide", R"("guide_name":"enter_Battle_Pass_S7")")) << "the cached season";
  // Goes through the hook that the statistics service itself uses, so the wiring between the
  // service and the catalogue is tested along with the event.
  GameStatisticsServiceImpl::Neighbours().LogStatisticsEvent(AnalyticsEvent::BattlePass_FreeUnlockLevel, 12);
  std::vector<Sent> sent = Take();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].name, "BattelPass_HasOpened");
  EXPECT_EQ(sent[1], (Sent{"BattlePass_FreeUnlockLevel", {"12"}}));
  EXPECT_TRUE(Has(Device(), "gt_battlepass_levelup", R"("battlepass_level":12)"));
}

// ---- themed shops ----------------------------------------------------------------------------

TEST_F(StatisticsCatalogueTest, SuperBoxPushesAndOpeningsKeepTheirTotals) {
  // The four numbers are boxes by level, the second being level A and the fourth level C. A small
  // push is reported as "push_3", followed by the four numbers and the running count of pushes, 1.
  // The levels with 0 boxes get no post of their own, which leaves 1 for A and 2 for C.
  F::SuperBox_PushBox(F::OpenBoxType::Small, 0, 1, 0, 2);
  EXPECT_EQ(Take(), (std::vector<Sent>{
                        {"SuperBox_PushBox", {std::to_string(F::m_roleDate() ? F::m_roleDate()->level : 0), Days(),
                                              "push_3", "0", "1", "0", "2", "1"}},
                        {"SuperBox_A_GetWay", {"push_3", "1"}},
                        {"SuperBox_C_GetWay", {"push_3", "2"}}}));
  // The first visit sends the once-only guide step before the regular event, whose last value
  // counts the visits.
  F::EnterSuperBox();
  std::vector<Sent> sent = Take();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].name, "Guide_FirstTime_EnterSuperBox");
  EXPECT_EQ(sent[1].name, "EnterSuperBox");
  EXPECT_EQ(sent[1].values.back(), "1");
  F::SuperBox_OpenBox(F::BlindBoxLevel::S, 10);
  F::SuperBox_OpenBox(F::BlindBoxLevel::S, 10);
  sent = Take();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].name, "SuperBox_OpenBox_S");
  // Places 2 and 3 are the boxes of this opening and the total so far: 10 and 10 the first time,
  // 10 and 20 the second.
  EXPECT_EQ((Texts{sent[0].values[2], sent[0].values[3], sent[1].values[2], sent[1].values[3]}),
            (Texts{"10", "10", "10", "20"}));
}

TEST_F(StatisticsCatalogueTest, NursePillsAreNamedAndAnUnknownPillIsEmptyWithNoneHeld) {
  F::HuShiPill_Use_Way_Detail("nurse2", 3, "w016");
  EXPECT_EQ(Take(), (std::vector<Sent>{{"HuShiChest_Use_Way_OpenChest", {"pink", "3"}}}));
  // An unknown pill does not stop the report. Its name is left empty, its amount of 2 is sent, and
  // the device log gives 0 as the number held.
  F::HuShiPill_Get_Way_Detail("nurse9", 2, "hs_chest");
  EXPECT_EQ(Take(), (std::vector<Sent>{{"HuShiPill_Get_Way_Detail", {"", "2"}}}));
  EXPECT_TRUE(Has(Device(), "gt_get_item", R"("item_name":"","method":"hs_chest","item_num":2,"item_count":0)"));
}

TEST_F(StatisticsCatalogueTest, HolidayEventsFollowTheCurrentHolidayType) {
  Market_Data* market = Factory()->MarketData();
  ASSERT_NE(market, nullptr);
  // The market data belongs to the shared factory, so the holiday is remembered here and put back
  // once the holiday checks are done.
  const Market_Data::HolidayMarketType before = market->CurMarketType;
  market->CurMarketType = Market_Data::HolidayMarketType::Halloween;
  // A chest gain sends two posts with the same amount, one for the way it was got and one for the
  // total, both named after the current holiday.
  F::HolidayShopChest_Get_Way_KillMonster(2);
  std::vector<Sent> sent = Take();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], (Sent{"HalloweenChest_Get_Way_KillMonster", {"2"}}));
  EXPECT_EQ(sent[1], (Sent{"HalloweenChest_Get_Way_Tatol", {"2"}}));
  EXPECT_TRUE(Has(Device(), "gt_get_item", R"("item_name":"Halloween_chest")"));

  F::HolidayShopEvent_FirstClickEntranceBtn(true);
  // The second click is silent because the once-only key belongs to the holiday. A change to
  // Christmas gives a new key, so the next click is sent again.
  F::HolidayShopEvent_FirstClickEntranceBtn(true);
  market->CurMarketType = Market_Data::HolidayMarketType::Christmas;
  F::HolidayShopEvent_FirstClickEntranceBtn(false);
  EXPECT_EQ(Take(), (std::vector<Sent>{{"HolidayShopEvent_FirstClickEntranceBtn_Halloween", {"True"}},
                                       {"HolidayShopEvent_FirstClickEntranceBtn_Christmas", {"False"}}}));
  market->CurMarketType = before;

  // An exchange that costs 3 gold ice and no white ice.
  F::SummerIce_Use_Way_Detail("ICE_00", 3, "w016");
  // An ice amount of 0 is skipped, unlike a coin use of 0, so an exchange can report both kinds
  // and only the one it really cost is sent.
  F::SummerIce_Use_Way_Detail("ICE_03", 0, "w016");
  EXPECT_EQ(Take(), (std::vector<Sent>{{"SummerIce_Use_Way_Detail", {"gold", "3"}}}));
}

// ---- every name the callers use -----------------------------------------------------------------

TEST_F(StatisticsCatalogueTest, EveryEventNameTheCallersUseRunsACatalogueOperation) {
  for (std::string_view name : AnalyticsEvent::All) {
    // The guide index goes to a secondary sink, not to the statistics endpoint.
    if (name == AnalyticsEvent::GUIDE_FINISH_INDEX) continue;
    // A prefix is completed by its caller: a chest's way, a goods code, an outfit's name.
    static const std::map<std::string_view, std::string_view> kCompletions = {
        {"HuShiChest_Get_Way_", "OpenFreeChest"}, {"ShopClickItmeBuyInfo_", "q002"}, {"WatchAD_TryCloth_", "c001"}};
    // A name that ends in "_" is only a prefix. It is completed from the table, or with
    // "FREECHEST" when the table has no entry, and any other name is used as it stands.
    const auto completion = kCompletions.find(name);
    const std::string completed =
        std::string(name) +
        std::string(!name.ends_with('_') ? "" : completion != kCompletions.end() ? completion->second : "FREECHEST");
    // Read anew for each name, so one name outside the catalogue fails alone and does not make
    // those after it fail too.
    const std::size_t before = F::freeForm();
    F::Report(completed, {"1", "1", "1"});
    EXPECT_EQ(F::freeForm(), before) << completed << " is sent as given, outside the catalogue";
  }
}

// ---- the composed game reaches a statistics server -------------------------------------------

class StatisticsServerTest : public engine::EngineTest {
 protected:
  StatisticsServerTest() {
    // No transport is installed in this fixture, so the posts really travel over HTTP to the
    // loopback server.
    engine::testing::UseSaveIn(folder);
    F::ResetForTesting();
    server.Script("/statistics", engine::testing::LoopbackHttpServer::Reply::Text("1"));
    ServerSettings::Values local = ServerSettings::Get();
    // Keeps the settings as they were for the destructor, since the changes below are made to a
    // copy that then replaces them for the whole process.
    previous = local;
    local.useCloud = false;
    local.serverHttps = false;
    local.statisticsHost = "127.0.0.1";
    local.statisticsPort = server.Port();
    // Must come before the host data is set up on the next lines, so that the address used for the
    // posts is the loopback server's.
    ServerSettings::Use(local);
    std::string host;
    (void)GameLanguageIP::InitData(host);
  }
  ~StatisticsServerTest() override {
    // Restores the settings before the host data is reset, so nothing can pick up the address of a
    // server that is about to go away.
    ServerSettings::Use(previous);
    GameLanguageIP::ResetForTesting();
    F::ResetForTesting();
    PlayerPrefs::ResetForTesting();
  }
  std::vector<Sent> Received() {
    // Posts are sent in the background. Reading the requests before every answer is in, or ten
    // seconds have passed, could miss some of them.
    EXPECT_TRUE(F::AwaitAnswers(std::chrono::seconds(10)));
    std::vector<Sent> received;
    for (const auto& request : server.Requests()) {
      // As a map, a field that the form lacks reads as empty text, so a malformed post fails a
      // comparison and does not stop the test.
      std::map<std::string, std::string> fields(request.form.begin(), request.form.end());
      EXPECT_EQ(fields["cmd"], "log");
      Texts values = StatisticsTransport::Split(fields["val"]);
      // Leaves out the eight header values, as the installed transport does, so both fixtures
      // compare the same part. The limit keeps a shorter list from being read past its end.
      received.push_back({fields["name"], Texts(values.begin() + std::min<std::size_t>(8, values.size()), values.end())});
    }
    return received;
  }
  engine::testing::TempFolder folder;
  engine::testing::LoopbackHttpServer server;
  ServerSettings::Values previous;
};

TEST_F(StatisticsServerTest, ARunAPurchaseAnAdvertAndTheGuideFunnelReachTheStatisticsPath) {
  // The count of names sent outside the catalogue lives as long as the process.
  const std::size_t freeFormBefore = F::freeForm();
  F::ReportDetail(AnalyticsEvent::Guide_TapToPlay, {});                       // the guide funnel
  F::ReportDetail(AnalyticsEvent::Func_Home_Click_Btn_TapToPlay_Normal, {});  // a run's start
  F::ReportDetail(AnalyticsEvent::Game_Pass_CheckPoint, {});                  // its progress
  Analytics::LogDetail(AnalyticsEvent::Result_Playerinfo, {});  // its result
  Analytics::Log(AnalyticsEvent::Sale_Buy_Local, {"sale07", "1"});  // a purchase
  Analytics::Log(AnalyticsEvent::WatchAD_FreeCoin, {"1"});          // a watched advert
  // Posts travel side by side, so the server may take them in any order.
  std::vector<Sent> received = Received();
  ASSERT_EQ(received.size(), 6u);
  const std::vector<std::string> order{"Guide_TapToPlay", "Home_TaptoNomarl_Times", "Game_Pass_CheckPoint",
                                       "Resault_Playerinfo", "Sale_Buy_Local", "ClickButton_WatchAD_FreeCoin"};
  // Sorts by the position of each name in the expected order. An unknown name counts as the end of
  // the list and lands last, where the name checks below report it.
  std::sort(received.begin(), received.end(), [&order](const Sent& a, const Sent& b) {
    return std::find(order.begin(), order.end(), a.name) < std::find(order.begin(), order.end(), b.name);
  });
  EXPECT_EQ(received[0], (Sent{"Guide_TapToPlay", {"1"}}));
  EXPECT_EQ(received[1].name, "Home_TaptoNomarl_Times");
  EXPECT_EQ(received[1].values.at(0), "1");
  EXPECT_EQ(received[1].values.size(), 11u) << "taps, three progress values, four guide flags, the A/B triple";
  EXPECT_EQ(received[2].name, "Game_Pass_CheckPoint");
  EXPECT_EQ(received[2].values.size(), 12u);
  EXPECT_EQ(received[3].name, "Resault_Playerinfo");
  EXPECT_EQ(received[3].values.size(), 23u);
  EXPECT_EQ(received[4].name, "Sale_Buy_Local");
  EXPECT_EQ(First(received[4], 2), (Texts{"sale07", "1"}));
  EXPECT_EQ(received[5].name, "ClickButton_WatchAD_FreeCoin");
  EXPECT_EQ(First(received[5], 2), (Texts{"0", "1"}));
  // All six posts were answered and counted as taken, and the next check shows that each of them
  // went through the catalogue.
  EXPECT_EQ(F::tally().taken, 6u);
  EXPECT_EQ(F::freeForm(), freeFormBefore);
}

}  // namespace
