// StreamHelper: deciphering of the game's data texts with a key text, and small byte-stream
// helpers (big-endian integers, whole-stream reads, enciphered text on a stream).
//
// The cipher calls share one AESCode whose key is set before each use, so they belong to the
// main thread. A "read" below is one request to the stream's buffer, which may deliver fewer
// bytes than asked; the helpers say how they treat that. Reads past the end never throw.
//
// Example:
//   Core::Kernel::Cipher::AESCode::Result text = Core::Kernel::StreamHelper::Decrypt(raw, key);
//   std::istringstream in(record);
//   std::int32_t count = Core::Kernel::StreamHelper::ReadInt(in);   // 00 00 01 02 -> 258
//   engine::Bytes body = Core::Kernel::StreamHelper::ReadBytes(in, count);
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>

#include "core/cipher/AESCode.h"
#include "engine/crypto/Bytes.h"

namespace Core::Kernel {

class StreamHelper {
 public:
  // Decrypt / Encrypt: the shared cipher with `signKey` as its key text.
  static Cipher::AESCode::Result Decrypt(std::string_view vStr, std::string_view signKey);
  static Cipher::AESCode::Result Encrypt(std::string_view valStr, std::string_view signKey);

  // ReadByAES: the whole stream as UTF-8 text, deciphered; a stream error is a failure.
  static Cipher::AESCode::Result ReadByAES(std::istream& ns, std::string_view signKey);
  // WriteByAES: the enciphered text's bytes; false when enciphering or writing fails.
  [[nodiscard]] static bool WriteByAES(std::ostream& ns, std::string_view v, std::string_view signKey);
  [[nodiscard]] static bool WriteByAES(std::ostream& ns, engine::ByteView v, std::string_view signKey);

  // ReadByte: 0 to 255; -1 at the end of the stream; 0 when the stream is in error.
  static int ReadByte(std::istream& src);
  // ReadInt: four bytes, most significant first; 0 when fewer arrive or the stream is in error.
  static std::int32_t ReadInt(std::istream& src);
  // ReadBytesFully: everything up to the end, read 1024 bytes at a time; nothing on an error.
  static std::optional<engine::Bytes> ReadBytesFully(std::istream& src);
  // ReadBytes: fills bts[off, off + len) by repeated reads, stopping when full, when a read
  // brings nothing, or after 1000 reads; the rest stays as it was. `off + len` is clamped to bts.
  static engine::Bytes& ReadBytes(std::istream& ns, engine::Bytes& bts, std::size_t off, std::size_t len);
  static engine::Bytes& ReadBytes(std::istream& ns, engine::Bytes& bts) {
    return ReadBytes(ns, bts, 0, bts.size());
  }
  static engine::Bytes ReadBytes(std::istream& ns, std::size_t len);

  [[nodiscard]] static bool WriteBytes(std::ostream& ns, engine::ByteView bts);
  [[nodiscard]] static bool WriteByte(std::ostream& ns, std::uint8_t bte);
  // WriteInt: the four bytes of `v`, most significant first.
  [[nodiscard]] static bool WriteInt(std::ostream& ns, std::int32_t v);
};

}  // namespace Core::Kernel
