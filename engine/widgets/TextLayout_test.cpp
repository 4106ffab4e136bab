#include "engine/widgets/TextLayout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TextLayout::Settings Size20() {
  TextLayout::Settings s;
  s.fontSize = 20;
  return s;
}

TEST(TextLayoutTest, MarkupIsRemovedBeforeMeasuring) {
  struct Case { const char* text; const char* visible; float width; };
  const Case cases[] = {
      {"abcd", "abcd", 40},
      {"[FF0000]ab[-]cd", "abcd", 40},
      {"[FF000080]ab[-]cd", "abcd", 40},
      {"[ff00zz]ab", "[ff00zz]ab", 100},   // not hex: literal
      {"[FF0000ab", "[FF0000ab", 90},      // unclosed: literal
      {"[-]x[-]", "x", 10},
      {"你好", "你好", 40},                  // wide glyphs are one size wide
  };
  for (const Case& c : cases) {
    auto r = TextLayout::Build(c.text, Size20(), 0, 0);
    ASSERT_EQ(r.lines.size(), 1u) << c.text;
    EXPECT_EQ(r.lines[0], c.visible) << c.text;
    EXPECT_FLOAT_EQ(r.size.x, c.width) << c.text;
    EXPECT_FLOAT_EQ(r.size.y, 20) << c.text;
  }
}

TEST(TextLayoutTest, EncodingOffKeepsTagsAsText) {
  auto s = Size20();
  s.encoding = false;
  auto r = TextLayout::Build("[-]a", s, 0, 0);
  EXPECT_EQ(r.lines[0], "[-]a");
}

TEST(TextLayoutTest, WrapsAtSpacesWideGlyphsAndInsideOverlongWords) {
  struct Case { const char* text; float maxWidth; std::vector<std::string> lines; };
  const Case cases[] = {
      {"Hi there", 60, {"Hi", "there"}},
      {"abcdefgh", 30, {"abc", "def", "gh"}},
      {"你好世界", 50, {"你好", "世界"}},
      {"ab你好", 50, {"ab你", "好"}},
      {"one\ntwo", 0, {"one", "two"}},
      {"a\n\nb", 100, {"a", "", "b"}},
      {"", 100, {""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextLayout::Build(c.text, Size20(), c.maxWidth, 0).lines, c.lines) << c.text;
  }
}

TEST(TextLayoutTest, SpacingCountsBetweenGlyphsAndLines) {
  auto s = Size20();
  s.spacingX = 2;
  s.spacingY = 4;
  auto r = TextLayout::Build("ab\ncd", s, 0, 0);
  EXPECT_FLOAT_EQ(r.size.x, 22);
  EXPECT_FLOAT_EQ(r.size.y, 44);
}

TEST(TextLayoutTest, ClampDropsLinesPastTheHeightAndShrinkLowersTheSize) {
  auto clamped = TextLayout::Build("aa bb cc", Size20(), 20, 45, TextLayout::Fit::Clamp);
  EXPECT_EQ(clamped.lines, (std::vector<std::string>{"aa", "bb"}));
  EXPECT_FLOAT_EQ(clamped.size.y, 40);

  auto shrunk = TextLayout::Build("abcdefgh", Size20(), 40, 20, TextLayout::Fit::Shrink);
  EXPECT_EQ(shrunk.fontSize, 10);
  EXPECT_EQ(shrunk.lines.size(), 1u);
  EXPECT_LE(shrunk.size.x, 40);
}

TEST(TextLayoutTest, ColorRunsFollowTheTagStack) {
  const Color base(1, 1, 1, 0.5f);
  auto runs = TextLayout::ColorRuns("a[FF0000]b[00FF0080]c[-]d[-]e[-]f", base);
  ASSERT_EQ(runs.size(), 6u);
  EXPECT_EQ(runs[0], (ColorRun{"a", base}));
  EXPECT_EQ(runs[1], (ColorRun{"b", Color(1, 0, 0, 0.5f)}));
  EXPECT_EQ(runs[2].text, "c");
  EXPECT_NEAR(runs[2].color.a, 0.5f * 128 / 255.0f, 1e-4);
  EXPECT_EQ(runs[3], (ColorRun{"d", Color(1, 0, 0, 0.5f)}));
  EXPECT_EQ(runs[4], (ColorRun{"e", base}));
  EXPECT_EQ(runs[5], (ColorRun{"f", base}));   // a stray "[-]" leaves the base colour
}

TEST(TextLayoutTest, MarkupAroundMultiByteTextIsStripped) {
  EXPECT_EQ(TextLayout::StripMarkup("[00ff00]\xF0\x9F\x98\x80[-]"), "\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace engine
