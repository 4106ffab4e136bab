/*
 * Computes SHA-256, MD5 and HMAC-SHA-256 through OpenSSL and writes bytes as hexadecimal text. A
 * failed OpenSSL call shows as an empty result rather than an error, so a caller that cares must
 * check the size. No state is kept between calls.
 */
#include "engine/crypto/Digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>

namespace engine {
namespace {

Bytes DigestRun(const EVP_MD* md, ByteView bytes) {
  // Sized before the call because EVP_Digest writes straight into the buffer: 32 bytes for
  // SHA-256, 16 for MD5.
  Bytes out(static_cast<std::size_t>(EVP_MD_get_size(md)));
  unsigned int length = 0;
  // EVP_Digest only fails on allocation failure; an empty digest then is the visible sign.
  if (EVP_Digest(bytes.data(), bytes.size(), out.data(), &length, md, nullptr) != 1) return {};
  out.resize(length);
  return out;
}

}  // namespace

Bytes Digest::Sha256(ByteView bytes) { return DigestRun(EVP_sha256(), bytes); }
Bytes Digest::Md5(ByteView bytes) { return DigestRun(EVP_md5(), bytes); }

Bytes Digest::HmacSha256(ByteView key, ByteView data) {
  Bytes out(EVP_MAX_MD_SIZE);
  unsigned int length = 0;
  if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), data.data(), data.size(), out.data(), &length) == nullptr) {
    return {};
  }
  out.resize(length);
  return out;
}

void Digest::Sha256HexInto(std::string_view text, std::string& out) {
  std::array<std::uint8_t, 32> digest{};
  unsigned int length = 0;
  // As DigestRun: a failed digest leaves the empty text.
  if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) length = 0;
  HexInto(ByteView(digest.data(), length), out);
}

std::string Digest::Hex(ByteView bytes, bool upperCase) {
  std::string text;
  HexInto(bytes, text, upperCase);
  return text;
}

// `bytes` must not view `out`'s own storage, which is resized and overwritten while `bytes` is
// still being read. The high half comes first: 0x0A gives '0', then 'a'.
void Digest::HexInto(ByteView bytes, std::string& out, bool upperCase) {
  const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  out.resize(bytes.size() * 2);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    out[2 * i] = digits[bytes[i] >> 4];
    out[2 * i + 1] = digits[bytes[i] & 0x0F];
  }
}

}  // namespace engine
