/*
 * Opens font files through FreeType and answers two questions for a code point at a pixel size:
 * how far the pen moves, and what its coverage bitmap is. The constructor loads the faces and
 * takes one em-to-line ratio from the first; FaceFor then picks a face for each code point.
 * Advance and GetGlyph keep separate caches, and Render takes its width from Advance so that
 * measuring and drawing agree. Each face has one current size and one glyph slot, so the size is
 * set before a load and the result is copied out.
 */
#include "engine/gpu/Fonts.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/log/Log.h"
#include "engine/widgets/TextLayout.h"

namespace engine::gpu {

// Has no destructor: the FT_Face is released by ~Fonts, or by the constructor when it rejects a
// file.
struct Fonts::Face {
  FT_Face face = nullptr;
  std::string file;
  // The line height last applied; 0 matches no request, since callers pass at least 1.
  int sizeSet = 0;

  // SetSize: a line `lineHeight` pixels high; the em is `emPerLine` of it.
  bool SetSize(int lineHeight, float emPerLine) {
    if (sizeSet == lineHeight) return true;
    // With a ratio of 0.8 a 20 pixel line gets an em of 16. The minimum of 1 keeps a tiny line
    // from rounding to an em of 0.
    const auto em = static_cast<FT_UInt>(std::max(1L, std::lround(static_cast<float>(lineHeight) * emPerLine)));
    if (FT_Set_Pixel_Sizes(face, 0, em) != 0) return false;
    sizeSet = lineHeight;
    return true;
  }
};

namespace {

bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F; }

// The stand-in box of a code point no face holds: as wide as the built-in metric says, with a
// one-pixel frame, so a missing glyph shows where it should be.
Glyph StandIn(char32_t c, int pixelSize, float baseline) {
  Glyph glyph;
  glyph.standIn = true;
  glyph.advance = TextLayout::BuiltInGlyphAdvance(c, pixelSize);
  // The box leaves a pixel free on both sides: an advance of 10 gives a width of 8, starting at
  // left = 1. The minimum of 1 keeps narrow advances from giving an empty bitmap.
  glyph.width = std::max(1, static_cast<int>(glyph.advance) - 2);
  glyph.height = std::max(1, static_cast<int>(baseline * 0.8f));
  glyph.left = 1;
  glyph.top = glyph.height;
  glyph.coverage.assign(static_cast<std::size_t>(glyph.width * glyph.height), 0);
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      const bool edge = x == 0 || y == 0 || x == glyph.width - 1 || y == glyph.height - 1;
      if (edge) glyph.coverage[static_cast<std::size_t>(y * glyph.width + x)] = 255;
    }
  }
  return glyph;
}

}  // namespace

std::vector<std::filesystem::path> Fonts::DefaultFontFiles() {
  return {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
}

Fonts& Fonts::Shared() {
  static Fonts fonts(DefaultFontFiles());
  return fonts;
}

bool Fonts::Install() {
  Fonts& fonts = Shared();
  if (!fonts.available()) {
    Log::Warning("Fonts: no font file could be read; labels keep the built-in metric");
    return false;
  }
  // Capturing by reference works after Install returns because Shared's object is a function-local
  // static.
  TextLayout::SetGlyphMetric([&fonts](char32_t c, int size) { return fonts.Advance(c, size); });
  return true;
}

void Fonts::Uninstall() { TextLayout::SetGlyphMetric({}); }

Fonts::Fonts(const std::vector<std::filesystem::path>& files) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    Log::Error("Fonts: FreeType did not start; labels keep the built-in metric");
    // faces_ stays empty here, so available() is false and later calls take their fallback paths.
    return;
  }
  library_ = library;
  for (const std::filesystem::path& file : files) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
      Log::Warning("Fonts: the font file " + file.string() + " is missing (install scripts/setup.sh's font packages)");
      continue;
    }
    auto face = std::make_unique<Face>();
    face->file = file.string();
    // The order matters: FT_IS_SCALABLE reads the face, so it may run only after FT_New_Face has
    // succeeded.
    if (FT_New_Face(library, face->file.c_str(), 0, &face->face) != 0 || !FT_IS_SCALABLE(face->face)) {
      Log::Error("Fonts: the font file " + face->file + " is damaged or not a scalable font; it is left out");
      if (face->face != nullptr) FT_Done_Face(face->face);
      continue;
    }
    faces_.push_back(std::move(face));
  }
  // A line is one font size high, as labels measure it; the first face's ascent and descent
  // fill it, so its glyphs stay inside the line box.
  if (!faces_.empty()) {
    const FT_Face first = faces_.front()->face;
    // Font units, with the descender normally negative: 900 and -350 give 1250, and an em of 1000
    // units then makes the ratio 0.8.
    const float extent = static_cast<float>(first->ascender - first->descender);
    if (extent > 0.0f) emPerLine_ = static_cast<float>(first->units_per_EM) / extent;
  }
}

