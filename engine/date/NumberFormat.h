// Number text in the en-US culture, whatever the process locale: formatting with the format
// strings the game's texts use, and strict parsing.
//
// Formats: "G"/"R" and "" (general: 7 significant digits for float, 15 for double, all digits
// for integers; exponent form "1.5E+07" once the exponent reaches the precision, or below 1E-05;
// "R" adds digits until the text reads back as the same value), "D<n>" (integers, at least n
// digits), "F<n>" (n decimals, 2 by default), "N<n>" (as F with thousands separators), "X<n>"
// (integers, upper-case hexadecimal; "x" lower case), and custom patterns of "0", "#", "." and
// "," with literal text ("00", "0.0", "#,#", "#,##0.00"). Floating-point values are first taken
// to their 7 (float) or 15 (double) significant digits, then rounded for display with halves away
// from zero; a result that rounds to zero has no minus sign. An unknown format or "D"/"X" on a
// floating-point value logs an error and gives the general form.
//
// Parsing takes leading and trailing blanks and a leading sign; reals take "." as the decimal
// point, "," as a digit-group separator in the integer part, an exponent, and "Infinity",
// "-Infinity", "NaN". Out-of-range values and any other text give nothing.
//
// Example:
//   engine::NumberFormat::Format(1234567, "N0");         // "1,234,567"
//   engine::NumberFormat::Format(7, "D2");               // "07"
//   engine::NumberFormat::Format(15000000.0f);           // "1.5E+07"
//   std::optional<float> speed = engine::NumberFormat::ParseFloat("1.5");   // also under de_DE
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class NumberFormat {
 public:
  static std::string Format(std::int32_t value, std::string_view format = {});
  static std::string Format(std::int64_t value, std::string_view format = {});
  static std::string Format(double value, std::string_view format = {});
  static std::string Format(float value, std::string_view format = {});

  static std::optional<std::int32_t> ParseInt32(std::string_view text);
  static std::optional<std::int64_t> ParseInt64(std::string_view text);
  static std::optional<double> ParseDouble(std::string_view text);
  // ParseFloat: read as a double, then narrowed; a value beyond the float range gives nothing.
  static std::optional<float> ParseFloat(std::string_view text);
};

}  // namespace engine
