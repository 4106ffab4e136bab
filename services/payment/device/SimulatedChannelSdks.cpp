#include "services/payment/device/SimulatedChannelSdks.h"

#include <utility>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/scene/GameObject.h"
#include "services/payment/EU_Bridge.h"
#include "services/payment/device/SimulatedChannelDevice.h"

namespace {

constexpr std::string_view kOppoListener = "com.drevanquil.android.oppo.SDKPlgOppo";
constexpr std::string_view kVivoListener = "com.drevanquil.android.vivo.SDKPlgVivo";
constexpr std::string_view kHuaweiListener = "com.drevanquil.android.huawei.SDKPlgHuaWei";
constexpr std::string_view kBilibiliListener = "com.drevanquil.android.bilibili.SDKPlgbilibili";
constexpr std::string_view kDoZadListener = "com.tavori.zorv.qx.SDKPlgQX";
constexpr std::string_view kPermissionListener = "com.velmor.girl.quendil.SDKPlgPermissionFun";

bool Offline() { return engine::Application::internetReachability() == engine::NetworkReachability::NotReachable; }

std::string Nonce() {
  static constexpr char kHex[] = "0123456789abcdef";
  engine::Random device = engine::Random::FromDevice();
  std::string nonce;
  for (int i = 0; i < 16; ++i) nonce += kHex[device.NextRange(0, 16)];
  return nonce;
}

std::string Member(const engine::Json& command, std::string_view name) {
  const engine::Json* member = engine::JsonMember(command, name);
  if (member == nullptr) return {};
  return member->is_string() ? member->get<std::string>() : member->dump();
}

engine::Json Data(std::string_view cmd) {
  engine::Json data = engine::Json::object();
  data["cmd"] = std::string(cmd);
  return data;
}

// Succeeded: the channel's own answer to a command it takes.
std::optional<engine::Json> Succeeded(const std::string& cmd, const engine::Json& command) {
  engine::Json data = Data(cmd);
  if (cmd.starts_with("oppo_")) {
    if (cmd == "oppo_gettoken") {
      engine::Json token = engine::Json::object();
      const std::string ssoid = SimulatedChannelSdks::AccountId("oppo");
      token["token"] = SimulatedChannelSdks::OppoToken(ssoid);
      token["ssoid"] = ssoid;
      data["resultMsg"] = engine::WriteJsonAscii(token);
    } else if (cmd == "oppo_real") {
      data["resultMsg"] = std::to_string(SimulatedChannelSdks::kAdultAge);
    } else {
      data["resultMsg"] = "ok";
    }
    return data;
  }
  if (cmd == "vivo_login") {
    data["t_id"] = SimulatedChannelSdks::AccountId("vivo");
    data["t_name"] = "vivo player";
    data["t_token"] = Nonce();
  } else if (cmd == "vivo_real") {
    data["isRealName"] = true;
    data["age"] = SimulatedChannelSdks::kAdultAge;
  } else if (cmd == "vivo_pay") {
    data["or_t_oid"] = "vv" + Member(command, "cpOid");
    data["or_cp_oid"] = Member(command, "cpOid");
    data["or_price"] = Member(command, "amount");
    data["or_status"] = "0000";
    data["or_code"] = "0";
  } else if (!cmd.starts_with("vivo_") && cmd != "chm777") {
    return std::nullopt;
  }
  return data;
}

engine::Json Failed(const std::string& cmd, bool cancelled, const char* why = "refused") {
  engine::Json data = Data(cmd);
  data["resultMsg"] = cancelled ? "cancelled" : why;
  data["resultCode"] = cancelled ? "1004" : "-1";
  return data;
}

}  // namespace

std::string SimulatedChannelSdks::AccountId(std::string_view channel) {
  return std::string(channel.substr(0, 2)) + engine::Device::uniqueIdentifier().substr(0, 12);
}

std::string SimulatedChannelSdks::OppoToken(std::string_view ssoid) { return SimulatedChannelDevice::Stamped("oppo", ssoid); }

std::string SimulatedChannelSdks::HuaweiSigned(std::string_view ts, std::string_view playerId, int playerLevel) {
  return "huawei|" + std::string(ts) + "|" + std::string(playerId) + "|" + std::to_string(playerLevel);
}

std::string SimulatedChannelSdks::HuaweiSignature(std::string_view ts, std::string_view playerId, int playerLevel) {
  return SimulatedChannelDevice::Signature(HuaweiSigned(ts, playerId, playerLevel));
}

std::string SimulatedChannelSdks::HuaweiLogin() {
  engine::Json data = Data("huawei_login");
  data["idToken"] = Nonce();
  data["OpenID"] = AccountId("huawei");
  return BridgeReply::Make(true, data);
}

std::string SimulatedChannelSdks::HuaweiPlayerInfo() {
  engine::Json data = Data("huawei_get_playerinfo");
  const std::string ts = std::to_string(SimulatedChannelDevice::NowMs());
  const std::string playerId = AccountId("huawei");
  data["ts"] = ts;
  data["playerId"] = playerId;
  data["playerLevel"] = 1;
  data["playerSSign"] = HuaweiSignature(ts, playerId, 1);
  return BridgeReply::Make(true, data);
}

