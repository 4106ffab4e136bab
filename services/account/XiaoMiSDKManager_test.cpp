/*
 * Checks the store channel's bridge, from the text of the commands it writes to the events and
 * flags that the answers leave behind. The fixture puts a simulated channel device in the
 * plug-in's place and restores the earlier plug-in at the end; the command test swaps in a
 * recorder instead. Answers come in either as hand-made envelopes passed to onResultAndQX, or over
 * later frames from the device and the local account server, which StepUntil waits for. The
 * bridge's state is static, so the fixture resets it both before and after a test.
 */
#include "services/account/XiaoMiSDKManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/zorv-server/FaultSwitches.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/PluginBridge.h"
#include "services/payment/device/SimulatedChannelDevice.h"
#include "services/account/AccountNeighbours.h"
#include "testing/AccountServerFixture.h"

namespace {

// RecordingDevice: a plug-in that keeps every command and answers nothing a parser would take.
struct RecordingDevice : engine::PluginBridge::Plugin {
  std::vector<std::string> commands;
  std::string Answer(std::string_view command) override {
    commands.emplace_back(command);
    return "";
  }
};

class XiaoMiBridgeTest : public AccountServerFixture {
 protected:
  XiaoMiBridgeTest() {
    XiaoMiSDKManager::ResetForTesting();
    previous = engine::PluginBridge::Use(device);
  }
  // The earlier plug-in goes back and the static handlers are cleared, because handlers added by a
  // test may refer to its local variables.
  ~XiaoMiBridgeTest() override {
    engine::PluginBridge::Use(previous);
    XiaoMiSDKManager::ResetForTesting();
  }
  // Writing the data as a JSON text value quotes and escapes it. The text {"cmd":"a"} becomes
  // "{\"cmd\":\"a\"}", the form that onResultAndQX parses in its second step.
  static std::string Reply(std::string_view code, std::string_view data) {
    return "{\"code\":\"" + std::string(code) + "\",\"data\":" + engine::WriteJsonAscii(engine::Json(std::string(data))) + "}";
  }
  // AskRealName: the real-name query, waited for; which event answered.
  std::string AskRealName() {
    std::string answered;
    XiaoMiSDKManager::XiaoMiGetRealNameInfoSuccessEvent.Add([&answered] { answered = "success"; });
    // The prefix keeps the answer from being empty when the reason is empty. Without it the wait
    // below could not tell such a failure from no answer.
    XiaoMiSDKManager::XiaoMiGetRealNameInfoFailEvent.Add([&answered](const std::string& reason) { answered = "failure:" + reason; });
    XiaoMiSDKManager::xiaomigetRealNameInfo();
    EXPECT_TRUE(StepUntil([&answered] { return !answered.empty(); }));
    // Only the event that fired has forgotten its handler. The other still holds a reference to
    // the local variable, so both lists are cleared before the method returns.
    XiaoMiSDKManager::XiaoMiGetRealNameInfoSuccessEvent.Clear();
    XiaoMiSDKManager::XiaoMiGetRealNameInfoFailEvent.Clear();
    return answered;
  }

