#include "services/payment/channels/SDKvivoAccountManager.h"

#include "engine/log/Log.h"
#include "services/payment/EU_Bridge.h"
#include "services/payment/channels/ChannelReply.h"

namespace {
constexpr std::string_view kVivoAccountManagerPrefix = "== vivo.SDKVIVO==";
}  // namespace

void SDKvivoAccountManager::Send(const std::string& command) {
  EU_Bridge::SendAndCall(command, &SDKvivoAccountManager::onResultAndQX, _clazz);
}

void SDKvivoAccountManager::initialvivoSDK() {
  engine::Log::Info("initialvivoSDK====");
  Send(engine::WriteJsonAscii(ChannelCommand(CMD_INIT)));
}
void SDKvivoAccountManager::vivoLogin() { Send(engine::WriteJsonAscii(ChannelCommand(CMD_LOGIN))); }
void SDKvivoAccountManager::vivoLogOut() { Send(engine::WriteJsonAscii(ChannelCommand(CMD_LOGOUT))); }
void SDKvivoAccountManager::vivogetRealNameInfo() { Send(engine::WriteJsonAscii(ChannelCommand(CMD_REALINFO))); }

bool SDKvivoAccountManager::vivoreportRoleInfo(const VivoRoleInfo& role) {
  if (!IsAllDigits(role.RoleID)) {
    engine::Log::Warning("SDKvivoAccountManager: a role report whose role id is not all digits is not sent");
    return false;
  }
  engine::Json command = ChannelCommand(CMD_RINFO);
  command["rid"] = BareDigits(role.RoleID);
  command["rname"] = role.RoleName;
  command["rlv"] = std::to_string(role.RoleLevel);
  // The channel's server is not this game's: its id and name go empty.
  command["rparty"] = "";
  command["rsvid"] = "";
  command["rsvname"] = "";
  Send(engine::WriteJsonAscii(command));
  return true;
}

bool SDKvivoAccountManager::vivoPay(const VivoPayInfo& info) {
  if (!IsAllDigits(info.cpOrderNumber)) {
    engine::Log::Warning("SDKvivoAccountManager: a pay order whose number is not all digits is not sent");
    return false;
  }
  engine::Json command = ChannelCommand(CMD_PAY);
  command["cpOid"] = BareDigits(info.cpOrderNumber);
  command["ext"] = "";
  command["amount"] = std::to_string(info.orderAmount);
  command["pname"] = info.productName;
  command["pdesc"] = info.productDesc;
  command["notifyUrl"] = info.notifyUrl;
  Send(engine::WriteJsonAscii(command));
  return true;
}

void SDKvivoAccountManager::onResultAndQX(const std::string& text) {
  const std::optional<ChannelReply> reply = ChannelReply::Read(text);
  if (!reply) return;
  if (isDebug) engine::Log::Info(std::string(kVivoAccountManagerPrefix).append("reply ").append(reply->cmd).append(reply->success ? " success" : " failure"));
  const std::string& cmd = reply->cmd;
  if (cmd == CMD_INIT) {
    // A failed start-up raises nothing.
    if (reply->success) InitCallBack();
  } else if (cmd == CMD_LOGIN) {
    if (!reply->success) return vivoAccountLoginFail();
    const auto openId = reply->Text("t_id");
    const auto name = reply->Text("t_name");
    const auto token = reply->Text("t_token");
    if (openId && name && token) vivoAccountLoginSuccess(*name, *openId, *token);
  } else if (cmd == CMD_LOGOUT) {
    reply->success ? vivoAccountLogoutSuccess() : vivoAccountLogoutFail();
  } else if (cmd == CMD_REALINFO) {
    if (!reply->success) {
      DeviceisAdult = DeviceisRealNameVerified = false;
      return vivoRealNameVerifiedFail();
    }
    const std::optional<bool> verified = reply->Bool("isRealName");
    const std::optional<int> age = reply->Int("age");
    if (!verified || !age) return;
    // A holder not verified keeps what an earlier answer said of the age.
    if (*verified) DeviceisAdult = *age > 18;
    DeviceisRealNameVerified = *verified;
    vivoRealNameVerifiedSuccess();
  } else if (cmd == CMD_PAY) {
    if (!reply->success) return vivoPayFail(std::string());
    const auto channelOrder = reply->Text("or_t_oid");
    const auto gameOrder = reply->Text("or_cp_oid");
    const auto price = reply->Text("or_price");
    const auto status = reply->Text("or_status");
    const auto code = reply->Text("or_code");
    if (channelOrder && gameOrder && price && status && code) vivoPaySuccess(*channelOrder, *gameOrder, *price, *status, *code);
  }
}

void SDKvivoAccountManager::vivoAccountLoginSuccess(const std::string& name, const std::string& openId, const std::string& token) {
  userOpenID = openId;
  vivoAccountLoginSuccessEvent.Raise(name, openId, token);
}

void SDKvivoAccountManager::ResetForTesting() {
  userOpenID.clear();
  DeviceisRealNameVerified = DeviceisAdult = false;
  isDebug = false;
  InitCallBackEvent.Clear();
  vivoAccountLoginSuccessEvent.Clear();
  vivoAccountLoginFailEvent.Clear();
  vivoAccountLogoutSuccessEvent.Clear();
  vivoAccountLogoutFailEvent.Clear();
  vivoRealNameVerifiedSuccessEvent.Clear();
  vivoRealNameVerifiedFailEvent.Clear();
  vivoPaySuccessEvent.Clear();
  vivoPayFailEvent.Clear();
  vivoAccountLoginCancelSuccessEvent.Clear();
  vivoIniteSuccessEvent.Clear();
  vivoIniteFailEvent.Clear();
}
