/*
 * Turns numbers into text and text into numbers without consulting the process locale. For
 * formatting, ParseStandard tells a one-letter format from a custom pattern, the value becomes a
 * Decimal, and Fixed, General or Custom rounds its own copy and writes the characters; the "D",
 * "X" and "R" forms of integers work on the integer directly. NaN and infinities are answered
 * before a Decimal is built. Parsing trims blanks, checks the shape of the text by hand and leaves
 * the conversion to std::from_chars. The token list in NumberFormatTokenize is kept between calls,
 * one per thread.
 */
#include "engine/date/NumberFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Significant digits a real is taken to. The lower counts hide binary noise, so 0.1 + 0.2 shows as
// 0.3; 9 and 17 digits are enough for a float or double to read back exactly.
constexpr int kFloatDigits = 7;
constexpr int kFloatRoundTripDigits = 9;
constexpr int kDoubleDigits = 15;
constexpr int kDoubleRoundTripDigits = 17;
constexpr int kDefaultDecimals = 2;

// A number as decimal digits: value = 0.d1 d2 d3 ... x 10^scale. No leading or trailing zeros
// in `digits`; zero has no digits.
struct Decimal {
  // 1200 is held as "12" with scale 4, and 0.05 as "5" with scale -1.
  std::string digits;
  int scale = 0;
  bool negative = false;
};

// Restores the Decimal's rules after its digits change. The scale stays put when trailing zeros
// go, because it counts from the front: "100" and "1", both with scale 3, are the same value.
void Normalize(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) {
    d.scale = 0;
    d.negative = false;  // a value shown as zero carries no sign
  }
}

Decimal FromMagnitude(std::uint64_t magnitude, bool negative) {
  Decimal d;
  d.digits = std::to_string(magnitude);
  if (magnitude == 0) d.digits.clear();
  // Taken before Normalize drops trailing zeros: the scale of 1200 is 4 although two digits
  // remain.
  d.scale = static_cast<int>(d.digits.size());
  d.negative = negative;
  Normalize(d);
  return d;
}

template <typename Int>
Decimal FromInteger(Int value) {
  // Widening -5 to 64 bits gives 2^64 - 5, and taking that from zero wraps round to 5.
  const bool negative = value < 0;
  // Negate in unsigned arithmetic so the most negative value has a magnitude too.
  const auto magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  return FromMagnitude(magnitude, negative);
}

// FromFloating: `significant` correctly rounded digits of a finite value.
template <typename Real>
Decimal FromFloating(Real value, int significant) {
  Decimal d;
  d.negative = std::signbit(value);
  if (value == 0) {
    Normalize(d);
    return d;
  }
  char buffer[64];
  // Scientific form puts one digit before the point, so significant - 1 digits follow it.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, significant - 1);
  const std::string_view text(buffer, ec == std::errc() ? static_cast<std::size_t>(end - buffer) : 0);
  const std::size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (c != '.') d.digits.push_back(c);
  }
  // The written exponent belongs to d.ddd but the scale to 0.dddd, hence the + 1: 1.5e+07 gives
  // "15" with scale 8. atoi accepts the "+" that from_chars would refuse, and needs the terminated
  // copy.
  d.scale = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
  Normalize(d);
  return d;
}

// NumberFormatRound: keeps `keep` digits, rounding the rest half away from zero.
void NumberFormatRound(Decimal& d, int keep) {
  // Here the first dropped place lies ahead of the stored digits and is a zero, so the value
  // rounds to nothing: 0.004 at one decimal has scale -2 and keep -1.
  if (keep < 0) {
    d.digits.clear();
  } else if (keep < static_cast<int>(d.digits.size())) {
    // With keep 0 the first digit alone decides: 0.05 at one decimal has scale -1, its "5" is cut
    // but rounds up, and the result is "1" with scale 0, which is 0.1.
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
      // Carries leftwards over nines. 9.96 at one decimal keeps "99", which turns into "00" with a
      // 1 put in front; the raised scale makes it 10.0.
      int i = keep - 1;
      while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') d.digits[static_cast<std::size_t>(i--)] = '0';
      if (i < 0) {
        d.digits.insert(d.digits.begin(), '1');
        ++d.scale;
      } else {
        ++d.digits[static_cast<std::size_t>(i)];
      }
    }
  }
  Normalize(d);
}

