#include "server/account/XiaoMiSDKManager.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/log/Log.h"
#include "engine/platform/PluginBridge.h"
#include "server/account/ChannelBridge.h"

using channel_bridge::Answer;
using channel_bridge::Fire;
using channel_bridge::Text;

void XiaoMiSDKManager::logIn() {
  const nlohmann::json answer = Answer(R"({"cmd":"xiaomi_login"})");
  if (Text(answer, "code") == "success") {
    uid_ = Text(answer, "uid");
    session_ = Text(answer, "session");
    Fire(XiaoMiAccountLogInSuccessEvent);
    return;
  }
  engine::Log::Warning("XiaoMiSDKManager: the channel's log-in failed: " + Text(answer, "msg"));
  Fire(XiaoMiAccountLogInFailEvent);
}

void XiaoMiSDKManager::xiaomigetRealNameInfo() {
  const nlohmann::json answer =
      Answer(nlohmann::json{{"cmd", "xiaomi_realname"}, {"uid", uid_}, {"session", session_}}.dump());
  if (Text(answer, "code") != "success") {
    isRealNameVerified_ = isAdult_ = false;
    Fire(XiaoMiGetRealNameInfoFailEvent, Text(answer, "msg"));
    return;
  }
  const int adult = answer.value("adult", 0);
  isRealNameVerified_ = adult == 407 || adult == 408;
  isAdult_ = answer.value("age", 0) > 17;
  Fire(XiaoMiGetRealNameInfoSuccessEvent);
}

void XiaoMiSDKManager::SubRoleData(int level, std::string_view roleId, std::string_view roleName, std::string_view serverId,
                                   std::string_view serverName, std::string_view zoneId, std::string_view zoneName) {
  (void)engine::PluginBridge::Call(nlohmann::json{{"cmd", "xiaomi_subroledata"},
                                                  {"level", level},
                                                  {"roleId", roleId},
                                                  {"roleName", roleName},
                                                  {"serverId", serverId},
                                                  {"serverName", serverName},
                                                  {"zoneId", zoneId},
                                                  {"zoneName", zoneName}}
                                       .dump());
}

void XiaoMiSDKManager::ResetForTesting() {
  uid_.clear();
  session_.clear();
  isRealNameVerified_ = isAdult_ = false;
  XiaoMiAccountLogInSuccessEvent.clear();
  XiaoMiAccountLogInFailEvent.clear();
  XiaoMiGetRealNameInfoSuccessEvent.clear();
  XiaoMiGetRealNameInfoFailEvent.clear();
}
