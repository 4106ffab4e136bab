/*
 * Lets callers decode a text without knowing whether it was encoded: what the engine's codec
 * refuses comes back as it was, and decoded bytes pass through the UTF-8 reader.
 */
#include "core/cipher/Base64Ex.h"

#include <optional>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Utf8.h"

namespace Core::Kernel::Cipher {

std::string Base64Ex::Encode(std::string_view source) {
  if (source.empty()) return {};
  return engine::Base64::Encode(source);
}

std::string Base64Ex::Decode(std::string_view source) {
  if (source.empty()) return {};
  const std::optional<engine::Bytes> bytes = engine::Base64::Decode(source);
  if (!bytes) return std::string(source);
  return engine::Utf8::Decode(*bytes);
}

}  // namespace Core::Kernel::Cipher
