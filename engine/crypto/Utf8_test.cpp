#include "engine/crypto/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct DecodeCase {
  std::string bytes;
  std::string expected;
};

TEST(Utf8, ReplacesEachMaximalIllFormedSubpart) {
  const std::string r = "\xEF\xBF\xBD";  // U+FFFD
  const DecodeCase cases[] = {
      {"plain", "plain"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
      {"a\xFF" "b", "a" + r + "b"},
      {"\xC0\xAF", r + r},                 // overlong lead bytes are never valid
      {"\xE2\x82", r},                     // truncated three-byte sequence: one replacement
      {"\xE2\x82" "A", r + "A"},           // the byte that breaks it is read again
      {"\xED\xA0\x80", r + r + r},         // an encoded surrogate
      {"\xF4\x90\x80\x80", r + r + r + r}, // above U+10FFFF
      {"\xF0\x9D\x84\x9E", "\xF0\x9D\x84\x9E"},
      {"\xF0\x9D\x84", r},
      {r, r},                              // a genuine U+FFFD stays as it is
  };
  for (const DecodeCase& c : cases) {
    EXPECT_EQ(Utf8::Decode(AsBytes(c.bytes)), c.expected) << testing::PrintToString(c.bytes);
    EXPECT_EQ(Utf8::IsValid(c.bytes), c.bytes == c.expected) << testing::PrintToString(c.bytes);
  }
}

TEST(Utf8, ConvertsToAndFromUtf16) {
  const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9D\x84\x9E";  // a é € 𝄞
  const std::u16string units = Utf8::ToUtf16(text);
  EXPECT_EQ(units, (std::u16string{u'a', 0x00E9, 0x20AC, 0xD834, 0xDD1E}));
  EXPECT_EQ(Utf8::FromUtf16(units), text);
  // A pair cut in half cannot be written as UTF-8.
  EXPECT_EQ(Utf8::FromUtf16(units.substr(0, 4)), "a\xC3\xA9\xE2\x82\xAC\xEF\xBF\xBD");
  EXPECT_EQ(Utf8::FromUtf16(std::u16string{0xDD1E, u'x'}), "\xEF\xBF\xBDx");
  EXPECT_EQ(Utf8::ToCodePoints(text), (std::u32string{U'a', 0xE9, 0x20AC, 0x1D11E}));
  EXPECT_EQ(Utf8::FromCodePoints(std::u32string{0xD800, 0x110000, U'z'}), "\xEF\xBF\xBD\xEF\xBF\xBDz");
}

}  // namespace
}  // namespace engine
