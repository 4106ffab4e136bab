/*
 * Pins the text cipher to values made outside it, which catches a change that a round trip alone
 * would hide because both directions moved together. The other tests cover the key derivation, the
 * refusals, and the key handling of the cipher that StreamHelper shares between calls.
 */
#include "core/cipher/AESCode.h"

#include <gtest/gtest.h>

#include "core/cipher/StreamHelper.h"
#include "engine/crypto/Digest.h"

namespace {

using Core::Kernel::Cipher::AESCode;

// Made once with the openssl command line: key = SHA-256 of the key text, iv = its MD5,
// `openssl enc -aes-256-cbc -K <key> -iv <iv> -base64` over "Level\t1\nZoë".
constexpr const char* kKeyText = "kestrowl_pavu";
// The text is 12 bytes in UTF-8 (ë takes two), padded with 4 to one 16-byte block, hence 24 Base64
// characters.
constexpr const char* kSealed = "UBiv1Za57Wi9zBrIOq/lBw==";

TEST(AESCodeTest, DecryptsTextEncipheredElsewhereAndRoundTrips) {
  AESCode aes(kKeyText);
  AESCode::Result opened = aes.Decrypt(kSealed);
  ASSERT_TRUE(opened) << opened.error;
  EXPECT_EQ(opened.text, "Level\t1\nZoë");

  AESCode::Result sealed = aes.Encrypt("Level\t1\nZoë");
  ASSERT_TRUE(sealed);
  // An exact match is possible because the vector comes from the key text and is not random.
  EXPECT_EQ(sealed.text, kSealed);

  // 13 bytes plus 100 make 113, so this text spans eight blocks and exercises the chaining that
  // the one-block sample cannot.
  const std::string longer = "名前\tcount\n" + std::string(100, 'x');
  AESCode::Result back = aes.Decrypt(aes.Encrypt(longer).text.value());
  ASSERT_TRUE(back);
  EXPECT_EQ(back.text, longer);
}

TEST(AESCodeTest, KeyDerivationIsSha256AndMd5OfTheKeyText) {
  engine::Bytes key;
  engine::Bytes iv;
  AESCode::GeneralKeyIV(kKeyText, key, iv);
  EXPECT_EQ(engine::Digest::Hex(key), "f9f34369aad7a4b30c901076f643858a6874d3783b70ebc615a5ee1c87d69fcf");
  EXPECT_EQ(engine::Digest::Hex(iv), "720f55e9c45d8b3590789d585f8a18f1");
}

TEST(AESCodeTest, EmptyInputGivesNoTextAndBadInputFails) {
  AESCode aes(kKeyText);
  for (AESCode::Result r : {aes.Encrypt(""), aes.Decrypt("")}) {
    EXPECT_TRUE(r.ok());
    EXPECT_FALSE(r.text.has_value());
  }
  EXPECT_FALSE(AESCode("another key").Decrypt(kSealed)) << "a wrong key must fail, not give garbage";
  EXPECT_FALSE(aes.Decrypt("not base64!"));
  EXPECT_FALSE(aes.Decrypt("AAAA"));  // three bytes: not a whole block
  EXPECT_FALSE(AESCode().Encrypt("text")) << "no key";
}

TEST(AESCodeTest, StreamHelperSetsTheSharedKeyOnEveryCall) {
  AESCode::Result opened = Core::Kernel::StreamHelper::Decrypt(kSealed, kKeyText);
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened.text, "Level\t1\nZoë");
  EXPECT_FALSE(Core::Kernel::StreamHelper::Decrypt(kSealed, "other"));
  // The right key after a wrong one shows that no key lingers from the call before.
  EXPECT_TRUE(Core::Kernel::StreamHelper::Decrypt(kSealed, kKeyText));
}

}  // namespace
