#include "rewards/UnlockFunctionService.h"

#include <algorithm>
#include <vector>

#include "core/tables/DownLoadServer.h"
#include "core/tables/TableReader.h"

namespace {

// Spaced: "_" stands for a space (a cell holds none).
std::string Spaced(std::string_view cell) {
  std::string text(cell);
  std::replace(text.begin(), text.end(), '_', ' ');
  return text;
}

// Described: an escaped line break ("\n" as two characters) becomes one, then "_" a space.
std::string Described(std::string_view cell) {
  std::string text;
  for (std::size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] == '\\' && i + 1 < cell.size() && cell[i + 1] == 'n') {
      text += '\n';
      ++i;
    } else {
      text += cell[i];
    }
  }
  return Spaced(text);
}

}  // namespace

void UnlockFunctionImpl::IniteData() {
  ReadFunctions(DownLoadServer::GetInstance()->Load(kTable, true));
  for (std::string_view code : {"s004", "t004", "t005", "t006"}) {
    if (!GetFunctionIsOpen(code)) SetFunctionOpenStatus(code);
  }
}

void UnlockFunctionImpl::ReadFunctions(std::string_view text) {
  functionDic_.clear();
  // The table carries no blank row, and none ends it.
  TableReader::Read(kTable, text, {.header = true, .endsAtBlankRow = false}, [this](const TableRow& row) {
    row.Require(5);
    Function function{std::string(row.Text(0)), Described(row.Text(1)), Described(row.Text(2)),
                      std::string(row.Text(3)), Spaced(row.Text(4))};
    functionDic_.insert_or_assign(function.code, std::move(function));
  });
}
