/*
 * Reads game server replies into plain values without applying them. The log-in readers take
 * required members with at(), so a missing one throws, while the small text and number helpers
 * fall back to an empty text or 0. The servlet reader does not throw for malformed JSON and
 * reports it as a kind instead.
 */
#include "services/account/ServerReplies.h"

#include <charconv>
#include <stdexcept>

#include "engine/json/Json.h"
#include "services/account/ZorvHttpClien.h"
#include "core/SecretKeyFactory.h"

namespace server_replies {

std::string Decoded(const nlohmann::json& value) {
  // A member that is not a string is decoded from its JSON text, so the number 5 goes in as "5".
  return SecretKeyFactory::DESDeCode(value.is_string() ? value.get<std::string>() : value.dump());
}

std::string TextOf(const nlohmann::json& object, const char* name) {
  const auto found = object.find(name);
  if (found == object.end() || found->is_null()) return {};
  return found->is_string() ? found->get<std::string>() : found->dump();
}

long long ParseLong(const nlohmann::json& value) {
  if (value.is_number_integer()) return value.get<long long>();
  const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
  long long out = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be a number that fits: "-7" gives -7, while "12abc", "12.5", "+5", an
  // empty text and an overflowing value give 0.
  return error == std::errc() && end == text.data() + text.size() ? out : 0;
}

LoginClock ReadClock(const nlohmann::json& reply) {
  LoginClock clock;
  const nlohmann::json& zth = reply.at("sv_zth");
  if (!zth.is_number_integer()) throw std::runtime_error("sv_zth is no integer");
  // A zone beyond a day is no zone: refused rather than cut to fit an int.
  const long long hours = zth.get<long long>();
  // Both ends are allowed: 24 passes and 25 throws.
  if (hours < -24 || hours > 24) throw std::runtime_error("sv_zth is out of range");
  clock.svZth = static_cast<int>(hours);
  clock.svTime = reply.at("sv_time").get<std::string>();
  // The member must be present, but an unreadable value counts as 0 instead of failing the log-in.
  clock.nextNormal = ParseLong(reply.at("next_normal"));
  // The contains test has to come first, because operator[] on a const object requires the key to
  // exist.
  if (reply.contains("config")) clock.config = reply["config"].dump();
  return clock;
}

nlohmann::json ReadServerAccount(const nlohmann::json& reply) {
  // parse throws on malformed text here; a valid array or number gets through it and is refused by
  // the next check.
  nlohmann::json server = nlohmann::json::parse(Decoded(reply.at("user")));
  if (!server.is_object()) throw std::runtime_error("user is no JSON object");
  return server;
}

LoginLists ReadLists(const nlohmann::json& reply, bool withEvents) {
  LoginLists lists;
  lists.emails = Decoded(reply.at("emails"));
  // Returning here leaves both event lists unset, and a reply without those members is then no
  // error.
  if (!withEvents) return lists;
  lists.allEvents = Decoded(reply.at("allEvt"));
  lists.joinedEvents = Decoded(reply.at("joinedEvt"));
  return lists;
}

}  // namespace server_replies

ZorvHttpClien::ServletReply ZorvHttpClien::ServletReply::Read(bool ok, const std::string& raw) {
  if (!ok) return {Kind::Failed, {}, {}};
  // The search covers the whole body, not just member names. {"code":3} yields the text "3",
  // {"msg":"code"} yields an empty code, and plain text containing "code" ends as Unreadable.
  if (raw.find("code") == std::string::npos) {
    std::string decoded = SecretKeyFactory::DESDeCode(raw);
    return {Kind::Text, decoded, decoded};
  }
  const nlohmann::json json = nlohmann::json::parse(raw, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return {Kind::Unreadable, {}, {}};
  return {Kind::Code, server_replies::TextOf(json, "code"), raw};
}
