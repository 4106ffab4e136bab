// TableReader: the text-table format every configuration table is written in.
//
// A table text is cut into rows at line feeds only (a final line feed gives a last, empty row;
// a carriage return before it is trimmed away with the other white space). Row 0 is a header
// unless the table says otherwise. The first row that is blank after trimming ends the table,
// except in tables read to their end, which pass over blank rows. A row is cut into cells at
// every tab and space (or at commas), each piece trimmed and the empty ones dropped, so cells
// never hold blanks and are never empty. Numbers are read in the en-US form on every device.
//
// A row the table cannot use (too few cells, a cell that does not parse, a repeated key) is a
// `TableError` thrown by its parser: the reader logs the table, the row and the cell, skips
// that row and goes on, so one bad row never empties the rest of the table or the tables read
// after it.
//
// Example:
//   std::map<int, float> speeds;
//   TableReadResult read = TableReader::Read("LevelSpeed", text, {}, [&](const TableRow& row) {
//     speeds[row.index] = row.Float(1);
//   });
//   // read.rows rows kept, read.skipped rows logged and left out
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

// TableMap: a table's records by their text key, looked up without copying the key.
template <class T>
using TableMap = std::map<std::string, T, std::less<>>;

// TableError: a row its table cannot use; `cell` names the cell at fault when there is one.
class TableError : public std::runtime_error {
 public:
  TableError(std::optional<std::size_t> cell, const std::string& what) : std::runtime_error(what), cell(cell) {}
  std::optional<std::size_t> cell;
};

enum class TableCells {
  TabsAndSpaces,  // the usual cut
  Commas,         // cut at commas only
  Whole,          // not cut: the row is one value (its `line`)
};

struct TableRules {
  // header: row 0 is a header and never read.
  bool header = true;
  // endsAtBlankRow: the first blank row ends the table; otherwise blank rows are passed over.
  bool endsAtBlankRow = true;
  TableCells cells = TableCells::TabsAndSpaces;
};

class TableRow {
 public:
  // index: the row's number in the text, the header being row 0.
  int index = 0;
  // line: the row as written (carriage returns and blanks included).
  std::string_view line;
  std::vector<std::string_view> cells;

  std::size_t size() const { return cells.size(); }
  // Require: a TableError unless the row has at least `count` cells.
  void Require(std::size_t count) const;

  // Typed cells; each throws a TableError naming the cell when it is missing or does not parse.
  std::string_view Text(std::size_t cell) const;
  // Int: decimal with an optional sign, within 32 bits.
  std::int32_t Int(std::size_t cell) const;
  // Float: en-US real ("1.5", "1,000.5", "2e3").
  float Float(std::size_t cell) const;
  // Bool: "True" or "False" in any letter case.
  bool Bool(std::size_t cell) const;
  // List: the cell cut at every `separator`; empty pieces between separators stay.
  std::vector<std::string> List(std::size_t cell, char separator) const;
  // Vector: x, y, z from the first three pieces of the cell cut at `separator` (further pieces
  // ignored). Fewer than three pieces give the zero vector when `shortIsZero`, else a TableError.
  engine::Vector3 Vector(std::size_t cell, char separator, bool shortIsZero) const;

  // Fail: throws a TableError about `cell`.
  [[noreturn]] static void Fail(std::size_t cell, const std::string& why);
};

struct TableReadResult {
  int rows = 0;     // rows the parser took
  int skipped = 0;  // rows left out with a log line
};

class TableReader {
 public:
  using RowParser = std::function<void(const TableRow&)>;

  // Read: hands each data row of `text` to `parse`; `table` names the table in log lines.
  static TableReadResult Read(std::string_view table, std::string_view text, const TableRules& rules,
                              const RowParser& parse);

  // Split: `text` cut at every `separator`, empty pieces kept.
  static std::vector<std::string_view> Split(std::string_view text, char separator);
  // ParseVector3: x, y, z from the first three pieces, each an en-US real; nothing when there are
  // fewer than three or one of them does not parse.
  static std::optional<engine::Vector3> ParseVector3(const std::vector<std::string_view>& pieces);
};