Fonts::~Fonts() {
  // Faces go before the library, because FT_Done_FreeType destroys the faces still open and would
  // leave these pointers dangling.
  for (const std::unique_ptr<Face>& face : faces_) FT_Done_Face(face->face);
  if (library_ != nullptr) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

Fonts::Face* Fonts::FaceFor(char32_t c) const {
  for (const std::unique_ptr<Face>& face : faces_) {
    // FreeType returns glyph index 0 for a code point the face does not map.
    if (FT_Get_Char_Index(face->face, c) != 0) return face.get();
  }
  return nullptr;
}

bool Fonts::Has(char32_t c) const { return FaceFor(c) != nullptr; }

float Fonts::Baseline(int pixelSize) const {
  if (faces_.empty()) return static_cast<float>(pixelSize) * 0.8f;
  const FT_Face face = faces_.front()->face;
  const float ascender = static_cast<float>(face->ascender);
  const float descender = static_cast<float>(-face->descender);
  const float total = ascender + descender;
  // With an ascender of 900 and a descender of -350, a 20 pixel line has its baseline at 20 * 900
  // / 1250 = 14.4.
  return total > 0.0f ? static_cast<float>(pixelSize) * ascender / total : static_cast<float>(pixelSize) * 0.8f;
}

float Fonts::Advance(char32_t c, int pixelSize) {
  if (IsControl(c) || pixelSize <= 0) return 0.0f;
  const auto key = std::make_pair(c, pixelSize);
  if (const auto found = advances_.find(key); found != advances_.end()) return found->second;
  // Stays the answer when no face has the code point, or when sizing or loading fails; it is
  // cached like a real advance.
  float advance = TextLayout::BuiltInGlyphAdvance(c, pixelSize);
  if (Face* face = FaceFor(c); face != nullptr && face->SetSize(pixelSize, emPerLine_) &&
                               FT_Load_Char(face->face, c, FT_LOAD_DEFAULT) == 0) {
    // FreeType gives advances in 1/64 pixel, so 704 means 11 pixels.
    advance = static_cast<float>(face->face->glyph->advance.x) / 64.0f;
  }
  advances_.emplace(key, advance);
  return advance;
}

const Glyph& Fonts::GetGlyph(char32_t c, int pixelSize) {
  // Sizes below 1 share the entry for size 1.
  const auto key = std::make_pair(c, std::max(pixelSize, 1));
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  // A std::map never moves its nodes, so references handed out earlier survive this insertion.
  return glyphs_.emplace(key, Render(key.first, key.second)).first->second;
}

Glyph Fonts::Render(char32_t c, int pixelSize) {
  if (IsControl(c)) return Glyph{};
  // The advance first: measuring loads the glyph into the same slot the bitmap is read from.
  const float advance = Advance(c, pixelSize);
  Face* face = FaceFor(c);
  // The size is set again because Advance may have answered from its cache while the face was left
  // at another size.
  if (face == nullptr || !face->SetSize(pixelSize, emPerLine_) || FT_Load_Char(face->face, c, FT_LOAD_RENDER) != 0) {
    return StandIn(c, pixelSize, Baseline(pixelSize));
  }
  const FT_GlyphSlot slot = face->face->glyph;
  Glyph glyph;
  glyph.advance = advance;
  glyph.width = static_cast<int>(slot->bitmap.width);
  glyph.height = static_cast<int>(slot->bitmap.rows);
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.coverage.resize(static_cast<std::size_t>(glyph.width * glyph.height));
  for (int y = 0; y < glyph.height; ++y) {
    // Rows are pitch bytes apart, which can exceed the width, so they are copied one by one into a
    // tightly packed bitmap.
    const unsigned char* row = slot->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * slot->bitmap.pitch;
    std::copy(row, row + glyph.width, glyph.coverage.begin() + static_cast<std::ptrdiff_t>(y * glyph.width));
  }
  return glyph;
}

}  // namespace engine::gpu