// Gives '0' for an index outside the stored digits. That supplies the trailing zeros Normalize
// dropped as well as the zeros right after the point in 0.05, so callers need no range checks.
char DigitAt(const Decimal& d, int index) {
  return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(index)] : '0';
}

std::string Fixed(Decimal d, int decimals, bool grouping) {
  // Rounding may raise the scale or reset it to 0, so the integer and decimal loops must run on
  // the rounded value.
  NumberFormatRound(d, d.scale + decimals);
  std::string out = d.negative ? "-" : "";
  if (d.scale > 0) {
    for (int q = 0; q < d.scale; ++q) {
      // A comma precedes a digit when a multiple of three digits is still to come: for 1234567,
      // with scale 7, at q = 1 and q = 4.
      if (grouping && q > 0 && (d.scale - q) % 3 == 0) out.push_back(',');
      out.push_back(DigitAt(d, q));
    }
  } else {
    out.push_back('0');
  }
  if (decimals > 0) {
    out.push_back('.');
    for (int j = 0; j < decimals; ++j) out.push_back(DigitAt(d, d.scale + j));
  }
  return out;
}

std::string General(Decimal d, int precision, char exponentChar) {
  NumberFormatRound(d, precision);
  // Read after rounding, because a carry can push a value into exponent form: 999.96 at precision
  // 3 becomes "1" with scale 4, and 4 > 3 gives "1E+03".
  int position = d.scale;
  bool scientific = false;
  // Scale -3 covers values from 0.0001 up, which are written plainly; 0.00001 has scale -4. In
  // exponent form one digit stands before the point.
  if (position > precision || position < -3) {
    position = 1;
    scientific = true;
  }
  std::string out = d.negative ? "-" : "";
  int index = 0;
  const int size = static_cast<int>(d.digits.size());
  if (position > 0) {
    do {
      out.push_back(DigitAt(d, index++));
    } while (--position > 0);
  } else {
    out.push_back('0');
  }
  // For 0.05 the position is still -1 here and yields the one zero between the point and the 5. A
  // whole number has used up its digits by now and gets no point.
  if (index < size || position < 0) {
    out.push_back('.');
    for (; position < 0; ++position) out.push_back('0');
    while (index < size) out.push_back(DigitAt(d, index++));
  }
  if (scientific) {
    const int exponent = d.digits.empty() ? 0 : d.scale - 1;
    out.push_back(exponentChar);
    out.push_back(exponent < 0 ? '-' : '+');
    const std::string digits = std::to_string(std::abs(exponent));
    if (digits.size() < 2) out.push_back('0');
    out += digits;
  }
  return out;
}

// Custom patterns: "0" always prints a digit, "#" only a significant one, the first "." is the
// decimal point, a "," between integer placeholders turns on thousands groups. Quoted text and
// backslash-escaped characters are literals. Only the first ";" section is used.
struct Token {
  enum Kind { Zero, Hash, Point, Comma, Literal } kind;
  std::string text;
};

// PatternTokens: the tokens of the last pattern read, kept per thread: a count-down formats its
// pattern every frame, and reading it afresh would allocate each time. A short pattern's tokens
// lie in room the list is made with, so even the process's first count-down allocates nothing; a
// longer pattern moves them all to the heap.
class PatternTokens {
 public:
  static constexpr std::size_t kInline = 16;

  std::span<const Token> view() const {
    // The span points into this object, so a later clear or push_back makes it stale.
    return spilled_ ? std::span<const Token>(spill_) : std::span<const Token>(inline_.data(), count_);
  }
  void clear() {
    count_ = 0;
    spill_.clear();
    spilled_ = false;
  }
  void push_back(Token token) {
    if (!spilled_ && count_ < kInline) {
      inline_[count_].kind = token.kind;
      // Copying into the slot's own string lets it reuse room left by an earlier pattern.
      inline_[count_].text.assign(token.text);
      ++count_;
      return;
    }
    // The first token beyond the inline room takes the earlier ones along, so that view can hand
    // out one contiguous run in pattern order.
    if (!spilled_) {
      spill_.assign(inline_.begin(), inline_.begin() + static_cast<std::ptrdiff_t>(count_));
      spilled_ = true;
    }
    spill_.push_back(std::move(token));
  }

