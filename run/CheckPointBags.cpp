#include "run/CheckPointBags.h"

#include "core/tables/DownLoadServer.h"
#include "engine/log/Log.h"

namespace {

template <class Row, class Count>
int CountAt(const std::vector<Row>& rows, int level, Count count, std::string_view table) {
  if (rows.empty()) {
    engine::Log::Warning("==== " + std::string(table) + " has no rows; the bag is empty ====");
    return 0;
  }
  for (const Row& row : rows) {
    if (row.LevelDiffcult == level) return row.*count;
  }
  return rows.back().*count;
}

template <class Row, class Count>
TableReadResult ReadRows(std::string_view table, std::string_view text, std::vector<Row>& rows, Count count) {
  rows.clear();
  return TableReader::Read(table, text, {}, [&](const TableRow& cells) {
    Row row;
    row.LevelDiffcult = cells.Int(0);
    row.*count = cells.Int(1);
    rows.push_back(row);
  });
}

}  // namespace

CheckPointBags& CheckPointBags::Shared() {
  static CheckPointBags bags = [] {
    CheckPointBags read;
    read.ReadQianDai(DownLoadServer::GetInstance()->Load(kQianDaiTable, true));
    read.ReadHuoDongBi(DownLoadServer::GetInstance()->Load(kHuoDongBiTable, true));
    return read;
  }();
  return bags;
}

TableReadResult CheckPointBags::ReadQianDai(std::string_view text) {
  return ReadRows(kQianDaiTable, text, qianDai, &CheckPointQianDai::CoinCount);
}

TableReadResult CheckPointBags::ReadHuoDongBi(std::string_view text) {
  return ReadRows(kHuoDongBiTable, text, huoDongBi, &CheckPointHuoDongBi::HuodongBiCount);
}

int CheckPointBags::CoinCountAt(int difficultLevel) const {
  return CountAt(qianDai, difficultLevel, &CheckPointQianDai::CoinCount, kQianDaiTable);
}

int CheckPointBags::HuodongBiCountAt(int difficultLevel) const {
  return CountAt(huoDongBi, difficultLevel, &CheckPointHuoDongBi::HuodongBiCount, kHuoDongBiTable);
}
