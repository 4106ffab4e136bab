#include "services/payment/channels/SDKvivoAccountManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/platform/PluginBridge.h"
#include "services/payment/EU_Bridge.h"
#include "services/payment/channels/vivoGameSDK.h"
#include "services/payment/device/SimulatedChannelDevice.h"
#include "testing/ChannelDeviceFixture.h"
#include "testing/EngineTest.h"

namespace vivo_bridge_test {

struct Seen {
  std::vector<std::string> events;
  void Listen() {
    using M = SDKvivoAccountManager;
    M::InitCallBackEvent.Add([this] { events.push_back("init"); });
    M::vivoAccountLoginSuccessEvent.Add([this](const std::string& name, const std::string& id, const std::string& token) {
      events.push_back("login " + name + " " + id + " " + token);
    });
    M::vivoAccountLoginFailEvent.Add([this] { events.push_back("login fail"); });
    M::vivoAccountLogoutSuccessEvent.Add([this] { events.push_back("logout"); });
    M::vivoAccountLogoutFailEvent.Add([this] { events.push_back("logout fail"); });
    M::vivoRealNameVerifiedSuccessEvent.Add([this] { events.push_back("real"); });
    M::vivoRealNameVerifiedFailEvent.Add([this] { events.push_back("real fail"); });
    M::vivoPaySuccessEvent.Add([this](const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                                      const std::string& e) { events.push_back("pay " + a + b + c + d + e); });
    M::vivoPayFailEvent.Add([this](const std::string& code) { events.push_back("pay fail [" + code + "]"); });
  }
};

class VivoBridgeTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    SDKvivoAccountManager::ResetForTesting();
  }
  void TearDown() override {
    SDKvivoAccountManager::ResetForTesting();
  }
  ChannelDevice device;
};

