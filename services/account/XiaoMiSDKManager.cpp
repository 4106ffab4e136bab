/*
 * Turns account, payment and real-name requests into JSON commands for the device plug-in, and
 * turns the replies into stored account state and one-shot events. A command leaves through Send,
 * InEnvelope brings its reply to one shape, and onResultAndQX picks a branch by the reply's cmd.
 * The real-name question has a second road, on which GetUserSession posts the open id and session
 * to the account server; both roads end in RealNameKnown or RealNameUnknown. The state is static,
 * so a log-in reply must have stored the open id and session before the account server can be
 * asked about them.
 */
#include "services/account/XiaoMiSDKManager.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "services/payment/EU_Bridge.h"
#include "services/account/AccountNeighbours.h"
#include "services/net/ServerSettings.h"
#include "services/net/WWWMgr.h"

namespace {

constexpr std::string_view kPrefix = "== xiaomi.SDKxiaomi==";
constexpr std::string_view kPublishedAppKey = "7302916648190";
constexpr std::string_view kPublishedAppId = "4097156620394817263";

// A variable that is set but empty counts as unset, so the fallback is returned for both.
std::string Setting(const char* name, std::string_view fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::string(value) : std::string(fallback);
}

// The check for empty text is needed because all_of is true over an empty range. The lambda takes
// unsigned char since std::isdigit is undefined for negative values. With maxDigits 9, "6" passes
// while "", "6.5" and "-6" fail.
bool AllDigits(std::string_view text, std::size_t maxDigits) {
  return !text.empty() && text.size() <= maxDigits &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Bare: `digits` as a JSON number (the caller checked that it fits 64 bits unsigned).
engine::Json Bare(std::string_view digits) { return engine::Json(std::strtoull(std::string(digits).c_str(), nullptr, 10)); }

std::string Text(const engine::Json& object, std::string_view name) { return engine::JsonString(object, name).value_or(""); }

// InEnvelope: this platform's device answers inside the call with its members beside "code";
// such an answer is put in the plug-in's envelope (its members, with "cmd", as the "data" text,
// and the session under the channel's name "sessionId") so that one parser reads every reply.
std::string InEnvelope(std::string_view cmd, const std::string& answer) {
  engine::JsonParseResult flat = engine::ParseJsonObject(answer);
  // Only a flat answer is wrapped. Text that is no JSON object, or that already has a data member,
  // goes on unchanged and is judged by onResultAndQX.
  if (!flat || engine::JsonMember(flat.value, "data") != nullptr) return answer;
  engine::Json data = engine::Json::object();
  data["cmd"] = std::string(cmd);
  // For a log-in, {"code":"success","uid":"123","session":"abc"} becomes the data members cmd
  // "xiaomi_login", uid "123" and sessionId "abc", with "success" kept outside as the envelope's
  // code.
  for (auto& [name, value] : flat.value.items()) {
    if (name == "code") continue;
    data[name == "session" ? "sessionId" : name] = value;
  }
  engine::Json envelope = engine::Json::object();
  envelope["code"] = Text(flat.value, "code");
  // The members are written as text, not nested as an object, because onResultAndQX reads data as
  // a string and parses that string a second time.
  envelope["data"] = engine::WriteJsonAscii(data);
  return engine::WriteJsonAscii(envelope);
}

std::string AccountServerUrl() {
  const ServerSettings::Values& settings = ServerSettings::Get();
  return std::string(settings.serverHttps ? "https://" : "http://") + settings.accountHost + ":" +
         std::to_string(settings.accountPort) + std::string(XiaoMiSDKManager::kAuthServlet);
}

}  // namespace

std::string XiaoMiSDKManager::AppKey() { return Setting("ZORV_XIAOMI_APP_KEY", kPublishedAppKey); }
std::string XiaoMiSDKManager::AppID() { return Setting("ZORV_XIAOMI_APP_ID", kPublishedAppId); }

void XiaoMiSDKManager::Log(std::string_view message) {
  if (isDebug && !message.empty()) engine::Log::Info(std::string(kPrefix) + std::string(message));
}

void XiaoMiSDKManager::Send(std::string_view cmd, const std::string& command) {
  // Through the plug-in channel like every sender: the reply comes on a later frame, to this
  // parser by its "cmd".
  EU_Bridge::SendAndCall(
      command, [name = std::string(cmd)](const std::string& reply) { onResultAndQX(InEnvelope(name, reply)); }, _clazz);
}

void XiaoMiSDKManager::InitXiaoMiSDK() {
  if (isInit) return;
  const std::string appId = AppID();
  // Any 19-digit id fits 64 bits unsigned; anything longer, or not digits, cannot go bare.
  if (!AllDigits(appId, 19)) {
    engine::Log::Error("XiaoMiSDKManager: the app id setting ZORV_XIAOMI_APP_ID is not a number; the channel is not initialised");
    return;
  }
  // The mark is set after the id has passed its check and before the reply is known. A bad setting
  // therefore leaves a later call free to try again, while a failed reply does not lead to a
  // second init command.
  isInit = true;
  engine::Json command = engine::Json::object();
  command["cmd"] = std::string(CMD_INIT);
  command["app_id"] = Bare(appId);
  command["app_key"] = AppKey();
  Send(CMD_INIT, engine::WriteJsonAscii(command));
}

void XiaoMiSDKManager::logIn() {
  engine::Json command = engine::Json::object();
  command["cmd"] = std::string(CMD_LOGIN);
  Send(CMD_LOGIN, engine::WriteJsonAscii(command));
}

bool XiaoMiSDKManager::Pay(const miBuyInfo& info) {
  // Both numbers are checked before the command is built, so a refused request never reaches the
  // plug-in. The amount may have up to 9 digits: "6" is sent as the number 6, while "" and "6.5"
  // are refused.
  if (!AllDigits(info.cpOrderId, kMaxBareOrderDigits) || !AllDigits(info.amount, 9)) {
    engine::Log::Warning("XiaoMiSDKManager: a pay request whose order id or amount is not a plain number is not sent");
    return false;
  }
  engine::Json command = engine::Json::object();
  command["cmd"] = std::string(CMD_PAY);
  command["cpOrderid"] = Bare(info.cpOrderId);
  command["cpUserInfo"] = info.cpUserInfo;
  command["amount"] = Bare(info.amount);
  Send(CMD_PAY, engine::WriteJsonAscii(command));
  return true;
}

void XiaoMiSDKManager::realNameVerify() {
  engine::Json command = engine::Json::object();
  command["cmd"] = std::string(CMD_REALNAME_VERIFY);
  Send(CMD_REALNAME_VERIFY, engine::WriteJsonAscii(command));
}

void XiaoMiSDKManager::SubRoleData(std::string_view level, std::string_view roleId, std::string_view roleName,
                                   std::string_view serverId, std::string_view serverName, std::string_view zoneId,
                                   std::string_view zoneName) {
  engine::Json command = engine::Json::object();
  command["cmd"] = std::string(CMD_SubRoleData);
  command["Level"] = std::string(level);
  command["RoleId"] = std::string(roleId);
  command["RoleName"] = std::string(roleName);
  command["ServerId"] = std::string(serverId);
  command["ServerName"] = std::string(serverName);
  command["ZoneId"] = std::string(zoneId);
  command["ZoneName"] = std::string(zoneName);
  Send(CMD_SubRoleData, engine::WriteJsonAscii(command));
}

void XiaoMiSDKManager::onResultAndQX(std::string_view reply) {
  const engine::JsonParseResult outer = engine::ParseJsonObject(reply);
  if (!outer) {
    engine::Log::Warning("XiaoMiSDKManager: a channel reply that is not a JSON object is ignored");
    return;
  }
  // The data member is text that holds JSON of its own. If it is missing, Text gives an empty
  // string, which is no JSON object, and the reply is dropped below.
  const engine::JsonParseResult data = engine::ParseJsonObject(Text(outer.value, "data"));
  if (!data) {
    engine::Log::Warning("XiaoMiSDKManager: a channel reply whose data is not a JSON object is ignored");
    return;
  }
  // Only the exact word "success" counts. A code of "fail" or "cancel", or no code, leads to the
  // failure side of the branch.
  const bool success = Text(outer.value, "code") == "success";
  const std::string cmd = Text(data.value, "cmd");
  Log("reply " + cmd + (success ? " success" : " failure"));
  // A cmd that matches none of these branches, such as that of the role data command, raises no
  // event and changes no state.
  if (cmd == CMD_INIT) {
    success ? XiaoMiIniteSuccessEvent.Fire() : XiaoMiIniteFailEvent.Fire();
  } else if (cmd == CMD_LOGIN) {
    if (!success) return XiaoMiAccountLogInFailEvent.Fire();
    // The account is stored before the event fires, so a handler can ask for the real-name state
    // at once. Clearing sessionTaken lets TakeSession hand out the new session. A failed log-in
    // has returned above and leaves the earlier account in place.
    userOpenID = Text(data.value, "uid");
    session = Text(data.value, "sessionId");
    sessionTaken = false;
    XiaoMiAccountLogInSuccessEvent.Fire();
  } else if (cmd == CMD_PAY) {
    if (!success) return XiaoMiPayFailEvent.Fire(std::string());
    // This code is the member inside data, separate from the envelope's code that decided success.
    // It is 0 when the data has none.
    XiaoMiPaySuccessEvent.Fire(engine::JsonInt32(data.value, "code").value_or(0), Text(data.value, "cpOrderid"));
  } else if (cmd == CMD_REALNAME_INFO) {
    if (!success) return RealNameUnknown(Text(data.value, "wrongmessage"));
    RealNameKnown(engine::JsonInt32(data.value, "adult").value_or(0), engine::JsonInt32(data.value, "age").value_or(0));
  } else if (cmd == CMD_REALNAME_VERIFY) {
    DeviceisRealNameVerified = success;
    success ? XiaoMiDeviceRealNameVerifiedSuccessEvent.Fire() : XiaoMiDeviceRealNameVerifiedFailEvent.Fire();
  }
}

std::string XiaoMiSDKManager::TakeSession() {
  if (session.empty()) return {};
  // The exchange sets the mark and returns its old value. The first call after a log-in sees false
  // and returns the stored session; the next sees true and asks the neighbours for a fresh one.
  if (!std::exchange(sessionTaken, true)) return session;
  return AccountNeighbours::Get().ChannelSession(userOpenID);
}

void XiaoMiSDKManager::xiaomigetRealNameInfo() {
  GetUserSession(
      TakeSession(), [](int /*errcode*/, int adult, int age) { RealNameKnown(adult, age); },
      [](const std::string& reason) { RealNameUnknown(reason); });
}

void XiaoMiSDKManager::GetUserSession(const std::string& sessionId, SessionSuccess success, SessionFailure failure) {
  engine::WebForm form;
  form.AddField("third_id", userOpenID);
  form.AddField("session", sessionId);
  // The proof belongs to an open id, so without one there is nothing to ask for. An empty proof
  // adds no header, and the server then has to answer without it.
  if (!userOpenID.empty()) {
    const std::string proof = AccountNeighbours::Get().ChannelProof(userOpenID);
    if (!proof.empty()) form.AddHeader("X-Zorv-Channel-Proof", proof);
  }
  // Both callbacks keep their own copies of the handlers because they run after this method has
  // returned. Either handler may be null, so each is tested before its call.
  Core::Kernel::WWWMgr::instance()->StartUWRPost(
      AccountServerUrl(), std::move(form),
      [success, failure](engine::WebRequest& request, const std::any&) {
        const std::string& body = request.text();
        // An empty body counts as an answer, not a failure. Its adult value of 0 makes
        // RealNameKnown clear both flags.
        if (body.empty()) {
          if (success) success(0, 0, 0);
          return;
        }
        const engine::JsonParseResult reply = engine::ParseJsonObject(body);
        if (!reply) {
          engine::Log::Warning("XiaoMiSDKManager: the account server's real-name reply is not a JSON object");
          if (failure) failure(std::string());
          return;
        }
        if (success) {
          success(engine::JsonInt32(reply.value, "errcode").value_or(0), engine::JsonInt32(reply.value, "adult").value_or(0),
                  engine::JsonInt32(reply.value, "age").value_or(0));
        }
      },
      [failure](engine::WebRequest&, const std::any&) {
        if (failure) failure(std::string());
      });
}

// The codes 407 and 408 count as verified, other values do not, and adult also needs an age of 18
// or more. So 407 with 17 is verified but not adult, 408 with 18 is both, and 0 with 30 is
// neither. The success event fires in each case, since it reports that an answer came and not what
// it said.
void XiaoMiSDKManager::RealNameKnown(int adult, int age) {
  DeviceisRealNameVerified = adult == 407 || adult == 408;
  DeviceisAdult = DeviceisRealNameVerified && age >= 18;
  XiaoMiGetRealNameInfoSuccessEvent.Fire();
}

// An unknown state is treated as not verified. Both flags are cleared before the event, so an
// earlier good answer does not outlive a failed query.
void XiaoMiSDKManager::RealNameUnknown(const std::string& reason) {
  DeviceisRealNameVerified = DeviceisAdult = false;
  XiaoMiGetRealNameInfoFailEvent.Fire(reason);
}

void XiaoMiSDKManager::ResetForTesting() {
  userOpenID.clear();
  session.clear();
  sessionTaken = false;
  DeviceisRealNameVerified = DeviceisAdult = false;
  isInit = false;
  isDebug = false;
  // The events without arguments share one type and can go through one loop. The three that carry
  // arguments have types of their own and are cleared separately below.
  for (OneShotEvent<>* event : {&XiaoMiIniteSuccessEvent, &XiaoMiIniteFailEvent, &XiaoMiAccountLogInSuccessEvent,
                                &XiaoMiAccountLogInFailEvent, &XiaoMiDeviceRealNameVerifiedSuccessEvent,
                                &XiaoMiDeviceRealNameVerifiedFailEvent, &XiaoMiGetRealNameInfoSuccessEvent}) {
    event->Clear();
  }
  XiaoMiPaySuccessEvent.Clear();
  XiaoMiPayFailEvent.Clear();
  XiaoMiGetRealNameInfoFailEvent.Clear();
}
