// Standard Base64 (RFC 4648 alphabet, with padding, no line breaks) and a strict decoder.
//
// `Decode` never guesses: a character outside the alphabet, a length that is not a multiple of
// four, or padding anywhere but at the end gives no result, so callers can tell a Base64 text
// from a plain one. Blanks and line breaks (space, tab, CR, LF) inside the text are skipped, as
// texts wrapped by other tools carry them.
//
// Example:
//   std::string wire = engine::Base64::Encode(engine::AsBytes("foo"));   // "Zm9v"
//   if (std::optional<engine::Bytes> raw = engine::Base64::Decode(wire)) Use(*raw);
//   else engine::Log::Warning("not Base64: " + wire);
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine {

class Base64 {
 public:
  static std::string Encode(ByteView bytes);
  // EncodedSize: the length of the Base64 of `count` bytes. EncodeInto: the Base64 of `bytes`
  // written into `out`, which holds at least EncodedSize(bytes.size()) characters (a number
  // stored many times a second is encoded into the stack, not a new text).
  static constexpr std::size_t EncodedSize(std::size_t count) { return (count + 2) / 3 * 4; }
  static void EncodeInto(ByteView bytes, std::span<char> out);
  // EncodeTo: the Base64 of `bytes` in place of `out`'s text, in its storage (a save encoded at
  // every flush keeps one text, grown only when the save outgrows it).
  static void EncodeTo(ByteView bytes, std::string& out);
  // Encode (text): the Base64 of the text's UTF-8 bytes.
  static std::string Encode(std::string_view text) { return Encode(AsBytes(text)); }

  // Decode: the bytes, or nothing when `text` is not valid Base64. The empty text (or one of
  // blanks only) decodes to no bytes. Unused low bits of the last character are ignored.
  [[nodiscard]] static std::optional<Bytes> Decode(std::string_view text);
  // DecodeText: the decoded bytes as text, or nothing when `text` is not valid Base64 or its bytes
  // are not UTF-8. For values stored either plain or encoded: a plain value that happens to read
  // as Base64 seldom decodes to text.
  [[nodiscard]] static std::optional<std::string> DecodeText(std::string_view text);
  // DecodeInto: checks the whole text as Decode does but keeps only its first `out.size()` bytes,
  // in `out`; the length of the whole decoded text, or nothing when it is not valid Base64. For
  // callers that need a few leading bytes on a hot path and no heap buffer.
  [[nodiscard]] static std::optional<std::size_t> DecodeInto(std::string_view text, std::span<std::uint8_t> out);
};

}  // namespace engine
