#include "services/payment/channels/HuaWeiSDKManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/zorv-server/FaultSwitches.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/platform/PluginBridge.h"
#include "services/payment/EU_Bridge.h"
#include "services/payment/device/SimulatedChannelDevice.h"
#include "testing/ChannelDeviceFixture.h"
#include "testing/AccountServerFixture.h"

namespace huawei_bridge_test {

using zorv_server::Fault;

struct Seen {
  std::vector<std::string> events;
  void Listen() {
    using M = HuaWeiSDKManager;
    M::HuaWeiAccountLogInSuccessEvent.Add([this] { events.push_back("login"); });
    M::HuaWeiAccountLogInFailEvent.Add([this](int c) { events.push_back("login fail " + std::to_string(c)); });
    M::HuaWeiConnectBackEvent.Add([this](int c) { events.push_back("connect " + std::to_string(c)); });
    M::HuaWeiGetRealNameInfoSuccessEvent.Add([this] { events.push_back("info"); });
    M::HuaWeiGetRealNameInfoFailEvent.Add([this](const std::string& m) { events.push_back("info fail " + m); });
    M::HuaWeiDeviceRealNameVerifiedSuccessEvent.Add([this] { events.push_back("verify"); });
    M::HuaWeiGetGetPlayerInfosuccessEvent.Add([this](const std::string& ts, const std::string& id, int level, const std::string& sign) {
      events.push_back("player " + ts + id + std::to_string(level) + sign);
    });
    M::HuaWeiGetGetPlayerInFailEvent.Add([this](int c) { events.push_back("player fail " + std::to_string(c)); });
    M::HuaWeiAuthSuccessEvent.Add([this] { events.push_back("auth"); });
    M::HuaWeiqueryPurchasesFailEvent.Add([this] { events.push_back("purchases fail"); });
    M::HuaWeiPaySuccessEvent = [this](const std::string& token) { events.push_back("pay " + token); };
    M::HuaWeiPayFailEvent = [this](int c) { events.push_back("pay fail " + std::to_string(c)); };
  }
};

class HuaweiBridgeTest : public AccountServerFixture {
 protected:
  HuaweiBridgeTest() {
    HuaWeiSDKManager::ResetForTesting();
  }
  ~HuaweiBridgeTest() override {
    HuaWeiSDKManager::ResetForTesting();
  }
  ChannelDevice device;
};

TEST_F(HuaweiBridgeTest, EachReplyRaisesItsEventAndAWrongTypeNothing) {
  const struct {
    const char* name;
    std::string reply;
    std::vector<std::string> events;
  } rows[] = {
      {"login", ChannelSaid(true, ChannelData("huawei_login", {{"idToken", "t"}, {"OpenID", "h1"}})), {"login"}},
      {"login with a number id", ChannelSaid(true, ChannelData("huawei_login", {{"idToken", "t"}, {"OpenID", 1}})), {}},
      {"login failed", ChannelSaid(false, ChannelData("huawei_login", {{"code", 7}})), {"login fail 7"}},
      {"login failed with a text code", ChannelSaid(false, ChannelData("huawei_login", {{"code", "7"}})), {}},
      {"connect", ChannelSaid(true, ChannelData("huawei_connect", {{"code", 0}})), {"connect 0"}},
      {"connect failed", ChannelSaid(false, ChannelData("huawei_connect", {{"code", 3}})), {"connect 3"}},
      {"real-name info", ChannelSaid(true, ChannelData("huawei_realnameInfo", {{"isRealName", true}, {"isAult", false}})), {"info"}},
      {"real-name info with a text flag", ChannelSaid(true, ChannelData("huawei_realnameInfo", {{"isRealName", true}, {"isAult", "no"}})), {}},
      {"real-name info failed", ChannelSaid(false, ChannelData("huawei_realnameInfo", {{"result", 6004}})), {"info fail 6004"}},
      {"verify", ChannelSaid(true, ChannelData("huawei_realnameVerify", {{"isAult", true}})), {"verify"}},
      {"player", ChannelSaid(true, ChannelData("huawei_get_playerinfo", {{"ts", "1"}, {"playerId", "p"}, {"playerLevel", 2}, {"playerSSign", "s"}})),
       {"player 1p2s"}},
      {"player with a text level", ChannelSaid(true, ChannelData("huawei_get_playerinfo", {{"ts", "1"}, {"playerId", "p"}, {"playerLevel", "2"},
                                                                              {"playerSSign", "s"}})), {}},
      {"player failed", ChannelSaid(false, ChannelData("huawei_get_playerinfo", {{"statusCode", 9}})), {"player fail 9"}},
      {"auth", ChannelSaid(true, ChannelData("huawei_check_auth", {})), {"auth"}},
      {"purchases failed", ChannelSaid(false, ChannelData("huawei_owned_purch", {})), {"purchases fail"}},
      {"pay", ChannelSaid(true, ChannelData("huawei_pay", {{"purchaseToken", "pt"}})), {"pay pt"}},
      {"pay failed", ChannelSaid(false, ChannelData("huawei_pay", {{"errocode", 60051}})), {"pay fail 60051"}},
      {"init", ChannelSaid(true, ChannelData("huawei_init", {})), {}},
      {"not JSON", "huawei", {}},
      {"data not JSON", R"({"code":"success","data":"[1]"})", {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Seen seen;
    seen.Listen();
    HuaWeiSDKManager::onResultAndQX(row.reply);
    EXPECT_EQ(seen.events, row.events);
    HuaWeiSDKManager::ResetForTesting();
  }
}

TEST_F(HuaweiBridgeTest, ARealNameFailureClearsBothFlagsAndTheSendersSendNothing) {
  HuaWeiSDKManager::onResultAndQX(ChannelSaid(true, ChannelData("huawei_realnameInfo", {{"isRealName", true}, {"isAult", true}})));
  EXPECT_TRUE(HuaWeiSDKManager::GetisRealNameVerifie());
  EXPECT_TRUE(HuaWeiSDKManager::GetisAdult());
  HuaWeiSDKManager::onResultAndQX(ChannelSaid(false, ChannelData("huawei_realnameInfo", {{"result", "cancelled"}})));
  EXPECT_FALSE(HuaWeiSDKManager::GetisRealNameVerifie());
  EXPECT_FALSE(HuaWeiSDKManager::GetisAdult());

  Seen seen;
  seen.Listen();
  HuaWeiSDKManager::Listen();
  HuaWeiSDKManager::login();
  HuaWeiSDKManager::GetPlayerInfo();
  HuaWeiSDKManager::getCertificationInfo();
  HuaWeiSDKManager::HuaWeiqueryPurchases();
  Step(3);
  EXPECT_TRUE(seen.events.empty());
  EXPECT_TRUE(device->channelSdks.commands.empty());
  // What the SDK sends on its own reaches the parser.
  device->channelSdks.Push(SimulatedChannelSdks::HuaweiLogin());
  Step(2);
  EXPECT_EQ(seen.events, std::vector<std::string>{"login"});
  EXPECT_EQ(HuaWeiSDKManager::GetuserOpenID(), SimulatedChannelSdks::AccountId("huawei"));
}

TEST_F(HuaweiBridgeTest, TheSignatureCheckCallsOneActionForEveryAnswer) {
  // The server takes a signature once, dated near its clock.
  const std::string ts = std::to_string(SimulatedChannelDevice::NowMs());
  const std::string player = SimulatedChannelSdks::AccountId("huawei");
  const std::string sign = SimulatedChannelSdks::HuaweiSignature(ts, player, 3);
  const std::string path(HuaWeiSDKManager::kAuthServlet);
  const struct {
    const char* name;
    std::optional<Fault> fault;
    std::string signature;
    const char* outcome;
  } answers[] = {
      {"the device's signature", std::nullopt, sign, "success"},
      {"a forged signature", std::nullopt, "beef", "failure"},
      {"rtnCode 0", Fault::Body(path, R"({"rtnCode":0})"), "x", "success"},
      {"rtnCode 1", Fault::Body(path, R"({"rtnCode":1})"), sign, "failure"},
      {"no rtnCode", Fault::Body(path, R"({"errMsg":"?"})"), sign, "failure"},
      {"an empty body", Fault::Body(path, ""), sign, "failure"},
      {"a body that is not JSON", Fault::Body(path, "<html>"), sign, "failure"},
      {"a transport failure", Fault::HangUp(path), sign, "failure"},
  };
  engine::LogCapture log(true);
  for (const auto& answer : answers) {
    SCOPED_TRACE(answer.name);
    local->Faults().Clear();
    if (answer.fault) local->Faults().Add(*answer.fault);
    std::vector<std::string> outcomes;
    HuaWeiSDKManager::CheckHuaweiAuth(ts, player, 3, answer.signature, [&] { outcomes.emplace_back("success"); },
                                      [&] { outcomes.emplace_back("failure"); });
    ASSERT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
    Step(5);
    EXPECT_EQ(outcomes, std::vector<std::string>{answer.outcome});
  }
  local->Faults().Clear();
  // Missing actions are skipped.
  HuaWeiSDKManager::CheckHuaweiAuth(ts, player, 3, sign, nullptr, nullptr);
  Step(30);
}

}  // namespace huawei_bridge_test
