// JSON texts: a parser that reports errors instead of throwing, an ASCII-only compact writer, and
// type-strict member reads.
//
// Values are `engine::Json` (nlohmann's ordered JSON: members keep document order). The parser
// keeps the kinds of numbers apart: a number written with ".", "e" or "E" is a double, any other
// a 32-bit or 64-bit integer by its size (an integer beyond 64 bits is read as 0, with a log
// line). Parsing never throws; a truncated or malformed text, or the wrong top level, comes back
// as an error text. The writer gives compact, pure-ASCII text: every character outside 32..126
// is a short escape or a `\uXXXX` escape in upper-case hexadecimal (surrogate pairs above U+FFFF).
//
// Example:
//   engine::JsonParseResult reply = engine::ParseJsonObject(body);
//   if (!reply) { engine::Log::Warning("bad reply: " + reply.error); return; }
//   std::optional<int> zone = engine::JsonInt32(reply.value, "sv_zth");
//   std::string text = engine::WriteJsonAscii(reply.value);   // {"name":"\u00E9"}
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/json/JsonFwd.h"

// The library's text reader and writer for both value types are compiled once, in Json.cpp: a
// file that parsed or dumped a value used to spend half of its compile instantiating them again.
// Any file that calls nlohmann's parse or dump includes this header rather than the library's.
#define ZORV_JSON_INSTANCES(kind)                                                               \
  kind template class nlohmann::detail::serializer<nlohmann::json>;                              \
  kind template class nlohmann::detail::serializer<nlohmann::ordered_json>;                      \
  kind template class nlohmann::detail::json_sax_dom_parser<nlohmann::json>;                     \
  kind template class nlohmann::detail::json_sax_dom_parser<nlohmann::ordered_json>;             \
  kind template class nlohmann::detail::json_sax_dom_callback_parser<nlohmann::json>;            \
  kind template class nlohmann::detail::json_sax_dom_callback_parser<nlohmann::ordered_json>;    \
  ZORV_JSON_READER(kind, nlohmann::json, const char*)                                           \
  ZORV_JSON_READER(kind, nlohmann::json, std::string::const_iterator)                           \
  ZORV_JSON_READER(kind, nlohmann::ordered_json, const char*)                                   \
  ZORV_JSON_READER(kind, nlohmann::ordered_json, std::string::const_iterator)
// A text read from `const char*` (a string view, a C string) or from a std::string.
#define ZORV_JSON_READER(kind, value, iterator)                                                 \
  kind template class nlohmann::detail::lexer<value, nlohmann::detail::iterator_input_adapter<iterator>>; \
  kind template class nlohmann::detail::parser<value, nlohmann::detail::iterator_input_adapter<iterator>>;
ZORV_JSON_INSTANCES(extern)

namespace engine {

enum class JsonKind { Null, Bool, Int32, Int64, Double, String, Array, Object, Other };

// JsonKindOf: an integer's kind follows its value (5 is Int32 however it was stored).
JsonKind JsonKindOf(const Json& value);

struct [[nodiscard]] JsonParseResult {
  Json value;
  // error: empty on success, else the parser's message.
  std::string error;

  bool ok() const { return error.empty(); }
  explicit operator bool() const { return ok(); }
};

// JsonIntegers: what an integer beyond 64 bits becomes: 0 with a warning line (the game's own
// files), or a refused text (input from outside, where 0 would be taken as a real value).
enum class JsonIntegers { ReadOutOfRangeAsZero, RefuseOutOfRange };

// ParseJson: any JSON text (a leading byte-order mark is allowed). Nesting deeper than
// `kMaxJsonDepth` is refused. A repeated member name keeps its first place and its last value.
JsonParseResult ParseJson(std::string_view text, JsonIntegers integers = JsonIntegers::ReadOutOfRangeAsZero);
// ParseJsonObject: as ParseJson, and the top level must be an object.
JsonParseResult ParseJsonObject(std::string_view text, JsonIntegers integers = JsonIntegers::ReadOutOfRangeAsZero);
inline constexpr int kMaxJsonDepth = 512;

// WriteJsonAscii: compact text (no blanks or line breaks), ASCII only. Ill-formed UTF-8 inside
// strings is written as U+FFFD; non-finite doubles as null.
std::string WriteJsonAscii(const Json& value);

// Member reads: nothing when `object` is not an object, the member is absent or null, or holds
// another kind. JsonInt32 takes Int32 only; JsonInt64 any integer; JsonDouble any number.
const Json* JsonMember(const Json& object, std::string_view name);
std::optional<std::int32_t> JsonInt32(const Json& object, std::string_view name);
std::optional<std::int64_t> JsonInt64(const Json& object, std::string_view name);
std::optional<double> JsonDouble(const Json& object, std::string_view name);
std::optional<bool> JsonBool(const Json& object, std::string_view name);
std::optional<std::string> JsonString(const Json& object, std::string_view name);

}  // namespace engine
