/*
 * Checks lengths, units and cuts on text mixing one-, two- and four-byte characters, plus empty,
 * ill-formed and out-of-range input.
 */
#include "engine/text/Utf16.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf16, CountsAndCutsInUtf16Units) {
  // Split so that b is not read as part of the hex escape; the pair fills units 2 and 3.
  const std::string text = "a\xC3\xA9\xF0\x9D\x84\x9E" "b";  // a é 𝄞 b
  EXPECT_EQ(Utf16::Length(text), 5u);
  EXPECT_EQ(Utf16::Length(""), 0u);
  EXPECT_EQ(Utf16::Length("\xFF\xFE"), 2u);
  EXPECT_EQ(Utf16::UnitAt(text, 1), u'\u00E9');
  EXPECT_EQ(Utf16::UnitAt(text, 2), 0xD834);
  EXPECT_EQ(Utf16::UnitAt(text, 5), 0);
  EXPECT_EQ(Utf16::Substring(text, 1, 3), "\xC3\xA9\xF0\x9D\x84\x9E");
  EXPECT_EQ(Utf16::Substring(text, 4), "b");
  EXPECT_EQ(Utf16::Substring(text, 3, 1), "\xEF\xBF\xBD");  // the low half of the pair alone
  EXPECT_EQ(Utf16::Substring(text, 9, 2), "");
}

}  // namespace
}  // namespace engine
