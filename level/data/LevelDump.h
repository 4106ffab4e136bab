// LevelDump: a stored level file as readable JSON, for authors checking what the game will read.
//
// Every record is printed with its member names, in stored order, values as stored (fixed point
// stays integer). With a string table, name members ("patternNodeName", "childName") print as
// their texts; an index the table does not hold, and the level-map name (never in the table),
// stay numbers.
//
// Example:
//   LevelDumpResult dump = LevelDump::Dump(fileBytes, &strings.table);
//   if (!dump) std::fprintf(stderr, "%s\n", dump.error.c_str());
//   else std::fputs(dump.text.c_str(), stdout);
#pragma once

#include <string>
#include <unordered_map>

#include "engine/crypto/Bytes.h"

struct [[nodiscard]] LevelDumpResult {
  std::string text;
  // error: empty when the bytes decoded as a level file; else where they are damaged.
  std::string error;

  explicit operator bool() const { return error.empty(); }
};

class LevelDump {
 public:
  // Dump: `bytes` decoded as a level file and printed with two-space indents; `names` may be null.
  static LevelDumpResult Dump(engine::ByteView bytes, const std::unordered_map<int, std::string>* names);
};
