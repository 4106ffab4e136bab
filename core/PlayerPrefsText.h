// PlayerPrefsText: the two text forms of the save table, and the value kinds an entry can hold.
//
// The JSON form is one compact, ASCII-only object, a member per entry. The old form is records
// "key : value : type" joined by " ; ", with ";", ":" and "\" escaped inside keys and values so
// the separators never occur in them. Both forms are read by stored saves and by the cloud copy,
// so they are kept byte for byte; Parse tells the forms apart the way the save store always has
// (a first "{" at position 0 or 1 means JSON).
//
// Example:
//   std::vector<Quillon::PrefsEntry> entries = {{"K_TOT_COIN", std::string("9AEAAA==")}};
//   std::string json = Quillon::PlayerPrefsText::WriteJson(entries);   // {"K_TOT_COIN":"9AEAAA=="}
//   std::string old = Quillon::PlayerPrefsText::WriteOld(entries);
//   Quillon::PlayerPrefsText::ParseResult back = Quillon::PlayerPrefsText::Parse(old);
//   if (!back) engine::Log::Error(back.error);
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Quillon {

// PrefsValue: what one entry holds. The game's own setters store texts (ints and floats as the
// Base64 of their bytes), 64-bit integers and booleans; loading a save adds 32-bit integers and
// doubles (JSON form), 32-bit integers and singles (old form) and entries with no value
// (std::monostate: an old-form type the store does not know, or a JSON null).
using PrefsValue =
    std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, double, bool>;

struct PrefsEntry {
  std::string key;
  PrefsValue value;
};

class PlayerPrefsText {
 public:
  // WriteJson / WriteOld: the serialized table; entries without a value are left out. No entries
  // give the empty text; the old form also gives it when no entry has a value.
  static std::string WriteJson(const std::vector<PrefsEntry>& entries);
  static std::string WriteOld(const std::vector<PrefsEntry>& entries);
  // WriteJsonInto / WriteOldInto: the same text in place of what `out` held, in its storage, so a
  // store that serializes again and again allocates nothing once `out` has grown to the table.
  static void WriteJsonInto(const std::vector<PrefsEntry>& entries, std::string& out);
  static void WriteOldInto(const std::vector<PrefsEntry>& entries, std::string& out);

  struct [[nodiscard]] ParseResult {
    // isJson: the form the text is in; meaningless for an empty text.
    bool isJson = true;
    // entries in text order; a key may repeat (the table keeps the last).
    std::vector<PrefsEntry> entries;
    // error: empty when the text was read; otherwise why it could not be, and `entries` is empty.
    std::string error;
    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
  };
  // Parse: an empty text reads as no entries. A text that is neither valid JSON with an object at
  // the top nor well-formed old-form records fails as a whole. Inside a readable text, an old-form
  // number or boolean that does not read drops that entry with a warning.
  static ParseResult Parse(std::string_view text);
  static bool IsJsonForm(std::string_view text);

  // TextForm: the value as GetString gives it: texts unchanged, integers in decimal, booleans
  // "True"/"False", reals in the general numeric form; nothing for an entry without a value.
  static std::optional<std::string> TextForm(const PrefsValue& value);
  // TypeName: the third field of an old-form record ("System.String" for texts).
  static std::string_view TypeName(const PrefsValue& value);
  // FormatReal: the general numeric form: shortest round-trip digits, fixed notation for decimal
  // exponents from -4 up to 6 (singles) or 14 (doubles), else "1.5E+20"; "NaN", "Infinity".
  static std::string FormatReal(double value, bool single);

  // EncodeBits32: how ints and floats are stored: the Base64 (8 characters) of their 4 bytes,
  // least significant first.
  static std::string EncodeBits32(std::uint32_t bits);
  // EncodeBits32Into: the same 8 characters written into `out`.
  static void EncodeBits32Into(std::uint32_t bits, std::span<char, 8> out);
  // DecodeBits32: the first 4 bytes of the Base64 in the value's text form; nothing when it has
  // none, is not Base64 or holds fewer than 4 bytes. `exactly` also refuses more than 4.
  static std::optional<std::uint32_t> DecodeBits32(const PrefsValue& value, bool exactly = false);

  // EscapeNonSeperators / DeEscapeNonSeperators: the old form's escaping of a key or value.
  static std::string EscapeNonSeperators(std::string_view text);
  static std::string DeEscapeNonSeperators(std::string_view text);
};

}  // namespace Quillon
