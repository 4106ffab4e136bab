// Fonts: the glyphs labels are measured and drawn with, read through FreeType from the Debian
// font packages: DejaVu Sans for Latin, Cyrillic, Greek and Arabic (with the presentation forms
// the Arabic shaper produces), WenQuanYi Micro Hei for Chinese. A code point is taken from the
// first face that has it.
//
// Sizes are line heights, as labels count font sizes: a line of the first face's ascent and
// descent fills the size, and every face is drawn at that em.
// Measuring and drawing read the same faces at the same size, so a label is as wide on
// screen as its layout said. `Install` puts the advances behind TextLayout::GlyphAdvance; a
// program that links this module calls it at start-up, headless or windowed. A missing or
// damaged font file is logged and left out; a code point no face has is measured by the built-in
// metric and drawn as a plain box, so nothing vanishes silently. Main thread only.
//
// Example:
//   engine::gpu::Fonts& fonts = engine::gpu::Fonts::Shared();
//   if (fonts.available()) engine::gpu::Fonts::Install();
//   float w = engine::TextLayout::GlyphAdvance(U'中', 24);   // the face's own advance
//   const engine::gpu::Glyph& g = fonts.GetGlyph(U'A', 24);  // coverage bitmap to draw
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine::gpu {

// Glyph: one code point at one pixel size: a coverage bitmap (rows from the top) placed by its
// offset from the pen on the baseline, and the advance.
struct Glyph {
  int width = 0;
  int height = 0;
  int left = 0;  // pen to the bitmap's left edge
  int top = 0;   // baseline up to the bitmap's top row
  float advance = 0.0f;
  bool standIn = false;  // no face has the code point: a plain box
  std::vector<std::uint8_t> coverage;
};

class Fonts {
 public:
  // DefaultFontFiles: the Debian files looked for, in the order faces are asked.
  static std::vector<std::filesystem::path> DefaultFontFiles();

  // Shared: the faces of DefaultFontFiles, loaded on first use.
  static Fonts& Shared();
  // Install: Shared's advances behind TextLayout::GlyphAdvance; false (logged) when no face
  // could be loaded, and the built-in metric stays.
  static bool Install();
  // Uninstall: back to the built-in metric.
  static void Uninstall();

  explicit Fonts(const std::vector<std::filesystem::path>& files);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // available: at least one face loaded.
  bool available() const { return !faces_.empty(); }
  int faceCount() const { return static_cast<int>(faces_.size()); }
  // Has: some face holds a glyph for `c`.
  bool Has(char32_t c) const;
  // Advance: the pen advance of `c` at `pixelSize`; control characters advance nothing.
  float Advance(char32_t c, int pixelSize);
  // GetGlyph: the rendered glyph, cached; the reference stays valid while this object lives.
  const Glyph& GetGlyph(char32_t c, int pixelSize);
  // Baseline: pixels from the top of a line of height `pixelSize` down to its baseline.
  float Baseline(int pixelSize) const;

 private:
  struct Face;
  Face* FaceFor(char32_t c) const;
  Glyph Render(char32_t c, int pixelSize);

  void* library_ = nullptr;  // FT_Library, kept out of this header
  std::vector<std::unique_ptr<Face>> faces_;
  float emPerLine_ = 1.0f;
  std::map<std::pair<char32_t, int>, Glyph> glyphs_;
  std::map<std::pair<char32_t, int>, float> advances_;
};

}  // namespace engine::gpu
