/*
 * Converts a table of entries to and from the two text forms of a save: a JSON object, and the old
 * form of "key : value : type" records joined by " ; ". Parse picks the reader by the position of
 * the first brace, and both readers return entries or an error in one ParseResult. The writers
 * skip entries without a value and build the text directly in the caller's string. The old form
 * relies on escaping to keep separators out of keys and values. Ints and floats can also travel as
 * Base64 texts of their four bytes, through the Bits32 methods.
 */
#include "core/PlayerPrefsText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>
#include <type_traits>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Utf8.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"

namespace Quillon {
namespace {

// The blanks matter: AppendEscaped puts a "\" directly before a ";" or ":", so a text holding " ;
// " is stored as " \; " and cannot be taken for a separator. That lets ParseOld split first and
// un-escape later.
constexpr std::string_view kRecordSeparator = " ; ";
constexpr std::string_view kFieldSeparator = " : ";

// PlayerPrefsTextReplaceAll: left to right, non-overlapping, the way stored saves have always been un-escaped.
std::string PlayerPrefsTextReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // `from` must not be empty, or `start` would never move on. The search resumes behind the match
  // in the source, so inserted text is not scanned again.
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
    out.append(text, start, at - start);
    out.append(to);
    start = at + from.size();
  }
  out.append(text, start);
  return out;
}

// AppendEscaped: the old form's escaping in one pass; the same text as doubling every "\" and
// then putting a "\" before every ";" and every ":", since those steps only insert "\".
void AppendEscaped(std::string& out, std::string_view text) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\\' && c != ';' && c != ':') continue;
    out.append(text, start, i - start);
    out.push_back('\\');
    out.push_back(c);
    start = i + 1;
  }
  out.append(text, start);
}

// Split: pieces between separators, empty pieces kept.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  // The pieces are views into `text` and last no longer than it does. Empty text gives one empty
  // piece; the separator must not be empty.
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos;
       at = text.find(separator, start)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

bool IsNumberBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsNumberBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsNumberBlank(text.back())) text.remove_suffix(1);
  return text;
}

// ReadNumber: decimal (integers) or general notation (singles) with an optional sign and
// surrounding blanks; nothing when it does not read or does not fit.
template <class Number>
std::optional<Number> ReadNumber(std::string_view text) {
  text = TrimBlanks(text);
  // from_chars takes a leading minus but no plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  Number value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test refuses leftovers, as in "12x"; a number out of range, such as 2147483648 for an
  // int32, comes back as an error code. The "Infinity" and "NaN" of FormatReal do read for the
  // real types.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<bool> ReadBoolean(std::string_view text) {
  text = TrimBlanks(text);
  // Lowers the ASCII letters of `a` alone, so `b` has to be given in lower case. This accepts the
  // "True" and "False" that TextForm writes.
  auto equalsIgnoringCase = [](std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      const char lower = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
      if (lower != b[i]) return false;
    }
    return true;
  };
  if (equalsIgnoringCase(text, "true")) return true;
  if (equalsIgnoringCase(text, "false")) return false;
  return std::nullopt;
}

// ReadOldValue: the value of one record by its type name; false when a number or boolean does
// not read.
bool ReadOldValue(std::string_view type, const std::string& text, PrefsValue& value) {
  if (type == "System.String") {
    value = text;
  } else if (type == "System.Int32") {
    const std::optional<std::int32_t> number = ReadNumber<std::int32_t>(text);
    if (!number) return false;
    value = *number;
  } else if (type == "System.Boolean") {
    const std::optional<bool> flag = ReadBoolean(text);
    if (!flag) return false;
    value = *flag;
  } else if (type == "System.Single") {
    const std::optional<float> number = ReadNumber<float>(text);
    if (!number) return false;
    value = *number;
  } else if (type == "System.Int64") {
    const std::optional<std::int64_t> number = ReadNumber<std::int64_t>(text);
    if (!number) return false;
    value = *number;
  } else if (type == "System.Double") {
    // A double only reaches the old form from a table first loaded in the JSON form; the old
    // form writes it under this name, so it must read back as the same number.
    const std::optional<double> number = ReadNumber<double>(text);
    if (!number) return false;
    value = *number;
  } else {
    // An unknown type name is no failure: the entry stays in the table without a value, and the
    // writers leave it out.
    value = std::monostate{};
  }
  return true;
}

