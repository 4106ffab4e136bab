#include "engine/widgets/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/crypto/Utf8.h"

namespace engine {
namespace {

bool IsHex(char32_t c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Tag: a colour tag found at some position of the text.
struct Tag {
  std::size_t length = 0;        // code points the tag spans
  std::optional<Color> color;    // empty: the closing "[-]"
};

// ReadTag: the colour tag starting at text[i], if there is one.
std::optional<Tag> ReadTag(const std::u32string& text, std::size_t i) {
  if (text[i] != U'[') return std::nullopt;
  if (i + 2 < text.size() && text[i + 1] == U'-' && text[i + 2] == U']') return Tag{3, std::nullopt};
  for (std::size_t digits : {std::size_t{6}, std::size_t{8}}) {
    if (i + digits + 1 >= text.size() || text[i + digits + 1] != U']') continue;
    std::string hex;
    bool ok = true;
    for (std::size_t k = 1; k <= digits && ok; ++k) {
      ok = IsHex(text[i + k]);
      hex.push_back(static_cast<char>(text[i + k]));
    }
    if (ok) return Tag{digits + 2, Color::FromHex(hex)};
  }
  return std::nullopt;
}

std::u32string Visible(const std::u32string& text, bool encoding) {
  if (!encoding) return text;
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (auto tag = ReadTag(text, i)) {
      i += tag->length;
      continue;
    }
    out.push_back(text[i++]);
  }
  return out;
}

bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x1F300;
}

// A wide glyph may start or end a line anywhere; other text breaks only at spaces.
bool BreaksAround(char32_t c) { return IsWide(c); }

struct Line {
  std::u32string text;
  float width = 0.0f;
};

float Measure(const std::u32string& text, std::size_t begin, std::size_t end, const TextLayout::Settings& s) {
  float width = 0.0f;
  int glyphs = 0;
  for (std::size_t i = begin; i < end; ++i) {
    const float advance = TextLayout::GlyphAdvance(text[i], s.fontSize);
    if (advance <= 0.0f) continue;
    width += advance;
    ++glyphs;
  }
  return glyphs > 1 ? width + static_cast<float>(s.spacingX * (glyphs - 1)) : width;
}

// WrapParagraph: greedy wrapping of one paragraph; breaks at the last space or wide glyph that
// fits, or inside a word that is longer than the whole line.
void WrapParagraph(const std::u32string& text, const TextLayout::Settings& s, float maxWidth,
                   std::vector<Line>& out) {
  const std::size_t n = text.size();
  if (maxWidth <= 0.0f) {
    out.push_back({text, Measure(text, 0, n, s)});
    return;
  }
  std::size_t start = 0;
  while (true) {
    while (start < n && text[start] == U' ') ++start;
    if (start >= n) return;
    float width = 0.0f;
    bool anyGlyph = false;
    std::size_t end = start;
    std::size_t lastBreak = std::u32string::npos;
    for (; end < n; ++end) {
      const float advance = TextLayout::GlyphAdvance(text[end], s.fontSize);
      const float next = width + advance + (anyGlyph && advance > 0.0f ? static_cast<float>(s.spacingX) : 0.0f);
      if (next > maxWidth && end > start) break;
      width = next;
      anyGlyph = anyGlyph || advance > 0.0f;
      if (text[end] == U' ') lastBreak = end;
      else if (BreaksAround(text[end])) lastBreak = end + 1;
      if (end + 1 < n && BreaksAround(text[end + 1])) lastBreak = end + 1;
    }
    if (end < n && lastBreak != std::u32string::npos && lastBreak > start) end = lastBreak;
    std::size_t trimmed = end;
    while (trimmed > start && text[trimmed - 1] == U' ') --trimmed;
    out.push_back({text.substr(start, trimmed - start), Measure(text, start, trimmed, s)});
    if (end >= n) return;
    start = end;
  }
}

std::vector<Line> Wrap(const std::u32string& visible, const TextLayout::Settings& s, float maxWidth) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t nl = visible.find(U'\n', start);
    const std::u32string paragraph = visible.substr(start, nl == std::u32string::npos ? nl : nl - start);
    std::vector<Line> part;
    WrapParagraph(paragraph, s, maxWidth, part);
    if (part.empty()) part.push_back({});
    lines.insert(lines.end(), part.begin(), part.end());
    if (nl == std::u32string::npos) break;
    start = nl + 1;
  }
  return lines;
}

