#include "engine/json/Json.h"

#include <limits>
#include <string>
#include <vector>

#include "engine/log/Log.h"

ZORV_JSON_INSTANCES()

namespace engine {
namespace {

// Builds the value tree from parser events. Our own builder (rather than the library's) sees the
// raw text of each number, which is how integers too large for 64 bits are told from doubles,
// and it bounds the nesting depth.
class Builder {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  Builder(Json& root, JsonIntegers integers) : root_(root), integers_(integers) {}

  bool null() { return Put(Json(nullptr)); }
  bool boolean(bool value) { return Put(Json(value)); }
  bool number_integer(number_integer_t value) { return Put(Json(value)); }
  bool number_unsigned(number_unsigned_t value) {
    if (value > static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
      return OutOfRange(std::to_string(value));
    }
    return Put(Json(static_cast<std::int64_t>(value)));
  }
  bool number_float(number_float_t value, const string_t& raw) {
    if (raw.find_first_of(".eE") == string_t::npos) return OutOfRange(raw);
    return Put(Json(value));
  }
  bool string(string_t& value) { return Put(Json(std::move(value))); }
  bool binary(binary_t& value) { return Put(Json::binary(std::move(value))); }
  bool key(string_t& name) {
    key_ = std::move(name);
    return true;
  }
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const Json::exception& error) {
    error_ = error.what();
    return false;
  }

  const std::string& error() const { return error_; }

 private:
  bool OutOfRange(const std::string& raw) {
    if (integers_ == JsonIntegers::RefuseOutOfRange) {
      error_ = "JSON integer out of range: " + raw.substr(0, 64);
      return false;
    }
    Log::Warning("JSON integer out of range, read as 0: " + raw);
    return Put(Json(0));
  }

  // Put: the value goes into the open container, or becomes the root. Returns where it landed.
  Json* Place(Json&& value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Json& parent = *open_.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return &parent.back();
    }
    Json& slot = parent[key_];
    slot = std::move(value);
    return &slot;
  }
  bool Put(Json&& value) {
    Place(std::move(value));
    return true;
  }
  bool Open(Json&& container) {
    if (open_.size() >= static_cast<std::size_t>(kMaxJsonDepth)) {
      error_ = "JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
      return false;
    }
    open_.push_back(Place(std::move(container)));
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  Json& root_;
  JsonIntegers integers_;
  std::vector<Json*> open_;
  std::string key_;
  std::string error_;
};

}  // namespace

JsonKind JsonKindOf(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return JsonKind::Null;
    case Json::value_t::boolean: return JsonKind::Bool;
    case Json::value_t::number_integer: {
      const auto v = value.get<std::int64_t>();
      const bool fits = v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
      return fits ? JsonKind::Int32 : JsonKind::Int64;
    }
    case Json::value_t::number_unsigned: {
      const auto v = value.get<std::uint64_t>();
      if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return JsonKind::Int32;
      return v <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) ? JsonKind::Int64 : JsonKind::Other;
    }
    case Json::value_t::number_float: return JsonKind::Double;
    case Json::value_t::string: return JsonKind::String;
    case Json::value_t::array: return JsonKind::Array;
    case Json::value_t::object: return JsonKind::Object;
    default: return JsonKind::Other;
  }
}

JsonParseResult ParseJson(std::string_view text, JsonIntegers integers) {
  JsonParseResult result;
  Builder builder(result.value, integers);
  bool ok = false;
  try {
    ok = Json::sax_parse(text.data(), text.data() + text.size(), &builder);
  } catch (const std::exception& error) {
    // The parser reports through the builder; this only guards against the unexpected.
    result.value = Json();
    result.error = error.what();
    return result;
  }
  if (!ok) {
    result.value = Json();
    result.error = builder.error().empty() ? "JSON text could not be parsed" : builder.error();
  }
  return result;
}

JsonParseResult ParseJsonObject(std::string_view text, JsonIntegers integers) {
  JsonParseResult result = ParseJson(text, integers);
  if (result && !result.value.is_object()) {
    result.value = Json();
    result.error = "JSON top level is not an object";
  }
  return result;
}

