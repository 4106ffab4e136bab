/*
 * Cuts a table text into rows and cells and hands each row to the caller's parser. Read splits the
 * text into lines, tests each for blankness, fills a TableRow and calls the parser; the typed
 * accessors of TableRow throw a TableError, which Read catches, counts and logs. Other exceptions
 * pass through Read to its caller. Lines and cells are views into the text, so a parser must copy
 * whatever it keeps beyond the text's life.
 */
#include "core/tables/TableReader.h"

#include <algorithm>

#include "core/tables/DeleteStringBlank.h"
#include "engine/date/NumberFormat.h"
#include "engine/log/Log.h"
#include "engine/text/WhiteSpace.h"

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
  // Giving both end iterators makes texts of different length unequal. Only A to Z are folded,
  // whatever the locale.
  return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(a) == lower(b);
  });
}

// Pieces of a row cut at tabs and spaces, or at commas, before the blank ones are dropped.
std::vector<std::string_view> CutPieces(std::string_view line, TableCells cells) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  // Runs one step past the last character so that the final piece is pushed too. "a  b" gives "a",
  // "" and "b"; the empty one is dropped later by DeleteBlank.
  for (std::size_t at = 0; at <= line.size(); ++at) {
    const bool end = at == line.size();
    const bool separator =
        !end && (cells == TableCells::Commas ? line[at] == ',' : (line[at] == '\t' || line[at] == ' '));
    if (end || separator) {
      pieces.push_back(line.substr(start, at - start));
      start = at + 1;
    }
  }
  return pieces;
}

}  // namespace

void TableRow::Fail(std::size_t cell, const std::string& why) { throw TableError(cell, why); }

void TableRow::Require(std::size_t count) const {
  if (cells.size() < count) {
    // The cell count doubles as the index of the first missing cell: a row of 3 cells where 4 are
    // needed is reported at cell 3.
    throw TableError(cells.size(), "the row has " + std::to_string(cells.size()) + " cells, " +
                                       std::to_string(count) + " needed");
  }
}

std::string_view TableRow::Text(std::size_t cell) const {
  if (cell >= cells.size()) Fail(cell, "missing (the row has " + std::to_string(cells.size()) + " cells)");
  return cells[cell];
}

std::int32_t TableRow::Int(std::size_t cell) const {
  const std::string_view text = Text(cell);
  const std::optional<std::int32_t> value = engine::NumberFormat::ParseInt32(text);
  if (!value) Fail(cell, Quoted(text) + " is not a 32-bit integer");
  return *value;
}

float TableRow::Float(std::size_t cell) const {
  const std::string_view text = Text(cell);
  const std::optional<float> value = engine::NumberFormat::ParseFloat(text);
  if (!value) Fail(cell, Quoted(text) + " is not a real number");
  return *value;
}

bool TableRow::Bool(std::size_t cell) const {
  const std::string_view text = Text(cell);
  if (EqualsIgnoringCase(text, "true")) return true;
  if (EqualsIgnoringCase(text, "false")) return false;
  Fail(cell, Quoted(text) + " is neither True nor False");
}

std::vector<std::string> TableRow::List(std::size_t cell, char separator) const {
  std::vector<std::string> list;
  for (std::string_view piece : TableReader::Split(Text(cell), separator)) list.emplace_back(piece);
  return list;
}

engine::Vector3 TableRow::Vector(std::size_t cell, char separator, bool shortIsZero) const {
  const std::vector<std::string_view> pieces = TableReader::Split(Text(cell), separator);
  // shortIsZero excuses only missing pieces: "1;2" can give zero, but "1;x;3" is an error either
  // way.
  if (pieces.size() < 3) {
    if (shortIsZero) return engine::Vector3::zero();
    Fail(cell, Quoted(cells[cell]) + " has fewer than three components");
  }
  const std::optional<engine::Vector3> vector = TableReader::ParseVector3(pieces);
  if (!vector) Fail(cell, Quoted(cells[cell]) + " has a component that is not a real number");
  return *vector;
}

std::optional<engine::Vector3> TableReader::ParseVector3(const std::vector<std::string_view>& pieces) {
  // Needed before the loop, because indexing a vector does not check its bounds.
  if (pieces.size() < 3) return std::nullopt;
  float xyz[3];
  for (int i = 0; i < 3; ++i) {
    const std::optional<float> value = engine::NumberFormat::ParseFloat(pieces[i]);
    if (!value) return std::nullopt;
    xyz[i] = *value;
  }
  return engine::Vector3{xyz[0], xyz[1], xyz[2]};
}

std::vector<std::string_view> TableReader::Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      // Without a further separator the rest is the last piece, so the result is never empty:
      // empty text gives one empty piece, and "a;" gives "a" and "".
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

TableReadResult TableReader::Read(std::string_view table, std::string_view text, const TableRules& rules,
                                  const RowParser& parse) {
  TableReadResult result;
  const std::vector<std::string_view> lines = Split(text, '\n');
  for (std::size_t i = rules.header ? 1 : 0; i < lines.size(); ++i) {
    TableRow row;
    // Counts every line, including blank rows passed over: with row 2 blank, the next data row is
    // still 3.
    row.index = static_cast<int>(i);
    row.line = lines[i];
    if (engine::WhiteSpace::Trim(row.line).empty()) {
      if (rules.endsAtBlankRow) break;
      continue;
    }
    // Blank pieces are dropped before cells are numbered, so in "a", tab, tab, "b" the b is cell
    // 1, not 2. A comma-cut row of only commas is not blank, yet reaches the parser with no cells.
    // With Whole, cells stays empty and the parser must use the line.
    if (rules.cells != TableCells::Whole) row.cells = DeleteStringBlank::DeleteBlank(CutPieces(row.line, rules.cells));
    try {
      // Nothing a parser did before throwing is undone here, so it should store its record last.
      parse(row);
      ++result.rows;
    } catch (const TableError& error) {
      ++result.skipped;
      std::string where = "table \"" + std::string(table) + "\" row " + std::to_string(row.index);
      // Tests whether a cell was given, not its value, so cell 0 is named as well.
      if (error.cell) where += " cell " + std::to_string(*error.cell);
      engine::Log::Error("========= " + where + ": " + error.what() + "; row skipped =========");
    }
  }
  return result;
}