  std::shared_ptr<RecordingDevice> recording = std::make_shared<RecordingDevice>();
  // Member initialisers run before the constructor's body, so the device exists by the time the
  // body installs it.
  std::shared_ptr<SimulatedChannelDevice> device = std::make_shared<SimulatedChannelDevice>();
  std::shared_ptr<engine::PluginBridge::Plugin> previous;
};

TEST_F(XiaoMiBridgeTest, CommandsAreWrittenByTheJsonWriterInTheChannelsOrderAndBadNumbersAreNotSent) {
  engine::PluginBridge::Use(recording);
  XiaoMiSDKManager::InitXiaoMiSDK();
  // The second call is deliberate. The isInit mark stops it, so the expected list holds a single
  // init command.
  XiaoMiSDKManager::InitXiaoMiSDK();
  XiaoMiSDKManager::logIn();
  XiaoMiSDKManager::realNameVerify();
  EXPECT_TRUE(XiaoMiSDKManager::Pay({"1001", "goods_6", "6"}));
  XiaoMiSDKManager::SubRoleData("12", "100001", "Ze \"one\", two", "", "", "", "");
  // The list is compared without stepping any frames: a command reaches the plug-in during the
  // call, and only its reply waits for a later frame.
  const std::vector<std::string> expected = {
      R"({"cmd":"xiaomi_init","app_id":4097156620394817263,"app_key":"7302916648190"})",
      R"({"cmd":"xiaomi_login"})",
      R"({"cmd":"xiaomi_realnameVerify"})",
      R"({"cmd":"xiaomi_pay","cpOrderid":1001,"cpUserInfo":"goods_6","amount":6})",
      R"({"cmd":"xiaomi_subroledata","Level":"12","RoleId":"100001","RoleName":"Ze \"one\", two","ServerId":"","ServerName":"","ZoneId":"","ZoneName":""})",
  };
  EXPECT_EQ(recording->commands, expected) << "the init goes once; a quoted nickname stays one member";

  recording->commands.clear();
  engine::LogCapture log(true);
  // The five requests break the digit check in different ways: no order id, a letter in it, 19
  // digits where 18 are allowed, no amount, and an amount with a decimal point.
  for (const miBuyInfo& bad : {miBuyInfo{"", "g", "6"}, miBuyInfo{"10a1", "g", "6"}, miBuyInfo{"1234567890123456789", "g", "6"},
                               miBuyInfo{"1001", "g", ""}, miBuyInfo{"1001", "g", "6.5"}}) {
    EXPECT_FALSE(XiaoMiSDKManager::Pay(bad)) << bad.cpOrderId << " / " << bad.amount;
  }
  EXPECT_TRUE(recording->commands.empty());
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "10a1")) << "order ids stay out of the log";
}