namespace {

// LibraryText: the library's own compact ASCII text of `value`, with its \u escapes in upper case.
std::string LibraryText(const Json& value) {
  std::string text = value.dump(-1, ' ', true, Json::error_handler_t::replace);
  // The library writes \u escapes in lower case; only the hex digits after a real "\u" change.
  // A backslash always starts a two-character escape, so skipping its partner keeps an escaped
  // backslash followed by a "u" in the content untouched.
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '\\') continue;
    if (text[i + 1] == 'u') {
      for (std::size_t j = i + 2; j < i + 6 && j < text.size(); ++j) {
        if (text[j] >= 'a' && text[j] <= 'f') text[j] = static_cast<char>(text[j] - 'a' + 'A');
      }
      i += 5;
    } else {
      ++i;
    }
  }
  return text;
}

// IsPlain: every byte is printable ASCII that JSON writes as it is (no quote, no backslash).
bool IsPlain(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') return false;
  }
  return true;
}

void AppendString(std::string_view text, std::string& out) {
  if (!IsPlain(text)) {
    out += LibraryText(Json(std::string(text)));
    return;
  }
  out += '"';
  out += text;
  out += '"';
}

// AppendValue: the same text as LibraryText, written without the library's byte-by-byte escaping
// of plain strings (a log-in reply carries kilobytes of Base64, and escaping it was most of the
// reply's cost); anything but plain strings, integers and containers is the library's text.
void AppendValue(const Json& value, std::string& out) {
  switch (value.type()) {
    case Json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [name, member] : value.get_ref<const Json::object_t&>()) {
        if (!first) out += ',';
        first = false;
        AppendString(name, out);
        out += ':';
        AppendValue(member, out);
      }
      out += '}';
      return;
    }
    case Json::value_t::array: {
      out += '[';
      bool first = true;
      for (const Json& item : value) {
        if (!first) out += ',';
        first = false;
        AppendValue(item, out);
      }
      out += ']';
      return;
    }
    case Json::value_t::string: AppendString(value.get_ref<const std::string&>(), out); return;
    case Json::value_t::number_integer: out += std::to_string(value.get<std::int64_t>()); return;
    case Json::value_t::number_unsigned: out += std::to_string(value.get<std::uint64_t>()); return;
    case Json::value_t::boolean: out += value.get<bool>() ? "true" : "false"; return;
    case Json::value_t::null: out += "null"; return;
    default: out += LibraryText(value); return;
  }
}

}  // namespace

std::string WriteJsonAscii(const Json& value) {
  std::string text;
  AppendValue(value, text);
  return text;
}

const Json* JsonMember(const Json& object, std::string_view name) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(std::string(name));
  return it == object.end() ? nullptr : &*it;
}

std::optional<std::int32_t> JsonInt32(const Json& object, std::string_view name) {
  const Json* member = JsonMember(object, name);
  if (member == nullptr || JsonKindOf(*member) != JsonKind::Int32) return std::nullopt;
  return static_cast<std::int32_t>(member->get<std::int64_t>());
}

std::optional<std::int64_t> JsonInt64(const Json& object, std::string_view name) {
  const Json* member = JsonMember(object, name);
  if (member == nullptr) return std::nullopt;
  const JsonKind kind = JsonKindOf(*member);
  if (kind != JsonKind::Int32 && kind != JsonKind::Int64) return std::nullopt;
  return member->get<std::int64_t>();
}

std::optional<double> JsonDouble(const Json& object, std::string_view name) {
  const Json* member = JsonMember(object, name);
  if (member == nullptr || !member->is_number()) return std::nullopt;
  return member->get<double>();
}

std::optional<bool> JsonBool(const Json& object, std::string_view name) {
  const Json* member = JsonMember(object, name);
  if (member == nullptr || !member->is_boolean()) return std::nullopt;
  return member->get<bool>();
}

std::optional<std::string> JsonString(const Json& object, std::string_view name) {
  const Json* member = JsonMember(object, name);
  if (member == nullptr || !member->is_string()) return std::nullopt;
  return member->get<std::string>();
}

}  // namespace engine
