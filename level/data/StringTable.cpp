/*
 * Converts the string table between JSON text and a map from index to text, stopping at the first
 * bad entry on reading and keeping the caller's order, duplicates included, on writing.
 */
#include "level/data/StringTable.h"

#include "engine/json/Json.h"

StringTableParse StringTable::Parse(std::string_view json) {
  StringTableParse result;
  engine::JsonParseResult parsed = engine::ParseJson(json);
  if (!parsed) {
    result.error = "not JSON: " + parsed.error;
    return result;
  }
  if (!parsed.value.is_array()) {
    result.error = "not a JSON array";
    return result;
  }
  // Counts array places from 0, not the entries' own index values: a bad third entry is reported
  // as "entry 2".
  std::size_t position = 0;
  for (const engine::Json& entry : parsed.value) {
    const std::optional<std::int32_t> index = engine::JsonInt32(entry, "index");
    const engine::Json* text = engine::JsonMember(entry, "stringValue");
    if (!index || text == nullptr || !text->is_string()) {
      result.error = "entry " + std::to_string(position) + " is not {\"index\": integer, \"stringValue\": text}";
      // Drops the entries already read, so a failed parse hands back no partial table.
      result.table.clear();
      return result;
    }
    result.table.try_emplace(*index, text->get<std::string>());
    ++position;
  }
  return result;
}

std::string StringTable::Write(const std::vector<StringData>& entries) {
  engine::Json list = engine::Json::array();
  for (const StringData& entry : entries) {
    list.push_back(engine::Json{{"index", entry.index}, {"stringValue", entry.stringValue}});
  }
  return engine::WriteJsonAscii(list);
}
