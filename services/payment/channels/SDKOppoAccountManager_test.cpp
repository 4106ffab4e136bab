#include "services/payment/channels/SDKOppoAccountManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/zorv-server/FaultSwitches.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/platform/PluginBridge.h"
#include "services/payment/EU_Bridge.h"
#include "services/payment/channels/ChannelEvent.h"
#include "services/payment/channels/OppoGameSDK.h"
#include "services/payment/device/SimulatedChannelDevice.h"
#include "testing/ChannelDeviceFixture.h"
#include "testing/AccountServerFixture.h"

namespace oppo_bridge_test {

using zorv_server::Fault;

// Seen: what the Oppo events said, in order.
struct Seen {
  std::vector<std::string> events;
  void Listen() {
    using M = SDKOppoAccountManager;
    M::oppoIniteSuccessEvent.Add([this](const std::string& m) { events.push_back("init ok " + m); });
    M::oppoIniteFailEvent.Add([this](const std::string& m, int c) { events.push_back("init fail " + m + " " + std::to_string(c)); });
    M::oppoLogInSuccessEvent.Add([this](const std::string& m) { events.push_back("login ok " + m); });
    M::oppoLogInFailEvent.Add([this](const std::string& m, int c) { events.push_back("login fail " + m + " " + std::to_string(c)); });
    M::oppoGetTokenAndSsoidCallbackSuccessEvent.Add([this](const std::string& m) { events.push_back("token ok" + m); });
    M::oppoGetTokenAndSsoidCallbackFailEvent.Add([this](const std::string&, int c) { events.push_back("token fail " + std::to_string(c)); });
    M::oppoDeviceRealNameVerifiedSuccessEvent.Add([this] { events.push_back("real ok"); });
    M::oppoDeviceRealNameVerifiedFailEvent.Add([this](const std::string& m) { events.push_back("real fail " + m); });
    M::oppoPaySuccessEvent.Add([this](const std::string& m) { events.push_back("pay ok " + m); });
    M::oppoPayFailEvent.Add([this](const std::string& m, int c) { events.push_back("pay fail " + m + " " + std::to_string(c)); });
  }
};

class OppoBridgeTest : public AccountServerFixture {
 protected:
  OppoBridgeTest() {
    SDKOppoAccountManager::ResetForTesting();
  }
  ~OppoBridgeTest() override {
    SDKOppoAccountManager::ResetForTesting();
  }
  ChannelDevice device;
};

TEST_F(OppoBridgeTest, EachReplyRaisesItsEventWithItsArgumentsAndABrokenOneNothing) {
  const engine::Json token = [] {
    engine::Json t = engine::Json::object();
    t["token"] = "t.x";
    t["ssoid"] = "op1";
    return t;
  }();
  const struct {
    const char* name;
    std::string reply;
    std::vector<std::string> events;
  } rows[] = {
      {"init", ChannelSaid(true, ChannelData("oppo_init", {{"resultMsg", "ready"}})), {"init ok ready"}},
      {"init failed", ChannelSaid(false, ChannelData("oppo_init", {{"resultMsg", "no"}, {"resultCode", "-3"}})), {"init fail no -3"}},
      {"login", ChannelSaid(true, ChannelData("oppo_login", {{"resultMsg", "in"}})), {"login ok in"}},
      {"login failed", ChannelSaid(false, ChannelData("oppo_login", {{"resultMsg", "no"}, {"resultCode", "1004"}})), {"login fail no 1004"}},
      {"a failure code that is not decimal", ChannelSaid(false, ChannelData("oppo_login", {{"resultMsg", "no"}, {"resultCode", "x1"}})), {}},
      {"a failure code that is a number", ChannelSaid(false, ChannelData("oppo_login", {{"resultMsg", "no"}, {"resultCode", 7}})), {}},
      {"a message that is not text", ChannelSaid(true, ChannelData("oppo_login", {{"resultMsg", 5}})), {}},
      {"no message", ChannelSaid(true, ChannelData("oppo_pay", {})), {}},
      {"token failed", ChannelSaid(false, ChannelData("oppo_gettoken", {{"resultMsg", "no"}, {"resultCode", "2"}})), {"token fail 2"}},
      {"a token that is not JSON", ChannelSaid(true, ChannelData("oppo_gettoken", {{"resultMsg", "token"}})), {}},
      {"real failed", ChannelSaid(false, ChannelData("oppo_real", {{"resultMsg", "unknown"}, {"resultCode", "9"}})), {"real fail unknown"}},
      {"an age that is not a number", ChannelSaid(true, ChannelData("oppo_real", {{"resultMsg", "old"}})), {}},
      {"pay", ChannelSaid(true, ChannelData("oppo_pay", {{"resultMsg", "paid"}})), {"pay ok paid"}},
      {"pay failed", ChannelSaid(false, ChannelData("oppo_pay", {{"resultMsg", "no"}, {"resultCode", "5"}})), {"pay fail no 5"}},
      {"user info", ChannelSaid(true, ChannelData("oppo_getuserinfo", {{"resultMsg", "u"}})), {}},
      {"another command", ChannelSaid(true, ChannelData("vivo_login", {{"resultMsg", "u"}})), {}},
      {"not JSON", "<html>", {}},
      {"data not JSON", R"({"code":"success","data":"{oppo_login"})", {}},
      {"data not text", R"({"code":"success","data":{"cmd":"oppo_login","resultMsg":"in"}})", {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    SDKOppoAccountManager::ResetForTesting();
    Seen seen;
    seen.Listen();
    SDKOppoAccountManager::onResultAndQX(row.reply);
    EXPECT_EQ(seen.events, row.events);
  }
}

TEST_F(OppoBridgeTest, TheRealNameFlagsSayAdultAbove18AndAFailureKeepsThem) {
  for (const auto& [age, adult] : {std::pair{"18", false}, {"19", true}}) {
    SDKOppoAccountManager::onResultAndQX(ChannelSaid(true, ChannelData("oppo_real", {{"resultMsg", age}})));
    EXPECT_TRUE(SDKOppoAccountManager::GetisRealNameVerifie()) << age;
    EXPECT_EQ(SDKOppoAccountManager::GetisAdult(), adult) << age;
  }
  SDKOppoAccountManager::onResultAndQX(ChannelSaid(false, ChannelData("oppo_real", {{"resultMsg", "busy"}, {"resultCode", "1"}})));
  EXPECT_TRUE(SDKOppoAccountManager::GetisRealNameVerifie());
  EXPECT_TRUE(SDKOppoAccountManager::GetisAdult());
}

// The device's signed token holds at the game server's check; every other answer ends in the
// failure event, each once.
TEST_F(OppoBridgeTest, TheTokenCheckEndsInExactlyOneOutcomeForEveryAnswer) {
  SDKOppoAccountManager::oppoNormalLogin();
  Step(2);
  Seen seen;
  seen.Listen();
  SDKOppoAccountManager::oppoGetTokenAndSsoid();
  ASSERT_TRUE(StepUntil([&] { return !seen.events.empty(); }));
  EXPECT_EQ(seen.events, (std::vector<std::string>{"token ok"}));
  EXPECT_EQ(SDKOppoAccountManager::GetuserOpenID(), SimulatedChannelSdks::AccountId("oppo"));

  const std::string path(SDKOppoAccountManager::kAuthServlet);
  const struct {
    const char* name;
    Fault fault;
    const char* outcome;
  } answers[] = {
      {"\"200\"", Fault::Body(path, R"({"resultCode":"200"})"), "token ok"},
      {"200 as a number", Fault::Body(path, R"({"resultCode":200})"), "token ok"},
      {"another code", Fault::Body(path, R"({"resultCode":"500"})"), "token fail 500"},
      {"no code", Fault::Body(path, R"({"resultMsg":"ok"})"), "token fail -1"},
      {"an empty body", Fault::Body(path, ""), "token fail -1"},
      {"a body that is not JSON", Fault::Body(path, "<html>"), "token fail -1"},
      {"a transport failure", Fault::HangUp(path), "token fail -1"},
  };
  engine::LogCapture log(true);
  for (const auto& answer : answers) {
    SCOPED_TRACE(answer.name);
    local->Faults().Clear();
    local->Faults().Add(answer.fault);
    Seen again;
    again.Listen();
    SDKOppoAccountManager::AccountVerification("op1", "t.x");
    ASSERT_TRUE(StepUntil([&] { return !again.events.empty(); }));
    Step(5);
    EXPECT_EQ(again.events, std::vector<std::string>{answer.outcome});
    SDKOppoAccountManager::ResetForTesting();
  }
  local->Faults().Clear();
  // A token the device did not sign is refused by the server itself.
  Seen forged;
  forged.Listen();
  SDKOppoAccountManager::AccountVerification("op1", "0000.beef");
  ASSERT_TRUE(StepUntil([&] { return !forged.events.empty(); }));
  EXPECT_EQ(forged.events, std::vector<std::string>{"token fail 401"});
}

TEST_F(OppoBridgeTest, CommandsAreWrittenByTheJsonWriterAndABareOrderMustBeDigits) {
  oppopayInfo pay;
  pay.order = "20260101";
  pay.attach = "filled";
  pay.amount = 600;
  pay.productName = "Gems \"big\"";
  pay.productDesc = "a\\b";
  pay.callbackUrl = "https://pay.invalid/cb";
  EXPECT_TRUE(SDKOppoAccountManager::oppoPay(pay));
  ReportUserGameInfoParam role;
  role.roleId = "7";
  role.roleName = "Zo\"e";
  role.roleLevel = 12;
  SDKOppoAccountManager::GetReportUserGameInfoData(role);
  engine::LogCapture log(true);
  pay.order = "12,\"x\":1";
  EXPECT_FALSE(SDKOppoAccountManager::oppoPay(pay));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not all digits"));
  const std::vector<std::string>& sent = device->channelSdks.commands;
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], R"({"cmd":"oppo_pay","order":20260101,"attach":"","amount":"600","pname":"Gems \"big\"","pdesc":"a\\b","callbackUrl":"https://pay.invalid/cb"})");
  EXPECT_EQ(sent[1], R"({"cmd":"oppo_reportUserGameInfo","roleId":"7","roleName":"Zo\"e","roleLevel":12})");
}

