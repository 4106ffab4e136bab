#include "services/payment/channels/SDKOppoAccountManager.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/net/WebForm.h"
#include "services/payment/EU_Bridge.h"
#include "services/payment/channels/ChannelCheck.h"
#include "services/payment/channels/ChannelReply.h"
#include "ui/popups/ZorvCommonPopup.h"

namespace {

constexpr std::string_view kOppoAccountManagerPrefix = "== Oppo.SDKOppo==";

void ShowCheckNetwork() {
  if (ZorvCommonPopup* popup = ZorvCommonPopup::zorvCommonPopupInstance()) popup->ShowSimplePopupCheckNetwork();
}

// ServerConfirmed: the check's "resultCode" is "200", as text or as a number.
bool ServerConfirmed(const engine::Json& body) {
  if (engine::JsonString(body, "resultCode").value_or("") == "200") return true;
  return engine::JsonInt64(body, "resultCode").value_or(0) == 200;
}

}  // namespace

void SDKOppoAccountManager::Log(std::string_view step) {
  if (isDebug) engine::Log::Info(std::string(kOppoAccountManagerPrefix) + std::string(step));
}

void SDKOppoAccountManager::Send(const std::string& command) {
  EU_Bridge::SendAndCall(command, &SDKOppoAccountManager::onResultAndQX, _clazz);
}

void SDKOppoAccountManager::initialoppoSDK() { Send(engine::WriteJsonAscii(ChannelCommand(CMD_INIT))); }
void SDKOppoAccountManager::oppoNormalLogin() { Send(engine::WriteJsonAscii(ChannelCommand(CMD_LOGIN))); }
void SDKOppoAccountManager::oppoGetTokenAndSsoid() { Send(engine::WriteJsonAscii(ChannelCommand(CMD_GetToken))); }
void SDKOppoAccountManager::GetUserInfo() { Send(engine::WriteJsonAscii(ChannelCommand(CMD_GetUserInfo))); }
void SDKOppoAccountManager::GetVerifiedInfo() { Send(engine::WriteJsonAscii(ChannelCommand(CMD_REALINFO))); }

void SDKOppoAccountManager::GetReportUserGameInfoData(const ReportUserGameInfoParam& param) {
  engine::Json command = ChannelCommand(CMD_ReportUserGameInfo);
  command["roleId"] = param.roleId;
  command["roleName"] = param.roleName;
  command["roleLevel"] = param.roleLevel;
  Send(engine::WriteJsonAscii(command));
}

bool SDKOppoAccountManager::oppoPay(const oppopayInfo& info) {
  if (!IsAllDigits(info.order)) {
    engine::Log::Warning("SDKOppoAccountManager: a pay order whose number is not all digits is not sent");
    return false;
  }
  engine::Json command = ChannelCommand(CMD_PAY);
  command["order"] = BareDigits(info.order);
  // The channel takes no attachment from this game.
  command["attach"] = "";
  command["amount"] = std::to_string(info.amount);
  command["pname"] = info.productName;
  command["pdesc"] = info.productDesc;
  command["callbackUrl"] = info.callbackUrl;
  Send(engine::WriteJsonAscii(command));
  return true;
}

void SDKOppoAccountManager::onResultAndQX(const std::string& text) {
  const std::optional<ChannelReply> reply = ChannelReply::Read(text);
  if (!reply) return;
  Log("reply " + reply->cmd + (reply->success ? " success" : " failure"));
  const std::optional<std::string> message = reply->Text("resultMsg");
  const std::optional<int> code = reply->Decimal("resultCode");
  // A member that is missing or of another type ends the reply's handling.
  const auto failed = [&](auto raise) {
    if (message && code) raise(*message, *code);
  };
  const std::string& cmd = reply->cmd;
  if (cmd == CMD_INIT) {
    if (!reply->success) return failed(&oppoIniteFail);
    if (message) oppoIniteSuccess(*message);
  } else if (cmd == CMD_LOGIN) {
    if (!reply->success) return failed(&oppoLogInFail);
    if (message) oppoLogInSuccess(*message);
  } else if (cmd == CMD_GetToken) {
    if (!reply->success) return failed(&oppoGetTokenAndSsoidCallbackFail);
    if (!message) return;
    const engine::JsonParseResult token = engine::ParseJsonObject(*message);
    const std::optional<std::string> tokenText = token ? engine::JsonString(token.value, "token") : std::nullopt;
    const std::optional<std::string> ssoid = token ? engine::JsonString(token.value, "ssoid") : std::nullopt;
    if (tokenText && ssoid) oppoGetTokenAndSsoidCallbackSuccess(*message, *tokenText, *ssoid);
  } else if (cmd == CMD_REALINFO) {
    if (!reply->success) {
      if (message && code) oppoDeviceRealNameVerifiedFail(*message);
      return;
    }
    if (const std::optional<int> age = reply->Decimal("resultMsg")) oppoDeviceRealNameVerifiedSuccess(*message, true, *age);
  } else if (cmd == CMD_PAY) {
    if (!reply->success) return failed(&oppoPayFail);
    if (message) oppoPaySuccess(*message);
  }
}

