#include "core/cipher/Base64Ex.h"

#include <gtest/gtest.h>

namespace {

using Core::Kernel::Cipher::Base64Ex;

TEST(Base64ExTest, DecodeFallsBackToTheTextItself) {
  struct Case {
    const char* source;
    const char* decoded;
  };
  const Case cases[] = {
      {"Wm/Dqw==", "Zoë"},        // encoded UTF-8
      {"Wm/D\nqw ==", "Zoë"},     // blanks and line breaks inside are skipped
      {"Tom!", "Tom!"},           // a character outside the alphabet
      {"Alice", "Alice"},         // five characters: not a multiple of four
      {"ab=c", "ab=c"},           // padding in the middle
      // Four letters happen to be Base64: the bytes 02 79 DA, whose last is not UTF-8 and
      // becomes U+FFFD (no failure).
      {"Anna", "\x02y\xEF\xBF\xBD"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Base64Ex::Decode(c.source), c.decoded) << c.source;
  }
}

TEST(Base64ExTest, EncodeIsStandardPaddedBase64OfUtf8) {
  EXPECT_EQ(Base64Ex::Encode("Zoë"), "Wm/Dqw==");
  EXPECT_EQ(Base64Ex::Encode(""), "");
  EXPECT_EQ(Base64Ex::Decode(Base64Ex::Encode("a;b : c\n名")), "a;b : c\n名");
}

}  // namespace
