#include "services/payment/device/SimulatedChannelDevice.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <memory>

#include "engine/crypto/Digest.h"
#include "engine/date/DateTime.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/net/ChannelKey.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequests.h"
#include "services/payment/EU_Bridge.h"
#include "services/payment/device/StoreConfirmSheet.h"
#include "services/net/GameLanguageIP.h"

namespace {

std::string ChannelKey() {
  std::string error;
  std::string key = engine::InstallationChannelKey(engine::Application::persistentDataPath(), &error);
  if (key.empty()) engine::Log::Error("SimulatedChannelDevice: " + error + "; channel sign-ins are not proved");
  return key;
}

std::string Session() {
  static constexpr char kHex[] = "0123456789abcdef";
  engine::Random device = engine::Random::FromDevice();
  std::string session;
  for (int i = 0; i < 32; ++i) session += kHex[device.NextRange(0, 16)];
  return session;
}

}  // namespace

std::string SimulatedChannelDevice::Signature(std::string_view text) {
  const std::string key = ChannelKey();
  if (key.empty()) return {};
  return engine::Digest::Hex(engine::Digest::HmacSha256(engine::AsBytes(key), engine::AsBytes(text)));
}

std::string SimulatedChannelDevice::Stamped(std::string_view label, std::string_view subject) {
  const std::string key = ChannelKey();
  const std::string nonce = engine::NewChannelNonce();
  if (key.empty() || nonce.empty()) return {};
  return engine::SignChannelProof(key, label, subject, NowMs(), nonce);
}

std::int64_t SimulatedChannelDevice::NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string SimulatedChannelDevice::Proof(std::string_view externalId) { return Stamped(engine::kSignInProofLabel, externalId); }

std::string SimulatedChannelDevice::SignedSession(std::string_view account) { return Stamped(engine::kSessionProofLabel, account); }

std::string SimulatedChannelDevice::AccountId() { return "xm" + engine::Device::uniqueIdentifier().substr(0, 12); }

std::string SimulatedChannelDevice::NoticeProof(std::string_view orderId, long long amountFen, std::string_view account) {
  return Signature(std::string(orderId) + "|" + std::to_string(amountFen) + "|" + std::string(account));
}

bool SimulatedChannelDevice::SendNotice(const std::string& orderId, long long amountFen) {
  // The provider's server tells the game server itself; here it is a blocking post of its own.
  engine::WebForm form;
  form.AddField("order_no", orderId);
  form.AddField("amount", amountFen);
  form.AddField("account", AccountId());
  form.AddHeader("X-Zorv-Channel-Proof", NoticeProof(orderId, amountFen, AccountId()));
  const std::string base = noticeBaseUrl.empty() ? EncryptServiceImpl::UrlGameServer() : noticeBaseUrl;
  engine::WebRequests requests;
  const std::shared_ptr<engine::WebRequest> request = requests.Post(base + kNoticePath, form);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) {
    requests.Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  requests.AbortAll();
  const bool taken = request->IsDone() && !request->failed() && request->text() == "1";
  if (taken) ++notices;
  else engine::Log::Warning("SimulatedChannelDevice: the game server did not take a paid notice");
  return taken;
}

std::string SimulatedChannelDevice::Pay(std::string_view command) {
  ++pays;
  const engine::JsonParseResult parsed = engine::ParseJsonObject(command);
  const engine::Json& json = parsed.value;
  const engine::Json* order = parsed ? engine::JsonMember(json, "cpOrderid") : nullptr;
  // A missing amount reads as none: it is refused as a bad order.
  const std::int64_t amount = parsed ? engine::JsonInt64(json, "amount").value_or(0) : 0;
  if (order == nullptr || !order->is_number_integer() || amount <= 0) {
    engine::Json data = engine::Json::object();
    data["cmd"] = "xiaomi_pay";
    data["reason"] = "bad order";
    return BridgeReply::Make(false, data);
  }
  const std::string orderId = std::to_string(order->get<std::int64_t>());
  const bool ask = askBeforePaying.value_or(engine::Application::desktop() != nullptr);
  if (!ask) return Charge(orderId, amount);
  // The store asks the person at the device; its answer comes on a later frame, as a store's does.
  const std::weak_ptr<bool> alive = alive_;
  (void)StoreConfirmSheet::Ask(PriceText(amount), [this, alive, orderId, yuan = amount](bool pay) {
    if (alive.expired()) return;
    ++(pay ? sheetsPaid : sheetsCancelled);
    std::string reply = pay ? Charge(orderId, yuan) : Cancelled();
    if (!reply.empty()) due_.push_back(Due{0, std::move(reply)});
  });
  return {};
}

std::string SimulatedChannelDevice::PriceText(std::int64_t yuan) {
  // The channel's currency, written as the shop writes its prices ("RMB 6.00").
  char text[48];
  std::snprintf(text, sizeof text, "RMB %lld.00", static_cast<long long>(yuan));
  return text;
}

