// Arabic display form: letters joined into their contextual presentation forms (with the
// lam-alef ligatures) and the text put into right-to-left display order, for a renderer that
// draws glyphs left to right and knows nothing of bidirectional text.
//
// Each line (split at "\n") is its own paragraph: right to left unless its first strong letter
// is left-to-right, so Latin-only text comes back unchanged. Brackets are mirrored in
// right-to-left runs. Options drop the diacritics (tashkeel) and write digits 0-9 as
// Arabic-Indic digits (U+0660..U+0669).
//
// Example:
//   std::string shown = engine::ArabicShaper::Shape(arabicText);
//   std::string typed = engine::ArabicShaper::Shape(logical, {.keepTashkeel = false,
//                                                            .arabicIndicDigits = true});
#pragma once

#include <string>
#include <string_view>

namespace engine {

struct ArabicShapeOptions {
  // keepTashkeel: false drops the Arabic combining marks (harakat, shadda, sukun, Quranic marks)
  // and their spacing presentation forms before shaping.
  bool keepTashkeel = false;
  // arabicIndicDigits: true writes the digits 0-9 as U+0660..U+0669.
  bool arabicIndicDigits = false;
};

class ArabicShaper {
 public:
  // Shape: the display form of a logical-order UTF-8 text (ill-formed bytes become U+FFFD).
  static std::string Shape(std::string_view logical, ArabicShapeOptions options = {});
};

}  // namespace engine
