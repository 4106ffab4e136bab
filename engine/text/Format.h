// Composite formatting: "{index[,alignment][:format]}" placeholders filled from arguments, with
// "{{" and "}}" for literal braces, in the en-US culture.
//
// Numbers use `NumberFormat` ("{0:N0}", "{0:D2}", "{1:0.0}"); a plain "{0}" writes integers in
// decimal, floats and doubles in the general form and booleans as "True" / "False". A positive
// alignment pads on the left, a negative one on the right (counted in UTF-16 units). Format texts
// often come from content tables, so a malformed placeholder or a missing argument is logged as
// an error and left in the result as written.
//
// Example:
//   std::string line = engine::Format("{0} of {1}", done, total);        // "3 of 10"
//   std::string clock = engine::Format("{0:D2}:{1:D2}", minutes, seconds);
//   std::string score = engine::Format("{0:N0} pts", 1234567);           // "1,234,567 pts"
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

class FormatArg {
 public:
  FormatArg(bool value) : value_(value) {}
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  FormatArg(T value) : value_(Widened(value)) {}
  FormatArg(float value) : value_(value) {}
  FormatArg(double value) : value_(value) {}
  FormatArg(const char* value) : value_(std::string(value != nullptr ? value : "")) {}
  FormatArg(std::string_view value) : value_(std::string(value)) {}
  FormatArg(const std::string& value) : value_(value) {}

  // ToString: the argument written with `format` (ignored for texts and booleans).
  std::string ToString(std::string_view format) const;

 private:
  // Widened: values that fit 32 bits keep the 32-bit forms ("X" writes 8 digits for -1). Built
  // in the initialiser, since assigning over a default bool makes the sanitizer build warn.
  template <std::integral T>
  static auto Widened(T value) {
    if constexpr (sizeof(T) < 4 || (sizeof(T) == 4 && std::is_signed_v<T>)) {
      return static_cast<std::int32_t>(value);
    } else {
      return static_cast<std::int64_t>(value);
    }
  }

  std::variant<bool, std::int32_t, std::int64_t, float, double, std::string> value_;
};

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatArgs(format, list);
}

}  // namespace engine