 private:
  std::array<Token, kInline> inline_{};
  std::size_t count_ = 0;
  std::vector<Token> spill_;
  bool spilled_ = false;
};

// NumberFormatTokenize: the pattern's tokens, read once per pattern and thread.
std::span<const Token> NumberFormatTokenize(std::string_view format) {
  thread_local PatternTokens tokens;
  thread_local std::string tokenized;  // "" matches the empty token list it starts with
  // The span refers to this thread's list and holds until a different pattern is read on the same
  // thread. Custom finishes with it before returning.
  if (format == tokenized) return tokens.view();
  tokenized.assign(format);
  tokens.clear();
  bool seenPoint = false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    switch (c) {
      case '0': tokens.push_back({Token::Zero, {}}); break;
      case '#': tokens.push_back({Token::Hash, {}}); break;
      case ',': tokens.push_back({Token::Comma, {}}); break;
      // The kept key is the whole pattern, later sections included, so reading it again finds this
      // same shortened list.
      case ';': return tokens.view();
      case '.':
        // Later points are dropped and do not even appear as literals.
        if (!seenPoint) tokens.push_back({Token::Point, {}});
        seenPoint = true;
        break;
      case '\\':
        // Stepping over the escaped character keeps it from being read as a placeholder: \#0 is a
        // literal "#" followed by a digit. A backslash at the very end adds nothing.
        if (i + 1 < format.size()) tokens.push_back({Token::Literal, std::string(1, format[++i])});
        break;
      case '\'':
      case '"': {
        const std::size_t close = format.find(c, i + 1);
        // A quote that is never closed runs to the end of the pattern. Otherwise the loop resumes
        // just after the closing quote.
        const std::size_t stop = close == std::string_view::npos ? format.size() : close;
        tokens.push_back({Token::Literal, std::string(format.substr(i + 1, stop - i - 1))});
        i = stop;
        break;
      }
      default: tokens.push_back({Token::Literal, std::string(1, c)});
    }
  }
  return tokens.view();
}

