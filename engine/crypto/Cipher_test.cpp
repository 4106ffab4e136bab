#include "engine/crypto/Cipher.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "engine/crypto/Digest.h"

namespace engine {
namespace {

Bytes FromHex(std::string_view hex) {
  Bytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return out;
}

// NIST SP 800-38A, CBC examples F.2.1, F.2.3 and F.2.5: same IV and first plain block.
struct AesVector {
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
    EXPECT_EQ(Digest::Hex(ByteView(sealed.bytes).first(16)), v.firstCipherBlock);
    CipherResult opened = Cipher::DecryptAesCbc(FromHex(v.key), iv, sealed.bytes);
    ASSERT_TRUE(opened) << opened.error;
    EXPECT_EQ(opened.bytes, plain);
  }
}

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
  ASSERT_TRUE(Cipher::desAvailable());
  const Bytes key = FromHex("0123456789abcdef");
  const Bytes iv = FromHex("1234567890abcdef");
  CipherResult sealed = Cipher::EncryptDesCbc(key, iv, AsBytes("Now is the time for all "));
  ASSERT_TRUE(sealed) << sealed.error;
  ASSERT_EQ(sealed.bytes.size(), 32u);
  EXPECT_EQ(Digest::Hex(ByteView(sealed.bytes).first(24)), "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
  CipherResult opened = Cipher::DecryptDesCbc(key, iv, sealed.bytes);
  ASSERT_TRUE(opened);
  EXPECT_EQ(ToText(opened.bytes), "Now is the time for all ");
}

// Runs in a fresh process (threadsafe death-test style) so the provider is looked up anew.
TEST(CipherDeathTest, DesFailsClearlyWithoutTheLegacyProvider) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("OPENSSL_MODULES", "/nonexistent", 1);
        CipherResult sealed = Cipher::EncryptDesCbc(Bytes(8, 1), Bytes(8, 2), AsBytes("x"));
        std::cerr << sealed.error;
        std::exit(sealed || Cipher::desAvailable() ? 1 : 0);
      },
      testing::ExitedWithCode(0), "legacy provider");
}

TEST(Cipher, RoundTripsEmptyAndNonAsciiTexts) {
  const Bytes key = Digest::Sha256("key text");
  const Bytes iv = Digest::Md5("key text");
  for (std::string_view text : {std::string_view(""), std::string_view("café ☕ 𝄞 مرحبا")}) {
    CipherResult sealed = Cipher::EncryptAesCbc(key, iv, AsBytes(text));
    ASSERT_TRUE(sealed);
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
  Bytes cut(sealed.bytes.begin(), sealed.bytes.end() - 3);

  CipherResult wrongKey = Cipher::DecryptAesCbc(Digest::Sha256("wrong"), iv, sealed.bytes);
  EXPECT_FALSE(wrongKey);
  EXPECT_NE(wrongKey.error.find("bad padding"), std::string::npos) << wrongKey.error;
  EXPECT_TRUE(wrongKey.bytes.empty());
  EXPECT_FALSE(Cipher::DecryptAesCbc(key, iv, cut));
  EXPECT_FALSE(Cipher::DecryptAesCbc(key, iv, Bytes{}));
  EXPECT_FALSE(Cipher::EncryptAesCbc(Bytes(20, 1), iv, AsBytes("x")));
  EXPECT_FALSE(Cipher::EncryptAesCbc(key, Bytes(8, 1), AsBytes("x")));
  EXPECT_FALSE(Cipher::EncryptDesCbc(Bytes(16, 1), Bytes(8, 1), AsBytes("x")));
  EXPECT_FALSE(Cipher::DecryptDesCbc(Bytes(8, 1), Bytes(8, 2), Bytes(8, 3)));
}

}  // namespace
}  // namespace engine
