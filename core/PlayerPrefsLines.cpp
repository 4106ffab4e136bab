#include "core/PlayerPrefsLines.h"

#include <cstring>
#include <limits>

#include "core/PlayerPrefs.h"
#include "engine/json/Json.h"

namespace Quillon {
namespace {

constexpr std::string_view kKinds[] = {"none", "text", "int32", "long", "single", "double", "bool"};

float FloatOfBits(std::uint32_t bits) {
  float number = 0.0f;
  std::memcpy(&number, &bits, sizeof number);
  return number;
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
          line["value"] = static_cast<double>(held);
        } else {
          line["value"] = held;
        }
      },
      entry.value);
  if (const std::optional<std::uint32_t> bits = PlayerPrefsText::DecodeBits32(entry.value, true);
      bits && entry.value.index() == 1) {
    line["int"] = static_cast<std::int32_t>(*bits);
    line["float"] = static_cast<double>(FloatOfBits(*bits));
  }
  return engine::WriteJsonAscii(line);
}

bool PlayerPrefsLines::WriteLine(std::string_view line, std::string& error) {
  engine::JsonParseResult parsed = engine::ParseJsonObject(line);
  if (!parsed) {
    error = "not a JSON object: " + parsed.error;
    return false;
  }
  const std::optional<std::string> key = engine::JsonString(parsed.value, "key");
  const std::optional<std::string> kind = engine::JsonString(parsed.value, "kind");
  if (!key || !kind) {
    error = "a line needs the texts \"key\" and \"kind\"";
    return false;
  }
  const engine::Json& object = parsed.value;
  auto wrong = [&error, &kind](const char* wanted) {
    error = "kind \"" + *kind + "\" needs " + wanted + " as its value";
    return false;
  };
  if (*kind == "int") {
    const std::optional<std::int32_t> value = engine::JsonInt32(object, "value");
    if (!value) return wrong("a 32-bit integer");
    PlayerPrefs::SetInt(*key, *value, false);
  } else if (*kind == "float") {
    const std::optional<double> value = engine::JsonDouble(object, "value");
    if (!value) return wrong("a number");
    PlayerPrefs::SetFloat(*key, static_cast<float>(*value), false);
  } else if (*kind == "text") {
    const std::optional<std::string> value = engine::JsonString(object, "value");
    if (!value) return wrong("a text");
    PlayerPrefs::SetString(*key, *value, false);
  } else if (*kind == "long") {
    const std::optional<std::int64_t> value = engine::JsonInt64(object, "value");
    if (!value) return wrong("an integer");
    PlayerPrefs::SetLong(*key, *value, false);
  } else if (*kind == "bool") {
    const std::optional<bool> value = engine::JsonBool(object, "value");
    if (!value) return wrong("true or false");
    PlayerPrefs::SetBool(*key, *value, false);
  } else if (*kind == "int32") {
    const std::optional<std::int32_t> value = engine::JsonInt32(object, "value");
    if (!value) return wrong("a 32-bit integer");
    PlayerPrefs::SetValue(*key, *value, false);
  } else if (*kind == "single" || *kind == "double") {
    const std::optional<double> value = engine::JsonDouble(object, "value");
    if (!value) return wrong("a number");
    if (*kind == "single") {
      PlayerPrefs::SetValue(*key, static_cast<float>(*value), false);
    } else {
      PlayerPrefs::SetValue(*key, *value, false);
    }
  } else if (*kind == "none") {
    PlayerPrefs::SetValue(*key, std::monostate{}, false);
  } else {
    error = "unknown kind \"" + *kind + "\"";
    return false;
  }
  return true;
}

}  // namespace Quillon