// Works in two passes over the tokens: the first counts placeholders, which settles rounding,
// padding and grouping, and the second writes digits and literals in pattern order.
std::string Custom(Decimal d, std::string_view format) {
  const std::span<const Token> tokens = NumberFormatTokenize(format);
  // firstIntZero is the index of the leftmost "0" among the integer placeholders, -1 if there is
  // none; lastDecimalZero is the 1-based place of the last "0" after the point, 0 if there is
  // none.
  int intPlaces = 0, firstIntZero = -1, decimalPlaces = 0, lastDecimalZero = 0;
  bool afterPoint = false, grouping = false, placeholderBefore = false, pendingComma = false;
  for (const Token& t : tokens) {
    const bool placeholder = t.kind == Token::Zero || t.kind == Token::Hash;
    if (t.kind == Token::Point) afterPoint = true;
    if (!placeholder) {
      if (t.kind == Token::Comma && placeholderBefore && !afterPoint) pendingComma = true;
      continue;
    }
    if (afterPoint) {
      ++decimalPlaces;
      if (t.kind == Token::Zero) lastDecimalZero = decimalPlaces;
    } else {
      // A comma counts only once another integer placeholder follows it, so "0," does not group.
      if (pendingComma) grouping = true;
      if (t.kind == Token::Zero && firstIntZero < 0) firstIntZero = intPlaces;
      ++intPlaces;
      placeholderBefore = true;
    }
  }
  NumberFormatRound(d, d.scale + decimalPlaces);
  // Places from the leftmost "0" to the point are padded: "#,##0" has four places with its zero at
  // index 3, so at least one digit shows, while "#,#" shows none for zero.
  const int minIntDigits = firstIntZero < 0 ? 0 : intPlaces - firstIntZero;
  const int intDigits = std::max(d.scale, minIntDigits);
  const int significantDecimals = std::max(0, static_cast<int>(d.digits.size()) - d.scale);
  // A "0" forces its decimal place and those before it, and "#" adds only places that hold digits:
  // "0.0#" gives "2.0" for 2 and "2.25" for 2.25.
  const int shownDecimals = std::max(lastDecimalZero, std::min(decimalPlaces, significantDecimals));

  // The sign goes ahead of the whole pattern, literals included: "'t='0" turns -1 into "-t=1".
  std::string out = d.negative ? "-" : "";
  auto emitInteger = [&](int q) {  // q: position left of the decimal point, from 1
    // When q exceeds the scale the index is negative and DigitAt supplies the padding zero.
    out.push_back(DigitAt(d, d.scale - q));
    if (grouping && q > 1 && (q - 1) % 3 == 0) out.push_back(',');
  };
  int intSeen = 0, decimalSeen = 0;
  afterPoint = false;
  for (const Token& t : tokens) {
    switch (t.kind) {
      case Token::Zero:
      case Token::Hash:
        if (afterPoint) {
          ++decimalSeen;
          if (decimalSeen <= shownDecimals) out.push_back(DigitAt(d, d.scale + decimalSeen - 1));
        } else {
          // Positions fall towards 1 at the last integer placeholder. For 1234567 in "#,##0" the
          // first placeholder stands at 4, so places 7, 6 and 5 are written there first.
          const int position = intPlaces - intSeen;
          // Digits beyond the placeholders all go out at the first one.
          if (intSeen == 0) {
            for (int q = intDigits; q > position; --q) emitInteger(q);
          }
          // A place beyond intDigits is an unused "#" and writes nothing.
          if (position <= intDigits) emitInteger(position);
          ++intSeen;
        }
        break;
      case Token::Point:
        // With no integer placeholder the integer part still appears, just before the point: ".00"
        // gives "12.50" for 12.5 and ".50" for 0.5.
        if (intPlaces == 0) {
          for (int q = intDigits; q > 0; --q) emitInteger(q);
        }
        afterPoint = true;
        if (shownDecimals > 0) out.push_back('.');
        break;
      case Token::Comma: break;
      case Token::Literal: out += t.text; break;
    }
  }
  return out;
}

// A standard format: one letter and an optional precision of up to two digits.
struct Standard {
  char letter = 'G';
  int precision = -1;  // -1: the format's default
};

// Gives nothing when the text is not a letter with at most two digits, and the callers then treat
// it as a custom pattern. An unknown letter still passes and ends in the callers' default case.
std::optional<Standard> ParseStandard(std::string_view format) {
  if (format.empty()) return Standard{};
  const char letter = format[0];
  if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return std::nullopt;
  const std::string_view rest = format.substr(1);
  if (rest.size() > 2) return std::nullopt;
  // Starts at 0 only when digits follow, so "F0" asks for no decimals while "F" leaves -1 for the
  // default.
  int precision = rest.empty() ? -1 : 0;
  for (char c : rest) {
    if (c < '0' || c > '9') return std::nullopt;
    precision = precision * 10 + (c - '0');
  }
  return Standard{letter, precision};
}

std::string Unsupported(std::string_view format, std::string fallback) {
  Log::Error("unsupported number format \"" + std::string(format) + "\"");
  return fallback;
}