void SDKOppoAccountManager::oppoGetTokenAndSsoidCallbackSuccess(const std::string& /*message*/, const std::string& token,
                                                               const std::string& ssoid) {
  userOpenID = ssoid;
  OPPOToken = token;
  AccountVerification(ssoid, token);
}

void SDKOppoAccountManager::AccountVerification(const std::string& ssoid, const std::string& token) {
  engine::WebForm form;
  form.AddField("ssoid", ssoid);
  form.AddField("token", token);
  ChannelCheck::Post(
      kAuthServlet, std::move(form),
      [](const std::string& body) {
        const engine::JsonParseResult answer = engine::ParseJsonObject(body);
        if (!body.empty() && answer && ServerConfirmed(answer.value)) {
          oppoGetTokenAndSsoidCallbackSuccessEvent.Raise(std::string());
          return;
        }
        const int code = answer ? engine::JsonInt32(answer.value, "resultCode")
                                      .value_or(ParseDecimal(engine::JsonString(answer.value, "resultCode").value_or("")).value_or(-1))
                                : -1;
        TokenRefused(body.empty() ? "empty answer" : answer ? "token refused" : "unreadable answer", code);
      },
      [](const std::string& error) {
        Log("_error====" + ChannelCheck::Url(kAuthServlet) + " " + error);
        TokenRefused(error, -1);
      });
}

void SDKOppoAccountManager::TokenRefused(const std::string& why, int code) {
  // Every answer but a confirmation ("500", an empty or unreadable body, a transport failure)
  // raises the token failure event beside the popup: whoever subscribed for this check hears that
  // it ended, where a silent failure would leave it waiting for an answer that never comes.
  engine::Log::Warning("SDKOppoAccountManager: the game server did not confirm the channel token: " + why);
  ShowCheckNetwork();
  oppoGetTokenAndSsoidCallbackFailEvent.Raise(why, code);
}

void SDKOppoAccountManager::oppoDeviceRealNameVerifiedSuccess(const std::string& /*message*/, bool verified, int age) {
  DeviceisRealNameVerified = verified;
  DeviceisAdult = age > 18;
  oppoDeviceRealNameVerifiedSuccessEvent.Raise();
}

void SDKOppoAccountManager::ResetForTesting() {
  userOpenID.clear();
  OPPOToken.clear();
  DeviceisRealNameVerified = DeviceisAdult = false;
  isDebug = false;
  oppoIniteSuccessEvent.Clear();
  oppoIniteFailEvent.Clear();
  oppoLogInSuccessEvent.Clear();
  oppoLogInFailEvent.Clear();
  oppoGetTokenAndSsoidCallbackSuccessEvent.Clear();
  oppoGetTokenAndSsoidCallbackFailEvent.Clear();
  oppoDeviceRealNameVerifiedSuccessEvent.Clear();
  oppoDeviceRealNameVerifiedFailEvent.Clear();
  oppoPaySuccessEvent.Clear();
  oppoPayFailEvent.Clear();
  oppoGetUserInfoCallBackSuccessEvent.Clear();
  oppoGetUserInfoCallBackFailEvent.Clear();
  oppoReportUserGameInfoDataCallBackSuccessEvent.Clear();
  oppoReportUserGameInfoDataCallBackSFailEvent.Clear();
}
