/*
 * Hands out road names from the current level's list and advances the level sequence at its end.
 * The position roadIdx belongs to one selector, while the tollgate count and start index are
 * static and shared by all of them. The level manager comes from the current player on each
 * request, so nothing is handed out without one. SeaRoadSelector replaces the walk and touches
 * neither position nor level.
 */
#include "level/road/RoadSelector.h"

#include <string>

#include "core/ZorvServiceFactory.h"
#include "core/tables/SceneTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "core/services/INewbieGuideService.h"
#include "player/Player.h"
#include "core/services/LevelManager.h"

namespace {

bool IntroductionDone() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->IsGuideOccured(0); }

LevelManager* HeroineLevels() {
  Player* player = Player::sharedPlayer();
  return player != nullptr ? player->levelManager : nullptr;
}

}  // namespace

RoadSelectResults RoadSelector::GetNextRoads() {
  RoadSelectResults results;
  LevelManager* levels = HeroineLevels();
  if (levels == nullptr) {
    engine::Log::Warning("========= no level manager: no next road =========", this);
    return results;
  }
  const std::string& level = levels->GetCurrentLevel();
  const LevelToRoad& table = levels->GetLevelToRoad();
  auto found = table.find(std::string_view(level));
  // roadIdx survives a change of level made elsewhere, so it can lie past the end of a shorter
  // list.
  if (found == table.end() || roadIdx < 0 || roadIdx >= static_cast<int>(found->second.size())) {
    // A level must list at least two roads (index 1 is read first); a shorter list places nothing.
    engine::Log::Warning("========= level " + level + " has no road at index " + std::to_string(roadIdx) +
                             " =========",
                         this);
    return results;
  }
  const std::vector<std::string>& names = found->second;
  const std::string& name = names[static_cast<std::size_t>(roadIdx)];
  if (name == "road-split") {
    results.items[0] = RoadSelectResult("road-split", -1, 0);
    results.items[1] = RoadSelectResult("road-split-right", 1, 0);
    results.count = 2;
  } else {
    // The result only views the name, so it must point into the level table and not at a local
    // copy.
    results.items[0] = RoadSelectResult(name, 0, 0);
    results.count = 1;
  }
  ++roadIdx;
  // With three names the walk goes 1, 2, then wraps to 0, so the next level is read from its first
  // road.
  if (roadIdx == static_cast<int>(names.size())) {
    roadIdx = 0;
    // Counted before moving on, since level is a reference obtained from the manager and names the
    // level just finished.
    SetCurrentTollgate(level);
    levels->GotoNextLevel();
  }
  return results;
}

void RoadSelector::SetCurrentTollgate(std::string_view currentGroundLevelName) {
  // Function levels (and, while there are any, the fever level) are no tollgates.
  ZorvServiceFactory* factory = ZorvServiceFactory::SharedZorvServiceFactory();
  const std::string_view feverLevel = factory->feverlevelName();
  for (const FunctionLevel& function : factory->GetZorvGameDataService()->GetFunctionLevelDic()) {
    // The fever name is tested inside the loop, so an empty function list skips that test too.
    if (currentGroundLevelName == function.levelMap || currentGroundLevelName == feverLevel) return;
  }
  if (IntroductionDone()) currentTollgate += 1;
}

void RoadSelector::ReSetCurrentTollgate() {
  if (IntroductionDone()) {
    currentTollgate = 0;
    LevelManager* levels = HeroineLevels();
    startIndex = levels != nullptr ? levels->GetStartGroupindex() : startIndex;
  } else {
    // One below the start: with startIndex 4 the current tollgate is 3. startIndex itself is left
    // as it was.
    currentTollgate = -1;
  }
}

RoadSelectResults SeaRoadSelector::GetNextRoads() {
  RoadSelectResults results;
  results.items[0] = RoadSelectResult("road-seaaaa", 0, 0);
  results.count = 1;
  return results;
}