std::string SimulatedChannelDevice::Cancelled() {
  engine::Json data = engine::Json::object();
  data["cmd"] = "xiaomi_pay";
  data["reason"] = "cancelled";
  return BridgeReply::Make(false, data);
}

std::string SimulatedChannelDevice::Charge(const std::string& orderId, std::int64_t yuan) {
  Switch how;
  if (auto found = switches.find("xiaomi_pay"); found != switches.end()) how = found->second;
  engine::Json data = engine::Json::object();
  data["cmd"] = "xiaomi_pay";
  switch (how.reply) {
    case Reply::Fail:
      data["reason"] = "";
      return BridgeReply::Make(false, data);
    case Reply::Cancel: return Cancelled();
    case Reply::BrokenData: return R"({"code":"success","data":"not json"})";
    default: break;
  }
  if (notice == Notice::Send) (void)SendNotice(orderId, yuan * 100);
  // Silent: the money is taken, the reply is lost.
  if (how.reply == Reply::Silent) return {};
  data["cpOrderid"] = orderId;
  data["code"] = 0;
  std::string reply = BridgeReply::Make(true, data);
  if (how.reply == Reply::Late) {
    due_.push_back(Due{how.frames, std::move(reply)});
    return {};
  }
  if (how.reply == Reply::Twice) due_.push_back(Due{1, reply});
  return reply;
}

std::vector<std::string> SimulatedChannelDevice::TakeSent() {
  shareDevice.Deliver();
  std::vector<std::string> sent = channelSdks.TakeSent();
  std::vector<Due> later;
  for (Due& due : due_) {
    if (due.frames-- > 0) {
      later.push_back(std::move(due));
      continue;
    }
    if (!due.reply.empty()) sent.push_back(std::move(due.reply));
  }
  due_ = std::move(later);
  return sent;
}

void SimulatedChannelDevice::InstallUnlessPresent() {
  if (engine::PluginBridge::plugin() == nullptr) engine::PluginBridge::Use(std::make_shared<SimulatedChannelDevice>());
}

std::string SimulatedChannelDevice::Answer(std::string_view command) {
  const nlohmann::json json = nlohmann::json::parse(command, nullptr, false);
  const std::string cmd = json.is_object() && json.contains("cmd") && json["cmd"].is_string() ? json["cmd"].get<std::string>() : "";
  if (cmd == "xiaomi_pay") return Pay(command);
  if (cmd == "shareImg") {
    shareDevice.Take(command);
    return {};
  }
  if (cmd == "xiaomi_login") {
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
      return nlohmann::json{{"code", "fail"}, {"msg", "no network"}}.dump();
    }
    return nlohmann::json{{"code", "success"}, {"uid", AccountId()}, {"session", SignedSession(AccountId())}}
        .dump();
  }
  Switch how;
  if (auto found = switches.find(cmd); found != switches.end()) how = found->second;
  const engine::JsonParseResult parsed = engine::ParseJsonObject(command);
  if (std::optional<std::string> answer = channelSdks.Answer(cmd, parsed.value, SimulatedChannelSdks::Switch{how.reply, how.frames})) {
    return *answer;
  }
  // The publisher's account: log-in, switch and bind answer as a log-in; its queries a verified adult.
  const std::size_t underscore = cmd.find('_');
  const std::string what = underscore == std::string::npos ? "" : cmd.substr(underscore + 1);
  if (cmd.starts_with("bytedance_")) {
    if (what == "logout") return nlohmann::json{{"code", "success"}}.dump();
    if (what == "login" || what == "switch" || what == "bind") {
      if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        return nlohmann::json{{"code", "fail"}, {"msg", "no network"}}.dump();
      }
      return nlohmann::json{{"code", "success"},
                            {"uid", "by" + engine::Device::uniqueIdentifier().substr(0, 12)},
                            {"session", Session()},
                            {"loginType", "LOGIN_TYPE_PHONE"}}
          .dump();
    }
    const std::string uid = json.is_object() ? json.value("uid", std::string()) : std::string();
    if (uid.empty()) return nlohmann::json{{"code", "fail"}, {"msg", "not signed in"}}.dump();
    if (what == "realname" || what == "real" || what == "verified" || what == "userinfo" || what == "eventlog") {
      return nlohmann::json{{"code", "success"}, {"adult", kAdultCode}, {"age", 20}}.dump();
    }
  }
  if (cmd == "xiaomi_realname") return nlohmann::json{{"code", "success"}, {"adult", kAdultCode}, {"age", 20}}.dump();
  if (cmd == "xiaomi_subroledata") return nlohmann::json{{"code", "success"}}.dump();
  // Only the command's name: its members may carry order ids and sessions.
  engine::Log::Warning("SimulatedChannelDevice: no answer to \"" + cmd + "\"");
  return nlohmann::json{{"code", "unknown"}}.dump();
}
