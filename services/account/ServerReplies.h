// ServerReplies: the client's readers of the game server's replies, apart from what applies them,
// so that every byte a server can send is read by code a fuzz target reaches.
//
// The log-in reply (gateway command 2) is read in three steps, each throwing std::exception on a
// missing or mistyped member (the log-in handlers catch it, log it and fail the log-in): the
// clock and configuration, the server account (the `user` payload) and the mail and event lists
// (payloads kept as texts for their pages). A servlet reply is read by ZorvHttpClien::ServletReply.
//
// Example:
//   const nlohmann::json reply = nlohmann::json::parse(text);
//   const server_replies::LoginClock clock = server_replies::ReadClock(reply);
//   const nlohmann::json account = server_replies::ReadServerAccount(reply);
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace server_replies {

struct LoginClock {
  std::string svTime;
  int svZth = 0;
  long long nextNormal = 0;
  // config: the `config` member's JSON text, nothing without one.
  std::optional<std::string> config;
};

struct LoginLists {
  std::string emails;
  // allEvents, joinedEvents: only for a log-in that asked for the events.
  std::optional<std::string> allEvents;
  std::optional<std::string> joinedEvents;
};

LoginClock ReadClock(const nlohmann::json& reply);
// ReadServerAccount: the decoded `user` payload; it must be a JSON object.
nlohmann::json ReadServerAccount(const nlohmann::json& reply);
LoginLists ReadLists(const nlohmann::json& reply, bool withEvents);

// Decoded: a payload member's text (Base64 of UTF-8, or as sent when it is not).
std::string Decoded(const nlohmann::json& value);
// TextOf: a member as text (strings as they are, anything else as JSON), empty when absent or null.
std::string TextOf(const nlohmann::json& object, const char* name);
// ParseLong: an integer member or a decimal text; 0 for anything else.
long long ParseLong(const nlohmann::json& value);

}  // namespace server_replies
