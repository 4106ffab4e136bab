#include "engine/text/WhiteSpace.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WhiteSpace, TrimsTheUnicodeBlanksOnly) {
  EXPECT_EQ(WhiteSpace::Trim(" \t12\r\n"), "12");
  EXPECT_EQ(WhiteSpace::Trim("\xE3\x80\x80" "a b\xC2\xA0"), "a b");  // ideographic and no-break spaces
  EXPECT_EQ(WhiteSpace::Trim("\xE2\x80\xA8x\xC2\x85"), "x");         // line separator, next line
  EXPECT_EQ(WhiteSpace::Trim("\xE2\x80\x8Bx"), "\xE2\x80\x8Bx");     // zero-width space is not blank
  EXPECT_EQ(WhiteSpace::Trim(" \t "), "");
  EXPECT_EQ(WhiteSpace::TrimStart("  a  "), "a  ");
  EXPECT_EQ(WhiteSpace::TrimEnd("  a  "), "  a");
  EXPECT_EQ(WhiteSpace::TrimEnd("a \xFF"), "a \xFF");  // an ill-formed byte is not blank
}

}  // namespace
}  // namespace engine
