/*
 * Encodes text as Base64 and decodes it back, where empty text stays empty and input that is not
 * Base64, or does not decode to valid UTF-8, is returned unchanged.
 */
#include "server/net/SecretKeyFactory.h"

#include <optional>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Utf8.h"

std::string SecretKeyFactory::DESEnCode(std::string_view pToEncrypt) {
  if (pToEncrypt.empty()) return {};
  return engine::Base64::Encode(pToEncrypt);
}

std::string SecretKeyFactory::DESDeCode(std::string_view pToDecrypt) {
  if (pToDecrypt.empty()) return {};
  const std::optional<engine::Bytes> bytes = engine::Base64::Decode(pToDecrypt);
  if (!bytes) return std::string(pToDecrypt);
  std::string text(bytes->begin(), bytes->end());
  if (!engine::Utf8::IsValid(text)) return std::string(pToDecrypt);
  return text;
}
