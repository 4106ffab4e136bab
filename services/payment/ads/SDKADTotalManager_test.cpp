// The advert dispatcher on the game as composed: the game's adverts (Factory()->GetAdverts()) are
// the dispatcher, its bridges play on the simulated device's advert provider, frames stepped by hand.
#include "services/payment/ads/SDKADTotalManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analytics/AnalyticsRecords.h"
#include "analytics/Analytics.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/Adverts.h"
#include "core/statistics/GameStatisticsService.h"
#include "engine/platform/Application.h"
#include "services/payment/ads/SDKAdsNetworks.h"
#include "services/payment/device/SimulatedAdvertDevice.h"
#include "testing/EngineTest.h"
#include "ui/controls/MyButton.h"

namespace {

using Answer = SimulatedAdvertDevice::Answer;

// The destructor puts back the reachability, the order and the timeout, which are process-wide and
// would otherwise carry over into the next test: an order left empty, for example, makes an
// unnamed request fail. The counters need no reset, since gtest builds a new fixture object for
// each test.
class AdvertDispatcherTest : public engine::EngineTest {
 protected:
  ~AdvertDispatcherTest() override {
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    SDKADTotalManager::orderBeforeLogin = "CSJ";
    SDKADTotalManager::answerTimeoutSeconds = 60.0f;
  }
  static GameStatisticsService* Statistics() {
    return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
  }
  // Counts over the whole recorded list, so a test takes a reading first and compares the
  // difference.
  static int Events(std::string_view name) {
    const auto& sent = Analytics::Recorded();
    return static_cast<int>(std::count_if(sent.begin(), sent.end(), [name](const AnalyticsRecord& r) { return r.name == name; }));
  }
  // Ask: a rewarded request of `name` whose outcome lands in `successes` and `failures`.
  void Ask(std::string name, std::string music = "") {
    SDKADTotalManager::sharedInstance()->ShowAd([this] { ++successes; }, [this](const std::string& why) { failures.push_back(why); },
                                                std::move(name), std::move(music));
  }
  SimulatedAdvertDevice& device = SimulatedAdvertDevice::Shared();
  int successes = 0;
  std::vector<std::string> failures;
};

// This failure differs from the others in two ways: it arrives before the call returns and its
// text is empty.
TEST_F(AdvertDispatcherTest, TheServersMinusOneFailsInsideTheCallAndCountsNothing) {
  SDKADTotalManager::orderBeforeLogin.clear();  // no order from the server: "-1"
  const int views = Statistics()->GetWatchADLeijiTimes();
  Ask("");
  EXPECT_EQ(failures, std::vector<std::string>{""}) << "failed before ShowAd returned";
  // The extra frames would bring out a late success or a late play, if one had been queued.
  Step(3);
  EXPECT_EQ(successes, 0);
  EXPECT_TRUE(device.played.empty());
  EXPECT_EQ(Statistics()->GetWatchADLeijiTimes(), views);
  bool interstitialFailed = false;
  SDKADTotalManager::sharedInstance()->ShowInstl(nullptr, [&](const std::string&) { interstitialFailed = true; }, "", "");
  EXPECT_TRUE(interstitialFailed);
}

// The table fixes what a name without a choice of its own leads to. With the order at "CSJ",
// "FaceBook" plays a CSJ rewarded advert when a rewarded one is asked for, but an Admob rewarded
// advert when an interstitial is asked for.
TEST_F(AdvertDispatcherTest, NetworksAreChosenByTheirNamesAndAnUnknownNameByTheRule) {
  struct Case {
    const char* name;
    bool interstitial;
    const char* played;
  };
  const Case cases[] = {
      {"mintegral", false, "mintegral rewarded"}, {"ironsource", false, "ironsource rewarded"}, {"CSJ", false, "CSJ rewarded"},
      {"Admob", false, "Admob rewarded"},         {"FaceBook", false, "CSJ rewarded"},          {"Admob", true, "Admob interstitial"},
      {"CSJ", true, "CSJ interstitial"},          {"FaceBook", true, "Admob rewarded"},
  };
  for (const Case& c : cases) {
    // Cleared per case, so that the comparison below sees exactly one entry.
    device.played.clear();
    if (c.interstitial) {
      SDKADTotalManager::sharedInstance()->ShowInstl([this] { ++successes; }, nullptr, c.name, "");
    } else {
      Ask(c.name);
    }
    // Checked before any frame is stepped: the play starts inside the call and only its result
    // waits.
    EXPECT_EQ(device.played, std::vector<std::string>{c.played}) << c.name;
    // Delivers this case's result before the next request, which would otherwise drop it and leave
    // the final count short.
    Step(1);
  }
  // Five rewarded and three interstitial requests, one success each.
  EXPECT_EQ(successes, 8);
}

TEST_F(AdvertDispatcherTest, EachAnswerOfTheDeviceEndsInExactlyOneActionOnTheNextFrame) {
  struct Case {
    Answer answer;
    int successes;
    const char* failure;
  };
  // A null failure means that none is expected. ClosedEarly, for instance, must leave successes at
  // 0 and failures holding the single text "closed".
  const Case cases[] = {{Answer::Watched, 1, nullptr}, {Answer::ClosedEarly, 0, "closed"}, {Answer::NoFill, 0, "no fill"}};
  for (const Case& c : cases) {
    successes = 0;
    failures.clear();
    device.answer = c.answer;
    Ask("");
    EXPECT_EQ(successes + static_cast<int>(failures.size()), 0) << "never inside the call";
    Step(1);
    EXPECT_EQ(successes, c.successes);
    EXPECT_EQ(failures, c.failure ? std::vector<std::string>{c.failure} : std::vector<std::string>{});
    // Five more frames give a repeated result the time to show up; the sum must stay at 1.
    Step(5);
    EXPECT_EQ(successes + static_cast<int>(failures.size()), 1) << "one result only";
  }
}

// Two counters are told apart here: one takes rewarded views only, the other takes both kinds.
// After one advert of each kind the first has grown by 1 and the second by 2.
TEST_F(AdvertDispatcherTest, ARewardedViewAndAnInterstitialAreCountedTheirOwnWays) {
  SDKADTotalManager::Init();
  SDKADTotalManager::Init();  // the launch ran twice: still one subscription
  // Readings taken before the first advert; every later check is relative to them.
  const int rewarded = Statistics()->GetWatchJiLiADTotalTimes();
  const int all = Statistics()->GetWatchADLeijiTimes();
  const int jili = Events("Total_WatchjiliAD");
  const int instl = Events("Total_WatchInstlAD");
  Ask("");
  Step(1);
  // If the second Init had subscribed again, one view would add 2 here.
  EXPECT_EQ(Statistics()->GetWatchJiLiADTotalTimes(), rewarded + 1);
  EXPECT_EQ(Statistics()->GetWatchADLeijiTimes(), all + 1);
  EXPECT_EQ(Events("Total_WatchjiliAD"), jili + 1);
  SDKADTotalManager::sharedInstance()->ShowInstl([this] { ++successes; }, nullptr, "Admob", "");
  Step(1);
  EXPECT_EQ(successes, 2);
  EXPECT_EQ(Statistics()->GetWatchJiLiADTotalTimes(), rewarded + 1) << "an interstitial is no rewarded view";
  EXPECT_EQ(Statistics()->GetWatchADLeijiTimes(), all + 2);
  EXPECT_EQ(Events("Total_WatchInstlAD"), instl + 1);
  // A failure is never counted.
  device.answer = Answer::ClosedEarly;
  Ask("");
  // The early close has been delivered by now, and the total still stands at the two views from
  // above.
  Step(1);
  EXPECT_EQ(Statistics()->GetWatchADLeijiTimes(), all + 2);
}

// Being offline is reported through the frame loop, unlike the missing order, which fails inside
// the call. The failure list is therefore empty right after the request and holds the one text
// after a single step.
TEST_F(AdvertDispatcherTest, OfflineARewardedRequestShowsNoAdvertAndFailsOnTheNextFrame) {
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  Ask("");
  EXPECT_TRUE(failures.empty());
  Step(1);
  EXPECT_EQ(failures, std::vector<std::string>{std::string(BaseSDKads::kNoNetwork)});
  EXPECT_TRUE(device.played.empty());
  // Without a failure action nothing is called back, and nothing breaks.
  SDKADTotalManager::sharedInstance()->ShowAd([this] { ++successes; }, nullptr, "", "");
  Step(2);
  EXPECT_EQ(successes, 0);
}

TEST_F(AdvertDispatcherTest, TheMusicNamedIsResumedAndForgotten) {
  SDKADTotalManager* dispatcher = SDKADTotalManager::sharedInstance();
  Ask("", "BGM_Shopping");
  // The name has to be kept while the advert is pending, because it is needed only when the result
  // arrives.
  EXPECT_EQ(dispatcher->ReduceBGMName, "BGM_Shopping");
  Step(1);
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(dispatcher->ReduceBGMName, "") << "resumed, then forgotten";
}

TEST_F(AdvertDispatcherTest, ASilentNetworkTimesOutAndItsLateAnswerIsDropped) {
  // Shortens the wait to half a second, so that the 40 frames stepped below are enough to pass it.
  SDKADTotalManager::answerTimeoutSeconds = 0.5f;
  device.answer = Answer::Silent;
  Ask("");
  // Frozen after the request, so the check below proves that the timeout itself lifts the freeze.
  MyButton::SetIsFreeze(true);
  Step(40);
  EXPECT_EQ(failures, std::vector<std::string>{std::string(SDKADTotalManager::kTimedOut)});
  EXPECT_FALSE(MyButton::isFreeze());
  // The device gives its held answer only now, when the request has already ended in a failure.
  // Neither a success nor a second failure may follow.
  device.Release(Answer::Watched);
  Step(2);
  EXPECT_EQ(successes, 0) << "the late answer grants nothing";
  EXPECT_EQ(failures.size(), 1u);
}

// The second request is made before any frame is stepped, so the first one's result is still
// pending. After two frames only the later request's action has run: first is 0 and successes is
// 1.
TEST_F(AdvertDispatcherTest, ALaterRequestDropsTheResultOfAnEarlierOne) {
  int first = 0;
  SDKADTotalManager::sharedInstance()->ShowAd([&first] { ++first; }, nullptr, "mintegral", "");
  Ask("CSJ");
  Step(2);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(successes, 1);
}

TEST_F(AdvertDispatcherTest, TheGamesAdvertsAreTheDispatchersAndCarryTheDueInterstitialFlag) {
  ASSERT_EQ(Factory()->GetAdverts(), SDKADTotalManager::sharedInstance());
  bool granted = false;
  // Asked through the general adverts interface without a failure action; the grant still waits
  // for the next frame.
  Factory()->GetAdverts()->ShowRewardedAd([&granted] { granted = true; });
  EXPECT_FALSE(granted);
  Step(1);
  EXPECT_TRUE(granted);
  EXPECT_FLOAT_EQ(Factory()->GetAdverts()->ADwaitTime(), 0.5f);
  // Set through the interface and read back on the dispatcher, which shows that both work on the
  // same flag.
  Factory()->GetAdverts()->SetNeedQingQiuIntlAD(true);
  EXPECT_TRUE(SDKADTotalManager::sharedInstance()->NeedQingQiuIntlAD());
}

}  // namespace
