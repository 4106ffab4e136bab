/*
 * Turns a channel's account requests into JSON plug-in commands and their answers into stored
 * account data and one-shot events. Sign-in, switch and bind share one path, which stores the
 * account or the failure message first and then fires the matching handlers. Queries reuse the
 * stored open id and token, so they follow a successful sign-in, and they report by return value
 * instead of events.
 */
#include "services/account/ChannelBridge.h"

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/platform/PluginBridge.h"

namespace channel_bridge {

nlohmann::json Answer(std::string_view command) {
  // With exceptions turned off, malformed text parses to a discarded value. That is no object, so
  // it becomes {} and later reads as a failure without a message.
  const nlohmann::json answer = nlohmann::json::parse(engine::PluginBridge::Call(command), nullptr, false);
  return answer.is_object() ? answer : nlohmann::json::object();
}

std::string Text(const nlohmann::json& object, const char* name) {
  const auto found = object.find(name);
  // The type test keeps get from throwing: {"code":0} gives an empty text here, not "0".
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

bool Succeeded(const nlohmann::json& answer) { return Text(answer, "code") == "success"; }

}  // namespace channel_bridge

void ChannelAccountBridge::logIn() { SignIn("login", LogInSuccessEvent, LogInFailEvent); }
void ChannelAccountBridge::switchAccount() { SignIn("switch", SwitchSuccessEvent, SwitchFailEvent); }
void ChannelAccountBridge::bindAccount() { SignIn("bind", BindSuccessEvent, BindFailEvent); }

void ChannelAccountBridge::SignIn(std::string_view what, Handlers& success, Handlers& fail) {
  // Channel "bytedance" with "login" sends {"cmd":"bytedance_login"}.
  const nlohmann::json answer = channel_bridge::Answer(nlohmann::json{{"cmd", channel_ + "_" + std::string(what)}}.dump());
  if (channel_bridge::Succeeded(answer)) {
    // The account is stored before the handlers run, since they may read it or start a query with
    // it. A member absent from the answer leaves its field empty.
    openId_ = channel_bridge::Text(answer, "uid");
    token_ = channel_bridge::Text(answer, "session");
    loginType_ = channel_bridge::Text(answer, "loginType");
    channel_bridge::Fire(success);
    return;
  }
  // A failed attempt changes only the message; the account of an earlier success stays in place.
  lastMessage_ = channel_bridge::Text(answer, "msg");
  engine::Log::Warning(channel_ + " channel: the " + std::string(what) + " failed: " + lastMessage_);
  channel_bridge::Fire(fail);
}

bool ChannelAccountBridge::Query(std::string_view what, const nlohmann::json* extra, nlohmann::json* answer) const {
  nlohmann::json command{{"cmd", channel_ + "_" + std::string(what)}, {"uid", openId_}, {"session", token_}};
  // update overwrites members of the same name, so an `extra` holding "uid" replaces the stored
  // open id in this command.
  if (extra != nullptr && extra->is_object()) command.update(*extra);
  const nlohmann::json reply = channel_bridge::Answer(command.dump());
  if (!channel_bridge::Succeeded(reply)) {
    lastMessage_ = channel_bridge::Text(reply, "msg");
    engine::Log::Warning(channel_ + " channel: " + std::string(what) + " failed: " + lastMessage_);
    return false;
  }
  // The caller's `answer` is written on success only; after a failure it keeps its former content.
  if (answer != nullptr) *answer = reply;
  return true;
}

void ChannelAccountBridge::ResetForTesting() {
  openId_.clear();
  token_.clear();
  loginType_.clear();
  lastMessage_.clear();
  for (Handlers* handlers : {&LogInSuccessEvent, &LogInFailEvent, &SwitchSuccessEvent, &SwitchFailEvent, &BindSuccessEvent,
                             &BindFailEvent}) {
    handlers->clear();
  }
}
