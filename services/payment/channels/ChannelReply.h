// ChannelReply: a plug-in reply of the channel and advert bridges, read by the receiver pattern
// (the outer JSON object, "code", then the JSON text of "data" with its "cmd"), its inner object
// kept with its JSON types, so that each bridge reads texts, numbers and booleans as its channel
// writes them. ChannelCommand writes a command by the JSON writer, "cmd" first.
//
// Included by the bridges' sources only: it holds the JSON library's value.
//
// Example:
//   const std::optional<ChannelReply> reply = ChannelReply::Read(text);
//   if (!reply) return;                                   // not JSON, or "data" is not
//   std::optional<std::string> message = reply->Text("resultMsg");
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

struct ChannelReply {
  bool success = false;
  std::string cmd;
  engine::Json inner;

  static std::optional<ChannelReply> Read(std::string_view reply);
  // Text: the inner member when it is a JSON text.
  std::optional<std::string> Text(std::string_view name) const { return engine::JsonString(inner, name); }
  // Decimal: the integer written in the inner text member (all of it, within 32 bits).
  std::optional<int> Decimal(std::string_view name) const;
  std::optional<int> Int(std::string_view name) const { return engine::JsonInt32(inner, name); }
  std::optional<bool> Bool(std::string_view name) const { return engine::JsonBool(inner, name); }
};

// ParseDecimal: `text` as a whole decimal integer within 32 bits ("-12" too).
std::optional<int> ParseDecimal(std::string_view text);
// IsAllDigits: 1 to 18 decimal digits (a bare JSON number that stays exact in 64 bits).
bool IsAllDigits(std::string_view text);

// ChannelCommand: {"cmd": cmd} to which the sender adds its members in order.
engine::Json ChannelCommand(std::string_view cmd);
// BareDigits: `digits` as a JSON number; the caller checked IsAllDigits.
engine::Json BareDigits(std::string_view digits);
