#include "level/data/LevelMapSelectorImpl.h"

#include <algorithm>

#include "core/tables/TableReader.h"
#include "engine/log/Log.h"

LevelMapSelectorImpl::LevelMapSelectorImpl() : LevelMapSelectorImpl(std::make_unique<LevelMapNeighbours>()) {}

LevelMapSelectorImpl::LevelMapSelectorImpl(std::unique_ptr<LevelMapNeighbours> neighbours)
    : neighbours_(std::move(neighbours)) {}

bool LevelMapSelectorImpl::NewlyStartedEvent() {
  return neighbours_->GetEventModeStatus() && neighbours_->GetNewStartEventStatus();
}

std::string LevelMapSelectorImpl::GetCurrentGameLevelMapName() {
  if (NewlyStartedEvent()) {
    if (std::optional<LevelMapNeighbours::NewStartEvent> event = neighbours_->GetNewStartEvent()) {
      return event->level_map;
    }
    engine::Log::Warning("level map: the newly started event has no record; playing level_map");
  }
  if (neighbours_->GetCurrentGameMode() != LevelMapNeighbours::PUSH_MAP_MODE) return std::string(kNormalMap);
  if (std::optional<int> task = neighbours_->GetMainTasks()) return "level_map_" + std::to_string(*task);
  engine::Log::Warning("level map: push-map mode without a main task; playing level_map");
  return std::string(kNormalMap);
}

std::string LevelMapSelectorImpl::GetLevelMapData(std::string_view levelMapName) {
  if (levelMapName == kNormalMap) return neighbours_->LoadText(kNormalMap);
  if (NewlyStartedEvent()) {
    neighbours_->SetNewStartEventStatus(false);
    return std::string(levelMapName);
  }
  std::string text = neighbours_->LoadText(levelMapName);
  if (text.empty() && neighbours_->GetCurrentGameMode() == LevelMapNeighbours::PUSH_MAP_MODE) {
    return neighbours_->LoadText(kNormalMap);
  }
  return text;
}

std::vector<std::string> LevelMapSelectorImpl::LoadLevelMapDataFromString(std::string_view data) {
  std::vector<std::string> groups;
  TableRules rules;
  rules.header = false;
  (void)TableReader::Read("level map", data, rules, [&](const TableRow& row) {
    row.Require(3);
    groups.emplace_back(row.Text(2));
  });
  return groups;
}

bool LevelMapSelectorImpl::EventLevelIsContainsInLevelMap(std::string_view eventMapData) {
  const std::vector<std::string> eventGroups = LoadLevelMapDataFromString(eventMapData);
  if (levelMapDataLists.empty()) levelMapDataLists = LoadLevelMapDataFromString(neighbours_->LoadText(kNormalMap));
  return std::all_of(eventGroups.begin(), eventGroups.end(), [&](const std::string& group) {
    return std::find(levelMapDataLists.begin(), levelMapDataLists.end(), group) != levelMapDataLists.end();
  });
}