// The direct proxy hands the union SDK's results to the game's callback; the exit goes to the
// SDK's role report, as the channel's proxy does.
TEST(OppoGameSdkTest, TheProxyForwardsTheSdksResultsAndALoginNeedsItsCallback) {
  struct Callback : IoppoApiCallback {
    std::vector<std::string> said;
    void onSuccess(const std::string& message) override { said.push_back("ok " + message); }
    void onFailure(const std::string& message, int code) override { said.push_back("fail " + message + " " + std::to_string(code)); }
  };
  SimulatedLGSDK::ResetForTesting();
  SimulatedLGSDK::failing.insert("doGetVerifiedInfo");
  auto callback = std::make_shared<Callback>();
  engine::LogCapture log(true);
  OppoGameSDK::NormalLogin(nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ILGLoginCallback can't be null"));
  OppoGameSDK::initialoppoSDK(callback);
  OppoGameSDK::NormalLogin(callback);
  OppoGameSDK::GetVerifiedInfo(callback);
  OppoGameSDK::onExit(callback);
  OppoGameSDK::GetUserInfo(nullptr);
  EXPECT_EQ(callback->said, (std::vector<std::string>{"ok ok", "fail refused -1", "ok ok"}));
  EXPECT_EQ(SimulatedLGSDK::calls,
            (std::vector<std::string>{"init", "loginNormal", "doGetVerifiedInfo", "doReportUserGameInfoData", "doGetUserInfo"}));
  SimulatedLGSDK::ResetForTesting();
}

// The one-shot events of every channel bridge.
TEST(ChannelEventTest, ARaiseRunsEachHandlerOnceAndForgetsEvenOneAddedDuringIt) {
  ChannelEvent<int> event;
  std::vector<int> calls;
  const auto handler = [&](int value) { calls.push_back(value); };
  event.Add(handler);
  event.Add(handler);
  event.Raise(1);
  event.Raise(2);
  EXPECT_EQ(calls, (std::vector<int>{1, 1})) << "twice subscribed, twice called, then gone";

  event.Add([&](int value) {
    calls.push_back(value * 10);
    event.Add(handler);
  });
  event.Raise(3);
  event.Raise(4);
  EXPECT_EQ(calls, (std::vector<int>{1, 1, 30})) << "a subscription made during the raise is lost";

  event.Add(handler);
  event.Notify(5);
  event.Notify(6);
  EXPECT_EQ(calls, (std::vector<int>{1, 1, 30, 5, 6})) << "a kept event keeps its handlers";
}

}  // namespace oppo_bridge_test