// IsCutTypeName: a last record's type name that is what a file cut short leaves of a written
// one: the start of a type name, or a whole one with the start of the record separator behind
// it. Such a record would otherwise be read as an entry with no value.
bool IsCutTypeName(std::string_view type) {
  static constexpr std::string_view kWritten[] = {"System.String", "System.Int32",  "System.Int64",
                                                  "System.Single", "System.Double", "System.Boolean"};
  // No name here is the start of another, so the loop may answer at the first match. "System.Int"
  // and the empty text count as cut, as does "System.String ;", whose tail " ;" begins the
  // separator; "Custom" does not.
  for (const std::string_view name : kWritten) {
    if (type == name) return false;
    if (name.starts_with(type)) return true;
    if (type.starts_with(name) && kRecordSeparator.starts_with(type.substr(name.size()))) return true;
  }
  return false;
}

// Failures come in two grades: a record with too few fields or a cut type name drops the whole
// result, while a value that does not read costs its own entry and a warning.
PlayerPrefsText::ParseResult ParseOld(std::string_view text) {
  PlayerPrefsText::ParseResult result;
  result.isJson = false;
  std::size_t recordNumber = 0;
  const std::vector<std::string_view> records = Split(text, kRecordSeparator);
  for (std::size_t at = 0; at < records.size(); ++at) {
    const std::string_view record = records[at];
    // A separator at the end of the text leaves an empty piece; it is skipped and not counted in
    // the error's record number.
    if (record.empty()) continue;
    ++recordNumber;
    const std::vector<std::string_view> fields = Split(record, kFieldSeparator);
    // A file cut short can harm just its last record, so an odd type name earlier on is read as an
    // unknown type instead. Fields past the third are ignored.
    const bool cut = fields.size() == 3 && at + 1 == records.size() && IsCutTypeName(fields[2]);
    if (fields.size() < 3 || cut) {
      result.entries.clear();
      result.error = "old-form record " + std::to_string(recordNumber) +
                     (cut ? " is cut short in its type name"
                          : " has " + std::to_string(fields.size()) + " field(s) instead of 3");
      return result;
    }
    // Un-escaping has to wait until after the split, because it brings back the bare ";" and ":"
    // that separators are made of.
    PrefsEntry entry{PlayerPrefsText::DeEscapeNonSeperators(fields[0]), {}};
    const std::string valueText = PlayerPrefsText::DeEscapeNonSeperators(fields[1]);
    if (!ReadOldValue(fields[2], valueText, entry.value)) {
      engine::Log::Warning("PlayerPrefs: entry \"" + entry.key + "\" skipped: \"" + valueText +
                           "\" does not read as " + std::string(fields[2]));
      continue;
    }
    result.entries.push_back(std::move(entry));
  }
  return result;
}