TEST_F(XiaoMiBridgeTest, RepliesRaiseTheirOneShotEventsAndBrokenOnesRaiseNothing) {
  int logIns = 0, logInFailures = 0, paid = 0, payFailures = 0;
  int paidCode = 0;
  std::string paidOrder, payReason = "unset";
  const auto subscribe = [&] {
    XiaoMiSDKManager::XiaoMiAccountLogInSuccessEvent.Add([&] { ++logIns; });
    XiaoMiSDKManager::XiaoMiAccountLogInFailEvent.Add([&] { ++logInFailures; });
    XiaoMiSDKManager::XiaoMiPaySuccessEvent.Add([&](int code, const std::string& order) {
      ++paid;
      paidCode = code;
      paidOrder = order;
    });
    XiaoMiSDKManager::XiaoMiPayFailEvent.Add([&](const std::string& reason) {
      ++payFailures;
      payReason = reason;
    });
  };
  subscribe();
  engine::LogCapture log(true);
  // The four replies stop at successive stages: the text is no JSON, the data member is missing,
  // the data text does not parse, and the cmd matches no branch.
  for (const std::string& broken : {std::string("not json"), std::string(R"({"code":"success"})"),
                                    std::string(R"({"code":"success","data":"{broken"})"),
                                    Reply("success", R"({"cmd":"xiaomi_unknown"})")}) {
    XiaoMiSDKManager::onResultAndQX(broken);
  }
  EXPECT_EQ(logIns + logInFailures + paid + payFailures, 0);
  EXPECT_TRUE(XiaoMiSDKManager::GetuserOpenID().empty());

  XiaoMiSDKManager::onResultAndQX(Reply("success", R"({"cmd":"xiaomi_login","uid":"123","sessionId":"abc"})"));
  XiaoMiSDKManager::onResultAndQX(Reply("success", R"({"cmd":"xiaomi_login","uid":"456","sessionId":"def"})"));
  EXPECT_EQ(logIns, 1) << "a second reply finds the handlers gone";
  EXPECT_EQ(XiaoMiSDKManager::GetuserOpenID(), "456") << "every successful log-in keeps its account";
  EXPECT_EQ(XiaoMiSDKManager::XiaoMiAccountLogInFailEvent.size(), 1u) << "the event that did not fire keeps its handler";
  XiaoMiSDKManager::onResultAndQX(Reply("fail", R"({"cmd":"xiaomi_login"})"));
  EXPECT_EQ(logInFailures, 1);
  EXPECT_EQ(XiaoMiSDKManager::GetuserOpenID(), "456") << "a failure stores nothing";

  XiaoMiSDKManager::onResultAndQX(Reply("success", R"({"cmd":"xiaomi_pay","code":0,"cpOrderid":"1001"})"));
  // The code "cancel" has no branch of its own. It is not "success", so it raises the pay failure
  // event with an empty reason.
  XiaoMiSDKManager::onResultAndQX(Reply("cancel", R"({"cmd":"xiaomi_pay"})"));
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(paidOrder, "1001");
  EXPECT_EQ(paidCode, 0);
  EXPECT_EQ(payFailures, 1);
  EXPECT_EQ(payReason, "");

  // The first reply sets both flags, so the failure after it shows that RealNameUnknown really
  // clears them. Starting from false flags would prove nothing.
  XiaoMiSDKManager::onResultAndQX(Reply("success", R"({"cmd":"xiaomi_realnameInfo","age":30,"adult":407,"errcode":0})"));
  EXPECT_TRUE(XiaoMiSDKManager::GetisRealNameVerifie());
  EXPECT_TRUE(XiaoMiSDKManager::GetisAdult());
  XiaoMiSDKManager::onResultAndQX(Reply("fail", R"({"cmd":"xiaomi_realnameInfo","wrongmessage":"no"})"));
  EXPECT_FALSE(XiaoMiSDKManager::GetisRealNameVerifie());
  EXPECT_FALSE(XiaoMiSDKManager::GetisAdult());
  // The capture has run since before the first broken reply, so it covers the log-ins too. The
  // account and session searched for are those of the second log-in.
  for (const engine::LogLine& line : log.lines()) {
    EXPECT_EQ(line.text.find("456"), std::string::npos) << "no account id in the log: " << line.text;
    EXPECT_EQ(line.text.find("def"), std::string::npos) << "no session in the log: " << line.text;
  }
}

// The simulated device signs its account in; the account server checks the device's proof of it
// and answers the real-name state, read by the table of the channel's codes.
TEST_F(XiaoMiBridgeTest, TheAccountServerAnswersTheRealNameStateOfTheSignedInAccount) {
  int logIns = 0;
  XiaoMiSDKManager::XiaoMiAccountLogInSuccessEvent.Add([&logIns] { ++logIns; });
  XiaoMiSDKManager::logIn();
  EXPECT_EQ(logIns, 0) << "the plug-in's reply comes on a later frame";
  ASSERT_TRUE(StepUntil([&logIns] { return logIns == 1; }));
  ASSERT_FALSE(XiaoMiSDKManager::GetuserOpenID().empty());
  EXPECT_EQ(AskRealName(), "success");
  EXPECT_TRUE(XiaoMiSDKManager::GetisRealNameVerifie());
  EXPECT_TRUE(XiaoMiSDKManager::GetisAdult());
  bool sessionKept = false;
  for (const zorv_server::JournalEntry& entry : local->Journal()) {
    for (const auto& [name, value] : entry.fields) {
      // A session field has to appear in the journal masked as ***. Other text there would mean
      // that the value itself was written down.
      if (name == "session") sessionKept = value != "***";
    }
  }
  EXPECT_FALSE(sessionKept) << "the server's journal keeps no session";

  struct Case {
    const char* body;
    std::string answer;
    bool verified;
    bool adult;
  };
  // Verified depends on the code alone, adult on the code and the age together. An age of 30 with
  // code 0 therefore gives neither flag. The empty body is an answer made of zeros, while the HTML
  // text is a failure with an empty reason.
  const Case cases[] = {
      {R"({"errcode":0,"adult":407,"age":17})", "success", true, false},
      {R"({"errcode":0,"adult":408,"age":18})", "success", true, true},
      {R"({"errcode":0,"adult":0,"age":30})", "success", false, false},
      {"", "success", false, false},
      {"<html>busy</html>", "failure:", false, false},
  };
  engine::LogCapture log(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    // A verified adult first, so every case shows what it clears.
    XiaoMiSDKManager::onResultAndQX(Reply("success", R"({"cmd":"xiaomi_realnameInfo","age":30,"adult":408})"));
    // The forced body is set for one request, so a case meets its own body and not the one of the
    // case before it.
    local->Faults().Add(zorv_server::Fault::Body(std::string(XiaoMiSDKManager::kAuthServlet), c.body).Times(1));
    EXPECT_EQ(AskRealName(), c.answer);
    EXPECT_EQ(XiaoMiSDKManager::GetisRealNameVerifie(), c.verified);
    EXPECT_EQ(XiaoMiSDKManager::GetisAdult(), c.adult);
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not a JSON object"));

  local->Faults().Add(zorv_server::Fault::Status(std::string(XiaoMiSDKManager::kAuthServlet), 503).Times(1));
  EXPECT_EQ(AskRealName(), "failure:") << "a transport failure";

  // An account the device does not prove is no verified holder.
  struct NoProof : AccountNeighbours {
    std::string ChannelProof(std::string_view) override { return "00"; }
  };
  // Use returns the neighbours that were in place. They are kept here and put back after the
  // check, so that the later queries get real proofs again.
  auto neighbours = AccountNeighbours::Use(std::make_unique<NoProof>());
  EXPECT_EQ(AskRealName(), "success");
  EXPECT_FALSE(XiaoMiSDKManager::GetisRealNameVerifie());
  AccountNeighbours::Use(std::move(neighbours));

  // Nor is a proved account asked about with a session the device did not sign for it.
  const std::string signedSession = XiaoMiSDKManager::GetSession();
  const std::string account = XiaoMiSDKManager::GetuserOpenID();
  const std::string fresh = SimulatedChannelDevice::SignedSession(account);
  const std::string stamp = fresh.substr(0, fresh.rfind('.'));
  // These sessions must not verify: the stamp with a changed ending, the part from the first dot
  // on, the stamp alone, a session signed for another account, the account's proof in place of a
  // session, and the log-in's session, which the first query has already used up.
  for (const std::string& forged : {stamp + ".00", fresh.substr(fresh.find('.')), stamp, SimulatedChannelDevice::SignedSession(account + "x"),
                                    SimulatedChannelDevice::Proof(account), signedSession}) {
    XiaoMiSDKManager::SetSessionForTesting(forged);
    // The query still raises the success event, because the server does answer. The refusal shows
    // in the verified flag alone.
    EXPECT_EQ(AskRealName(), "success");
    EXPECT_FALSE(XiaoMiSDKManager::GetisRealNameVerifie()) << "forged, or the log-in's session shown again: " << forged;
  }
  XiaoMiSDKManager::SetSessionForTesting(fresh);
  EXPECT_EQ(AskRealName(), "success");
  EXPECT_TRUE(XiaoMiSDKManager::GetisRealNameVerifie()) << "the device's own session proves its account";
  // The query before this one set sessionTaken, so TakeSession now has to ask the device for a new
  // session. Showing the stored one again would be refused, as in the loop above.
  EXPECT_EQ(AskRealName(), "success");
  EXPECT_TRUE(XiaoMiSDKManager::GetisRealNameVerifie()) << "a second query shows a fresh session of its own";

  // Nor is a proved account asked about without its session.
  int adult = -1;
  // GetUserSession is called directly because TakeSession would supply a session. The starting
  // value -1 means that no answer has come yet, since a missing adult code is read as 0. The null
  // failure handler is allowed.
  XiaoMiSDKManager::GetUserSession("", [&adult](int, int answer, int) { adult = answer; }, nullptr);
  ASSERT_TRUE(StepUntil([&adult] { return adult != -1; }));
  EXPECT_EQ(adult, 0);
}

TEST_F(XiaoMiBridgeTest, WithoutAPlugInALogInAnswersNothingAndKeepsNothing) {
  engine::PluginBridge::Use(nullptr);
  int answers = 0;
  XiaoMiSDKManager::XiaoMiAccountLogInSuccessEvent.Add([&answers] { ++answers; });
  XiaoMiSDKManager::XiaoMiAccountLogInFailEvent.Add([&answers] { ++answers; });
  engine::LogCapture log(true);
  XiaoMiSDKManager::logIn();
  EXPECT_EQ(answers, 0);
  EXPECT_TRUE(XiaoMiSDKManager::GetuserOpenID().empty());
  engine::PluginBridge::Use(device);
  // The handlers added at the start are still unspent, because the attempt without a plug-in
  // raised nothing. The offline device does answer, so one of them runs and the count reaches 1.
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  XiaoMiSDKManager::logIn();
  EXPECT_TRUE(StepUntil([&answers] { return answers == 1; })) << "offline, the channel's log-in fails";
}

}  // namespace
