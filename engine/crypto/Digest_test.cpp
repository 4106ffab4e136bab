/*
 * Checks the digests against published vectors, including the empty text, and the hexadecimal
 * forms for letter case, leading zeros and reuse of a text that already holds something.
 */
#include "engine/crypto/Digest.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Digest, GivesTheStandardVectors) {
  EXPECT_EQ(Digest::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Digest::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Digest::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Digest::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Digest::Sha256("abc").size(), 32u);
  EXPECT_EQ(Digest::Md5(AsBytes("abc")).size(), 16u);
  EXPECT_EQ(Digest::Hex(Bytes{0x0A, 0xFF}, true), "0AFF");
  // The kept-text forms replace what the text held, longer or shorter.
  std::string kept(100, 'x');
  // Shrinks the text from 100 characters to 64, and the next call from 64 to 2, so leftovers of
  // the longer text would show.
  Digest::Sha256HexInto("abc", kept);
  EXPECT_EQ(kept, Digest::Sha256Hex("abc"));
  Digest::HexInto(Bytes{0x0A}, kept);
  EXPECT_EQ(kept, "0a");
  // RFC 4231, test case 2.
  EXPECT_EQ(Digest::Hex(Digest::HmacSha256(AsBytes("Jefe"), AsBytes("what do ya want for nothing?"))),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

}  // namespace
}  // namespace engine
