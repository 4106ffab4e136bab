// HexDigit: the value of one hexadecimal digit, for parsers of colour codes, escapes and the like.
//
// Example:
//   const int hi = engine::HexDigit(text[0]);   // 'F' -> 15
//   if (hi < 0) return std::nullopt;            // not a digit
#pragma once

namespace engine {

// HexDigit: 0 to 15 for '0'-'9', 'a'-'f' and 'A'-'F'; -1 for any other character.
constexpr int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace engine
