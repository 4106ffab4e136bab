// The local game server's quick reader of cloud-save records, against the JSON library: whatever
// the quick reader takes, the library must take too, with the same texts.
#include <cstdlib>

#include "app/zorv-server/FlatRecord.h"
#include "engine/json/Json.h"
#include "fuzz/targets/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorv_fuzz::Quiet();
  const std::string_view text = zorv_fuzz::Text(data, size);
  const std::optional<zorv_server::FlatRecord> flat = zorv_server::ReadFlatRecord(text);
  if (!flat) return 0;
  const engine::JsonParseResult json = engine::ParseJsonObject(text);
  if (!json) std::abort();
  for (const auto& [name, value] : flat->members) {
    const std::optional<std::string>* last = flat->Find(name);
    if (*last != engine::JsonString(json.value, name)) std::abort();
    if (!value && !json.value[name].is_null() && !last->has_value()) std::abort();
  }
  return 0;
}
