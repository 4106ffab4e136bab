// StringTable: the level data's string table "allStringInGame", the texts of the name indices.
//
// Stored as JSON: one array of objects {"index": int, "stringValue": text} in order of index
// (from 10001). Read into a map from index to text; an index listed twice keeps its first text.
// The stored copy is enciphered like every configuration text; these functions see plain JSON.
//
// Example:
//   StringTableParse parsed = StringTable::Parse(DownLoadServer::GetInstance()->Load("allStringInGame", true));
//   if (!parsed) engine::Log::Error("allStringInGame: " + parsed.error);
//   std::string json = StringTable::Write({{10001, "lv_city_1"}, {10002, "COIN"}});
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct StringData {
  int index = 0;
  std::string stringValue;
};

struct [[nodiscard]] StringTableParse {
  std::unordered_map<int, std::string> table;
  // error: empty when the text was a string table; else what is wrong with it.
  std::string error;

  explicit operator bool() const { return error.empty(); }
};

class StringTable {
 public:
  // Parse: a JSON array of StringData; anything else (another top level, an entry without an
  // integer "index" or a text "stringValue") is an error naming the entry.
  static StringTableParse Parse(std::string_view json);
  // Write: the compact, ASCII-only JSON text of `entries`, in their order.
  static std::string Write(const std::vector<StringData>& entries);
};
