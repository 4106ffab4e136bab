/*
 * Turns logical-order text into glyph order for display, one line at a time. Shape splits at
 * newlines, and ShapeLine filters each line through Prepare, then has FriBidi work out directions,
 * join letters and reorder the result. The steps share parallel arrays with one entry per code
 * point, so filtering must come before they are sized.
 */
#include "engine/text/ArabicShaper.h"

#include <fribidi.h>

#include <vector>

#include "engine/crypto/Utf8.h"

namespace engine {
namespace {

// The gaps between the ranges matter: U+06DD, U+06E5 and U+06E9, for instance, are signs or
// letters, not combining marks, and stay in the text.
bool IsTashkeel(char32_t c) {
  return (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
         (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) || c == 0x06E7 || c == 0x06E8 ||
         (c >= 0x06EA && c <= 0x06ED) ||
         // spacing and medial presentation forms of the harakat
         (c >= 0xFE70 && c <= 0xFE72) || c == 0xFE74 || (c >= 0xFE76 && c <= 0xFE7F);
}

std::u32string Prepare(std::string_view line, const ArabicShapeOptions& options) {
  std::u32string text;
  for (char32_t c : Utf8::ToCodePoints(line)) {
    if (!options.keepTashkeel && IsTashkeel(c)) continue;
    // Keeps the digit's offset from zero: '7' becomes U+0667.
    if (options.arabicIndicDigits && c >= U'0' && c <= U'9') c = 0x0660 + (c - U'0');
    text.push_back(c);
  }
  return text;
}

std::string ShapeLine(std::string_view line, const ArabicShapeOptions& options) {
  const std::u32string prepared = Prepare(line, options);
  if (prepared.empty()) return {};
  std::vector<FriBidiChar> text(prepared.begin(), prepared.end());
  const auto length = static_cast<FriBidiStrIndex>(text.size());

  std::vector<FriBidiCharType> types(text.size());
  std::vector<FriBidiBracketType> brackets(text.size());
  std::vector<FriBidiLevel> levels(text.size());
  std::vector<FriBidiArabicProp> joining(text.size());
  fribidi_get_bidi_types(text.data(), length, types.data());
  fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
  // A weak default: the first strong letter decides, and right to left applies only to a line
  // without one.
  FriBidiParType direction = FRIBIDI_PAR_WRTL;
  // FriBidi fails only when it cannot allocate; the text as typed is then the best left.
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0) {
    return std::string(line);
  }
  fribidi_get_joining_types(text.data(), length, joining.data());
  fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
  const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
  // Replaces letters in place while they are still in logical order; reordering first would
  // separate the neighbours that joining and ligatures depend on.
  fribidi_shape(flags, levels.data(), length, joining.data(), text.data());
  if (fribidi_reorder_line(flags, types.data(), length, 0, direction, levels.data(), text.data(), nullptr) == 0) {
    return std::string(line);
  }

  std::string out;
  out.reserve(line.size());
  for (FriBidiChar c : text) {
    // A ligature leaves a filler where its second letter was.
    if (c != FRIBIDI_CHAR_FILL) Utf8::Append(out, c);
  }
  return out;
}

}  // namespace

std::string ArabicShaper::Shape(std::string_view logical, ArabicShapeOptions options) {
  std::string out;
  out.reserve(logical.size());
  // Ends after the piece that has no newline behind it, so "a\n" yields "a", the newline and an
  // empty last line.
  for (std::size_t start = 0;;) {
    const std::size_t end = logical.find('\n', start);
    out += ShapeLine(logical.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start), options);
    if (end == std::string_view::npos) break;
    out.push_back('\n');
    start = end + 1;
  }
  return out;
}

}  // namespace engine
