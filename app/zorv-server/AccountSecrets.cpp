/*
 * Makes random secrets, digests passwords and signs texts, with OpenSSL doing the cryptography and
 * lower-case hex as the common output form. The functions keep no state: HashPassword returns all
 * that CheckPassword later needs, and both checks recompute the expected text and hand it to
 * SameSecretText.
 */
#include "app/zorv-server/AccountSecrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/crypto/Digest.h"

namespace zorv_server {
namespace {

std::string Hex(const std::uint8_t* data, std::size_t size) { return engine::Digest::Hex(engine::ByteView(data, size)); }

std::vector<std::uint8_t> RandomBytes(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  // Throwing here keeps the zero-filled buffer from ever being used as a secret or a salt.
  if (RAND_bytes(bytes.data(), static_cast<int>(size)) != 1) throw std::runtime_error("no random bytes from OpenSSL");
  return bytes;
}

// The salt goes in as its hex characters, not as decoded bytes: 16 random bytes become 32 salt
// characters. Decoding them would make every kept digest fail.
std::string Pbkdf2Hex(std::string_view password, std::string_view saltHex, int iterations) {
  std::array<std::uint8_t, 32> out{};
  PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                    reinterpret_cast<const unsigned char*>(saltHex.data()), static_cast<int>(saltHex.size()),
                    iterations, EVP_sha256(), static_cast<int>(out.size()), out.data());
  return Hex(out.data(), out.size());
}

}  // namespace

std::string NewSecret() {
  const std::vector<std::uint8_t> bytes = RandomBytes(32);
  return Hex(bytes.data(), bytes.size());
}

std::string HashSecret(std::string_view secret) { return engine::Digest::Sha256Hex(secret); }

PasswordHash HashPassword(std::string_view password, int iterations) {
  const std::vector<std::uint8_t> salt = RandomBytes(16);
  PasswordHash hash;
  hash.saltHex = Hex(salt.data(), salt.size());
  // The count is kept beside the digest, so a later change of the default leaves older passwords
  // checkable.
  hash.iterations = iterations;
  hash.hashHex = Pbkdf2Hex(password, hash.saltHex, iterations);
  return hash;
}

bool CheckPassword(std::string_view password, const PasswordHash& kept) {
  if (kept.iterations <= 0) return false;
  return SameSecretText(Pbkdf2Hex(password, kept.saltHex, kept.iterations), kept.hashHex);
}

bool IsValidCredential(std::string_view text) {
  if (text.size() < 6) return false;
  for (const char c : text) {
    // Plain ASCII ranges keep the answer independent of the locale; "abc123" passes and "abc12" is
    // too short.
    const bool alnum = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!alnum) return false;
  }
  return true;
}

std::string ChannelProof(std::string_view channelKey, std::string_view text) {
  std::array<std::uint8_t, EVP_MAX_MD_SIZE> out{};
  unsigned int size = 0;
  HMAC(EVP_sha256(), channelKey.data(), static_cast<int>(channelKey.size()),
       reinterpret_cast<const unsigned char*>(text.data()), text.size(), out.data(), &size);
  return Hex(out.data(), size);
}

bool CheckChannelProof(std::string_view channelKey, std::string_view text, std::string_view proof) {
  return !text.empty() && SameSecretText(ChannelProof(channelKey, text), proof);
}

bool SameSecretText(std::string_view a, std::string_view b) {
  // The lengths must match first, because CRYPTO_memcmp reads a.size() bytes from both texts.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace zorv_server
