// UTF-8 decoding that never fails, and conversion between UTF-8, UTF-16 and code points.
//
// Texts are UTF-8 in `std::string`. Bytes from outside (files, replies, decoded Base64) go through
// `Decode`, which turns every ill-formed sequence into U+FFFD (one per maximal ill-formed
// subpart, the Unicode recommendation), so the rest of the program only ever sees valid UTF-8.
// UTF-16 is for code that counts or indexes text in 16-bit units.
//
// Example:
//   std::string name = engine::Utf8::Decode(*engine::Base64::Decode(field));
//   std::u16string units = engine::Utf8::ToUtf16(name);          // "é" -> one unit
//   std::string back = engine::Utf8::FromUtf16(units.substr(0, 3));
#pragma once

#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine {

class Utf8 {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;

  // Decode: the bytes as UTF-8, ill-formed sequences replaced by U+FFFD.
  static std::string Decode(ByteView bytes);
  static std::string Sanitize(std::string_view text) { return Decode(AsBytes(text)); }
  static bool IsValid(std::string_view text);

  // ToUtf16 / ToCodePoints: ill-formed input becomes U+FFFD, as in `Decode`.
  static std::u16string ToUtf16(std::string_view text);
  static std::u32string ToCodePoints(std::string_view text);
  // FromUtf16: an unpaired surrogate becomes U+FFFD.
  static std::string FromUtf16(std::u16string_view text);
  // FromCodePoints: surrogates and values above U+10FFFF become U+FFFD.
  static std::string FromCodePoints(std::u32string_view codePoints);

  // NextCodePoint: decodes the code point at `offset` and moves `offset` past it (by at least
  // one byte); ill-formed input gives U+FFFD. `offset` must be below `text.size()`.
  static char32_t NextCodePoint(std::string_view text, std::size_t& offset);
  // Append: the UTF-8 form of `codePoint` (U+FFFD for surrogates and values above U+10FFFF).
  static void Append(std::string& out, char32_t codePoint);
};

}  // namespace engine
