/*
 * Drives a real DownAssetManager against the fixture's local server and checks where the launch
 * sequence gets to. StartLaunch adds the component to a new object, StepUntil advances the engine
 * until a condition holds, and the results are read from three places: the component's `steps`,
 * the windows kept by LaunchScreen, and the requests the server counted. Server faults, the
 * store's files and the simulated channel device steer a launch into its branches. The launch
 * reads process-wide switches, so these have to be set before StartLaunch and put back afterwards.
 * The last test needs no server: it checks the maintenance window's text and button directly.
 */
#include "services/launch/DownAssetManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/zorv-server/FaultSwitches.h"
#include "core/AppConstant.h"
#include "core/NotificationCenter.h"
#include "core/ReadWriteSupport.h"
#include "core/services/GameDataLocal.h"
#include "core/ZorvServiceFactory.h"
#include "core/ZorVNotificationConstant.h"
#include "engine/date/DateTime.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/platform/PluginBridge.h"
#include "services/payment/channels/HuaWeiSDKManager.h"
#include "services/payment/channels/SDKOppoAccountManager.h"
#include "services/payment/device/SimulatedChannelDevice.h"
#include "services/account/AccountNeighbours.h"
#include "server/launch/DownLoadAssetUiManager.h"
#include "services/launch/PreGameDownAsset.h"
#include "services/net/GameGate.h"
#include "testing/AccountServerFixture.h"

namespace {

using zorv_server::Fault;

// Puts the process-wide launch state into a known condition around each test: the first-entry
// flag, the asset switch and the two seams. The replaced screen and neighbours are owned here
// until TearDown hands them back.
class LaunchSequenceTest : public AccountServerFixture {
 protected:
  void SetUp() override {
    GameGate::_NOTFistLanch = false;
    previousScreen = LaunchScreen::Use(nullptr);
    previousNeighbours = AccountNeighbours::Use(nullptr);
  }
  void TearDown() override {
    GameGate::_NOTFistLanch = false;
    // Reset here rather than in the test that turns it on, because a failed ASSERT leaves the test
    // body early while TearDown still runs.
    ZorvServiceFactory::SharedZorvServiceFactory()->isDownLoadAsset = false;
    LaunchScreen::Use(std::move(previousScreen));
    AccountNeighbours::Use(std::move(previousNeighbours));
  }
  DownAssetManager* StartLaunch() {
    return engine::GameObject::Create("Launch")->AddComponent<DownAssetManager>();
  }
  static bool AtHome() { return engine::SceneManager::GetActiveScene().name() == "SC_Home"; }
  // Matches by prefix because some entries carry their text after the name, such as "ShowWeiHu
  // 12/31/2020  19:00". The list only grows during a test, so waiting for a window that has
  // already been shown returns at once.
  static bool ScreenShowed(std::string_view what) {
    const auto& shown = LaunchScreen::Get().shown();
    return std::any_of(shown.begin(), shown.end(), [&](const std::string& s) { return s.starts_with(what); });
  }

