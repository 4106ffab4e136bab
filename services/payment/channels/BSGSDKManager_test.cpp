/*
 * Checks how channel replies become events and stored account state, first through BSGSDKManager
 * and then through BSCallbackListerner. The first test feeds reply texts straight to
 * onResultAndQX, then sends two logins through the simulated device to cover the registered path.
 * The second drives simulated SDK callbacks and looks at toasts, events, the stored account and
 * the quit request. Both classes keep static state, so the fixture clears it around each test, and
 * handlers have to be added again after each reset.
 */
#include "services/payment/channels/BSGSDKManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/platform/Application.h"
#include "engine/platform/PluginBridge.h"
#include "services/payment/EU_Bridge.h"
#include "services/payment/channels/BSCallbackListerner.h"
#include "services/payment/device/SimulatedChannelDevice.h"
#include "testing/ChannelDeviceFixture.h"
#include "testing/EngineTest.h"

namespace bilibili_bridge_test {

class BilibiliTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    BSGSDKManager::ResetForTesting();
    BSCallbackListerner::ResetForTesting();
    EUP_JavaBridge::ResetForTesting();
    SimulatedBSGameSdk::toasts.clear();
  }
  void TearDown() override {
    BSGSDKManager::ResetForTesting();
    BSCallbackListerner::ResetForTesting();
    SimulatedBSGameSdk::toasts.clear();
  }
  // As a member it is constructed before SetUp runs and destroyed after TearDown, so the simulated
  // device exists during both resets.
  ChannelDevice device;
};

