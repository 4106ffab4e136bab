// UTF-8 text measured and cut in UTF-16 code units, the unit in which the game's text rules
// count characters (a letter outside the Basic Multilingual Plane counts two).
//
// Example:
//   std::size_t length = engine::Utf16::Length(name);            // "é𝄞" -> 3
//   std::string head = engine::Utf16::Substring(name, 0, 12);
//   if (engine::Utf16::UnitAt(text, 0) == u'#') ...
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class Utf16 {
 public:
  // Length: the number of UTF-16 units (ill-formed bytes count as one U+FFFD each).
  static std::size_t Length(std::string_view utf8);
  // UnitAt: the unit at `index`, or 0 past the end.
  static char16_t UnitAt(std::string_view utf8, std::size_t index);
  // Substring: `count` units from `start`, both clamped to the text. A surrogate pair cut in
  // half cannot be written as UTF-8 and becomes U+FFFD.
  static std::string Substring(std::string_view utf8, std::size_t start, std::size_t count = std::string::npos);
};

}  // namespace engine