  std::unique_ptr<LaunchScreen> previousScreen;
  std::unique_ptr<AccountNeighbours> previousNeighbours;
};

TEST_F(LaunchSequenceTest, AColdStartPassesEveryStepAndReachesHomeAndTheMinorsNoticeShowsOnlyOnTheFirstEntry) {
  engine::Ref<DownAssetManager> launch(StartLaunch());
  // The Ref is tested before `steps` is read, since the launch object can go away with its scene.
  // "login" marks the request being made, not its reply, which is why the reply is awaited
  // separately below.
  ASSERT_TRUE(StepUntil([&] { return launch && !launch->steps.empty() && launch->steps.back() == "login"; },
                        std::chrono::seconds(10)));
  EXPECT_EQ(launch->steps, (std::vector<std::string>{"region", "minors notice", "start-up", "notice", "version",
                                                     "sign-in", "login"}));
  ASSERT_TRUE(StepUntil([] { return GameGate::sharedInstance()->isgettime; }));
  // These 50 steps must add up to less than the one-second delay, or the scene change would
  // already have happened.
  Step(50);
  EXPECT_FALSE(AtHome()) << "one second after the reply";
  ASSERT_TRUE(StepUntil(AtHome));

  // A later entry of the process (the switcher marks it) goes straight to the start-up.
  GameGate::_NOTFistLanch = true;
  // The flag has to be set before this call, because Start decides from it whether the notice for
  // minors is shown.
  engine::Ref<DownAssetManager> again(StartLaunch());
  ASSERT_TRUE(StepUntil([&] { return again && !again->steps.empty() && again->steps.back() == "login"; }));
  EXPECT_EQ(std::count(again->steps.begin(), again->steps.end(), "minors notice"), 0);
}

TEST_F(LaunchSequenceTest, APlayerWhoReadsChineseGetsTheLoadingTipsInChinese) {
  GameDataLocal* device = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameDataLocal();
  ZorvGameDataService* data = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService();
  // Copied into a string of its own, so the old language can still be restored after the device's
  // setting has changed.
  const std::string before(SystemLanguageName(device->GetPlayerLanguage()));
  device->SetPlayerLanguage("Chinese");
  // A cold start: the start-up read the tips before anyone told the player's language.
  ASSERT_FALSE(data->GetTipsData().empty());
  // Guards the final check: were the two texts equal, it would pass without any change of
  // language. The next line confirms that the tips are still English, although the device already
  // says Chinese.
  ASSERT_NE(data->GetLanguage("Tips_001", "Chinese"), data->GetLanguage("Tips_001", "English"));
  ASSERT_EQ(data->GetTipsData().front(), data->GetLanguage("Tips_001", "English"));

  engine::Ref<DownAssetManager> launch(StartLaunch());
  ASSERT_TRUE(StepUntil([&] { return launch && !launch->steps.empty() && launch->steps.back() == "start-up"; }));
  EXPECT_EQ(data->GetTipsData().front(), data->GetLanguage("Tips_001", "Chinese"));

  device->SetPlayerLanguage(before);
  // The launch switched the data service's language as well as reading the device's, so both are
  // put back.
  data->SetSysLanguage(before);
}

TEST_F(LaunchSequenceTest, AForbiddenRegionStopsOnTheAreaLimitWindowAndAnUnreadableReplyGoesOn) {
  local->Faults().SetForbiddenRegion(true);
  engine::Ref<DownAssetManager> launch(StartLaunch());
  ASSERT_TRUE(StepUntil([] { return ScreenShowed("ShowAreaLimit"); }));
  // Gives a sequence that wrongly carried on time to reach the gateway; the count of 0 covers the
  // notice request as well as the log-in.
  Step(200);
  EXPECT_EQ(CountRequests("/Zorv/gateSv"), 0);

  EXPECT_FALSE(DownAssetManager::IsForbiddenRegion("<html>"));
  // The flag alone is not enough: with status "1" the region passes even though is_forbidden_area
  // is true. The next case turns it round, status "0" with a false flag, and passes too. Only a
  // zero status together with a true flag forbids.
  EXPECT_FALSE(DownAssetManager::IsForbiddenRegion(R"({"status":"1","data":{"is_forbidden_area":true}})"));
  EXPECT_FALSE(DownAssetManager::IsForbiddenRegion(R"({"status":"0","data":{"is_forbidden_area":false}})"));
  EXPECT_TRUE(DownAssetManager::IsForbiddenRegion(R"({"status":0,"data":{"is_forbidden_area":true}})"));
}

TEST_F(LaunchSequenceTest, AMaintenanceNoticeShowsAndARetryThatStillMeetsItSaysSoFirst) {
  local->Faults().SetNotice("2026-01-01 08:00:00");
  engine::Ref<DownAssetManager> launch(StartLaunch());
  ASSERT_TRUE(StepUntil([] { return ScreenShowed("ShowWeiHu"); }, std::chrono::seconds(10)));
  // Command "2" is the log-in, so the sequence is held at the maintenance window and has not gone
  // on behind it.
  EXPECT_EQ(CountRequests("/Zorv/gateSv", "2"), 0);
  // Posting this notification does what the window's button does: it re-enters the sequence at the
  // notice, which the server still reports.
  NotificationCenter::DefaultCenter()->Post(launch.Get(), ZorVNotificationConstant::ZORV_GM_ENTRANCE);
  ASSERT_TRUE(StepUntil([] { return ScreenShowed("ShowSimplePop"); }));
}

TEST_F(LaunchSequenceTest, ANewerVersionShowsTheNewPackagePageAndVersionsCompareNumberByNumber) {
  // Compared part by part, 1.100 is newer than 1.20 because 100 > 20; compared as text or as a
  // decimal it would be older.
  local->Faults().SetVersion("1.100");
  engine::Ref<DownAssetManager> launch(StartLaunch());
  ASSERT_TRUE(StepUntil([] { return ScreenShowed("ShowDownNewPackage"); }, std::chrono::seconds(10)));
  Step(30);
  EXPECT_EQ(CountRequests("/Zorv/gateSv", "2"), 0);
  EXPECT_EQ(ReadWriteSupport::ReadNativeText(ReadWriteSupport::textLocalPath() + "TAVOVersion.txt"), "1.100");
  // DownText adds the downloader to the launch object itself and destroys it before its callback,
  // so none may be left by the time the version page shows.
  EXPECT_EQ(launch->gameObject()->GetComponent<DownLoadTxtFile>(), nullptr) << "the downloader is gone";
}

TEST_F(LaunchSequenceTest, AFailedVersionDownloadSkipsTheCheckAndASavedOlderTextIsNotReadInItsPlace) {
  // A newer text saved by an earlier start must not count when this start's download fails.
  local->Faults().SetVersion("1.100");
  engine::Ref<DownAssetManager> first(StartLaunch());
  ASSERT_TRUE(StepUntil([] { return ScreenShowed("ShowDownNewPackage"); }, std::chrono::seconds(10)));
  // The first launch has left "1.100" in the local text folder. If the failed download fell back
  // on that text, the second launch would stop at the new-package page and the wait for "login"
  // would time out.
  local->Faults().Add(Fault::Status("/www_zorv/Android/text/TAVOVersion.txt", 503));
  engine::LogCapture log(true);
  GameGate::_NOTFistLanch = true;
  engine::Ref<DownAssetManager> launch(StartLaunch());
  ASSERT_TRUE(StepUntil([&] { return launch && !launch->steps.empty() && launch->steps.back() == "login"; },
                        std::chrono::seconds(10)));
  EXPECT_EQ(std::count(launch->steps.begin(), launch->steps.end(), "version"), 0);
  EXPECT_EQ(launch->gameObject()->GetComponent<DownLoadTxtFile>(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "text download failed: TAVOVersion"));
}

TEST_F(LaunchSequenceTest, AFailedLogInOpensTheRetryPromptWhoseRetryLogsInAndGoesHome) {
  // Limited to command "2" and to one use: the notice request on the same path still succeeds, and
  // so does the retry's log-in.
  local->Faults().Add(Fault::Status("/Zorv/gateSv", 503).ForCmd("2").Times(1));
  engine::LogCapture log(true);
  engine::Ref<DownAssetManager> launch(StartLaunch());
  ASSERT_TRUE(StepUntil([] { return ScreenShowed("showTryGetIPWindws"); }, std::chrono::seconds(10)));
  NotificationCenter::DefaultCenter()->Post(launch.Get(), ZorVNotificationConstant::ZORV_GM_ENTRANCE);
  ASSERT_TRUE(StepUntil(AtHome, std::chrono::seconds(10)));
  EXPECT_EQ(CountRequests("/Zorv/gateSv", "2"), 2);
  EXPECT_EQ(CountRequests("/region/check"), 1) << "a retry starts at the notice";
  // Command "0" is the notice request: one from the first pass and one from the retry, while the
  // region check stays at one.
  EXPECT_EQ(CountRequests("/Zorv/gateSv", "0"), 2);
}

// The Huawei and bilibili SDKs answer on their own (their bridges send nothing in this build):
// the simulated device sends their login, and Huawei's player information, as a signed-in
// channel would.
TEST_F(LaunchSequenceTest, EveryOtherChannelsSignInEndsInALogInAndAFailedOneRetriesButOppos) {
  engine::Ref<DownAssetManager> launch(StartLaunch());
  // The first log-in takes the game home a second later; the sign-ins below still go through this
  // launch, however long the server takes over them.
  engine::Object::DontDestroyOnLoad(launch->gameObject());
  const auto logIns = [&] { return std::count(launch->steps.begin(), launch->steps.end(), "login"); };
  ASSERT_TRUE(StepUntil([&] { return launch && logIns() == 1; }, std::chrono::seconds(10)));
  // Replies can only be pushed through the simulated device, so the cast also proves that it is
  // the plugin in place.
  auto* device = dynamic_cast<SimulatedChannelDevice*>(engine::PluginBridge::plugin());
  ASSERT_NE(device, nullptr);
  // Both start-ups come before the sign-ins, because they make the bridges listen; a reply pushed
  // earlier would have no receiver.
  launch->IniteHuaWeiSDK();
  launch->InitebilibiliSDK();
  const struct {
    const char* channel;
    void (DownAssetManager::*signIn)();
    std::vector<std::string> sdkSends;
  } channels[] = {{"vivo", &DownAssetManager::vivoSignIn, {}},
                  {"bilibili", &DownAssetManager::bilibiliSignIn, {SimulatedChannelSdks::BilibiliLogin()}},
                  {"huawei", &DownAssetManager::huaweiSignIn,
                   {SimulatedChannelSdks::HuaweiLogin(), SimulatedChannelSdks::HuaweiPlayerInfo()}},
                  {"oppo", &DownAssetManager::oppoSignIn, {}}};
  // Starts at 1 for the launch's own log-in. Each sign-in must add exactly one before the next
  // begins, because a new attempt makes late answers to the earlier one void.
  long expected = 1;
  for (const auto& channel : channels) {
    SCOPED_TRACE(channel.channel);
    ((*launch).*channel.signIn)();
    // Pushed after the sign-in call and in table order, so Huawei's login arrives before its
    // player information.
    for (const std::string& reply : channel.sdkSends) device->channelSdks.Push(reply);
    ++expected;
    ASSERT_TRUE(StepUntil([&] { return logIns() == expected; }, std::chrono::seconds(5)));
    EXPECT_NE(std::find(launch->steps.begin(), launch->steps.end(), std::string("sign-in ") + channel.channel),
              launch->steps.end());
  }
  // The log-in follows the first token; the second, asked for as the callback is set, may still be
  // on its way to the server.
  EXPECT_TRUE(StepUntil([&] { return CountRequests(std::string(SDKOppoAccountManager::kAuthServlet)) == 2; }))
      << "the token came twice, as asked";
  EXPECT_EQ(CountRequests(std::string(HuaWeiSDKManager::kAuthServlet)), 1);

  // Offline the channel's log-in fails: the retry prompt, except for Oppo, which waits.
  engine::LogCapture log(true);
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  launch->oppoSignIn();
  // Oppo's failure opens no prompt, so there is no event to wait for; a few steps are given
  // instead, and the last step is then checked.
  Step(5);
  EXPECT_NE(launch->steps.back(), "retry prompt");
  launch->vivoSignIn();
  ASSERT_TRUE(StepUntil([&] { return launch->steps.back() == "retry prompt"; }));
  // Reachability is process-wide and the signature check below needs the server, so the network
  // comes back first.
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);

