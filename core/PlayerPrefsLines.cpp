/*
 * Turns a stored entry into one line of JSON and such a line back into an entry. Dumping looks up
 * the kind name by the variant's index, writes the held value and, for a text of four Base64
 * bytes, adds two readings of its bits. Reading checks the key and kind first, then lets the kind
 * decide which JSON type the value must have. Neither direction keeps state, and both leave the
 * bit encoding to PlayerPrefsText.
 */
#include "core/PlayerPrefsLines.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/json/Json.h"

namespace Quillon {
namespace {

// Looked up by PrefsValue's variant index, so the order must follow the variant: 0 is the empty
// value, 1 is text and 6 is bool, the numbering TypeName switches on.
constexpr std::string_view kKinds[] = {"none", "text", "int32", "long", "single", "double", "bool"};

float FloatOfBits(std::uint32_t bits) {
  float number = 0.0f;
  std::memcpy(&number, &bits, sizeof number);
  return number;
}

// Guards the casts to float in ReadLine: a finite double beyond the float range, such as 1e39, has
// no defined float result. NaN and infinities are refused too.
bool FitsSingle(double value) {
  return std::isfinite(value) && std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max());
}

std::uint32_t BitsOfFloat(float number) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &number, sizeof bits);
  return bits;
}

}  // namespace

std::string PlayerPrefsLines::DumpLine(const PrefsEntry& entry) {
  engine::Json line = engine::Json::object();
  line["key"] = entry.key;
  line["kind"] = std::string(kKinds[entry.value.index()]);
  std::visit(
      [&line](const auto& held) {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          line["value"] = nullptr;
        } else if constexpr (std::is_same_v<T, float>) {
          // The widening is exact, so ReadLine's cast gives the same float back; 0.1f shows as
          // 0.10000000149011612.
          line["value"] = static_cast<double>(held);
        } else {
          line["value"] = held;
        }
      },
      entry.value);
  // DecodeBits32 also reads the text form of numbers and booleans, so the index test keeps these
  // two fields to entries stored as text. The optional is tested, not the number, so four zero
  // bytes still show as 0.
  if (const std::optional<std::uint32_t> bits = PlayerPrefsText::DecodeBits32(entry.value, true);
      bits && entry.value.index() == 1) {
    line["int"] = static_cast<std::int32_t>(*bits);
    line["float"] = static_cast<double>(FloatOfBits(*bits));
  }
  return engine::WriteJsonAscii(line);
}

std::optional<PrefsEntry> PlayerPrefsLines::ReadLine(std::string_view line, std::string& error) {
  engine::JsonParseResult parsed = engine::ParseJsonObject(line);
  if (!parsed) {
    error = "not a JSON object: " + parsed.error;
    return std::nullopt;
  }
  const std::optional<std::string> key = engine::JsonString(parsed.value, "key");
  const std::optional<std::string> kind = engine::JsonString(parsed.value, "kind");
  if (!key || !kind) {
    error = "a line needs the texts \"key\" and \"kind\"";
    return std::nullopt;
  }
  const engine::Json& object = parsed.value;
  auto wrong = [&error, &kind](const char* wanted) -> std::optional<PrefsEntry> {
    error = "kind \"" + *kind + "\" needs " + wanted + " as its value";
    return std::nullopt;
  };
  // Each kind is stored as its setter stores it (ints and floats as the Base64 of their bits).
  PrefsValue stored;
  if (*kind == "int") {
    const std::optional<std::int32_t> value = engine::JsonInt32(object, "value");
    if (!value) return wrong("a 32-bit integer");
    // The cast keeps the bit pattern of negative numbers. 9 becomes the bytes 09 00 00 00 and so
    // the text "CQAAAA==".
    stored = PlayerPrefsText::EncodeBits32(static_cast<std::uint32_t>(*value));
  } else if (*kind == "float") {
    const std::optional<double> value = engine::JsonDouble(object, "value");
    if (!value || !FitsSingle(*value)) return wrong("a number within the single-precision range");
    stored = PlayerPrefsText::EncodeBits32(BitsOfFloat(static_cast<float>(*value)));
  } else if (*kind == "text") {
    const std::optional<std::string> value = engine::JsonString(object, "value");
    if (!value) return wrong("a text");
    stored = *value;
  } else if (*kind == "long") {
    const std::optional<std::int64_t> value = engine::JsonInt64(object, "value");
    if (!value) return wrong("an integer");
    stored = *value;
  } else if (*kind == "bool") {
    const std::optional<bool> value = engine::JsonBool(object, "value");
    if (!value) return wrong("true or false");
    stored = *value;
  } else if (*kind == "int32") {
    const std::optional<std::int32_t> value = engine::JsonInt32(object, "value");
    if (!value) return wrong("a 32-bit integer");
    stored = *value;
  } else if (*kind == "single" || *kind == "double") {
    const std::optional<double> value = engine::JsonDouble(object, "value");
    // A value the dump could not show again (beyond the range, written as null) is refused.
    if (!value || !std::isfinite(*value) || (*kind == "single" && !FitsSingle(*value))) {
      return wrong(*kind == "single" ? "a number within the single-precision range" : "a finite number");
    }
    if (*kind == "single") {
      stored = static_cast<float>(*value);
    } else {
      stored = *value;
    }
  } else if (*kind == "none") {
    // The "value" field is not looked at for this kind, so it may be missing.
    stored = std::monostate{};
  } else {
    error = "unknown kind \"" + *kind + "\"";
    return std::nullopt;
  }
  return PrefsEntry{*key, std::move(stored)};
}

}  // namespace Quillon
