// The engine's JSON value type, declared without the JSON library's full header.
//
// Headers that only pass `engine::Json` by reference include this; the `.cpp` that reads or
// builds values includes "engine/json/Json.h".
//
// Example:
//   #include "engine/json/JsonFwd.h"
//   class Reply { public: void Read(const engine::Json& body); };
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Json: members keep document (insertion) order.
using Json = nlohmann::ordered_json;

}  // namespace engine