  // A forged Huawei signature fails the game server's check.
  launch->CheckHuaWeiAuth("1", "hu123", 1, "forged");
  // The count is 2 because vivo's offline failure already left one prompt; checking only the last
  // step would be satisfied by that earlier one.
  ASSERT_TRUE(StepUntil([&] { return std::count(launch->steps.begin(), launch->steps.end(), "retry prompt") == 2; }));

  // The publisher's sign-in logs in whatever its outcome, and takes the platform from its type.
  AppConstant::CurrentPlatformName = PlatformName::NONE;
  // Taken as a baseline, since the log-ins of the channels above are already in `steps`.
  const long before = logIns();
  launch->ByteSignIn();
  ASSERT_TRUE(StepUntil([&] { return logIns() == before + 1; }, std::chrono::seconds(5)));
  EXPECT_EQ(AppConstant::CurrentPlatformName, PlatformName::phone);
  AppConstant::CurrentPlatformName = PlatformName::NONE;
}

TEST_F(LaunchSequenceTest, WithTheAssetStepOnTheChangedBundlesArriveBeforeTheSignInAndAFailedOneStopsOnTheRestartPage) {
  ZorvServiceFactory::SharedZorvServiceFactory()->isDownLoadAsset = true;
  // With the local folder emptied, the bundle checked below can only have come from this launch's
  // download.
  std::filesystem::remove_all(ReadWriteSupport::PathURLZorv());
  engine::Ref<DownAssetManager> launch(StartLaunch());
  ASSERT_TRUE(StepUntil([&] { return launch && !launch->steps.empty() && launch->steps.back() == "login"; },
                        std::chrono::seconds(10)));
  EXPECT_TRUE(ReadWriteSupport::isExistFile(ReadWriteSupport::asseBundleLocalPath() + "bundle/event_levels.bundle"));
  ASSERT_TRUE(StepUntil(AtHome, std::chrono::seconds(10)));

  std::filesystem::remove_all(ReadWriteSupport::PathURLZorv());
  // The server now serves other bytes under the same name. The download must be rejected, leaving
  // no file behind and no sign-in started.
  local->WithStore([](zorv_server::ServerStore& store) { store.PutFile("bundle", "event_levels.bundle", "damaged"); });
  engine::LogCapture log(true);
  GameGate::_NOTFistLanch = true;
  engine::Ref<DownAssetManager> again(StartLaunch());
  ASSERT_TRUE(StepUntil([] { return ScreenShowed("ShowNetworkPage"); }, std::chrono::seconds(10)));
  Step(30);
  EXPECT_NE(again->steps.back(), "sign-in");
  EXPECT_FALSE(ReadWriteSupport::isExistFile(ReadWriteSupport::asseBundleLocalPath() + "bundle/event_levels.bundle"));
  // Leaves no downloaded files for later tests to find.
  std::filesystem::remove_all(ReadWriteSupport::PathURLZorv());
}

}  // namespace

