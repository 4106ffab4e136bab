#include "level/triggers/LevelNeighbours.h"

#include <algorithm>

#include "core/ServiceFactory.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/ITaskService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/SceneTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "guide/NewbieGuideService.h"
#include "pickups/FeverModeManager.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "visuals/FollowCamera.h"

namespace {

std::unique_ptr<LevelNeighbours>& Current() {
  static std::unique_ptr<LevelNeighbours> current = std::make_unique<LevelNeighbours>();
  return current;
}

InGameDataManager* RunState() {
  Player* heroine = Player::sharedPlayer();
  return heroine != nullptr ? heroine->ingamedatamanager : nullptr;
}

}  // namespace

LevelNeighbours& LevelNeighbours::Shared() { return *Current(); }

void LevelNeighbours::Use(std::unique_ptr<LevelNeighbours> neighbours) {
  Current() = neighbours ? std::move(neighbours) : std::make_unique<LevelNeighbours>();
}

void LevelNeighbours::SetCurrentCheckPoint(float z) {
  if (InGameDataManager* run = RunState()) {
    run->SetCurrentCheckPointIndex();
    run->SetCurrentCheckPointZ(z);
  }
}

void LevelNeighbours::subBlood(bool isMonsterAttack, int addCount) {
  if (InGameDataManager* run = RunState()) run->subBlood(isMonsterAttack, addCount);
}

void LevelNeighbours::TriggerCombo() {
  if (InGameDataManager* run = RunState()) run->TriggerCombo();
}

void LevelNeighbours::OnKPIChanged(std::string_view targetType, int amount) {
  if (ITaskService* tasks = ServiceFactory::ComposedTaskService()) tasks->OnKPIChanged(targetType, amount);
}

bool LevelNeighbours::isInFever() {
  Player* heroine = Player::sharedPlayer();
  return heroine != nullptr && heroine->feverModeManager != nullptr && heroine->feverModeManager->isInFever;
}

std::string LevelNeighbours::GetFunctionLevelMapName(std::string_view functionId) {
  const std::vector<FunctionLevel>& rows =
      ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetFunctionLevelDic();
  auto found = std::find_if(rows.begin(), rows.end(), [&](const FunctionLevel& row) { return row.functionId == functionId; });
  return found != rows.end() ? found->levelMap : std::string();
}

void LevelNeighbours::SetFollowCameraTarget(engine::GameObject* target) {
  if (FollowCamera* follow = FollowCamera::Current(); follow != nullptr && target != nullptr) follow->targetObject = target;
}

bool LevelNeighbours::IsGuideOccured(int guideIndex) {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->IsGuideOccured(guideIndex);
}

void LevelNeighbours::SetComleteFlyMonsterAndFYZBPlayOneTimes(bool complete) {
  ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->SetComleteFlyMonsterAndFYZBPlayOneTimes(complete);
}
