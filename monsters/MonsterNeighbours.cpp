#include "monsters/MonsterNeighbours.h"

#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/SceneTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "core/tables/ZorvGameDataServiceImpl.h"

namespace {

std::unique_ptr<MonsterNeighbours>& Current() {
  static std::unique_ptr<MonsterNeighbours> current = std::make_unique<MonsterNeighbours>();
  return current;
}

}  // namespace

MonsterNeighbours& MonsterNeighbours::Shared() { return *Current(); }

void MonsterNeighbours::Use(std::unique_ptr<MonsterNeighbours> neighbours) {
  Current() = neighbours ? std::move(neighbours) : std::make_unique<MonsterNeighbours>();
}

bool MonsterNeighbours::IsGuideOccured(int guideIndex) {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->IsGuideOccured(guideIndex);
}

int MonsterNeighbours::GetMaxTravel() {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->GetMaxTravel();
}

void MonsterNeighbours::AddPlayerDieByHMTimes(int times) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->addPlayerDieByHMTimes(times);
}

const MonsterParameter* MonsterNeighbours::MonsterParameterOf(std::string_view name) {
  const TableMap<MonsterParameter>& rows = ZorvGameDataServiceImpl::SharedGameDataService()->GetMonsterParameter();
  auto found = rows.find(name);
  return found != rows.end() ? &found->second : nullptr;
}