namespace {

// The notice time is read as UTC+8 and shown at the device's offset. For "2021-01-01 08:00:00",
// offset 5.5 gives 08:00 - 8 h + 5.5 h = 05:30, keeping the half hour, and offset -5 gives 19:00
// on the day before. Month, day and year are written without padding.
TEST(LaunchScreenTest, TheMaintenanceEndTimeIsShownInTheDevicesWholeOffsetAnd9999OpensTheDownloadLink) {
  struct Case {
    double offsetHours;
    const char* shown;
  };
  const Case cases[] = {{8.0, "1/1/2021  08:00"}, {0.0, "1/1/2021  00:00"}, {5.5, "1/1/2021  05:30"},
                        {-5.0, "12/31/2020  19:00"}};
  for (const Case& c : cases) {
    engine::DateTime::SetLocalOffset(engine::TimeSpan::FromHours(c.offsetHours));
    EXPECT_EQ(LaunchScreenPage::TimeString2LocalTimeString("2021-01-01 08:00:00"), c.shown) << c.offsetHours;
  }
  // Text that is not a time comes back unchanged, so a free-form notice can still be shown.
  EXPECT_EQ(LaunchScreenPage::TimeString2LocalTimeString("soon"), "soon");

  auto previous = LaunchScreen::Use(nullptr);
  // The offset is still -5 from the last case of the loop, hence the 12/31/2020  19:00 expected
  // below.
  LaunchScreen::Get().ShowWeiHu("2021-01-01 08:00:00");
  EXPECT_EQ(LaunchScreen::Get().weiHuAction(), "TryGetLoading");
  EXPECT_EQ(LaunchScreen::Get().shown().back(), "ShowWeiHu 12/31/2020  19:00");
  // The notice holds a backslash and an "n" as two characters, which the window turns into a real
  // line break. The "9999" prefix selects the button's action and stays in the shown text.
  LaunchScreen::Get().ShowWeiHu("9999 new package\\nplease");
  EXPECT_EQ(LaunchScreen::Get().weiHuAction(), "DownNewPackageForGuoNei");
  EXPECT_EQ(LaunchScreen::Get().shown().back(), "ShowWeiHu 9999 new package\nplease");
  // Removes the override, which is process-wide and would otherwise shift local times in later
  // tests.
  engine::DateTime::SetLocalOffset(std::nullopt);
  LaunchScreen::Use(std::move(previous));
}

}  // namespace
