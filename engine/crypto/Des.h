// DES (FIPS 46-3) in CBC mode with PKCS#7 padding, written here rather than taken from OpenSSL,
// whose DES lives only in its legacy provider: a device without that provider could neither read
// nor write its secure save. The save enciphers some 60 kB on every flush, so the rounds are
// table-driven: the S-boxes and the P permutation are folded into eight 64-entry tables worked
// out at compile time from the standard's own, the expansion is two rotations of the half
// block, and the initial and final permutations are five bit-group exchanges each (checked at
// compile time against tables made from the standard's permutation).
//
// Callers go through `engine::Cipher` (Cipher.h), which checks key and vector lengths.
//
// Example:
//   engine::DesKey key(key8);
//   engine::Bytes sealed = engine::DesCbcEncrypt(key, iv8, engine::AsBytes(text));
//   std::optional<engine::Bytes> opened = engine::DesCbcDecrypt(key, iv8, sealed);
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/crypto/Bytes.h"

namespace engine {

// DesKey: the sixteen round keys of an 8-byte key (its parity bits are ignored, as the standard says).
class DesKey {
 public:
  // DesKey: `key` must hold 8 bytes (the caller checks).
  explicit DesKey(ByteView key);

  // rounds: two words per round, each holding four of the round's eight 6-bit groups where the
  // round function reads them.
  std::array<std::uint32_t, 32> rounds{};
};

// DesCbcEncrypt: `plain` padded to whole 8-byte blocks (PKCS#7: one to eight bytes, each the pad's
// length) and enciphered in CBC mode from the 8-byte `iv`.
Bytes DesCbcEncrypt(const DesKey& key, ByteView iv, ByteView plain);
// DesCbcEncryptInto: the same in place of `out`'s bytes, in its storage (a writer that enciphers
// its save at every flush keeps one buffer).
void DesCbcEncryptInto(const DesKey& key, ByteView iv, ByteView plain, Bytes& out);

// DesCbcDecrypt: the plain text, or nothing when `cipherText` is empty, not whole blocks, or its
// padding is not what DesCbcEncrypt writes (a wrong key shows as bad padding).
std::optional<Bytes> DesCbcDecrypt(const DesKey& key, ByteView iv, ByteView cipherText);

}  // namespace engine
