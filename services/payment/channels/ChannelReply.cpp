/*
 * Unpacks a reply in two stages, the outer object and then the JSON text in its data member, and
 * supplies the number and command helpers that go with it.
 */
#include "services/payment/channels/ChannelReply.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

std::optional<ChannelReply> ChannelReply::Read(std::string_view reply) {
  if (reply.empty()) return std::nullopt;
  const engine::JsonParseResult outer = engine::ParseJsonObject(reply, engine::JsonIntegers::RefuseOutOfRange);
  if (!outer) return std::nullopt;
  const std::optional<std::string> data = engine::JsonString(outer.value, "data");
  if (!data || data->empty()) return std::nullopt;
  engine::JsonParseResult inner = engine::ParseJsonObject(*data, engine::JsonIntegers::RefuseOutOfRange);
  if (!inner) return std::nullopt;
  ChannelReply read;
  // A missing or different code makes the reply a failure, not a parse error; a missing cmd
  // becomes empty text.
  read.success = engine::JsonString(outer.value, "code").value_or("") == "success";
  read.cmd = engine::JsonString(inner.value, "cmd").value_or("");
  read.inner = std::move(inner.value);
  return read;
}

std::optional<int> ChannelReply::Decimal(std::string_view name) const {
  const std::optional<std::string> text = Text(name);
  return text ? ParseDecimal(*text) : std::nullopt;
}

std::optional<int> ParseDecimal(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be used up: "12x" stops at x and is refused, as is "2147483648", which
  // overflows a 32-bit int.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

bool IsAllDigits(std::string_view text) {
  // Eighteen nines are below 2^63, so no accepted text can overflow 64 bits. The lambda takes
  // unsigned char because isdigit is undefined for most negative values.
  return !text.empty() && text.size() <= 18 &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

engine::Json ChannelCommand(std::string_view cmd) {
  engine::Json command = engine::Json::object();
  command["cmd"] = std::string(cmd);
  return command;
}

engine::Json BareDigits(std::string_view digits) {
  // strtoull needs a terminated string, which a string_view does not promise, hence the copy.
  return engine::Json(static_cast<std::uint64_t>(std::strtoull(std::string(digits).c_str(), nullptr, 10)));
}
