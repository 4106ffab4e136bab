/*
 * Drives the plug-in bridge from both ends: hand-built SDK replies go in and the raised events are
 * compared, then calls go out and the device's command list is compared. Replies are mostly passed
 * straight to onResultAndQX, while the back-key test also pushes them through the simulated
 * channel. Handlers and flags are static members of DoZadADManager and DozadPermission, so the
 * fixture resets both classes around each test. The Seen recorder turns raised events into a list
 * of names, which lets one comparison check which events came, how often and in what order.
 */
#include "services/payment/ads/DoZadADManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/PluginBridge.h"
#include "engine/scene/GameObject.h"
#include "services/payment/EU_Bridge.h"
#include "services/payment/device/SimulatedChannelDevice.h"
#include "testing/ChannelDeviceFixture.h"
#include "services/net/GameGate.h"
#include "services/net/GameLanguageIP.h"
#include "services/scenes/MgrLoadScene.h"
#include "testing/EngineTest.h"
#include "ui/UiPages.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace dozad_bridge_test {

// Seen: every event of the bridge, by name, in order.
struct Seen {
  std::vector<std::string> events;
  // The handlers keep a pointer to this object in static events, so a Seen has to stay alive and
  // unmoved until those events are reset or raised no more.
  void Listen() {
    using M = DoZadADManager;
    // Drops the event's text and records only the name, so the rows using it prove which event was
    // raised, not what it carried.
    const auto text = [this](const char* name) { return [this, name](const std::string&) { events.emplace_back(name); }; };
    const auto none = [this](const char* name) { return [this, name] { events.emplace_back(name); }; };
    M::onRewardedVideoLoadSuccessEvent.Add(text("load"));
    M::onRewardedVideoLoadedFailedEvent.Add(text("load fail"));
    M::onRewardedVideoShownEvent.Add(text("shown"));
    M::onRewardedVideoShownFailedEvent.Add(none("shown fail"));
    M::onRewardedVideoClickedEvent.Add(text("clicked"));
    M::onRewardVideoClosedEvent.Add(none("closed"));
    M::onIntlVideoShownEvent.Add(text("intl shown"));
    M::onIntlVideoShownFailedEvent.Add(none("intl fail"));
    M::onIntlVideoHideEvent.Add(none("intl hide"));
    M::AskPermissionSuccessEvent.Add(none("permission"));
    M::AskPermissionFailEvent.Add(none("permission fail"));
    // The payload is kept here, so a reply with times "3" is recorded as "times 3" and a lost or
    // altered value fails the comparison.
    M::onGetTimesSuccessEvent.Add([this](const std::string& times) { events.push_back("times " + times); });
    // Code and message are joined without a space: code 4 with "busy" gives "times fail 4busy".
    M::onGetTimesFailEvent.Add([this](int code, const std::string& m) { events.push_back("times fail " + std::to_string(code) + m); });
    // A plain std::function rather than a ChannelEvent, so this assignment replaces whatever
    // handler was there instead of adding one.
    M::IniteEndEvent = none("init end");
  }
};

class DoZadTest : public engine::EngineTest {
 protected:
  // Static handlers and flags outlive a test object, so without this reset a test could start with
  // subscriptions or a chest flag left by an earlier one.
  void SetUp() override {
    DoZadADManager::ResetForTesting();
    DozadPermission::ResetForTesting();
  }
  void TearDown() override {
    DoZadADManager::ResetForTesting();
    DozadPermission::ResetForTesting();
  }
  // Built before SetUp and destroyed after TearDown, so both resets run while the simulated device
  // still exists.
  ChannelDevice device;
};

