/*
 * Answers how much a bag holds at a difficulty level, from rows copied out of the tool service on
 * first use or read from a given text. Both public counts go through CountAt, which takes the
 * wanted column as a member pointer.
 */
#include "run/CheckPointBags.h"

#include "core/ZorvServiceFactory.h"
#include "core/tables/ToolTables.h"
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
  // Serves gaps as well as levels past the end: with rows for 1, 2 and 5, level 3 gets the row of
  // 5.
  return rows.back().*count;
}

}  // namespace

CheckPointBags& CheckPointBags::Shared() {
  static CheckPointBags bags = [] {
    CheckPointBags read;
    ZorvToolService* tools = ZorvServiceFactory::SharedZorvServiceFactory()->GetToolService();
    read.qianDai = tools->GetAllCheckPointQianDaiDatas();
    read.huoDongBi = tools->GetAllCheckPointHuodongBi();
    return read;
  }();
  return bags;
}

TableReadResult CheckPointBags::ReadQianDai(std::string_view text) {
  // Emptied first, so no row of an earlier text can answer a lookup.
  qianDai.clear();
  return ToolTables::ReadCheckPointQianDai(text, qianDai);
}

TableReadResult CheckPointBags::ReadHuoDongBi(std::string_view text) {
  huoDongBi.clear();
  return ToolTables::ReadCheckPointHuodongBi(text, huoDongBi);
}

int CheckPointBags::CoinCountAt(int difficultLevel) const {
  return CountAt(qianDai, difficultLevel, &CheckPointQianDai::CoinCount, kQianDaiTable);
}

int CheckPointBags::HuodongBiCountAt(int difficultLevel) const {
  return CountAt(huoDongBi, difficultLevel, &CheckPointHuoDongBi::HuodongBiCount, kHuoDongBiTable);
}
