#include "core/statistics/StatisticsNeighbours.h"

#include "core/ZorvServiceFactory.h"
#include "core/tables/ZorvGameDataService.h"

namespace {

ZorvGameDataService* Data() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService(); }

}  // namespace

std::optional<float> StatisticsNeighbours::CharacterLevelScoreMultiper(int level) {
  const ZorvLevelUpConfiguredData* row = Data()->GetCharacterLevelUpData(level);
  if (row == nullptr) return std::nullopt;
  return row->scoreMultiper;
}

std::optional<GoodsInfo> StatisticsNeighbours::GetGoodsInfo(std::string_view goodsId) {
  const GoodsInfo* goods = Data()->GetGoodsInfo(goodsId);
  if (goods == nullptr) return std::nullopt;
  return *goods;
}
