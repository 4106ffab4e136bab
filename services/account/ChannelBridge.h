// The plug-in answers and one-shot events of the publisher's account device (ByteSDKManager): its
// log-ins and queries, sent as plug-in commands ("bytedance_login", "bytedance_realname", ...)
// and answered by the simulated device inside the call. The bridge runs the matching event's
// handlers once and clears them; the event that did not fire keeps its handlers.
//
// Example:
//   bridge.LogInSuccessEvent.push_back([] { SignedIn(); });
//   bridge.logIn();
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace channel_bridge {

// Answer: the plug-in's answer to `command` as a JSON object (empty when it is not one).
nlohmann::json Answer(std::string_view command);
// Text: the member `name` when it is a text, else the empty text.
std::string Text(const nlohmann::json& object, const char* name);
// Succeeded: the answer's code is "success".
bool Succeeded(const nlohmann::json& answer);

// Fire: runs the handlers once and clears them; handlers added while they run wait for the next.
template <class List, class... Args>
void Fire(List& handlers, Args&&... args) {
  List running = std::exchange(handlers, {});
  for (auto& handler : running) {
    if (handler) handler(args...);
  }
}

}  // namespace channel_bridge

// ChannelAccountBridge: one store channel's account bridge: its log-in (keeps the account's
// open id and token) and named queries about the signed-in account.
class ChannelAccountBridge {
 public:
  using Handlers = std::vector<std::function<void()>>;
  explicit ChannelAccountBridge(std::string channel) : channel_(std::move(channel)) {}

  Handlers LogInSuccessEvent;
  Handlers LogInFailEvent;
  // The account switch and the binding of the channel account to this game's account.
  Handlers SwitchSuccessEvent;
  Handlers SwitchFailEvent;
  Handlers BindSuccessEvent;
  Handlers BindFailEvent;

  // logIn: sends {"cmd":"<channel>_login"}.
  void logIn();
  // switchAccount, bindAccount: {"cmd":"<channel>_switch"} and {"cmd":"<channel>_bind"}; each
  // answers as a log-in does, with the account it signed in.
  void switchAccount();
  void bindAccount();
  // lastMessage: the channel's message of the last failed log-in, switch, bind or query.
  const std::string& lastMessage() const { return lastMessage_; }
  // Query: sends {"cmd":"<channel>_<what>"} with the account's open id and token and the members
  // of `extra` (an object, or null for none); whether it succeeded (a failure is logged), its
  // answer into `answer` when given.
  bool Query(std::string_view what, const nlohmann::json* extra = nullptr, nlohmann::json* answer = nullptr) const;
  const std::string& openId() const { return openId_; }
  const std::string& token() const { return token_; }
  // loginType: the log-in's type text, for channels that sign in through several services.
  const std::string& loginType() const { return loginType_; }
  const std::string& channel() const { return channel_; }
  void ResetForTesting();

 private:
  std::string channel_;
  std::string openId_;
  std::string token_;
  std::string loginType_;
  mutable std::string lastMessage_;
  void SignIn(std::string_view what, Handlers& success, Handlers& fail);
};
