/*
 * Answers questions about the run by asking a factory for the service concerned at each call and
 * forwarding to it, so this class holds no state. A record or task that may be absent comes back
 * as an empty optional, which leaves the choice of fallback to the configuration and the selector.
 * Texts take two routes: through the table loader, or straight from the resources.
 */
#include "level/data/LevelMapNeighbours.h"

#include "core/ServiceFactory.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/IGameModeService.h"
#include "core/services/ITaskService.h"
#include "core/services/LevelManager.h"
#include "core/services/WeaponService.h"
#include "core/services/ZorvEventService.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/DownLoadServer.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/resources/Resources.h"

int LevelMapNeighbours::GetCurrentGameMode() {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameModeService()->GetCurrentGameMode();
}

// A missing task service and a missing main task look the same to the caller; in push-map mode the
// selector then plays the normal map. Only the id is passed on, so callers do not depend on the
// task object.
std::optional<int> LevelMapNeighbours::GetMainTasks() {
  ITaskService* tasks = ServiceFactory::ComposedTaskService();
  const Task* main = tasks != nullptr ? tasks->GetMainTasks() : nullptr;
  return main != nullptr ? std::optional<int>(main->id) : std::nullopt;
}

int LevelMapNeighbours::GetMaxTravel() {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->GetMaxTravel();
}

bool LevelMapNeighbours::NeedShowYinMonster() {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->NeedShowYinMonster();
}

int LevelMapNeighbours::GetStartGroupindex() {
  const LevelManager* levels = ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelManager();
  // Without a level manager the run counts as starting at group 1, which is also the floor for a
  // new player's lowered group.
  return levels != nullptr ? levels->GetStartGroupindex() : 1;
}

// Hands out a reference, not a copy: a caller that keeps it depends on the data service's map
// staying alive.
const std::map<int, float>& LevelMapNeighbours::GetLevelSpeed() {
  return Factory()->GetZorvGameDataService()->GetLevelSpeed();
}

std::string LevelMapNeighbours::LoadText(std::string_view name) { return DownLoadServer::GetInstance()->Load(name, true); }

std::string LevelMapNeighbours::LoadBuiltInText(std::string_view name) {
  auto asset = engine::Resources::LoadText(name);
  // A missing resource becomes the empty text, so a caller cannot tell it from a resource that is
  // empty.
  return asset ? asset->text() : std::string();
}

int LevelMapNeighbours::getOwnWeaponmaxlevel() {
  return ZorvServiceFactory::SharedZorvServiceFactory()->GetWeaponService()->getOwnWeaponmaxlevel();
}

namespace {
// Shared by the four event methods below, which dereference the result directly, so the factory
// must be able to supply an event service before they are called.
ZorvEventService* Events() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvEventService(); }
}  // namespace

bool LevelMapNeighbours::GetEventModeStatus() { return Events()->GetEventModeStatus(); }
bool LevelMapNeighbours::GetNewStartEventStatus() { return Events()->GetNewStartEventStatus(); }
void LevelMapNeighbours::SetNewStartEventStatus(bool isNew) { Events()->SetNewStartEventStatus(isNew); }
std::optional<LevelMapNeighbours::NewStartEvent> LevelMapNeighbours::GetNewStartEvent() {
  const std::optional<ZorvEventInfo> info = Events()->GetNewStartEventInfo();
  if (!info) return std::nullopt;
  // The map text is copied into the returned struct, which therefore does not depend on the local
  // `info`.
  return NewStartEvent{info->level_map, info->loopGroupIndex};
}
bool LevelMapNeighbours::GetisDarkMode() { return Factory()->GetGameLevelModeStatisticsService()->GetisDarkMode(); }
bool LevelMapNeighbours::GetisGoldCityMode() { return Factory()->GetGameLevelModeStatisticsService()->GetisGoldCityMode(); }
// Does not check that dark mode is on, so callers ask GetisDarkMode first, as GetStartSpeed does.
// The gold-city method below works the same way with its own record.
std::optional<float> LevelMapNeighbours::DarkModeLevelSpeed() {
  const ZorvLevelModeData* level = ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetCurZorvLevelModeData();
  return level != nullptr ? std::optional<float>(level->LevelSpeed) : std::nullopt;
}
std::optional<float> LevelMapNeighbours::GoldCityLevelSpeed() {
  const ZorvLevelModeData* level =
      ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetCurGoldCityZorvLevelModeData();
  return level != nullptr ? std::optional<float>(level->LevelSpeed) : std::nullopt;
}