float HeightOf(std::size_t lineCount, const TextLayout::Settings& s) {
  if (lineCount == 0) return 0.0f;
  return static_cast<float>(lineCount) * static_cast<float>(s.fontSize) +
         static_cast<float>(lineCount - 1) * static_cast<float>(s.spacingY);
}

TextLayout::Result ToResult(const std::vector<Line>& lines, std::size_t count, const TextLayout::Settings& s) {
  TextLayout::Result result;
  result.fontSize = s.fontSize;
  float width = 0.0f;
  for (std::size_t i = 0; i < count; ++i) {
    std::string utf8;
    for (char32_t c : lines[i].text) Utf8::Append(utf8, c);
    result.lines.push_back(std::move(utf8));
    width = std::max(width, lines[i].width);
  }
  result.size = {width, HeightOf(count, s)};
  return result;
}

}  // namespace

namespace {
TextLayout::GlyphMetric& InstalledMetric() {
  static TextLayout::GlyphMetric metric;
  return metric;
}
}  // namespace

void TextLayout::SetGlyphMetric(GlyphMetric metric) { InstalledMetric() = std::move(metric); }

float TextLayout::GlyphAdvance(char32_t c, int fontSize) {
  if (c < 0x20 || c == 0x7F) return 0.0f;
  if (const GlyphMetric& metric = InstalledMetric()) return metric(c, fontSize);
  return BuiltInGlyphAdvance(c, fontSize);
}

float TextLayout::BuiltInGlyphAdvance(char32_t c, int fontSize) {
  if (c < 0x20 || c == 0x7F) return 0.0f;
  const float size = static_cast<float>(std::max(fontSize, 0));
  return IsWide(c) ? size : size * 0.5f;
}

TextLayout::Result TextLayout::Build(std::string_view text, const Settings& settings, float maxWidth,
                                     float maxHeight, Fit fit) {
  const std::u32string visible = Visible(Utf8::ToCodePoints(text), settings.encoding);
  if (fit == Fit::Shrink && (maxWidth > 0.0f || maxHeight > 0.0f)) {
    Settings s = settings;
    for (; s.fontSize > 1; --s.fontSize) {
      const auto lines = Wrap(visible, s, maxWidth);
      const bool fitsWidth = maxWidth <= 0.0f ||
          std::all_of(lines.begin(), lines.end(), [&](const Line& l) { return l.width <= maxWidth; });
      if (fitsWidth && (maxHeight <= 0.0f || HeightOf(lines.size(), s) <= maxHeight)) {
        return ToResult(lines, lines.size(), s);
      }
    }
    const auto lines = Wrap(visible, s, maxWidth);
    return ToResult(lines, lines.size(), s);
  }
  const auto lines = Wrap(visible, settings, maxWidth);
  std::size_t count = lines.size();
  if (fit == Fit::Clamp && maxHeight > 0.0f) {
    while (count > 0 && HeightOf(count, settings) > maxHeight) --count;
  }
  return ToResult(lines, count, settings);
}

std::string TextLayout::StripMarkup(std::string_view text) {
  std::string out;
  for (char32_t c : Visible(Utf8::ToCodePoints(text), true)) Utf8::Append(out, c);
  return out;
}

void TextLayout::TaggedCodePoints(std::string_view text, bool encoding, std::vector<TaggedCodePoint>& out) {
  out.clear();
  const std::u32string all = Utf8::ToCodePoints(text);
  std::vector<Color> stack;
  int run = 0;
  for (std::size_t i = 0; i < all.size();) {
    if (encoding) {
      if (auto tag = ReadTag(all, i)) {
        if (tag->color) stack.push_back(*tag->color);
        else if (!stack.empty()) stack.pop_back();
        ++run;
        i += tag->length;
        continue;
      }
    }
    out.push_back({all[i++], stack.empty() ? std::nullopt : std::optional<Color>(stack.back()), run});
  }
}

std::vector<ColorRun> TextLayout::ColorRuns(std::string_view text, Color base) {
  std::vector<TaggedCodePoint> tagged;
  TaggedCodePoints(text, true, tagged);
  std::vector<ColorRun> runs;
  for (std::size_t i = 0; i < tagged.size(); ++i) {
    if (i == 0 || tagged[i].run != tagged[i - 1].run) runs.push_back({{}, tagged[i].ColorOver(base)});
    Utf8::Append(runs.back().text, tagged[i].c);
  }
  return runs;
}

}  // namespace engine
