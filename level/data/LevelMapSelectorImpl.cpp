/*
 * Chooses which level map a run plays, fetches its text, and cuts map texts into level-group
 * names. For a newly started event the "name" is the map text itself, so
 * GetCurrentGameLevelMapName should be followed by GetLevelMapData with that same value: the
 * second call hands it back and clears the status, after which the game mode decides.
 */
#include "level/data/LevelMapSelectorImpl.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/text/WhiteSpace.h"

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
  // Tested before the event, so asking for the normal map does not use up a newly started event's
  // status.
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
  while (!data.empty()) {
    const std::size_t end = data.find('\n');
    // On a last row without a newline `end` is npos, and substr then takes everything that is
    // left.
    const std::string_view row = data.substr(0, end);
    if (engine::WhiteSpace::Trim(row).empty()) break;
    // One separator stands between cells; two make an empty cell, as the level manager reads it.
    std::size_t cells = 0;
    std::size_t start = 0;
    std::string_view third;
    // Goes one step past the last character so that the end of the row closes the final cell. In
    // "1\t1\tg_a" the third cell starts at 4 and is closed at i = 7, the row's size. "2  0\tg_d"
    // gives the cells "2", "" and "0", so its third cell is "0".
    for (std::size_t i = 0; i <= row.size() && cells < 3; ++i) {
      if (i == row.size() || row[i] == '\t' || row[i] == ' ') {
        if (++cells == 3) third = row.substr(start, i - start);
        start = i + 1;
      }
    }
    if (cells == 3) {
      // Trimming drops the carriage return that a row ending in "\r\n" still carries here.
      groups.emplace_back(engine::WhiteSpace::Trim(third));
    } else {
      engine::Log::Warning("level map: row \"" + std::string(row) + "\" has fewer than three cells; left out");
    }
    if (end == std::string_view::npos) break;
    data.remove_prefix(end + 1);
  }
  return groups;
}

bool LevelMapSelectorImpl::EventLevelIsContainsInLevelMap(std::string_view eventMapData) {
  const std::vector<std::string> eventGroups = LoadLevelMapDataFromString(eventMapData);
  // An empty list stands for "not read yet", so a normal map without groups is read again at each
  // call. Once groups are held, later changes to the text go unnoticed.
  if (levelMapDataLists.empty()) levelMapDataLists = LoadLevelMapDataFromString(neighbours_->LoadText(kNormalMap));
  return std::all_of(eventGroups.begin(), eventGroups.end(), [&](const std::string& group) {
    return std::find(levelMapDataLists.begin(), levelMapDataLists.end(), group) != levelMapDataLists.end();
  });
}
