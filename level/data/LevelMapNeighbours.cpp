#include "level/data/LevelMapNeighbours.h"

#include "core/ZorvServiceFactory.h"
#include "core/services/IGameModeService.h"
#include "core/services/LevelManager.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/DownLoadServer.h"
#include "core/tables/ZorvGameDataServiceImpl.h"
#include "engine/resources/Resources.h"

int LevelMapNeighbours::GetCurrentGameMode() {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameModeService()->GetCurrentGameMode();
}

int LevelMapNeighbours::GetMaxTravel() {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->GetMaxTravel();
}

bool LevelMapNeighbours::NeedShowYinMonster() {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->NeedShowYinMonster();
}

int LevelMapNeighbours::GetStartGroupindex() {
  const LevelManager* levels = ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelManager();
  return levels != nullptr ? levels->GetStartGroupindex() : 1;
}

const std::map<int, float>& LevelMapNeighbours::GetLevelSpeed() {
  return ZorvGameDataServiceImpl::SharedGameDataService()->GetLevelSpeed();
}

std::string LevelMapNeighbours::LoadText(std::string_view name) { return DownLoadServer::GetInstance()->Load(name, true); }

std::string LevelMapNeighbours::LoadBuiltInText(std::string_view name) {
  auto asset = engine::Resources::LoadText(name);
  return asset ? asset->text() : std::string();
}
