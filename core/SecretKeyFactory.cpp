/*
 * Converts text to Base64 and back; empty input returns empty before the codec is called, and a
 * failed decode returns a copy of the input.
 */
#include "core/SecretKeyFactory.h"

#include <optional>
#include <utility>

#include "engine/crypto/Base64.h"

std::string SecretKeyFactory::DESEnCode(std::string_view pToEncrypt) {
  if (pToEncrypt.empty()) return {};
  return engine::Base64::Encode(pToEncrypt);
}

std::string SecretKeyFactory::DESDeCode(std::string_view pToDecrypt) {
  if (pToDecrypt.empty()) return {};
  std::optional<std::string> text = engine::Base64::DecodeText(pToDecrypt);
  return text ? std::move(*text) : std::string(pToDecrypt);
}