TEST_F(DoZadTest, EachReplyRaisesItsEventsAndTheOneShotOnesServeOneReply) {
  // Each row is one reply and the full list of events it must raise; an empty list means nothing
  // may be recorded. A qx_close reply raises "closed" even when it reports failure. A qx_hide_intl
  // reply raises two events, the outcome first: isOkey true gives "intl shown" then "intl hide",
  // false gives "intl fail" then "intl hide", and the text "false" gives neither, because the flag
  // must be a JSON boolean.
  const struct {
    const char* name;
    std::string reply;
    std::vector<std::string> events;
  } rows[] = {
      {"load", ChannelSaid(true, ChannelData("qx_load", {})), {"load"}},
      {"load failed", ChannelSaid(false, ChannelData("qx_load", {})), {"load fail"}},
      {"show", ChannelSaid(true, ChannelData("qx_show", {})), {"shown"}},
      {"show failed", ChannelSaid(false, ChannelData("qx_show", {})), {"shown fail"}},
      {"close", ChannelSaid(false, ChannelData("qx_close", {})), {"closed"}},
      {"an interstitial shown", ChannelSaid(true, ChannelData("qx_on_show", {{"name", "n"}, {"type", "interstitial"}})), {"intl shown"}},
      {"a rewarded advert shown", ChannelSaid(true, ChannelData("qx_on_show", {{"name", "n"}, {"type", "rewarded"}})), {}},
      {"clicked", ChannelSaid(true, ChannelData("qx_on_clicked", {{"name", "n"}})), {"clicked"}},
      {"interstitial hidden", ChannelSaid(true, ChannelData("qx_hide_intl", {{"isOkey", true}})), {"intl shown", "intl hide"}},
      {"interstitial hidden, not shown", ChannelSaid(true, ChannelData("qx_hide_intl", {{"isOkey", false}})), {"intl fail", "intl hide"}},
      {"interstitial with a text flag", ChannelSaid(true, ChannelData("qx_hide_intl", {{"isOkey", "false"}})), {}},
      {"times", ChannelSaid(true, ChannelData("qx_gettimes", {{"times", "3"}})), {"times 3"}},
      {"times failed", ChannelSaid(false, ChannelData("qx_gettimes", {{"ErroCode", 4}, {"erromsg", "busy"}})), {"times fail 4busy"}},
      {"times failed without its code", ChannelSaid(false, ChannelData("qx_gettimes", {{"erromsg", "busy"}})), {}},
      {"init", ChannelSaid(true, ChannelData("qx_init", {})), {"init end"}},
      {"permission", ChannelSaid(true, ChannelData("qx_permission", {{"str_perm", "0"}})), {"permission"}},
      {"permission decided by str_perm", ChannelSaid(true, ChannelData("qx_permission", {{"str_perm", "1"}, {"code", "success"}})),
       {"permission fail"}},
      {"policy", ChannelSaid(true, ChannelData("qx_policy", {})), {}},
      {"not JSON", "qx_load", {}},
      {"data not JSON", R"({"code":"success","data":"qx_load"})", {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The previous row's Seen is already destroyed while its handlers still point at it, so they
    // must go before the next reply is raised.
    DoZadADManager::ResetForTesting();
    Seen seen;
    seen.Listen();
    DoZadADManager::onResultAndQX(row.reply);
    // Compares the whole list, so an extra, missing or misordered event fails as well as a wrong
    // one.
    EXPECT_EQ(seen.events, row.events);
  }

  // Kept events stay; the times, permission and start-up ones were cleared by their reply.
  DoZadADManager::ResetForTesting();
  Seen seen;
  seen.Listen();
  // Round 0 records all four events. In round 1 only "load" is still subscribed, so no "times 1"
  // appears and the list ends with a second "load".
  for (int i = 0; i < 2; ++i) {
    DoZadADManager::onResultAndQX(ChannelSaid(true, ChannelData("qx_gettimes", {{"times", std::to_string(i)}})));
    DoZadADManager::onResultAndQX(ChannelSaid(true, ChannelData("qx_load", {})));
    DoZadADManager::onResultAndQX(ChannelSaid(true, ChannelData("qx_permission", {{"str_perm", "0"}})));
    DoZadADManager::onResultAndQX(ChannelSaid(true, ChannelData("qx_init", {})));
  }
  EXPECT_EQ(seen.events, (std::vector<std::string>{"times 0", "load", "permission", "init end", "load"}));
  EXPECT_FALSE(DoZadADManager::AskPermissionFailEvent.empty()) << "a raise clears only its own event";
}

TEST_F(DoZadTest, ThePermissionReceiverDecidesByTheReplysCode) {
  std::vector<std::string> events;
  DozadPermission::AskPermissionSuccessEvent.Add([&] { events.emplace_back("granted"); });
  DozadPermission::AskPermissionFailEvent.Add([&] { events.emplace_back("refused"); });
  // The two fields disagree on purpose: str_perm "1" makes DoZadADManager report a refusal, while
  // this receiver goes by the code and grants.
  const std::string reply = ChannelSaid(true, ChannelData("qx_permission", {{"str_perm", "1"}, {"code", "success"}}));
  DozadPermission::onResultAndQX(reply);
  // A reply with another cmd must neither raise an event nor use up the subscription. The repeated
  // permission reply after it finds the handler already cleared, hence a single "granted".
  DozadPermission::onResultAndQX(ChannelSaid(true, ChannelData("qx_load", {})));
  DozadPermission::onResultAndQX(reply);
  EXPECT_EQ(events, std::vector<std::string>{"granted"});
}

TEST_F(DoZadTest, TheBackKeyRunsItsHandlerButWhileAChestOpensShowsTheNotice) {
  // The back-key notice belongs to the common popup page, so that page has to be loaded and its
  // hub found before the chest case can be checked.
  engine::GameObject* ui = engine::GameObject::Create("UIRoot");
  ASSERT_NE(UiPages::Load(UiPages::kCommonPopup, ui->transform()), nullptr);
  Step();
  ZorvCommonPopup* hub = ZorvCommonPopup::zorvCommonPopupInstance();
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(hub->GobjAndFanHuiNotUseTips);
  int backs = 0;
  // Setting the handler also marks a run as under way, which the next check on isGameForGM relies
  // on.
  DoZadADManager::SetonClickAndBackBth([&] { ++backs; });
  EXPECT_TRUE(DoZadADManager::isGameForGM);
  // Puts the bridge into the scene before anything is pushed, since the next replies arrive
  // through the channel and not by a direct call.
  DoZadADManager::SharedInstance();
  // The SDK reports the key on its own, through the plug-in channel.
  device->channelSdks.Push(ChannelSaid(true, ChannelData("qx_back", {{"state", "1"}})));
  // Only state "1" counts as a press: of the two pushed replies just the first runs the handler,
  // so backs becomes 1.
  device->channelSdks.Push(ChannelSaid(true, ChannelData("qx_back", {{"state", "0"}})));
  Step(2);
  EXPECT_EQ(backs, 1);
  // The counting handler is still set here, so backs staying at 1 shows that the chest flag takes
  // precedence over it.
  DoZadADManager::SetisOpenChest(true);
  DoZadADManager::onResultAndQX(ChannelSaid(true, ChannelData("qx_back", {{"state", "1"}})));
  EXPECT_EQ(backs, 1);
  Step();
  EXPECT_TRUE(hub->GobjAndFanHuiNotUseTips->activeSelf()) << "the back-key notice";
  // Takes the counting handler out of use and ends the run state. The chest flag is lowered
  // afterwards so that it cannot be the reason why backs stays at 1.
  DoZadADManager::SetAndBackBthQuitGame();
  DoZadADManager::SetisOpenChest(false);
  DoZadADManager::onResultAndQX(ChannelSaid(true, ChannelData("qx_back", {{"state", "1"}})));
  EXPECT_EQ(backs, 1);
  EXPECT_FALSE(DoZadADManager::isGameForGM);
}

TEST_F(DoZadTest, TheQueriesGiveThisBuildsAnswersToTheGatewayTheShopAndTheSceneLoader) {
  EXPECT_EQ(DoZadADManager::GetCountry(), "US");
  EXPECT_EQ(DoZadADManager::GetIPCountryFormDoZadSDK(), "US");
  EXPECT_EQ(GameLanguageIP::GetCountryFromSystem(), "US");
  // The bridge's configuration text is empty, and the gateway must report that as no configuration
  // rather than as an empty one.
  EXPECT_FALSE(GameGate::sharedInstance()->GetSvCfg().has_value());
  EXPECT_FALSE(DoZadADManager::CanShowIntlAD());
  EXPECT_TRUE(DoZadADManager::GetNotice().empty());
  // The flag is read right after each call with no Step between, so the loader has to set it
  // inside the call and not when the scene has finished loading.
  MgrLoadScene::instance()->GoGameScene({});
  EXPECT_TRUE(DoZadADManager::isGameForGM);
  MgrLoadScene::instance()->GoHomeScene({});
  EXPECT_FALSE(DoZadADManager::isGameForGM);
}

TEST_F(DoZadTest, Chm777SendsOnlyAFolderInsideThePersistentDataFolder) {
  const std::filesystem::path root = engine::Application::persistentDataPath();
  std::filesystem::create_directories(root / "shots");
  EXPECT_TRUE(DoZadADManager::chm777((root / "shots").string()));
  engine::LogCapture log(true);
  // The first path begins with the permitted root, yet its two ".." steps lead from shots to the
  // root and then to the root's parent, so comparing the text's beginning is not enough. The
  // others are an outside folder, an empty path, a folder that does not exist and a name in
  // quotes.
  for (const std::string& refused : {(root / "shots" / ".." / "..").string(), std::string("/etc"), std::string(),
                                     (root / "missing").string(), std::string("\"x\"")}) {
    EXPECT_FALSE(DoZadADManager::chm777(refused)) << refused;
  }
  // One command for six calls: only the accepted folder reached the device.
  ASSERT_EQ(device->channelSdks.commands.size(), 1u);
  engine::Json expected = engine::Json::object();
  expected["cmd"] = "chm777";
  expected["fdir"] = (root / "shots").string();
  // Compares the complete command text, so an additional field or a changed path would fail too.
  EXPECT_EQ(device->channelSdks.commands[0], engine::WriteJsonAscii(expected));
  Step(2);
}

}  // namespace dozad_bridge_test
