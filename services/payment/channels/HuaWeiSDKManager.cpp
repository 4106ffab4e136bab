/*
 * Routes the plug-in's Huawei replies to events and asks the game server to confirm a player's
 * signature. Listen registers onResultAndQX for the commands; it parses a reply, stores the login
 * or real-name result where there is one, and then raises the event for that command and outcome.
 * The player-information event supplies the four values that CheckHuaweiAuth takes, but the two
 * are not linked here, so a subscriber has to make that call. Payment differs from the rest: it
 * uses two plain callbacks that are cleared as they run.
 */
#include "services/payment/channels/HuaWeiSDKManager.h"

#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/log/Log.h"
#include "engine/net/WebForm.h"
#include "services/payment/EU_Bridge.h"
#include "services/payment/channels/ChannelCheck.h"
#include "services/payment/channels/ChannelReply.h"

namespace {

constexpr std::string_view kHuaWeiSDKManagerPrefix = "== huawei.SDKhuawei==";

std::string HuaWeiSDKManagerSetting(const char* name) {
  // Missing and empty variables both give the text "unset", so a caller can't detect a missing
  // setting by testing for an empty string.
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::string(value) : std::string("unset");
}

// AsText: a member of any kind as text ("result" may be a code or a message); empty when absent.
std::string AsText(const engine::Json& object, std::string_view name) {
  const engine::Json* member = engine::JsonMember(object, name);
  if (member == nullptr) return {};
  // dump() on a string would add quotes, so strings are taken as they are: "busy" stays busy, and
  // the number 7 becomes the text 7.
  return member->is_string() ? member->get<std::string>() : member->dump();
}

template <class Callback, class... Args>
void CallAndClear(Callback& callback, Args&&... args) {
  // The callback is emptied before it runs, so it may install the next one without having it wiped
  // afterwards, and a nested reply can't run it twice.
  Callback once = std::exchange(callback, nullptr);
  if (once) once(std::forward<Args>(args)...);
}

}  // namespace

std::string HuaWeiSDKManager::AppKey() { return HuaWeiSDKManagerSetting("ZORV_HUAWEI_APP_KEY"); }
std::string HuaWeiSDKManager::AppID() { return HuaWeiSDKManagerSetting("ZORV_HUAWEI_APP_ID"); }
std::string HuaWeiSDKManager::AppSecret() { return HuaWeiSDKManagerSetting("ZORV_HUAWEI_APP_SECRET"); }

void HuaWeiSDKManager::Listen() {
  for (std::string_view cmd : {CMD_LOGIN, CMD_CONNECT, CMD_CHECKUPDATE, CMD_REALINFO, CMD_REALVERIFY, CMD_GET_PLAYERINFO,
                               CMD_CHECK_AUTH, CMD_OWNED_PURCH, CMD_PAY}) {
    EU_Bridge::Listen(cmd, &HuaWeiSDKManager::onResultAndQX);
  }
}

void HuaWeiSDKManager::onResultAndQX(const std::string& text) {
  const std::optional<ChannelReply> reply = ChannelReply::Read(text);
  if (!reply) return;
  // Only the command and the outcome are logged, which keeps the login token and ids out of this
  // line.
  if (isDebug) engine::Log::Info(std::string(kHuaWeiSDKManagerPrefix).append("reply ").append(reply->cmd).append(reply->success ? " success" : " failure"));
  const std::string& cmd = reply->cmd;
  const bool ok = reply->success;
  // This is the number inside data, not the outer code whose text decides success. It stays empty
  // when absent, and the branches that need it then raise nothing.
  const std::optional<int> code = reply->Int("code");
  if (cmd == CMD_LOGIN) {
    if (!ok) {
      if (code) HuaWeiAccountLogInFailEvent.Raise(*code);
      return;
    }
    const auto token = reply->Text("idToken");
    const auto openId = reply->Text("OpenID");
    // Checked before either is stored, so an incomplete reply can't pair a new token with an old
    // user id.
    if (!token || !openId) return;
    idToken = *token;
    userOpenID = *openId;
    HuaWeiAccountLogInSuccessEvent.Raise();
  } else if (cmd == CMD_CONNECT) {
    // Both outcomes carry the connection's code.
    if (code) HuaWeiConnectBackEvent.Raise(*code);
  } else if (cmd == CMD_CHECKUPDATE) {
    if (code) HuaWeiCheckupdateEvent.Raise(*code);
  } else if (cmd == CMD_REALINFO || cmd == CMD_REALVERIFY) {
    const bool info = cmd == CMD_REALINFO;
    if (!ok) {
      // A failed check also withdraws an earlier pass, before the event, so that handlers read the
      // new state.
      DeviceisRealNameVerified = DeviceisAdult = false;
      const std::string result = AsText(reply->inner, "result");
      info ? HuaWeiGetRealNameInfoFailEvent.Raise(result) : HuaWeiDeviceRealNameVerifiedFailEvent.Raise(result);
      return;
    }
    // For a verification reply isRealName is not read: success itself counts as verified. The
    // adult flag is required in both cases.
    const std::optional<bool> verified = info ? reply->Bool("isRealName") : std::optional<bool>(true);
    const std::optional<bool> adult = reply->Bool("isAult");
    if (!verified || !adult) return;
    DeviceisRealNameVerified = *verified;
    DeviceisAdult = *adult;
    info ? HuaWeiGetRealNameInfoSuccessEvent.Raise() : HuaWeiDeviceRealNameVerifiedSuccessEvent.Raise();
  } else if (cmd == CMD_GET_PLAYERINFO) {
    if (!ok) {
      if (const auto status = reply->Int("statusCode")) HuaWeiGetGetPlayerInFailEvent.Raise(*status);
      return;
    }
    const auto ts = reply->Text("ts");
    const auto playerId = reply->Text("playerId");
    const auto level = reply->Int("playerLevel");
    const auto sign = reply->Text("playerSSign");
    if (ts && playerId && level && sign) HuaWeiGetGetPlayerInfosuccessEvent.Raise(*ts, *playerId, *level, *sign);
  } else if (cmd == CMD_CHECK_AUTH) {
    ok ? HuaWeiAuthSuccessEvent.Raise() : HuaWeiAuthFailEvent.Raise();
  } else if (cmd == CMD_OWNED_PURCH) {
    ok ? HuaWeiqueryPurchasesSuccessEvent.Raise() : HuaWeiqueryPurchasesFailEvent.Raise();
  } else if (cmd == CMD_PAY) {
    if (ok) {
      // Only the callback that runs is cleared; its counterpart stays set. A success without a
      // purchaseToken runs neither and leaves both set.
      if (const auto token = reply->Text("purchaseToken")) CallAndClear(HuaWeiPaySuccessEvent, *token);
    } else if (const auto error = reply->Int("errocode")) {
      CallAndClear(HuaWeiPayFailEvent, *error);
    }
  }
}

