#include "engine/text/ArabicShaper.h"

#include <gtest/gtest.h>

#include "engine/crypto/Utf8.h"

namespace engine {
namespace {

std::string U(std::u32string_view codePoints) { return Utf8::FromCodePoints(codePoints); }

struct ShapeCase {
  const char* name;
  std::u32string logical;
  std::u32string display;
  ArabicShapeOptions options;
};

TEST(ArabicShaper, JoinsLettersAndReversesToDisplayOrder) {
  const ShapeCase cases[] = {
      // meem-reh-hah-beh-alef: reh and alef do not join onward, so hah starts a new join.
      {"marhaba", U"\u0645\u0631\u062D\u0628\u0627", U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3", {}},
      // seen-lam-alef-meem: lam and alef become one final ligature, meem stands alone.
      {"salam", U"\u0633\u0644\u0627\u0645", U"\uFEE1\uFEFC\uFEB3", {}},
      {"tashkeel dropped", U"\u0633\u064E\u0644\u0627\u0645\u064C", U"\uFEE1\uFEFC\uFEB3", {}},
      {"brackets mirrored", U"(\u0633\u0644\u0627\u0645)", U"(\uFEE1\uFEFC\uFEB3)", {}},
      // ain-dal-dal then digits: the number keeps its own left-to-right order.
      {"digits", U"\u0639\u062F\u062F 12", U"\u0661\u0662 \uFEA9\uFEAA\uFECB", {.arabicIndicDigits = true}},
      {"digits kept", U"\u0639\u062F\u062F 12", U"12 \uFEA9\uFEAA\uFECB", {}},
      {"latin untouched", U"Hello, world! 42", U"Hello, world! 42", {.arabicIndicDigits = false}},
      {"lines kept", U"\u0633\u0644\u0627\u0645\nab", U"\uFEE1\uFEFC\uFEB3\nab", {}},
      {"empty", U"", U"", {}},
  };
  for (const ShapeCase& c : cases) {
    EXPECT_EQ(Utf8::ToCodePoints(ArabicShaper::Shape(U(c.logical), c.options)), c.display) << c.name;
  }
}

TEST(ArabicShaper, KeepsTashkeelWhenAsked) {
  const std::string shaped = ArabicShaper::Shape(U(U"\u0633\u064E\u0644\u0627\u0645"), {.keepTashkeel = true});
  EXPECT_NE(Utf8::ToCodePoints(shaped).find(U'\u064E'), std::u32string::npos);
}

}  // namespace
}  // namespace engine
