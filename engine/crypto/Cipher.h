// Block ciphers in CBC mode with PKCS#7 padding: AES (128, 192 or 256-bit keys) and DES.
//
// Every call returns a `CipherResult` that the caller must look at: a wrong key, a cipher text
// that is not a whole number of blocks or bad padding is a failure with an error text, never
// garbage bytes. AES is OpenSSL's; DES is our own (Des.h), since OpenSSL keeps it only in a legacy
// provider that a device may lack.
//
// Example:
//   engine::CipherResult sealed = engine::Cipher::EncryptAesCbc(key32, iv16, engine::AsBytes(text));
//   if (!sealed) { engine::Log::Error(sealed.error); return; }
//   engine::CipherResult opened = engine::Cipher::DecryptAesCbc(key32, iv16, sealed.bytes);
#pragma once

#include <string>

#include "engine/crypto/Bytes.h"

namespace engine {

struct [[nodiscard]] CipherResult {
  Bytes bytes;
  // error: empty on success, else what went wrong ("bad padding or wrong key", ...).
  std::string error;

  bool ok() const { return error.empty(); }
  explicit operator bool() const { return ok(); }
};

class Cipher {
 public:
  // EncryptAesCbc / DecryptAesCbc: the key length picks AES-128, -192 or -256 (16, 24 or 32
  // bytes); the initialisation vector is 16 bytes. Other lengths fail. Empty plain text gives one
  // block of padding; empty cipher text fails (it cannot hold the padding).
  static CipherResult EncryptAesCbc(ByteView key, ByteView iv, ByteView plain);
  static CipherResult DecryptAesCbc(ByteView key, ByteView iv, ByteView cipherText);

  // EncryptDesCbc / DecryptDesCbc: 8-byte key and 8-byte initialisation vector.
  static CipherResult EncryptDesCbc(ByteView key, ByteView iv, ByteView plain);
  static CipherResult DecryptDesCbc(ByteView key, ByteView iv, ByteView cipherText);
  // EncryptDesCbcInto: EncryptDesCbc in place of `out`'s bytes, in its storage; false with
  // `error` set (and `out` untouched) when the key or vector has the wrong length.
  [[nodiscard]] static bool EncryptDesCbcInto(ByteView key, ByteView iv, ByteView plain, Bytes& out, std::string& error);

};

}  // namespace engine
