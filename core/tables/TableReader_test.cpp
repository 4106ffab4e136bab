/*
 * Pins down the table format: how rows and cells are cut, how typed cells parse, and how a bad row
 * is skipped. The parameterized cases flatten a whole table into one string and compare it with
 * the expected one. The typed-cell tests mostly fill a TableRow by hand, so they check the
 * accessors without Read. The last tests cover the log text of a skipped row and the trimming
 * helper.
 */
#include "core/tables/TableReader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/tables/DeleteStringBlank.h"
#include "engine/log/Log.h"
#include "testing/CommaDecimalLocale.h"

namespace {

// Cells of every data row, joined by "|", rows by "/".
std::string Rows(std::string_view text, TableRules rules = {}) {
  std::string out;
  const TableReadResult read = TableReader::Read("T", text, rules, [&](const TableRow& row) {
    // Puts the row mark before every row but the first, so "a/b" has none at its end.
    if (!out.empty()) out += "/";
    for (std::size_t i = 0; i < row.size(); ++i) out += (i > 0 ? "|" : "") + std::string(row.cells[i]);
  });
  // This parser takes cells directly and calls no accessor that throws, so no row can be skipped.
  EXPECT_EQ(read.skipped, 0);
  return out;
}

// One table text with its rules and the flattened rows expected; the name is for failure messages.
struct RowCase {
  const char* what;
  const char* text;
  TableRules rules;
  const char* rows;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of RowCase;
// without it a failing case is printed as raw bytes.
void PrintTo(const RowCase& c, std::ostream* out) { *out << c.what; }

class TableRowsTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(TableRowsTest, CutsRowsAndCells) {
  EXPECT_EQ(Rows(GetParam().text, GetParam().rules), GetParam().rows) << GetParam().what;
}

// In the blank-row case, space, tab and carriage return trim to nothing, so b is never reached. In
// the comma case the text gives four pieces; the empty third is dropped and "x y" keeps its inner
// space.
INSTANTIATE_TEST_SUITE_P(
    Format, TableRowsTest,
    ::testing::Values(
        RowCase{"header never read", "h1\th2\na\tb\n", {}, "a|b"},
        RowCase{"tab and runs of spaces", "h\none\ttwo  three\n", {}, "one|two|three"},
        RowCase{"blanks around one word", "h\n   word  \t\n", {}, "word"},
        RowCase{"carriage returns trimmed", "h\r\na\tb\r\nc\r\n", {}, "a|b/c"},
        RowCase{"blank row ends the table", "h\na\n \t\r\nb\n", {}, "a"},
        RowCase{"final line feed is harmless", "h\na\nb\n", {}, "a/b"},
        RowCase{"no final line feed", "h\na\nb", {}, "a/b"},
        RowCase{"no header row", "a\tb\nc\n", {.header = false}, "a|b/c"},
        RowCase{"read to the end passes blank rows", "h\na\n\n \nb\n", {.endsAtBlankRow = false}, "a/b"},
        RowCase{"comma cut keeps spaces out", "h\n1, b000 ,,x y\n", {.cells = TableCells::Commas}, "1|b000|x y"},
        RowCase{"ideographic spaces trimmed", "h\n\u3000a\u3000\tb\n", {}, "a|b"},
        RowCase{"header only", "h1\th2", {}, ""},
        RowCase{"empty text", "", {}, ""}));

TEST(TableRowTest, TypedCells) {
  TableReader::Read("T", "h\n1.5\t1,000.25\t-7\tTRUE\tfalse\tTrue\t2e3\n", {}, [](const TableRow& row) {
    EXPECT_FLOAT_EQ(row.Float(0), 1.5f);
    EXPECT_FLOAT_EQ(row.Float(1), 1000.25f);
    EXPECT_EQ(row.Int(2), -7);
    EXPECT_TRUE(row.Bool(3));
    EXPECT_FALSE(row.Bool(4));
    EXPECT_TRUE(row.Bool(5));
    EXPECT_FLOAT_EQ(row.Float(6), 2000.0f);
  });
}

TEST(TableRowTest, RealsKeepThePointUnderACommaDecimalLocale) {
  engine::testing::CommaDecimalLocale locale;
  const char* chosen = locale.Name();
  // Without a suitable locale the test could prove nothing, so it is skipped.
  if (chosen == nullptr) GTEST_SKIP() << "no comma-decimal locale installed";
  TableRow row;
  row.cells = {"1.5", "0,5"};
  // Both values are parsed while the locale is in force and compared only after it is restored.
  const float point = row.Float(0);
  const float comma = row.Float(1);
  locale.Restore();
  EXPECT_FLOAT_EQ(point, 1.5f) << chosen;
  EXPECT_FLOAT_EQ(comma, 5.0f) << chosen;  // a comma only groups digits
}

TEST(TableRowTest, CellsThatDoNotParseAreTableErrors) {
  TableRow row;
  // Seven cells, 0 to 6, so cell 7 is the first missing one and requiring eight must fail. Cell 2
  // is one more than the largest 32-bit integer, 2147483647.
  row.cells = {"1", "yes", "2147483648", "1.5", "abc", "1;2", "1,2,3,4"};
  EXPECT_THROW(row.Bool(0), TableError);  // a digit is not a boolean
  EXPECT_THROW(row.Bool(1), TableError);
  EXPECT_THROW(row.Int(2), TableError);  // beyond 32 bits
  EXPECT_THROW(row.Int(3), TableError);
  EXPECT_THROW(row.Float(4), TableError);
  EXPECT_THROW(row.Text(7), TableError);
  EXPECT_THROW(row.Require(8), TableError);
  // "1;2" has two pieces: the flag alone decides between the zero vector and an error.
  EXPECT_EQ(row.Vector(5, ';', true), engine::Vector3::zero());
  EXPECT_THROW(row.Vector(5, ';', false), TableError);
  EXPECT_EQ(row.Vector(6, ',', false), (engine::Vector3{1, 2, 3}));
  EXPECT_EQ(row.List(5, ';'), (std::vector<std::string>{"1", "2"}));
  // Three separators give four pieces, the last one empty.
  row.cells = {"a;;b;"};
  EXPECT_EQ(row.List(0, ';'), (std::vector<std::string>{"a", "", "b", ""}));
}

TEST(TableReaderTest, ABadRowIsSkippedWithTableRowAndCellAndTheRestIsRead) {
  engine::LogCapture log(true);
  std::vector<int> read;
  const TableReadResult result =
      TableReader::Read("LevelSpeed", "h\n1\t20\n2\tfast\n3\n4\t23\n", {}, [&](const TableRow& row) {
        // The speed is parsed before the id is stored, so rows 2 and 3 throw first and leave no id
        // in the list. Row 2 has text that is no number; row 3 has no cell 1 at all.
        row.Float(1);
        read.push_back(row.Int(0));
      });
  EXPECT_EQ(read, (std::vector<int>{1, 4}));
  EXPECT_EQ(result.rows, 2);
  EXPECT_EQ(result.skipped, 2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "table \"LevelSpeed\" row 2 cell 1: \"fast\" is not a real number"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "table \"LevelSpeed\" row 3 cell 1"));
}

TEST(DeleteStringBlankTest, TrimsEveryPieceAndDropsTheBlankOnes) {
  // The no-break space and the em space around x count as white space too, as does the carriage
  // return after abc.
  const std::vector<std::string_view> pieces = {" 12", "", "\t", "abc\r", "\u00a0x\u2003"};
  EXPECT_EQ(DeleteStringBlank::DeleteBlank(pieces), (std::vector<std::string_view>{"12", "abc", "x"}));
}

}  // namespace
