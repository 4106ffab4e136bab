/*
 * Turns the plug-in's reply texts into typed calls that store the account or check result and then
 * raise an event. InitBSGSDK registers onResultAndQX for each listed command; a reply is then
 * parsed, matched by command and outcome, and passed on only when the members its branch needs are
 * present. All state is static, so the whole program shares one account and one set of
 * subscribers. Subscribe before a reply arrives, because an event raised with no handler is not
 * kept for later.
 */
#include "services/payment/channels/BSGSDKManager.h"

#include <cstdlib>

#include "services/payment/EU_Bridge.h"
#include "services/payment/channels/ChannelReply.h"

namespace {
// A variable that is set but empty counts as unset, so the caller gets the placeholder instead of
// an empty id. The environment is read again on each call.
std::string BSGSDKManagerSetting(const char* name, std::string_view placeholder) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::string(value) : std::string(placeholder);
}
}  // namespace

std::string BSGSDKManager::merchant_id() { return BSGSDKManagerSetting("ZORV_BILIBILI_MERCHANT_ID", "000"); }
std::string BSGSDKManager::app_id() { return BSGSDKManagerSetting("ZORV_BILIBILI_APP_ID", "0000"); }
std::string BSGSDKManager::serever_id() { return BSGSDKManagerSetting("ZORV_BILIBILI_SERVER_ID", "0000"); }
std::string BSGSDKManager::app_key() { return BSGSDKManagerSetting("ZORV_BILIBILI_APP_KEY", std::string(32, '0')); }

void BSGSDKManager::InitBSGSDK() {
  isInit = isDebug = IsLogIn = AccountIsRealNameAuth = isPaying = isInite = false;
  for (std::string_view cmd : {CMD_INIT, CMD_LOGIN, CMD_LOGOUT, CMD_REALINFO, CMD_PAY, CMD_GetUserInfo}) {
    EU_Bridge::Listen(cmd, &BSGSDKManager::onResultAndQX);
  }
}

void BSGSDKManager::BSGLogInSuccess(const std::string& uid, const std::string& name, const std::string& /*nickname*/) {
  // Both fields are set before the event fires, since its handlers take no arguments and read the
  // account through GetuserOpenID and GetUserName.
  userOpenID = uid;
  username = name;
  BSGAccountLogInSuccessEvent.Raise();
}

void BSGSDKManager::BilibiliRealNameVerifiedSuccess(bool verified) {
  // The event means that the check answered, not that it passed: false raises it too, so handlers
  // must read GetisRealNameVerifie.
  DeviceisRealNameVerified = verified;
  BilibiliRealNameVerifiedSuccessEvent.Raise();
}

void BSGSDKManager::onResultAndQX(const std::string& text) {
  const std::optional<ChannelReply> reply = ChannelReply::Read(text);
  if (!reply) return;
  const std::string& cmd = reply->cmd;
  const bool ok = reply->success;
  if (cmd == CMD_INIT) {
    ok ? BilibiliIniteSuccess() : BilibiliIniteFail();
  } else if (cmd == CMD_LOGOUT) {
    ok ? BilibiliAccountLogoutSuccess() : BilibiliAccountLogoutFail();
  } else if (cmd == CMD_LOGIN) {
    if (!ok) {
      if (const auto message = reply->Text("resultMsg")) BSGLogInFail(*message);
      return;
    }
    const auto uid = reply->Text("uid");
    const auto name = reply->Text("username");
    const auto nickname = reply->Text("nickname");
    // All three must be present although the nickname is not stored; without it the reply changes
    // nothing.
    if (uid && name && nickname) BSGLogInSuccess(*uid, *name, *nickname);
  } else if (cmd == CMD_REALINFO) {
    if (!ok) {
      if (const auto message = reply->Text("resultMsg")) BilibiliRealNameVerified(*message);
      return;
    }
    if (const auto verified = reply->Bool("isRealNameAuth")) BilibiliRealNameVerifiedSuccess(*verified);
  } else if (cmd == CMD_GetUserInfo) {
    if (!ok) {
      if (const auto message = reply->Text("ErrorMessage")) BSGGetUserInfoFail(*message);
      return;
    }
    if (const auto uid = reply->Text("uid")) BSGGetUserInfoSuccess(*uid);
  } else if (cmd == CMD_PAY) {
    const auto order = reply->Text("out_trade_no");
    if (!order) return;
    if (ok) {
      if (const auto uid = reply->Text("uid")) BilibiliPaySuccess(*order, *uid);
      return;
    }
    // The code arrives as text here: "12" becomes 12, while "x" gives no value and the failure
    // event stays unraised.
    const auto code = reply->Decimal("code");
    const auto data = reply->Text("data");
    if (code && data) BilibiliPayFail(*code, *order, *data);
  }
}

void BSGSDKManager::ResetForTesting() {
  username.clear();
  userOpenID.clear();
  DeviceisRealNameVerified = DeviceisAdult = false;
  isInit = isDebug = IsLogIn = AccountIsRealNameAuth = isPaying = isInite = false;
  // Only events without arguments share the type ChannelEvent<>, so those with arguments can't go
  // in this list and are cleared one by one below.
  for (ChannelEvent<>* event : {&BSGAccountLogInSuccessEvent, &BSGAccountLogInFailEvent, &BilibiliRealNameVerifiedSuccessEvent,
                                &BilibiliAccountLogoutSuccessEvent, &BilibiliAccountLogoutFailEvent, &BilibiliIniteSuccessEvent,
                                &BilibiliIniteFailEvent}) {
    event->Clear();
  }
  BSGGetUserInfoSuccessEvent.Clear();
  BSGGetUserInfoFailEvent.Clear();
  BilibiliRealNameVerifiedFailEvent.Clear();
  BilibiliPaySuccessEvent.Clear();
  BilibiliPayFailEvent.Clear();
}