// AppendJsonString: the save's JSON string form: quotation mark and reverse solidus escaped,
// the five short control escapes, every other character outside 32..126 as \uXXXX (upper-case
// hex of its UTF-16 units). Written here rather than through a JSON value so that a flush of a
// long save stays cheap; the result is the same text.
void AppendJsonString(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  auto appendUnit = [&out](std::uint32_t unit) {
    const char escape[6] = {'\\', 'u', kHex[(unit >> 12) & 15], kHex[(unit >> 8) & 15], kHex[(unit >> 4) & 15],
                            kHex[unit & 15]};
    out.append(escape, 6);
  };
  // Holds for signed and unsigned char alike: a byte of 0x80 or more is either negative or above
  // 126.
  auto isPlain = [](char c) { return c >= 32 && c <= 126 && c != '"' && c != '\\'; };
  out.push_back('"');
  std::size_t offset = 0;
  while (offset < text.size()) {
    const char c = text[offset];
    if (isPlain(c)) {
      // Runs of plain characters go in one append.
      std::size_t end = offset + 1;
      while (end < text.size() && isPlain(text[end])) ++end;
      out.append(text, offset, end - offset);
      offset = end;
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; ++offset; continue;
      case '\\': out += "\\\\"; ++offset; continue;
      case '\n': out += "\\n"; ++offset; continue;
      case '\r': out += "\\r"; ++offset; continue;
      case '\t': out += "\\t"; ++offset; continue;
      case '\f': out += "\\f"; ++offset; continue;
      case '\b': out += "\\b"; ++offset; continue;
      default: break;
    }
    // NextCodePoint has to move `offset` past the character, since nothing else in this branch
    // advances the loop.
    const char32_t codePoint = engine::Utf8::NextCodePoint(text, offset);
    if (codePoint >= 0x10000) {
      // A UTF-16 surrogate pair: U+1F600 less 0x10000 is 0xF600, whose upper ten bits 0x3D give
      // D83D and lower ten bits 0x200 give DE00.
      appendUnit(0xD800 + ((codePoint - 0x10000) >> 10));
      appendUnit(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
    } else {
      appendUnit(codePoint);
    }
  }
  out.push_back('"');
}

// AppendJsonDouble: shortest round-trip digits, with ".0" when they would read as an integer.
void AppendJsonDouble(std::string& out, double value) {
  // JSON has no notation for NaN or infinity; ParseJson reads the null back as an entry without a
  // value.
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  (void)ec;  // 32 characters always hold the shortest form
  const std::string_view digits(buffer, static_cast<std::size_t>(end - buffer));
  out += digits;
  // 2 gives the digits "2" and is written "2.0", while 1e20 gives "1e+20" and stays as it is.
  if (digits.find_first_of(".e") == std::string_view::npos) out += ".0";
}

template <class Int>
void AppendInteger(std::string& out, Int value) {
  char buffer[24];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  (void)ec;
  out.append(buffer, end);
}

void AppendJsonValue(std::string& out, const PrefsValue& value) {
  // The case numbers are positions in the variant, shared with TypeName and the kind names in
  // PlayerPrefsLines, so reordering PrefsValue means changing all three.
  switch (value.index()) {
    case 1: AppendJsonString(out, std::get<std::string>(value)); break;
    case 2: AppendInteger(out, std::get<std::int32_t>(value)); break;
    case 3: AppendInteger(out, std::get<std::int64_t>(value)); break;
    // A single only comes from an old-form text; its short decimal form reads better than the
    // widened double.
    case 4:
      // 0.1f formats as "0.1" and is written so; widened directly it would be 0.10000000149011612.
      AppendJsonDouble(out, std::strtod(PlayerPrefsText::FormatReal(std::get<float>(value), true).c_str(), nullptr));
      break;
    case 5: AppendJsonDouble(out, std::get<double>(value)); break;
    case 6: out += std::get<bool>(value) ? "true" : "false"; break;
    default: out += "null"; break;
  }
}

PlayerPrefsText::ParseResult ParseJson(std::string_view text) {
  PlayerPrefsText::ParseResult result;
  result.isJson = true;
  engine::JsonParseResult parsed = engine::ParseJsonObject(text);
  if (!parsed) {
    result.error = "not a JSON object: " + parsed.error;
    return result;
  }
  result.entries.reserve(parsed.value.size());
  for (auto& [name, member] : parsed.value.items()) {
    PrefsEntry entry{name, {}};
    switch (engine::JsonKindOf(member)) {
      case engine::JsonKind::Bool: entry.value = member.get<bool>(); break;
      case engine::JsonKind::Int32: entry.value = member.get<std::int32_t>(); break;
      case engine::JsonKind::Int64: entry.value = member.get<std::int64_t>(); break;
      case engine::JsonKind::Double: entry.value = member.get<double>(); break;
      case engine::JsonKind::String: entry.value = member.get<std::string>(); break;
      case engine::JsonKind::Array:
      // A nested value is kept as its JSON text, so [1,2] becomes a text entry and the next write
      // puts it out as a string.
      case engine::JsonKind::Object: entry.value = engine::WriteJsonAscii(member); break;
      default: break;  // null: an entry without a value
    }
    result.entries.push_back(std::move(entry));
  }
  return result;
}

}  // namespace

