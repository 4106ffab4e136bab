/*
 * Measures text by decoding one code point at a time, and indexes or cuts it through a temporary
 * UTF-16 copy.
 */
#include "engine/text/Utf16.h"

#include "engine/crypto/Utf8.h"

namespace engine {

std::size_t Utf16::Length(std::string_view utf8) {
  std::size_t units = 0;
  for (std::size_t offset = 0; offset < utf8.size();) units += Utf8::NextCodePoint(utf8, offset) >= 0x10000 ? 2 : 1;
  return units;
}

char16_t Utf16::UnitAt(std::string_view utf8, std::size_t index) {
  const std::u16string units = Utf8::ToUtf16(utf8);
  return index < units.size() ? units[index] : char16_t{0};
}

std::string Utf16::Substring(std::string_view utf8, std::size_t start, std::size_t count) {
  const std::u16string units = Utf8::ToUtf16(utf8);
  // Without this check a start beyond the end would make substr throw; too large a count is merely
  // clamped.
  if (start >= units.size()) return {};
  return Utf8::FromUtf16(std::u16string_view(units).substr(start, count));
}

}  // namespace engine