template <typename Int>
std::string FormatInteger(Int value, std::string_view format) {
  const std::optional<Standard> standard = ParseStandard(format);
  if (!standard) return Custom(FromInteger(value), format);
  const int precision = standard->precision;
  switch (standard->letter) {
    case 'G': case 'g':
      // With this precision General neither rounds nor turns to exponent form, so all digits of
      // the integer appear.
      if (precision <= 0) return General(FromInteger(value), std::numeric_limits<int>::max(), 'E');
      return General(FromInteger(value), precision, standard->letter == 'g' ? 'e' : 'E');
    case 'R': case 'r':
      return std::to_string(value);
    case 'D': case 'd': {
      std::string digits = std::to_string(value);
      // The sign is set aside so that padding counts digits alone: -7 with "D2" goes from "7" to
      // "07" to "-07".
      if (value < 0) digits.erase(0, 1);
      if (static_cast<int>(digits.size()) < precision) digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
      return (value < 0 ? "-" : "") + digits;
    }
    case 'X': case 'x': {
      using Unsigned = std::make_unsigned_t<Int>;
      auto bits = static_cast<Unsigned>(value);  // two's complement, as wide as the value's type
      const char* hex = standard->letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
      std::string digits;
      // The body runs before the test so that zero yields one digit.
      do {
        digits.insert(digits.begin(), hex[bits & 0xF]);
        bits = static_cast<Unsigned>(bits >> 4);
      } while (bits != 0);
      // Compared as signed ints, so a missing precision of -1 pads nothing.
      if (static_cast<int>(digits.size()) < precision) digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
      return digits;
    }
    case 'F': case 'f':
      return Fixed(FromInteger(value), precision < 0 ? kDefaultDecimals : precision, false);
    case 'N': case 'n':
      return Fixed(FromInteger(value), precision < 0 ? kDefaultDecimals : precision, true);
    default:
      return Unsupported(format, std::to_string(value));
  }
}

// Reads the text back in the value's own type, since a float's short text read as a double would
// rarely equal the float. The whole text must be used up.
template <typename Real>
bool ReadsBack(const std::string& text, Real value) {
  Real back{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), back);
  return ec == std::errc() && end == text.data() + text.size() && back == value;
}

template <typename Real>
std::string FormatReal(Real value, std::string_view format) {
  constexpr bool isFloat = std::is_same_v<Real, float>;
  constexpr int digits = isFloat ? kFloatDigits : kDoubleDigits;
  constexpr int roundTripDigits = isFloat ? kFloatRoundTripDigits : kDoubleRoundTripDigits;
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

  const std::optional<Standard> standard = ParseStandard(format);
  if (!standard) return Custom(FromFloating(value, digits), format);
  const int precision = standard->precision;
  switch (standard->letter) {
    case 'G': case 'g': {
      const int shown = precision <= 0 ? digits : precision;
      const char exponent = standard->letter == 'g' ? 'e' : 'E';
      // A precision above the usual count needs the longer digits; otherwise the value is cut to
      // the usual count and General rounds that again to `shown`.
      return General(FromFloating(value, shown > digits ? roundTripDigits : digits), shown, exponent);
    }
    case 'R': case 'r': {
      // Tries the short text first: 2.0 stays "2", while the 15 digits of 0.1 + 0.2 read back as
      // 0.3, a different double, and all 17 are used.
      std::string text = General(FromFloating(value, digits), digits, 'E');
      if (ReadsBack(text, value)) return text;
      return General(FromFloating(value, roundTripDigits), roundTripDigits, 'E');
    }
    case 'F': case 'f':
      return Fixed(FromFloating(value, digits), precision < 0 ? kDefaultDecimals : precision, false);
    case 'N': case 'n':
      return Fixed(FromFloating(value, digits), precision < 0 ? kDefaultDecimals : precision, true);
    default:
      return Unsupported(format, General(FromFloating(value, digits), digits, 'E'));
  }
}

// The range from '\t' to '\r' also takes in line feed, vertical tab and form feed.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

template <typename Int>
std::optional<Int> ParseInteger(std::string_view text) {
  text = TrimBlanks(text);
  bool negative = false;
  // One sign is taken here because from_chars refuses "+". The digit check below then rejects a
  // second sign or a blank, as in "- 1".
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  std::uint64_t magnitude = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  const auto max = static_cast<std::uint64_t>(std::numeric_limits<Int>::max());
  if (!negative) {
    if (magnitude > max) return std::nullopt;
    return static_cast<Int>(magnitude);
  }
  // The negative side reaches one further: for 32 bits 2147483648 is accepted after a minus and
  // refused without one.
  if (magnitude > max + 1) return std::nullopt;
  // Negating in unsigned arithmetic and then narrowing gives the lowest value without a signed
  // overflow on the way.
  return static_cast<Int>(std::uint64_t{0} - magnitude);
}

}  // namespace

