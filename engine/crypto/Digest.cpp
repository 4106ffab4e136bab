#include "engine/crypto/Digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace engine {
namespace {

Bytes Run(const EVP_MD* md, ByteView bytes) {
  Bytes out(static_cast<std::size_t>(EVP_MD_get_size(md)));
  unsigned int length = 0;
  // EVP_Digest only fails on allocation failure; an empty digest then is the visible sign.
  if (EVP_Digest(bytes.data(), bytes.size(), out.data(), &length, md, nullptr) != 1) return {};
  out.resize(length);
  return out;
}

}  // namespace

Bytes Digest::Sha256(ByteView bytes) { return Run(EVP_sha256(), bytes); }
Bytes Digest::Md5(ByteView bytes) { return Run(EVP_md5(), bytes); }

Bytes Digest::HmacSha256(ByteView key, ByteView data) {
  Bytes out(EVP_MAX_MD_SIZE);
  unsigned int length = 0;
  if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), data.data(), data.size(), out.data(), &length) == nullptr) {
    return {};
  }
  out.resize(length);
  return out;
}

std::string Digest::Hex(ByteView bytes, bool upperCase) {
  const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (std::uint8_t byte : bytes) {
    text.push_back(digits[byte >> 4]);
    text.push_back(digits[byte & 0x0F]);
  }
  return text;
}

}  // namespace engine
