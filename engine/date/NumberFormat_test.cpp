/*
 * Checks number text in both directions through NumberFormat's public functions, mostly with
 * tables of value, format and expected text whose failures print the row. Most rows stand alone,
 * but the pattern test depends on the order of its rows, because the tokenizer keeps the last
 * pattern between calls. Two tests need a setting around the calls: one captures the log, the
 * other switches the process locale and restores it before comparing.
 */
#include "engine/date/NumberFormat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "testing/CommaDecimalLocale.h"

namespace engine {
namespace {

// One table row. T picks the Format overload, so the table's type decides whether a value is
// formatted as an integer, a float or a double.
template <typename T>
struct NumberCase {
  T value;
  const char* format;
  const char* expected;
};

TEST(NumberFormat, FormatsIntegers) {
  // Zero in "#,#" expects empty text, since "#" prints no digit that is not significant. 12345
  // with "G3" has five integer digits for a precision of three, so it takes exponent form.
  const NumberCase<std::int32_t> cases[] = {
      {1234567, "N0", "1,234,567"}, {-1234567, "N0", "-1,234,567"}, {999, "N0", "999"}, {0, "N0", "0"},
      {1234, "N", "1,234.00"},      {7, "D2", "07"},                {-7, "D2", "-07"},  {123, "D2", "123"},
      {5, "D3", "005"},             {5, "00", "05"},                {1234, "#,#", "1,234"},
      {0, "#,#", ""},               {-1234567, "#,#", "-1,234,567"}, {255, "X2", "FF"}, {10, "x4", "000a"},
      {-1, "X", "FFFFFFFF"},        {42, "", "42"},                 {std::numeric_limits<std::int32_t>::min(), "", "-2147483648"},
      {12345, "G3", "1.23E+04"},    {3, "0.0", "3.0"},              {3, "F1", "3.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value << " " << c.format;
  // The hexadecimal width follows the type: -1 takes sixteen digits here and eight as a 32-bit
  // value.
  EXPECT_EQ(NumberFormat::Format(std::int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(NumberFormat::Format(std::int64_t{9'000'000'000}, "N0"), "9,000,000,000");
}

TEST(NumberFormat, RoundsDoublesForDisplayHalfAwayFromZero) {
  // 1.005 is stored slightly below its written value, yet expects "1.01": its 15 digits are
  // exactly 1.005, and the half is rounded from those. 9.96 carries into a new integer digit, and
  // -0.04 loses its sign on becoming zero.
  const NumberCase<double> cases[] = {
      {2.5, "N0", "3"},          {-2.5, "N0", "-3"},     {3.5, "N0", "4"},         {0.05, "0.0", "0.1"},
      {1.25, "f1", "1.3"},       {1.005, "F2", "1.01"},  {-0.04, "0.0", "0.0"},    {-0.04, "F1", "0.0"},
      {1234.5678, "#,##0.00", "1,234.57"},               {0.5, "#,#", "1"},        {0.4, "#,#", ""},
      {1.5, "0.##", "1.5"},      {2.0, "0.##", "2"},     {9.96, "0.0", "10.0"},    {1e21, "N0", "1,000,000,000,000,000,000,000"},
      {1234.5, "N", "1,234.50"}, {0.125, "F", "0.13"},   {5.0, "00", "05"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value << " " << c.format;
}

// A count-down formats one pattern every frame, so the last pattern read is kept: the same pattern
// again, a pattern cut at its ";" section, and a switch back and forth must each read as written.
TEST(NumberFormat, APatternReadAgainOrInTurnWithOthersFormatsTheSame) {
  // The order matters. The second "0.0" and the second "0;(0)" use the kept tokens, the latter a
  // list cut at the ";", and the later "0.0" rows return after other patterns have replaced it.
  const NumberCase<double> cases[] = {
      {2.94, "0.0", "2.9"},  {2.86, "0.0", "2.9"},      {2.5, "'t='0.0", "t=2.5"}, {-3.0, "0;(0)", "-3"},
      {-3.0, "0;(0)", "-3"}, {1234.5, "#,##0", "1,235"}, {0.25, "0.0", "0.3"},    {7.0, "\\#0", "#7"},
      // More tokens than a short pattern's room (its last "0" is a third decimal), then a short one.
      {1234567.891, "#,##0.00 'units' [0]", "1,234,567.89 units [1]"}, {2.94, "0.0", "2.9"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value << " " << c.format;
}

TEST(NumberFormat, WritesTheGeneralForm) {
  // 9999999 has seven integer digits, the most a float shows plainly, and 10000000 has one more.
  // 0.0001 and 0.00001 lie on either side of the lower limit.
  const NumberCase<float> floats[] = {
      {15000000.0f, "", "1.5E+07"}, {10000000.0f, "", "1E+07"}, {9999999.0f, "", "9999999"},
      {1234.5f, "", "1234.5"},      {0.35f, "", "0.35"},        {0.15f * 100, "", "15"},
      {0.125f * 100, "", "12.5"},   {1.0f / 3, "", "0.3333333"}, {1.0f / 3, "R", "0.333333343"},
      {0.0001f, "", "0.0001"},      {0.00001f, "", "1E-05"},    {-0.0f, "", "0"},
      {-2.5f, "G", "-2.5"},         {123456789.0f, "G", "1.234568E+08"}, {0.5f, "g2", "0.5"},
  };
  for (const auto& c : floats) EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value << " " << c.format;
  // The same limit for doubles is 15 integer digits: 123456789012345 is written out and 1e15, with
  // 16, is not.
  const NumberCase<double> doubles[] = {
      {0.1 + 0.2, "", "0.3"},   {0.1 + 0.2, "R", "0.30000000000000004"}, {1e15, "", "1E+15"},
      {123456789012345.0, "", "123456789012345"}, {-1.5e-7, "", "-1.5E-07"}, {2.0, "R", "2"},
  };
  for (const auto& c : doubles) EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value << " " << c.format;
  EXPECT_EQ(NumberFormat::Format(std::numeric_limits<float>::infinity()), "Infinity");
  EXPECT_EQ(NumberFormat::Format(-std::numeric_limits<double>::infinity()), "-Infinity");
  EXPECT_EQ(NumberFormat::Format(std::nanf("")), "NaN");
}

TEST(NumberFormat, GeneralFloatTextReadsBackToTheSameValue) {
  // Takes in the largest float and the smallest normal one. 16777217 becomes 16777216 as a float,
  // which seven digits cannot hold, so "R" has to use the longer form.
  for (float v : {0.1f, 1.0f / 3, 16777217.0f, 3.4028235e38f, 1.17549435e-38f, -7.5e-10f, 123456.789f}) {
    const std::string text = NumberFormat::Format(v, "R");
    EXPECT_EQ(NumberFormat::ParseFloat(text), v) << text;
  }
}

TEST(NumberFormat, IntegerFormatOnARealIsReportedAndFallsBack) {
  // Must exist before the Format call, whose error it is to record.
  LogCapture log(true);
  EXPECT_EQ(NumberFormat::Format(2.5, "D2"), "2.5");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "\"D2\""));
}

TEST(NumberFormat, ParsesIntegersStrictly) {
  EXPECT_EQ(NumberFormat::ParseInt32(" 42\t"), 42);
  EXPECT_EQ(NumberFormat::ParseInt32("+7"), 7);
  EXPECT_EQ(NumberFormat::ParseInt32("-2147483648"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(NumberFormat::ParseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
  // The first two lie one past either end of the range. "1,000" is refused here although
  // ParseDouble accepts separators.
  for (const char* bad : {"2147483648", "-2147483649", "1.0", "", " ", "1,000", "0x10", "- 1", "12a", "+"}) {
    EXPECT_EQ(NumberFormat::ParseInt32(bad), std::nullopt) << bad;
  }
}

TEST(NumberFormat, ParsesRealsInTheEnUsForm) {
  // "1,5" reads as 15 because the comma only separates groups, and "1e-400" is too small for a
  // double and reads as zero.
  const std::pair<const char*, double> good[] = {
      {"1.5", 1.5},    {"1,234.5", 1234.5}, {" -2.5e3 ", -2500.0}, {".5", 0.5},   {"5.", 5.0},
      {"+1E-2", 0.01}, {"1,5", 15.0},       {"1e-400", 0.0},       {"007", 7.0}};
  for (const auto& [text, value] : good) EXPECT_EQ(NumberFormat::ParseDouble(text), value) << text;
  // "1.5,0" fails because separators end at the point, and "1e400" because it is too large.
  for (const char* bad : {"", "abc", "1.2.3", ",5", "1e", "1e+", "1.5f", "1e400", "- 1", "1.5,0", "."}) {
    EXPECT_EQ(NumberFormat::ParseDouble(bad), std::nullopt) << bad;
  }
  EXPECT_TRUE(std::isinf(*NumberFormat::ParseDouble("-Infinity")));
  EXPECT_TRUE(std::isnan(*NumberFormat::ParseFloat("NaN")));
  EXPECT_EQ(NumberFormat::ParseFloat("1.5"), 1.5f);
  // Finite as a double, but above the largest float, about 3.4e38.
  EXPECT_EQ(NumberFormat::ParseFloat("3.5e38"), std::nullopt);
}

TEST(NumberFormat, IgnoresACommaDecimalProcessLocale) {
  testing::CommaDecimalLocale locale;
  const char* chosen = locale.Name();
  if (chosen == nullptr) GTEST_SKIP() << "no comma-decimal locale installed";
  // Shows that the locale really took effect; without it the test could pass while proving
  // nothing. It is read before Restore for that reason.
  const bool commaDecimal = std::localeconv()->decimal_point[0] == ',';
  const std::optional<double> parsed = NumberFormat::ParseDouble("1.5");
  const std::string written = NumberFormat::Format(1234.5, "N1");
  locale.Restore();
  EXPECT_TRUE(commaDecimal) << chosen;
  EXPECT_EQ(parsed, 1.5);
  EXPECT_EQ(written, "1,234.5");
}

}  // namespace
}  // namespace engine
