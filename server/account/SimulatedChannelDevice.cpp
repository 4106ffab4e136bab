#include "server/account/SimulatedChannelDevice.h"

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/crypto/Digest.h"
#include "engine/date/DateTime.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/net/ChannelKey.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"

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

std::string SimulatedChannelDevice::Proof(std::string_view externalId) {
  const std::string key = ChannelKey();
  if (key.empty()) return {};
  return engine::Digest::Hex(engine::Digest::HmacSha256(engine::AsBytes(key), engine::AsBytes(externalId)));
}

void SimulatedChannelDevice::InstallUnlessPresent() {
  if (engine::PluginBridge::plugin() == nullptr) engine::PluginBridge::Use(std::make_shared<SimulatedChannelDevice>());
}

std::string SimulatedChannelDevice::Answer(std::string_view command) {
  const nlohmann::json json = nlohmann::json::parse(command, nullptr, false);
  const std::string cmd = json.is_object() && json.contains("cmd") && json["cmd"].is_string() ? json["cmd"].get<std::string>() : "";
  if (cmd == "xiaomi_login") {
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
      return nlohmann::json{{"code", "fail"}, {"msg", "no network"}}.dump();
    }
    return nlohmann::json{{"code", "success"}, {"uid", "xm" + engine::Device::uniqueIdentifier().substr(0, 12)}, {"session", Session()}}
        .dump();
  }
  // The other store channels: the same log-in; Huawei's player information carries a signature
  // that its authentication check verifies.
  const std::size_t underscore = cmd.find('_');
  const std::string channel = cmd.substr(0, underscore);
  const std::string what = underscore == std::string::npos ? "" : cmd.substr(underscore + 1);
  const bool otherChannel = channel == "huawei" || channel == "oppo" || channel == "vivo" || channel == "bilibili" ||
                            channel == "bytedance";
  if (otherChannel && what == "logout") return nlohmann::json{{"code", "success"}}.dump();
  if (otherChannel && (what == "login" || what == "switch" || what == "bind")) {
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
      return nlohmann::json{{"code", "fail"}, {"msg", "no network"}}.dump();
    }
    return nlohmann::json{{"code", "success"},
                          {"uid", channel.substr(0, 2) + engine::Device::uniqueIdentifier().substr(0, 12)},
                          {"session", Session()},
                          {"loginType", "LOGIN_TYPE_PHONE"}}
        .dump();
  }
  const std::string uid = json.is_object() ? json.value("uid", std::string()) : std::string();
  if (otherChannel && uid.empty()) return nlohmann::json{{"code", "fail"}, {"msg", "not signed in"}}.dump();
  if (cmd == "huawei_playerinfo") {
    const std::string ts = std::to_string(engine::DateTime::utcNow().ticks());
    return nlohmann::json{{"code", "success"}, {"ts", ts}, {"playerId", uid}, {"playerLevel", 1},
                          {"playerSSign", Proof(uid + ts)}}
        .dump();
  }
  if (cmd == "huawei_auth") {
    const std::string sign = json.value("playerSSign", std::string());
    const bool good = sign == Proof(json.value("playerId", std::string()) + json.value("ts", std::string()));
    return nlohmann::json{{"code", good ? "success" : "fail"}, {"msg", good ? "" : "bad signature"}}.dump();
  }
  if (cmd == "oppo_token") return nlohmann::json{{"code", "success"}, {"token", Session()}, {"openId", uid}}.dump();
  // The real-name queries ("oppo_real" and "vivo_real" among them) answer a verified adult.
  if (otherChannel && (what == "realname" || what == "real" || what == "verified" || what == "userinfo" || what == "eventlog")) {
    return nlohmann::json{{"code", "success"}, {"adult", kAdultCode}, {"age", 20}}.dump();
  }
  if (cmd == "xiaomi_realname") return nlohmann::json{{"code", "success"}, {"adult", kAdultCode}, {"age", 20}}.dump();
  if (cmd == "xiaomi_subroledata") return nlohmann::json{{"code", "success"}}.dump();
  engine::Log::Warning("SimulatedChannelDevice: no answer to " + std::string(command));
  return nlohmann::json{{"code", "unknown"}}.dump();
}
