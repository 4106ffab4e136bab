// Text layout for labels: inline colour markup, the built-in font metric, wrapping and fitting.
//
// Headless runs need label sizes that are the same on every machine, so glyphs are measured by a
// fixed metric instead of a font file: a wide glyph (CJK, Hangul, full-width forms, emoji) is one
// font size wide, every other visible glyph half of it, control characters nothing. A line is one
// font size high. A program that links the font module installs the real glyph advances behind
// `GlyphAdvance` (SetGlyphMetric) at start-up, headless or windowed alike, so that what is
// measured is what is drawn.
// Markup: "[RRGGBB]" or "[RRGGBBAA]" starts a colour, "[-]" returns to the one before; markup is
// removed before measuring. Any other bracketed text stays literal.
//
// Example:
//   engine::TextLayout::Settings s;
//   s.fontSize = 20;
//   auto layout = engine::TextLayout::Build("[FF0000]Hi[-] there", s, 60.0f, 0.0f);
//   // layout.lines == {"Hi", "there"}, layout.size == {50, 40}
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// ColorRun: a stretch of visible text (markup removed) drawn in one colour.
struct ColorRun {
  std::string text;
  Color color;
  bool operator==(const ColorRun&) const = default;
};

// TaggedCodePoint: one visible code point with the colour tag it stands under, if any. The tag's
// colour is kept as written; whoever draws multiplies in its own alpha, so a fading label needs no
// new runs. `run` counts the tags passed, so code points of one run share it.
struct TaggedCodePoint {
  char32_t c = 0;
  std::optional<Color> tag;
  int run = 0;
  // ColorOver: its colour drawn over `base`: the tag's with the base's alpha, or the base.
  Color ColorOver(Color base) const {
    if (!tag) return base;
    Color color = *tag;
    color.a *= base.a;
    return color;
  }
};

class TextLayout {
 public:
  struct Settings {
    int fontSize = 16;
    int spacingX = 0;
    int spacingY = 0;
    // encoding: whether colour markup is read; off, brackets are plain text.
    bool encoding = true;
  };

  // Fit: how the text meets the box it is given.
  enum class Fit {
    Wrap,        // wrap at maxWidth (<= 0: no wrapping); height is not limited
    Clamp,       // wrap at maxWidth and drop the lines that pass maxHeight
    Shrink,      // wrap at maxWidth, lowering the font size until the text fits both sides
  };

  struct Result {
    std::vector<std::string> lines;  // visible text of each line, markup removed
    Vector2 size;                    // printed width and height
    int fontSize = 0;                // the font size used (lower than asked when shrunk)
  };

  // Build: lays `text` out with `settings`. maxHeight <= 0 means unlimited.
  static Result Build(std::string_view text, const Settings& settings, float maxWidth, float maxHeight,
                      Fit fit = Fit::Wrap);

  // StripMarkup: the visible text with every recognised colour tag removed.
  static std::string StripMarkup(std::string_view text);

  // ColorRuns: the visible text split where the colour changes; `base` is the colour outside any
  // tag. A tag's own alpha multiplies the base alpha; a "[-]" with nothing open is ignored.
  static std::vector<ColorRun> ColorRuns(std::string_view text, Color base);
  // TaggedCodePoints: the visible code points into `out` (cleared first, its capacity kept); with
  // `encoding` off every code point is visible and untagged.
  static void TaggedCodePoints(std::string_view text, bool encoding, std::vector<TaggedCodePoint>& out);

  // GlyphAdvance: the advance of one code point at a font size: the installed metric's, or the
  // built-in one without.
  static float GlyphAdvance(char32_t c, int fontSize);
  // BuiltInGlyphAdvance: the fixed metric described above, whatever is installed.
  static float BuiltInGlyphAdvance(char32_t c, int fontSize);
  // SetGlyphMetric: where GlyphAdvance reads from now on (empty: the built-in metric). Install it
  // before the first label lays out; labels laid out earlier keep their sizes until they change.
  using GlyphMetric = std::function<float(char32_t c, int fontSize)>;
  static void SetGlyphMetric(GlyphMetric metric);
};

}  // namespace engine
