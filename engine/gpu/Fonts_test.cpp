/*
 * Checks Fonts against the installed Debian fonts: coverage and real advances, label widths with
 * the metric installed and removed, and the fallbacks for bad files and uncovered code points.
 */
#include "engine/gpu/Fonts.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/widgets/TextLayout.h"
#include "testing/TempFolder.h"

namespace engine::gpu {
namespace {

TEST(Fonts, TheDebianFacesCoverEnglishChineseAndArabic) {
  Fonts& fonts = Fonts::Shared();
  // Stops the test here, since the checks below need both default files loaded.
  ASSERT_EQ(fonts.faceCount(), 2) << "run scripts/setup.sh for the font packages";
  for (char32_t c : {U'A', U'g', U'中', U'文', U'\u0645', U'\uFEE3' /* meem, initial form */}) {
    EXPECT_TRUE(fonts.Has(c)) << static_cast<unsigned>(c);
    const Glyph& glyph = fonts.GetGlyph(c, 32);
    EXPECT_FALSE(glyph.standIn);
    EXPECT_GT(glyph.advance, 0.0f);
    // At least one pixel must be more than half covered, so a blank bitmap fails.
    EXPECT_TRUE(std::any_of(glyph.coverage.begin(), glyph.coverage.end(), [](auto v) { return v > 128; }));
  }
  // Real advances, not the built-in half-em: an "i" is narrower than an "M".
  EXPECT_LT(fonts.Advance(U'i', 32), fonts.Advance(U'M', 32));
  EXPECT_EQ(fonts.Advance(U'\n', 32), 0.0f);
}

TEST(Fonts, LabelsMeasureWithTheInstalledFacesAndFallBackWithout) {
  ASSERT_TRUE(Fonts::Install());
  TextLayout::Settings s;
  s.fontSize = 20;
  const float installed = TextLayout::Build("iiii", s, 0, 0).size.x;
  // Four equal glyphs with no extra spacing, so the label is exactly four advances wide.
  EXPECT_FLOAT_EQ(installed, 4 * Fonts::Shared().Advance(U'i', 20));
  // The metric is global to TextLayout. The check above is an EXPECT, so this line runs even when
  // that check fails and later tests get the built-in metric back.
  Fonts::Uninstall();
  // The built-in metric counts half the font size here: 4 * 10 = 40.
  EXPECT_FLOAT_EQ(TextLayout::Build("iiii", s, 0, 0).size.x, 40.0f);
}

TEST(Fonts, AMissingOrDamagedFileIsLoggedAndAnUncoveredCodePointIsABox) {
  const engine::testing::TempFolder folder;
  const std::filesystem::path damaged = folder.Path() / "zorv-damaged-font.ttf";
  { std::FILE* f = std::fopen(damaged.c_str(), "wb"); std::fputs("not a font", f); std::fclose(f); }
  // Must exist before the Fonts object below, whose constructor writes the messages being checked.
  LogCapture log(true);
  Fonts fonts({"/nonexistent/font.ttf", damaged, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "/nonexistent/font.ttf is missing"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "is damaged"));
  // Only the last file loads, so the two bad ones before it do not stop the loop.
  EXPECT_EQ(fonts.faceCount(), 1);
  EXPECT_FALSE(fonts.Has(U'中'));  // DejaVu has no Chinese
  const Glyph& box = fonts.GetGlyph(U'中', 20);
  EXPECT_TRUE(box.standIn);
  EXPECT_FLOAT_EQ(box.advance, TextLayout::BuiltInGlyphAdvance(U'中', 20));
  EXPECT_FLOAT_EQ(fonts.Advance(U'中', 20), box.advance);

  // An empty list loads no face, so even a plain Latin letter becomes a box.
  Fonts none({});
  EXPECT_FALSE(none.available());
  EXPECT_TRUE(none.GetGlyph(U'A', 20).standIn);
}

}  // namespace
}  // namespace engine::gpu
