#include "engine/text/WhiteSpace.h"

#include "engine/crypto/Utf8.h"

namespace engine {

bool WhiteSpace::Is(char32_t c) {
  return c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view WhiteSpace::TrimStart(std::string_view text) {
  std::size_t offset = 0;
  while (offset < text.size()) {
    std::size_t next = offset;
    if (!Is(Utf8::NextCodePoint(text, next))) break;
    offset = next;
  }
  return text.substr(offset);
}

std::string_view WhiteSpace::TrimEnd(std::string_view text) {
  // Walk forward (UTF-8 cannot be read backwards safely when ill-formed) and remember where the
  // last non-blank character ended.
  std::size_t keep = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    if (!Is(Utf8::NextCodePoint(text, offset))) keep = offset;
  }
  return text.substr(0, keep);
}

}  // namespace engine