TEST_F(VivoBridgeTest, EachReplyRaisesItsEventAndOneMissingAMemberNothing) {
  const struct {
    const char* name;
    std::string reply;
    std::vector<std::string> events;
  } rows[] = {
      {"init", ChannelSaid(true, ChannelData("vivo_init", {})), {"init"}},
      {"init failed", ChannelSaid(false, ChannelData("vivo_init", {})), {}},
      {"login", ChannelSaid(true, ChannelData("vivo_login", {{"t_id", "v1"}, {"t_name", "Ann"}, {"t_token", "tk"}})), {"login Ann v1 tk"}},
      {"login without a token", ChannelSaid(true, ChannelData("vivo_login", {{"t_id", "v1"}, {"t_name", "Ann"}})), {}},
      {"login failed", ChannelSaid(false, ChannelData("vivo_login", {})), {"login fail"}},
      {"logout", ChannelSaid(true, ChannelData("vivo_logout", {})), {"logout"}},
      {"logout failed", ChannelSaid(false, ChannelData("vivo_logout", {})), {"logout fail"}},
      {"real", ChannelSaid(true, ChannelData("vivo_real", {{"isRealName", true}, {"age", 30}})), {"real"}},
      {"real with a text flag", ChannelSaid(true, ChannelData("vivo_real", {{"isRealName", "true"}, {"age", 30}})), {}},
      {"real with a text age", ChannelSaid(true, ChannelData("vivo_real", {{"isRealName", true}, {"age", "30"}})), {}},
      {"pay", ChannelSaid(true, ChannelData("vivo_pay", {{"or_t_oid", "a"}, {"or_cp_oid", "b"}, {"or_price", "c"}, {"or_status", "d"},
                                            {"or_code", "e"}})), {"pay abcde"}},
      {"pay missing its code", ChannelSaid(true, ChannelData("vivo_pay", {{"or_t_oid", "a"}, {"or_cp_oid", "b"}, {"or_price", "c"},
                                                            {"or_status", "d"}})), {}},
      {"pay failed", ChannelSaid(false, ChannelData("vivo_pay", {{"msg", "no money"}})), {"pay fail []"}},
      {"role report", ChannelSaid(true, ChannelData("vivo_rinfo", {})), {}},
      {"not JSON", "vivo_login", {}},
      {"data not JSON", R"({"code":"success","data":"vivo_login"})", {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Seen seen;
    seen.Listen();
    SDKvivoAccountManager::onResultAndQX(row.reply);
    EXPECT_EQ(seen.events, row.events);
    SDKvivoAccountManager::ResetForTesting();
  }
}

TEST_F(VivoBridgeTest, TheRealNameFlagsFollowEachAnswer) {
  const auto real = [](bool verified, int age) {
    SDKvivoAccountManager::onResultAndQX(ChannelSaid(true, ChannelData("vivo_real", {{"isRealName", verified}, {"age", age}})));
  };
  real(true, 18);
  EXPECT_TRUE(SDKvivoAccountManager::GetisRealNameVerifie());
  EXPECT_FALSE(SDKvivoAccountManager::GetisAdult());
  real(true, 19);
  EXPECT_TRUE(SDKvivoAccountManager::GetisAdult());
  real(false, 10);
  EXPECT_FALSE(SDKvivoAccountManager::GetisRealNameVerifie());
  EXPECT_TRUE(SDKvivoAccountManager::GetisAdult()) << "an unverified answer keeps the age it does not know";
  SDKvivoAccountManager::onResultAndQX(ChannelSaid(false, ChannelData("vivo_real", {})));
  EXPECT_FALSE(SDKvivoAccountManager::GetisRealNameVerifie());
  EXPECT_FALSE(SDKvivoAccountManager::GetisAdult());
}

// Through the simulated device: the login keeps the open id; the role report and the pay go out
// as the channel takes them, bare ids checked.
TEST_F(VivoBridgeTest, TheDeviceAnswersTheCommandsAndTheServerIdIsSentEmpty) {
  Seen seen;
  seen.Listen();
  SDKvivoAccountManager::vivogetRealNameInfo();
  SDKvivoAccountManager::vivoLogin();
  Step(2);
  EXPECT_EQ(SDKvivoAccountManager::GetuserOpenID(), SimulatedChannelSdks::AccountId("vivo"));
  ASSERT_EQ(seen.events.size(), 2u);
  EXPECT_EQ(seen.events[0], "real fail") << "asked before the login";

  VivoRoleInfo role;
  role.RoleID = "1001";
  role.RoleLevel = 3;
  role.RoleName = "Zoe";
  role.SevID = "77";
  role.SevName = "east";
  EXPECT_TRUE(SDKvivoAccountManager::vivoreportRoleInfo(role));
  VivoPayInfo pay;
  pay.cpOrderNumber = "123456";
  pay.orderAmount = 600;
  pay.productName = "Gems";
  pay.productDesc = "60 gems";
  pay.notifyUrl = "https://pay.invalid/vivo";
  pay.extuid = "ext";
  EXPECT_TRUE(SDKvivoAccountManager::vivoPay(pay));
  engine::LogCapture log(true);
  role.RoleID = "1a";
  EXPECT_FALSE(SDKvivoAccountManager::vivoreportRoleInfo(role));
  pay.cpOrderNumber = "";
  EXPECT_FALSE(SDKvivoAccountManager::vivoPay(pay));
  const std::vector<std::string>& sent = device->channelSdks.commands;
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[2], R"({"cmd":"vivo_rinfo","rid":1001,"rname":"Zoe","rlv":"3","rparty":"","rsvid":"","rsvname":""})");
  EXPECT_EQ(sent[3], R"({"cmd":"vivo_pay","cpOid":123456,"ext":"","amount":"600","pname":"Gems","pdesc":"60 gems","notifyUrl":"https://pay.invalid/vivo"})");
  Step(2);
  ASSERT_EQ(seen.events.size(), 3u);
  EXPECT_EQ(seen.events[2], "pay vv123456123456600" "0000" "0");
}

// The direct proxy forwards the plug-in's callbacks unchanged.
TEST_F(VivoBridgeTest, TheDirectProxyForwardsTheLoginAndTheRealNameAnswer) {
  struct Account : IvivoregisterAccountCallback, IvivoRealNameInfoCallback {
    std::string openId;
    int age = 0;
    void onVivoAccountLogin(const std::string&, const std::string& id, const std::string&) override { openId = id; }
    void onVivoAccountLogout(int) override {}
    void onVivoAccountLoginCancel() override {}
    void onGetRealNameInfoSucc(bool, int years) override { age = years; }
    void onGetRealNameInfoFailed() override {}
  };
  SimulatedVivoPlugin::ResetForTesting();
  auto account = std::make_shared<Account>();
  vivoGameSDK::VivoregisterAccount(account);
  vivoGameSDK::login();
  vivoGameSDK::getRealNameInfo(account);
  vivoGameSDK::getRealNameInfo(nullptr);
  EXPECT_EQ(account->openId, SimulatedChannelSdks::AccountId("vivo"));
  EXPECT_EQ(account->age, SimulatedChannelSdks::kAdultAge);
  EXPECT_EQ(SimulatedVivoPlugin::calls, (std::vector<std::string>{"registerAccountCallback", "login", "getRealNameInfo", "getRealNameInfo"}));
  SimulatedVivoPlugin::ResetForTesting();
}

}  // namespace vivo_bridge_test