std::string NumberFormat::Format(std::int32_t value, std::string_view format) { return FormatInteger(value, format); }
std::string NumberFormat::Format(std::int64_t value, std::string_view format) { return FormatInteger(value, format); }
std::string NumberFormat::Format(double value, std::string_view format) { return FormatReal(value, format); }
std::string NumberFormat::Format(float value, std::string_view format) { return FormatReal(value, format); }

std::optional<std::int32_t> NumberFormat::ParseInt32(std::string_view text) { return ParseInteger<std::int32_t>(text); }
std::optional<std::int64_t> NumberFormat::ParseInt64(std::string_view text) { return ParseInteger<std::int64_t>(text); }

std::optional<double> NumberFormat::ParseDouble(std::string_view text) {
  text = TrimBlanks(text);
  // These names must match exactly, including case.
  if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
  if (text == "Infinity" || text == "+Infinity") return std::numeric_limits<double>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<double>::infinity();

  // Rebuild the number without group separators in the form from_chars reads; from_chars
  // ignores the process locale, which is the point.
  std::string clean;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') clean.push_back('-');
    ++i;
  }
  bool digits = false;
  bool significant = false;
  // Both counters locate the first non-zero digit for the range check at the end: "1234" has three
  // digits after it, and "0.001" has two zeros before it.
  int integerDigits = 0, fractionZeros = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      // Group sizes are not checked, so "1,5" reads as 15; a comma before the first digit ends the
      // loop.
      digits = true;
      if (c != '0') significant = true;
      if (significant) ++integerDigits;
      clean.push_back(c);
    } else if (c == ',' && digits) {
      continue;  // a group separator, only after a digit of the integer part
    } else {
      break;
    }
  }
  if (i < text.size() && text[i] == '.') {
    clean.push_back('.');
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      digits = true;
      if (text[i] != '0') significant = true;
      if (!significant) ++fractionZeros;
      clean.push_back(text[i]);
    }
  }
  if (!digits) return std::nullopt;
  int exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    const std::size_t exponentDigits = j;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
    if (j == exponentDigits) return std::nullopt;
    std::string_view written = text.substr(i + 1, j - i - 1);
    // from_chars takes a minus but no plus.
    if (written[0] == '+') written.remove_prefix(1);
    const auto [end, ec] = std::from_chars(written.data(), written.data() + written.size(), exponent);
    // An exponent too long for an int becomes half the int limit, which keeps its direction and
    // leaves room for the addition below.
    if (ec != std::errc()) exponent = written[0] == '-' ? std::numeric_limits<int>::min() / 2 : std::numeric_limits<int>::max() / 2;
    clean.push_back('e');
    clean.append(written);
    i = j;
  }
  if (i != text.size()) return std::nullopt;

  double value = 0;
  const auto [end, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // Zero stays zero whatever its exponent, and keeps its sign.
    if (!significant) return clean[0] == '-' ? -0.0 : 0.0;
    // The decimal exponent of the first significant digit tells overflow from underflow.
    const int leadingExponent = (integerDigits > 0 ? integerDigits - 1 : -fractionZeros - 1) + exponent;
    if (leadingExponent > 0) return std::nullopt;   // too large for a double
    return clean[0] == '-' ? -0.0 : 0.0;           // too small: reads as zero
  }
  if (ec != std::errc() || end != clean.data() + clean.size()) return std::nullopt;
  return value;
}

std::optional<float> NumberFormat::ParseFloat(std::string_view text) {
  const std::optional<double> value = ParseDouble(text);
  if (!value) return std::nullopt;
  const auto narrowed = static_cast<float>(*value);
  // "Infinity" in the text passes, because the double was already infinite; only a finite value
  // that turns infinite is refused.
  if (std::isinf(narrowed) && std::isfinite(*value)) return std::nullopt;  // beyond the float range
  return narrowed;
}

}  // namespace engine
