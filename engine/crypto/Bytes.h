// Byte buffers shared by the crypto, encoding and file code.
//
// `Bytes` owns raw bytes; `ByteView` looks at any contiguous bytes without copying. Texts are
// UTF-8 in `std::string`, so `AsBytes` and `ToText` move between the two without any decoding.
//
// Example:
//   engine::Bytes digest = engine::Digest::Sha256(engine::AsBytes("abc"));
//   std::string raw = engine::ToText(digest);   // the same bytes, held as a string
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// AsBytes: the bytes of a text, unchanged (a UTF-8 text gives its UTF-8 bytes).
inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// ToText: the bytes held in a string, unchanged; no UTF-8 check (see `Utf8::Decode` for that).
inline std::string ToText(ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace engine
