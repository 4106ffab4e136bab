// AESCode: the text cipher of the game's data: AES-256 in CBC mode with PKCS#7 padding, whose key
// and initialisation vector are derived from a key text (SHA-256 and MD5 of its UTF-8 bytes).
//
// Enciphered texts travel as standard Base64. Anything that cannot be deciphered (not Base64, not
// whole blocks, bad padding after a wrong key) comes back as an error, never as a guessed text.
// An empty input gives no text at all, which callers tell apart from an empty result.
//
// Example:
//   Core::Kernel::Cipher::AESCode aes(tableKey);
//   Core::Kernel::Cipher::AESCode::Result plain = aes.Decrypt(packagedText);
//   if (!plain) { engine::Log::Error("table does not decipher: " + plain.error); return; }
//   Parse(plain.text.value_or(""));
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace Core::Kernel::Cipher {

class AESCode {
 public:
  struct [[nodiscard]] Result {
    // text: the result; nothing when the input was empty (or on failure).
    std::optional<std::string> text;
    // error: empty on success.
    std::string error;
    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
  };

  AESCode() = default;
  explicit AESCode(std::string keyVal) : key_(std::move(keyVal)) {}

  // Key: the key text; an object made without one fails every call until it is set.
  const std::optional<std::string>& Key() const { return key_; }
  void SetKey(std::string keyVal) { key_ = std::move(keyVal); }

  // Encrypt: the Base64 of the enciphered UTF-8 bytes of `val`.
  Result Encrypt(std::string_view val) const;
  // Decrypt: `val` Base64-decoded and deciphered, read as UTF-8 (ill-formed bytes become U+FFFD).
  Result Decrypt(std::string_view val) const;

  // GeneralKeyIV: key = SHA-256 (32 bytes), iv = MD5 (16 bytes) of the UTF-8 bytes of `keyStr`.
  static void GeneralKeyIV(std::string_view keyStr, engine::Bytes& key, engine::Bytes& iv);

 private:
  std::optional<std::string> key_;
};

}  // namespace Core::Kernel::Cipher