void HuaWeiSDKManager::CheckHuaweiAuth(const std::string& ts, const std::string& playerId, int playerLevel,
                                       const std::string& playerSSign, std::function<void()> success,
                                       std::function<void()> failure) {
  engine::WebForm form;
  form.AddField("ts", ts);
  form.AddField("playerId", playerId);
  form.AddField("playerLevel", std::to_string(playerLevel));
  form.AddField("playerSSign", playerSSign);
  // Both request actions may need to report failure, and moving the function into one would leave
  // the other without it, so they share it.
  auto fail = std::make_shared<std::function<void()>>(std::move(failure));
  ChannelCheck::Post(
      kAuthServlet, std::move(form),
      [success = std::move(success), fail](const std::string& body) {
        const engine::JsonParseResult answer = engine::ParseJsonObject(body);
        // A missing rtnCode gives no value, which is not equal to 0, so only an explicit 0
        // confirms: {"rtnCode":1} and {} both fail.
        const bool confirmed = answer && engine::JsonInt64(answer.value, "rtnCode") == std::optional<std::int64_t>(0);
        if (!confirmed) {
          engine::Log::Warning(std::string("HuaWeiSDKManager: the game server did not confirm the player's signature") +
                               (body.empty() ? " (empty answer)" : answer ? "" : " (an answer that is not JSON)"));
        }
        // An answer that is not JSON fails the check as an empty one does, rather than ending it
        // with neither callback: the launch then shows its failure window instead of waiting on a
        // sign-in that never goes on.
        if (confirmed) {
          if (success) success();
        } else if (*fail) {
          (*fail)();
        }
      },
      [fail](const std::string& error) {
        if (isDebug) engine::Log::Info(std::string(kHuaWeiSDKManagerPrefix).append("_error==GoPay====").append(error));
        if (*fail) (*fail)();
      });
}

void HuaWeiSDKManager::ResetForTesting() {
  userOpenID.clear();
  idToken.clear();
  DeviceisRealNameVerified = DeviceisAdult = false;
  isDebug = false;
  HuaWeiAccountLogInSuccessEvent.Clear();
  HuaWeiAccountLogInFailEvent.Clear();
  HuaWeiConnectBackEvent.Clear();
  HuaWeiCheckupdateEvent.Clear();
  HuaWeiDeviceRealNameVerifiedSuccessEvent.Clear();
  HuaWeiDeviceRealNameVerifiedFailEvent.Clear();
  HuaWeiGetRealNameInfoSuccessEvent.Clear();
  HuaWeiGetRealNameInfoFailEvent.Clear();
  HuaWeiGetGetPlayerInfosuccessEvent.Clear();
  HuaWeiGetGetPlayerInFailEvent.Clear();
  HuaWeiAuthSuccessEvent.Clear();
  HuaWeiAuthFailEvent.Clear();
  HuaWeiqueryPurchasesSuccessEvent.Clear();
  HuaWeiqueryPurchasesFailEvent.Clear();
  // These two are plain callbacks rather than ChannelEvents, so they are emptied by assignment.
  HuaWeiPaySuccessEvent = nullptr;
  HuaWeiPayFailEvent = nullptr;
}
