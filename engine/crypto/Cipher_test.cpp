/*
 * Checks both ciphers against published vectors, DES also against OpenSSL's own, and then the ways
 * a call can fail. Expected bytes are written as hex and turned into buffers by `FromHex`, while
 * `Digest` supplies keys and vectors of the right size from short texts. Each test builds its own
 * inputs, so they can run in any order.
 */
#include "engine/crypto/Cipher.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <algorithm>
#include <string>

#include "engine/crypto/Digest.h"

namespace engine {
namespace {

// Reads two digits per byte, so "2b7e" gives 0x2b, 0x7e. An odd last digit is dropped, and a pair
// that does not start with a hex digit makes `std::stoi` throw.
Bytes FromHex(std::string_view hex) {
  Bytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return out;
}

// NIST SP 800-38A, CBC examples F.2.1, F.2.3 and F.2.5: same IV and first plain block.
struct AesVector {
  // Both fields are hex. The key's length picks the cipher: 32, 48 or 64 digits are 16, 24 or 32
  // bytes.
  const char* key;
  const char* firstCipherBlock;
};

TEST(Cipher, AesCbcMatchesNistVectorsForEveryKeySize) {
  const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
  const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
  for (const AesVector& v : {AesVector{"2b7e151628aed2a6abf7158809cf4f3c", "7649abac8119b246cee98e9b12e9197d"},
                             AesVector{"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b", "4f021db243bc633d7178183a9fa071e8"},
                             AesVector{"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
                                       "f58c4c04d6e5f1ba779eabfb5f7bfbd6"}}) {
    SCOPED_TRACE(v.key);
    CipherResult sealed = Cipher::EncryptAesCbc(FromHex(v.key), iv, plain);
    ASSERT_TRUE(sealed) << sealed.error;
    ASSERT_EQ(sealed.bytes.size(), 32u);  // one block of data, one full block of PKCS#7 padding
    // The published example has no padding, so just the first block is compared; the second holds
    // the padding and is covered by deciphering it below.
    EXPECT_EQ(Digest::Hex(ByteView(sealed.bytes).first(16)), v.firstCipherBlock);
    CipherResult opened = Cipher::DecryptAesCbc(FromHex(v.key), iv, sealed.bytes);
    ASSERT_TRUE(opened) << opened.error;
    EXPECT_EQ(opened.bytes, plain);
  }
}

// Four blocks show the chaining that a single block cannot: each cipher block is mixed into the
// next plain one, so a mistake in carrying it over would show from the second block on. The fifth
// block, pure padding, is left out of the comparison.
TEST(Cipher, Aes256CbcChainsBlocksAsTheNistExample) {
  const Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
  const Bytes plain = FromHex(
      "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
      "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
  CipherResult sealed = Cipher::EncryptAesCbc(key, iv, plain);
  ASSERT_TRUE(sealed);
  EXPECT_EQ(Digest::Hex(ByteView(sealed.bytes).first(64)),
            "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
            "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
}

TEST(Cipher, DesCbcMatchesTheFips81Example) {
  const Bytes key = FromHex("0123456789abcdef");
  const Bytes iv = FromHex("1234567890abcdef");
  CipherResult sealed = Cipher::EncryptDesCbc(key, iv, AsBytes("Now is the time for all "));
  ASSERT_TRUE(sealed) << sealed.error;
  // The text is 24 bytes, exactly three blocks, so padding adds a whole fourth: 24 + 8 = 32.
  ASSERT_EQ(sealed.bytes.size(), 32u);
  EXPECT_EQ(Digest::Hex(ByteView(sealed.bytes).first(24)), "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
  // Into a kept buffer that held a longer text: the same bytes; a wrong key leaves it as it was.
  Bytes kept(100, 0xEE);
  std::string error;
  ASSERT_TRUE(Cipher::EncryptDesCbcInto(key, iv, AsBytes("Now is the time for all "), kept, error));
  EXPECT_EQ(kept, sealed.bytes);
  // Seven bytes are one short of a DES key, so the call returns before it resizes or writes
  // `kept`.
  EXPECT_FALSE(Cipher::EncryptDesCbcInto(Bytes(7), iv, AsBytes("x"), kept, error));
  EXPECT_EQ(error, "cipher key must be 8 bytes");
  EXPECT_EQ(kept, sealed.bytes);
  CipherResult opened = Cipher::DecryptDesCbc(key, iv, sealed.bytes);
  ASSERT_TRUE(opened);
  EXPECT_EQ(ToText(opened.bytes), "Now is the time for all ");
}

// Our DES against OpenSSL's (from its legacy provider, where installed): every padding length,
// both halves of the key schedule's shifts and a save-sized text, both ways.
TEST(Cipher, DesCbcMatchesOpenSsl) {
  // A library context of its own keeps the legacy provider away from the default context that the
  // AES tests use.
  OSSL_LIB_CTX* context = OSSL_LIB_CTX_new();
  OSSL_PROVIDER* legacy = OSSL_PROVIDER_load(context, "legacy");
  EVP_CIPHER* desCbc = legacy ? EVP_CIPHER_fetch(context, "DES-CBC", nullptr) : nullptr;
  if (desCbc == nullptr) {
    OSSL_LIB_CTX_free(context);
    GTEST_SKIP() << "OpenSSL's legacy provider is not installed";
  }
  // Enciphers with OpenSSL's default PKCS#7 padding to give the reference bytes. The checks inside
  // are EXPECT, as gtest's ASSERT macros cannot be used in a function that returns a value.
  const auto openSsl = [&](ByteView key, ByteView iv, ByteView plain) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    Bytes out(plain.size() + 8);
    int written = 0;
    int tail = 0;
    EXPECT_EQ(EVP_EncryptInit_ex2(ctx, desCbc, key.data(), iv.data(), nullptr), 1);
    EXPECT_EQ(EVP_EncryptUpdate(ctx, out.data(), &written, plain.data(), static_cast<int>(plain.size())), 1);
    EXPECT_EQ(EVP_EncryptFinal_ex(ctx, out.data() + written, &tail), 1);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
  };
  Bytes text;
  // A fixed seed makes the same bytes on each run, so a failure can be repeated. The byte comes
  // from bits 16 to 23, because the lowest bits of such a generator repeat after very few steps.
  std::uint32_t seed = 12345;
  for (int i = 0; i < 61000; ++i) {
    seed = seed * 1103515245u + 12345u;
    text.push_back(static_cast<std::uint8_t>(seed >> 16));
  }
  // Lengths on a block border and one byte either side of it: 8 gets eight pad bytes, 9 gets seven
  // and 15 gets one. Length 0 is padding alone.
  for (const std::size_t length : {0, 1, 7, 8, 9, 15, 16, 17, 63, 64, 65, 61000}) {
    for (const char* keyHex : {"5176377333663961", "0123456789abcdef", "ffffffff00000000"}) {
      SCOPED_TRACE(std::to_string(length) + " bytes, key " + keyHex);
      const Bytes key = FromHex(keyHex);
      const ByteView plain = ByteView(text).first(length);
      const Bytes iv = FromHex("fedcba9876543210");
      CipherResult sealed = Cipher::EncryptDesCbc(key, iv, plain);
      ASSERT_TRUE(sealed) << sealed.error;
      ASSERT_EQ(sealed.bytes, openSsl(key, iv, plain));
      CipherResult opened = Cipher::DecryptDesCbc(key, iv, sealed.bytes);
      ASSERT_TRUE(opened) << opened.error;
      EXPECT_TRUE(std::equal(opened.bytes.begin(), opened.bytes.end(), plain.begin(), plain.end()));
    }
  }
  // Released in the reverse order of creation: the cipher came from the provider, and the provider
  // was loaded into the context.
  EVP_CIPHER_free(desCbc);
  OSSL_PROVIDER_unload(legacy);
  OSSL_LIB_CTX_free(context);
}

// A wrong key shows as bad padding, whichever padding byte it breaks.
TEST(Cipher, DesCbcRefusesPaddingItDidNotWrite) {
  const Bytes key = FromHex("0123456789abcdef");
  const Bytes iv = FromHex("1234567890abcdef");
  CipherResult sealed = Cipher::EncryptDesCbc(key, iv, AsBytes("seven b"));  // one pad byte
  ASSERT_TRUE(sealed);
  // The last key byte goes from 0xef to 0xee, which changes its lowest bit. DES drops that bit of
  // each key byte when it builds the round keys, so the text still opens.
  CipherResult wrongKey = Cipher::DecryptDesCbc(FromHex("0123456789abcdee"), iv, sealed.bytes);
  // Here the first byte goes from 0x01 to 0x11, a bit the key schedule does use, so the block
  // deciphers to other bytes and the padding check fails.
  CipherResult otherKey = Cipher::DecryptDesCbc(FromHex("1123456789abcdef"), iv, sealed.bytes);
  EXPECT_TRUE(wrongKey) << "a key differing in a parity bit only is the same key";
  EXPECT_FALSE(otherKey);
  EXPECT_NE(otherKey.error.find("bad padding"), std::string::npos) << otherKey.error;
  // Whole blocks of padding: eight bytes of 8, and nothing else passes.
  CipherResult empty = Cipher::EncryptDesCbc(key, iv, AsBytes(""));
  ASSERT_TRUE(empty);
  ASSERT_EQ(empty.bytes.size(), 8u);
  EXPECT_EQ(Cipher::DecryptDesCbc(key, iv, empty.bytes).bytes, Bytes{});
  Bytes flipped = empty.bytes;
  // The changed bit is in the cipher text, not in the pad byte itself: the whole block deciphers
  // differently, and its end no longer reads as valid padding.
  flipped[7] ^= 1;
  EXPECT_FALSE(Cipher::DecryptDesCbc(key, iv, flipped));
}

TEST(Cipher, RoundTripsEmptyAndNonAsciiTexts) {
  // SHA-256 gives 32 bytes, which selects AES-256, and MD5 gives the 16 bytes of the vector.
  const Bytes key = Digest::Sha256("key text");
  const Bytes iv = Digest::Md5("key text");
  for (std::string_view text : {std::string_view(""), std::string_view("café ☕ 𝄞 مرحبا")}) {
    CipherResult sealed = Cipher::EncryptAesCbc(key, iv, AsBytes(text));
    ASSERT_TRUE(sealed);
    // Holds for the empty text too, which becomes one block of padding and must open to an empty
    // text again, not to a failure.
    EXPECT_EQ(sealed.bytes.size() % 16, 0u);
    CipherResult opened = Cipher::DecryptAesCbc(key, iv, sealed.bytes);
    ASSERT_TRUE(opened);
    EXPECT_EQ(ToText(opened.bytes), text);
  }
}

TEST(Cipher, ReportsWrongKeyDamagedTextAndBadLengthsAsFailures) {
  const Bytes key = Digest::Sha256("right");
  const Bytes iv = Digest::Md5("right");
  CipherResult sealed = Cipher::EncryptAesCbc(key, iv, AsBytes("a secret save text"));
  ASSERT_TRUE(sealed);
  // The 18-byte text seals to 32 bytes; cutting three leaves 29, which is not a whole number of
  // 16-byte blocks.
  Bytes cut(sealed.bytes.begin(), sealed.bytes.end() - 3);

  CipherResult wrongKey = Cipher::DecryptAesCbc(Digest::Sha256("wrong"), iv, sealed.bytes);
  EXPECT_FALSE(wrongKey);
  EXPECT_NE(wrongKey.error.find("bad padding"), std::string::npos) << wrongKey.error;
  // A failed call hands out no partly deciphered bytes, even though earlier blocks were already
  // processed when the padding failed.
  EXPECT_TRUE(wrongKey.bytes.empty());
  EXPECT_FALSE(Cipher::DecryptAesCbc(key, iv, cut));
  EXPECT_FALSE(Cipher::DecryptAesCbc(key, iv, Bytes{}));
  // Four refusals from different places: no AES cipher takes a 20-byte key, the AES vector must be
  // 16 bytes, and a DES key must be 8. The last call has correct lengths throughout and fails on
  // the padding its block deciphers to.
  EXPECT_FALSE(Cipher::EncryptAesCbc(Bytes(20, 1), iv, AsBytes("x")));
  EXPECT_FALSE(Cipher::EncryptAesCbc(key, Bytes(8, 1), AsBytes("x")));
  EXPECT_FALSE(Cipher::EncryptDesCbc(Bytes(16, 1), Bytes(8, 1), AsBytes("x")));
  EXPECT_FALSE(Cipher::DecryptDesCbc(Bytes(8, 1), Bytes(8, 2), Bytes(8, 3)));
}

}  // namespace
}  // namespace engine