std::string PlayerPrefsText::WriteJson(const std::vector<PrefsEntry>& entries) {
  std::string out;
  WriteJsonInto(entries, out);
  return out;
}

void PlayerPrefsText::WriteJsonInto(const std::vector<PrefsEntry>& entries, std::string& out) {
  out.clear();
  // An empty table gives empty text, which Parse takes as an empty result; a table of nothing but
  // valueless entries gives "{}".
  if (entries.empty()) return;
  out.reserve(entries.size() * 32);
  out.push_back('{');
  for (const PrefsEntry& entry : entries) {
    if (entry.value.index() == 0) continue;
    // The length tells whether a member came before, which the loop position could not, as skipped
    // entries leave just the brace.
    if (out.size() > 1) out.push_back(',');
    AppendJsonString(out, entry.key);
    out.push_back(':');
    AppendJsonValue(out, entry.value);
  }
  out.push_back('}');
}

std::string PlayerPrefsText::EscapeNonSeperators(std::string_view text) {
  std::string escaped;
  AppendEscaped(escaped, text);
  return escaped;
}

std::string PlayerPrefsText::DeEscapeNonSeperators(std::string_view text) {
  // The text "\;" is stored as "\\\;". The first step makes that "\\;" and the last one "\;".
  std::string plain = PlayerPrefsTextReplaceAll(text, "\\;", ";");
  plain = PlayerPrefsTextReplaceAll(plain, "\\:", ":");
  return PlayerPrefsTextReplaceAll(plain, "\\\\", "\\");
}

std::string PlayerPrefsText::FormatReal(double value, bool single) {
  // to_chars writes no exponent for these, and the code below depends on finding an "e".
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  char buffer[64];
  // Casting back to float gives the shortest digits that identify the float: 0.1f yields "1e-01",
  // not the digits of its widened double.
  const auto [end, ec] =
      single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value),
                             std::chars_format::scientific)
             : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  (void)ec;  // 64 characters always hold the shortest form
  const std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));
  const std::size_t e = scientific.find('e');
  std::string_view mantissa = scientific.substr(0, e);
  const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());
  std::string out;
  if (!mantissa.empty() && mantissa.front() == '-') {
    out.push_back('-');
    mantissa.remove_prefix(1);
  }
  std::string digits;
  for (char c : mantissa) {
    if (c != '.') digits.push_back(c);
  }
  const int fixedLimit = single ? 7 : 15;
  // Exponents from -4 up to 6 (single) or 14 (double) are written out, and others use the E
  // notation: 1e6f is "1000000" but 1e7f is "1E+07".
  if (exponent > -5 && exponent < fixedLimit) {
    if (exponent < 0) {
      out += "0.";
      // 0.00012 has the digits "12" and exponent -4, so three zeros go in before them.
      out.append(static_cast<std::size_t>(-exponent - 1), '0');
      out += digits;
    } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
      out += digits;
      out.append(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
    } else {
      // 12.5 has the digits "125" and exponent 1, so the point falls after two of them. In the
      // branch above, 1500 has "15" and exponent 3 and gains two zeros.
      out.append(digits, 0, static_cast<std::size_t>(exponent) + 1);
      out.push_back('.');
      out.append(digits, static_cast<std::size_t>(exponent) + 1);
    }
    return out;
  }
  out.push_back(digits.front());
  if (digits.size() > 1) {
    out.push_back('.');
    out.append(digits, 1);
  }
  out.push_back('E');
  out.push_back(exponent < 0 ? '-' : '+');
  const int magnitude = exponent < 0 ? -exponent : exponent;
  // The exponent has at least two digits, as in "2.5E-07".
  if (magnitude < 10) out.push_back('0');
  out += std::to_string(magnitude);
  return out;
}

