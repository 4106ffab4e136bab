/*
 * Turns text into Base64 of AES-256-CBC blocks and back. Both directions run the same guards, then
 * derive key and vector afresh from the key text, so a changed key takes effect on the next call.
 * An engine failure is passed on as the Result's error, without text.
 */
#include "core/cipher/AESCode.h"

#include "core/cipher/MD5Ex.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Cipher.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/Utf8.h"

namespace Core::Kernel::Cipher {

void AESCode::GeneralKeyIV(std::string_view keyStr, engine::Bytes& key, engine::Bytes& iv) {
  // Both outputs depend on the key text alone; with either digest changed, texts enciphered
  // earlier no longer decipher to what they were.
  key = engine::Digest::Sha256(keyStr);
  iv = MD5Ex::MD5().ComputeHash(engine::AsBytes(keyStr));
}

AESCode::Result AESCode::Encrypt(std::string_view val) const {
  // Tested before the key, so empty input succeeds without text even on an object that has no key.
  if (val.empty()) return {};
  if (!key_) return {std::nullopt, "AESCode has no key"};
  engine::Bytes key;
  engine::Bytes iv;
  GeneralKeyIV(*key_, key, iv);
  engine::CipherResult sealed = engine::Cipher::EncryptAesCbc(key, iv, engine::AsBytes(val));
  if (!sealed) return {std::nullopt, sealed.error};
  return {engine::Base64::Encode(engine::ByteView(sealed.bytes)), {}};
}

AESCode::Result AESCode::Decrypt(std::string_view val) const {
  if (val.empty()) return {};
  if (!key_) return {std::nullopt, "AESCode has no key"};
  const std::optional<engine::Bytes> cipherText = engine::Base64::Decode(val);
  if (!cipherText) return {std::nullopt, "cipher text is not Base64"};
  engine::Bytes key;
  engine::Bytes iv;
  GeneralKeyIV(*key_, key, iv);
  engine::CipherResult opened = engine::Cipher::DecryptAesCbc(key, iv, *cipherText);
  if (!opened) return {std::nullopt, opened.error};
  return {engine::Utf8::Decode(opened.bytes), {}};
}

}  // namespace Core::Kernel::Cipher
