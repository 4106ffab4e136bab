// MonsterTableRules: how the monster kinds' own tables ("MagicMonsterData", "MagicPointData",
// "ThiefPointData") are written: no header row, every line a row, cells cut at tabs and spaces.
// Blank lines are passed over rather than ending the table, and a row that is short or does not
// parse is logged with its table and row and left out (core/tables/TableReader.h), so one bad
// line costs its own row only.
//
// Example:
//   MonsterTableText text = MonsterTablesFromResources();
//   TableReader::Read("ThiefPointData", text("ThiefPointData"), kMonsterTableRules, parse);
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/tables/TableReader.h"

inline constexpr TableRules kMonsterTableRules{false, false, TableCells::TabsAndSpaces};

// MonsterTableText: a table's text by name; MonsterTablesFromResources reads the game's
// enciphered tables.
using MonsterTableText = std::function<std::string(std::string_view)>;
MonsterTableText MonsterTablesFromResources();

// MonsterTableNumber: a cell kept as text, read as a number the same on every device (0 when it is
// none; the reader has checked the cells it keeps).
float MonsterTableNumber(const std::string& text);
