// Message digests (SHA-256, MD5) and their hexadecimal text.
//
// Digests take bytes or a text (its UTF-8 bytes) and give the raw digest; the `Hex` forms give
// it as lower-case hexadecimal, two digits per byte.
//
// Example:
//   engine::Bytes key = engine::Digest::Sha256("kestrel");      // 32 bytes
//   std::string sign = engine::Digest::Md5Hex(body + secret);   // "900150983cd24fb0..."
#pragma once

#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine {

class Digest {
 public:
  static Bytes Sha256(ByteView bytes);
  static Bytes Sha256(std::string_view text) { return Sha256(AsBytes(text)); }
  static Bytes Md5(ByteView bytes);
  static Bytes Md5(std::string_view text) { return Md5(AsBytes(text)); }

  // HmacSha256: the keyed digest of `data` under `key` (32 bytes).
  static Bytes HmacSha256(ByteView key, ByteView data);
  static std::string Sha256Hex(std::string_view text) {
    std::string hex;
    Sha256HexInto(text, hex);
    return hex;
  }
  // Sha256HexInto: Sha256Hex in place of `out`'s text, in its storage: a writer that digests
  // the same file again and again keeps one text and allocates nothing once it holds 64 digits.
  static void Sha256HexInto(std::string_view text, std::string& out);
  static std::string Md5Hex(ByteView bytes) { return Hex(Md5(bytes)); }
  static std::string Md5Hex(std::string_view text) { return Hex(Md5(text)); }

  // Hex: two digits per byte, lower case unless `upperCase`, no separators.
  static std::string Hex(ByteView bytes, bool upperCase = false);
  // HexInto: Hex in place of `out`'s text, reusing its storage.
  static void HexInto(ByteView bytes, std::string& out, bool upperCase = false);
};

}  // namespace engine