TEST_F(BilibiliTest, EachReplyOfTheBridgeRaisesItsEvent) {
  std::vector<std::string> events;
  // Kept as a lambda because subscriptions are lost in two ways: a raised event drops its
  // handlers, and ResetForTesting clears them all. Each row therefore subscribes afresh.
  const auto listen = [&] {
    using M = BSGSDKManager;
    // Reading the account inside the handler proves that it is stored before the event is raised.
    M::BSGAccountLogInSuccessEvent.Add([&] { events.push_back("login " + M::GetuserOpenID() + " " + M::GetUserName()); });
    M::BSGAccountLogInFailEvent.Add([&] { events.emplace_back("login fail"); });
    M::BilibiliRealNameVerifiedSuccessEvent.Add([&] { events.push_back(std::string("real ") + (M::GetisRealNameVerifie() ? "yes" : "no")); });
    M::BilibiliRealNameVerifiedFailEvent.Add([&](const std::string& m) { events.push_back("real fail " + m); });
    M::BSGGetUserInfoSuccessEvent.Add([&](const std::string& uid) { events.push_back("user " + uid); });
    M::BilibiliAccountLogoutSuccessEvent.Add([&] { events.emplace_back("logout"); });
    M::BilibiliIniteFailEvent.Add([&] { events.emplace_back("init fail"); });
    M::BilibiliPaySuccessEvent.Add([&](const std::string& order, const std::string& uid) { events.push_back("pay " + order + uid); });
    M::BilibiliPayFailEvent.Add([&](int code, const std::string& order, const std::string& m) {
      // The parts are joined without separators: code 12, order 9 and message "no" give "pay fail
      // 129no".
      events.push_back("pay fail " + std::to_string(code) + order + m);
    });
  };
  // An empty events list means the reply must be dropped without raising a subscribed event, such
  // as a login with no nickname or a flag sent as text instead of a boolean.
  const struct {
    const char* name;
    std::string reply;
    std::vector<std::string> events;
  } rows[] = {
      {"login", ChannelSaid(true, ChannelData("bilibili_login", {{"uid", "b1"}, {"username", "Ann"}, {"nickname", "A"}})), {"login b1 Ann"}},
      {"login without a nickname", ChannelSaid(true, ChannelData("bilibili_login", {{"uid", "b1"}, {"username", "Ann"}})), {}},
      {"login failed", ChannelSaid(false, ChannelData("bilibili_login", {{"resultMsg", "no"}})), {"login fail"}},
      {"real", ChannelSaid(true, ChannelData("bilibili_real", {{"isRealNameAuth", true}})), {"real yes"}},
      {"real with a text flag", ChannelSaid(true, ChannelData("bilibili_real", {{"isRealNameAuth", "true"}})), {}},
      {"real failed", ChannelSaid(false, ChannelData("bilibili_real", {{"resultMsg", "busy"}})), {"real fail busy"}},
      {"user", ChannelSaid(true, ChannelData("bilibili_getuserinfo", {{"uid", "b1"}})), {"user b1"}},
      {"logout", ChannelSaid(true, ChannelData("bilibili_logout", {})), {"logout"}},
      {"init failed", ChannelSaid(false, ChannelData("bilibili_init", {})), {"init fail"}},
      {"pay", ChannelSaid(true, ChannelData("bilibili_pay", {{"out_trade_no", "9"}, {"uid", "b1"}})), {"pay 9b1"}},
      {"pay failed", ChannelSaid(false, ChannelData("bilibili_pay", {{"out_trade_no", "9"}, {"code", "12"}, {"data", "no"}})), {"pay fail 129no"}},
      {"pay failed with a code that is not decimal", ChannelSaid(false, ChannelData("bilibili_pay", {{"out_trade_no", "9"}, {"code", "x"}, {"data", "no"}})), {}},
      {"not JSON", "bilibili", {}},
      {"data not JSON", R"({"code":"success","data":"bili"})", {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The reset has to come before listen(), or it would remove the handlers just added. It also
    // stops an account or handler from one row affecting the next.
    BSGSDKManager::ResetForTesting();
    events.clear();
    listen();
    BSGSDKManager::onResultAndQX(row.reply);
    EXPECT_EQ(events, row.events);
  }
  // A second successful login reply finds its event cleared, but keeps the account.
  BSGSDKManager::ResetForTesting();
  events.clear();
  listen();
  // InitBSGSDK leaves the events alone, so the handlers added just before it remain.
  BSGSDKManager::InitBSGSDK();
  device->channelSdks.Push(SimulatedChannelSdks::BilibiliLogin());
  device->channelSdks.Push(SimulatedChannelSdks::BilibiliLogin());
  Step(2);
  EXPECT_EQ(events, std::vector<std::string>{"login " + SimulatedChannelSdks::AccountId("bilibili") + " bili player"});
  EXPECT_FALSE(BSGSDKManager::BSGAccountLogInFailEvent.empty()) << "the other outcome stays subscribed";
}

TEST_F(BilibiliTest, TheSdkCallbacksToastCodesAndMessagesAndRaiseTheListenersEvents) {
  BSCallbackListerner::SharedInstance();
  std::vector<std::string> events;
  using L = BSCallbackListerner;
  L::BSGAccountLogInFailEvent.Add([&] { events.emplace_back("login fail"); });
  L::BSGAccountLogInSuccessEvent.Add([&] { events.emplace_back("login"); });
  SimulatedBSGameSdk::Callback("Login", 200, "bad password");
  // The second failure must still toast but not reach the handler, which was added once and is
  // spent after the first.
  SimulatedBSGameSdk::Callback("Login", 200, "again");
  EXPECT_EQ(events, std::vector<std::string>{"login fail"});
  ASSERT_EQ(SimulatedBSGameSdk::toasts.size(), 2u);
  EXPECT_EQ(SimulatedBSGameSdk::toasts[0], "OnLoginCallbackError  code: 200 message: +bad password");

  SimulatedBSGameSdk::toasts.clear();
  SimulatedBSGameSdk::Callback("Init", 300, "later");
  EXPECT_EQ(SimulatedBSGameSdk::toasts, std::vector<std::string>{"OnInitCallbackError  code: 300 message: +later"});

  // The flag is made true first so that the false expected after the failed check shows a real
  // change, not the start value.
  SimulatedBSGameSdk::Callback("IsRealNameAuth", 10010, true);
  EXPECT_TRUE(L::GetisRealNameVerifie());
  SimulatedBSGameSdk::Callback("IsRealNameAuth", 200, "expired");
  EXPECT_FALSE(L::GetisRealNameVerifie());

  engine::Json account = engine::Json::object();
  account["username"] = "Ann";
  account["uid"] = "b7";
  account["nickname"] = "A";
  SimulatedBSGameSdk::toasts.clear();
  SimulatedBSGameSdk::Callback("Login", 10010, engine::WriteJsonAscii(account));
  EXPECT_EQ(L::GetuserOpenID(), "b7");
  EXPECT_EQ(events.back(), "login");
  for (const std::string& toast : SimulatedBSGameSdk::toasts) EXPECT_EQ(toast.find("b7"), std::string::npos) << "no id in a toast";

  // A user-centre callback, or one that is not JSON, changes nothing.
  const std::vector<std::string> toastsBefore = SimulatedBSGameSdk::toasts;
  SimulatedBSGameSdk::Callback("UserCenter", 10010, "open");
  // Goes past the simulated SDK to hand the listener text that is not JSON.
  BSCallbackListerner::SharedInstance()->OnBSGameSdkCallback("Login");
  EXPECT_EQ(SimulatedBSGameSdk::toasts, toastsBefore);
  EXPECT_EQ(L::GetuserOpenID(), "b7");
  // Checked before the exit callback so that the quit request seen afterwards can only come from
  // it.
  EXPECT_FALSE(engine::Application::IsQuitRequested());

  SimulatedBSGameSdk::Callback("Exit", 10010, "bye");
  EXPECT_EQ(SimulatedBSGameSdk::toasts.back(), "bye");
  EXPECT_TRUE(engine::Application::IsQuitRequested()) << "the SDK's exit ends the game";
}

}  // namespace bilibili_bridge_test
