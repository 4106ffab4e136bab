// The configuration tables: rows of cells, read with every typed cell reader.
#include "core/tables/TableReader.h"
#include "fuzz/targets/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zorv_fuzz::Quiet();
  if (size == 0) return 0;
  // The first byte picks the rules, the rest is the table.
  TableRules rules;
  rules.header = (data[0] & 1) != 0;
  rules.endsAtBlankRow = (data[0] & 2) != 0;
  (void)TableReader::Read("fuzz", zorv_fuzz::Text(data + 1, size - 1), rules, [](const TableRow& row) {
    for (std::size_t cell = 0; cell < row.size(); ++cell) {
      switch (cell % 5) {
        case 0: (void)row.Int(cell); break;
        case 1: (void)row.Float(cell); break;
        case 2: (void)row.Bool(cell); break;
        case 3: (void)row.List(cell, '|'); break;
        default: (void)row.Vector(cell, ',', (cell & 1) != 0); break;
      }
    }
  });
  return 0;
}
