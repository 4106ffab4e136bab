// White space as the game's platform defines it (the Unicode space separators, line and
// paragraph separators, tab to carriage return, U+0085 and U+00A0), and trimming of UTF-8 text.
//
// Example:
//   std::string_view cell = engine::WhiteSpace::Trim(" \t12\r");   // "12"
//   if (engine::WhiteSpace::Is(U'\u3000')) ...                     // ideographic space: yes
#pragma once

#include <string_view>

namespace engine {

class WhiteSpace {
 public:
  static bool Is(char32_t c);
  // Trim*: views into `text` without the white space at the start, the end or both.
  static std::string_view Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }
  static std::string_view TrimStart(std::string_view text);
  static std::string_view TrimEnd(std::string_view text);
};

}  // namespace engine
