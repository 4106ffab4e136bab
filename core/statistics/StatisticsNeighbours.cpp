#include "core/statistics/StatisticsNeighbours.h"

#include "core/ServiceFactory.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/ITaskService.h"
#include "core/tables/ZorvGameDataService.h"

namespace {

ZorvGameDataService* Data() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService(); }

}  // namespace

void StatisticsNeighbours::OnKPIChanged(std::string_view targetType, int amount) {
  if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) tasks->OnKPIChanged(targetType, amount);
}

bool StatisticsNeighbours::IsGuideOccured(int guideIndex) {
  INewbieGuideService* guides = ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService();
  return guides != nullptr && guides->IsGuideOccured(guideIndex);
}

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

std::optional<std::vector<std::string>> StatisticsNeighbours::TryEquipIDs() {
  // The list order, which puts the day's special offer last, is the order the push walks.
  const std::vector<ZorvTryClothData>& offers = Data()->GetAllTryClothData();
  if (offers.empty()) return std::nullopt;
  std::vector<std::string> ids;
  for (const ZorvTryClothData& offer : offers) ids.push_back(offer.TryEQUIPID);
  return ids;
}

std::optional<DarkJoinAllowance> StatisticsNeighbours::GetDarkJoinTimeData() {
  const DarkJoinTimesData& joins = Data()->GetDarkJoinTimeData();
  return DarkJoinAllowance{joins.maxJoinTimes, joins.RecoverTimes, joins.JoinUseTimes, joins.RMBBuyTimes,
                           joins.ADGetTimes};
}

void StatisticsNeighbours::MarkMarketDuiHuanOwned(std::string_view duiHuanId) {
  if (ZorvMarketDuiHuanData* exchange = Data()->GetNeedMarketDuiHuanData(duiHuanId)) exchange->isOwn = true;
}

std::optional<int> StatisticsNeighbours::HomeSaleItemCount() {
  return static_cast<int>(Data()->GetZorvHomeSaleItemList().size());
}

void StatisticsNeighbours::SetHomeShowItemIsPush(std::string_view saleId) { Data()->SetHomeShowItemIsPush(saleId); }

std::optional<int> StatisticsNeighbours::MarketSaleXianshiMiao(std::string_view saleId) {
  const ZorvMarketSaleData* pack = Data()->FindMarketsaleByID(saleId);
  if (pack == nullptr) return std::nullopt;
  return pack->XianshiMiao;
}