std::optional<std::string> PlayerPrefsText::TextForm(const PrefsValue& value) {
  return std::visit(
      [](const auto& held) -> std::optional<std::string> {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return std::nullopt;
        } else if constexpr (std::is_same_v<T, std::string>) {
          return held;
        } else if constexpr (std::is_same_v<T, bool>) {
          return std::string(held ? "True" : "False");
        } else if constexpr (std::is_same_v<T, float>) {
          return FormatReal(held, true);
        } else if constexpr (std::is_same_v<T, double>) {
          return FormatReal(held, false);
        } else {
          return std::to_string(held);
        }
      },
      value);
}

std::string_view PlayerPrefsText::TypeName(const PrefsValue& value) {
  switch (value.index()) {
    case 1: return "System.String";
    case 2: return "System.Int32";
    case 3: return "System.Int64";
    case 4: return "System.Single";
    case 5: return "System.Double";
    case 6: return "System.Boolean";
    default: return "";
  }
}

std::string PlayerPrefsText::WriteOld(const std::vector<PrefsEntry>& entries) {
  std::string out;
  WriteOldInto(entries, out);
  return out;
}

void PlayerPrefsText::WriteOldInto(const std::vector<PrefsEntry>& entries, std::string& out) {
  out.clear();
  out.reserve(entries.size() * 48);
  for (const PrefsEntry& entry : entries) {
    if (entry.value.index() == 0) continue;
    // A written record holds at least its separators, so a non-empty `out` means that one came
    // before, even if its key was empty.
    if (!out.empty()) out += kRecordSeparator;
    AppendEscaped(out, entry.key);
    out += kFieldSeparator;
    if (const auto* text = std::get_if<std::string>(&entry.value)) {
      AppendEscaped(out, *text);
    } else {
      // TextForm comes back empty just for the valueless kind, which was skipped above.
      AppendEscaped(out, *TextForm(entry.value));
    }
    out += kFieldSeparator;
    out += TypeName(entry.value);
  }
}

std::string PlayerPrefsText::EncodeBits32(std::uint32_t bits) {
  std::string text(8, '=');
  EncodeBits32Into(bits, std::span<char, 8>(text.data(), 8));
  return text;
}

void PlayerPrefsText::EncodeBits32Into(std::uint32_t bits, std::span<char, 8> out) {
  // Lowest byte first, whatever the byte order of the machine: 500 gives F4 01 00 00 and the text
  // "9AEAAA==". DecodeBits32 has to join them in the same order.
  const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                                 static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
  engine::Base64::EncodeInto(engine::ByteView(bytes), out);
}

std::optional<std::uint32_t> PlayerPrefsText::DecodeBits32(const PrefsValue& value, bool exactly) {
  // Read on every speed gate and task report of a run, so a text entry (the usual form) is
  // decoded where it lies, into the stack, with no copy.
  std::optional<std::string> copied;
  const std::string* text = std::get_if<std::string>(&value);
  if (text == nullptr) {
    // `copied` is declared outside this branch because `text` points into it afterwards.
    copied = TextForm(value);
    if (!copied) return std::nullopt;
    text = &*copied;
  }
  std::array<std::uint8_t, 4> bytes{};
  const std::optional<std::size_t> length = engine::Base64::DecodeInto(*text, bytes);
  // Without `exactly`, a longer text passes and its first four bytes count. The buffer holds just
  // four, so `exactly` relies on DecodeInto reporting the full length: "AQAAAAAA" stands for six
  // bytes and is refused.
  if (!length || *length < 4 || (exactly && *length != 4)) return std::nullopt;
  // Widened before shifting, since a byte promoted to int could overflow when shifted by 24.
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

bool PlayerPrefsText::IsJsonForm(std::string_view text) {
  // One character may stand before the brace; a first brace further on, as in an old-form value,
  // does not count.
  const std::size_t brace = text.find('{');
  return brace == 0 || brace == 1;
}

PlayerPrefsText::ParseResult PlayerPrefsText::Parse(std::string_view text) {
  if (text.empty()) return {};
  if (IsJsonForm(text)) return ParseJson(text);
  return ParseOld(text);
}

}  // namespace Quillon
