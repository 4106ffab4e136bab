// WholeNumber: a text that is exactly one decimal integer (an optional "-", digits, nothing
// around), as a 32-bit integer; none for anything else, an empty text or one out of range.
//
// Example:
//   if (std::optional<int> count = engine::WholeNumber("42")) use(*count);
#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace engine {

inline std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

}  // namespace engine