std::string SimulatedChannelSdks::BilibiliLogin() {
  engine::Json data = Data("bilibili_login");
  data["uid"] = AccountId("bilibili");
  data["username"] = "bili player";
  data["nickname"] = "bili";
  return BridgeReply::Make(true, data);
}

bool SimulatedChannelSdks::Provides(std::string_view listenerClass) const {
  for (std::string_view known : {kOppoListener, kVivoListener, kHuaweiListener, kBilibiliListener, kDoZadListener,
                                 kPermissionListener}) {
    if (listenerClass == known) return true;
  }
  return false;
}

std::optional<std::string> SimulatedChannelSdks::Answer(const std::string& cmd, const engine::Json& command, const Switch& how) {
  std::optional<engine::Json> data = Succeeded(cmd, command);
  if (!data) return std::nullopt;
  commands.push_back(engine::WriteJsonAscii(command));
  const std::string channel = cmd.substr(0, cmd.find('_'));
  const bool logIn = cmd == "oppo_login" || cmd == "vivo_login";
  if (how.reply == Reply::Fail || how.reply == Reply::Cancel || (logIn && Offline())) {
    return BridgeReply::Make(false, Failed(cmd, how.reply == Reply::Cancel));
  }
  // The account's queries need the channel's login first.
  const bool accountQuery = cmd == "oppo_real" || cmd == "oppo_gettoken" || cmd == "vivo_real";
  if (accountQuery && signedIn_.count(channel) == 0) return BridgeReply::Make(false, Failed(cmd, false, "not signed in"));
  if (logIn) signedIn_.insert(channel);
  if (cmd == "vivo_logout") signedIn_.erase(channel);
  if (how.reply == Reply::BrokenData) return std::string(R"({"code":"success","data":"not json"})");
  if (how.reply == Reply::Silent) return std::string();
  std::string reply = BridgeReply::Make(true, *data);
  if (how.reply == Reply::Late) {
    due_.push_back(Due{how.frames, std::move(reply)});
    return std::string();
  }
  if (how.reply == Reply::Twice) due_.push_back(Due{1, reply});
  return reply;
}

std::vector<std::string> SimulatedChannelSdks::TakeSent() {
  std::vector<std::string> sent = std::exchange(pushed_, {});
  std::vector<Due> later;
  for (Due& due : due_) {
    if (due.frames-- > 0) {
      later.push_back(std::move(due));
      continue;
    }
    sent.push_back(std::move(due.reply));
  }
  due_ = std::move(later);
  return sent;
}

// ---- the direct SDK classes ----

void SimulatedLGSDK::init(std::string_view /*appSecret*/) { calls.emplace_back("init"); }

void SimulatedLGSDK::Call(std::string_view method, const std::shared_ptr<SimulatedLGCallback>& callback) {
  calls.emplace_back(method);
  if (!callback) return;
  if (failing.count(method) != 0) {
    const SimulatedSdkResult refused{-1, "refused"};
    callback->onFailure(&refused);
    return;
  }
  const SimulatedSdkResult ok{0, "ok"};
  callback->onSuccess(&ok);
}

void SimulatedLGSDK::ResetForTesting() {
  calls.clear();
  failing.clear();
}

void SimulatedVivoPlugin::Call(std::string_view method, const std::shared_ptr<SimulatedVivoListener>& listener) {
  calls.emplace_back(method);
  if (method == "registerAccountCallback") account_ = listener;
  if (method == "login" && account_) {
    account_->onVivoAccountLogin("vivo player", SimulatedChannelSdks::AccountId("vivo"), Nonce());
  }
  if (!listener) return;
  if (method == "getRealNameInfo") listener->onGetRealNameInfoSucc(true, SimulatedChannelSdks::kAdultAge);
  if (method == "payV2") listener->onPaySucc();
  if (method == "exitGame") listener->onExitConfirm();
}

void SimulatedVivoPlugin::ResetForTesting() {
  calls.clear();
  account_.reset();
}

void SimulatedBSGameSdk::Callback(std::string_view callbackType, int code, const engine::Json& data) {
  engine::Json callback = engine::Json::object();
  callback["callbackType"] = std::string(callbackType);
  callback["code"] = code;
  callback["data"] = data;
  engine::GameObject* listener = engine::GameObject::Find("BSCallbackListerner");
  if (listener == nullptr) {
    engine::Log::Warning("SimulatedBSGameSdk: no listener object takes the SDK's callback");
    return;
  }
  listener->SendMessage("OnBSGameSdkCallback", engine::WriteJsonAscii(callback));
}

void SimulatedCarrierPay::MyLaunchPay(const std::string& number) {
  launched.push_back(number);
  if (engine::GameObject* msdk = engine::GameObject::Find("Msdk")) msdk->SendMessage("UnipayCallBack", unipayIndex);
  if (engine::GameObject* carrier = engine::GameObject::Find("PayBackGameObejct")) {
    carrier->SendMessage("CallBackMessgae", carrierStatus);
  }
}

void SimulatedCarrierPay::ResetForTesting() {
  launched.clear();
  unipayIndex = "0";
  carrierStatus = "success";
}
