// LevelMapSelector: which level map a run plays, and that map's text.
//
// The level manager asks `GetCurrentGameLevelMapName`, then `GetLevelMapData` with that name,
// parses the text (rows of big group, small group and level-group name) and hands the same name
// to the level data service. The game's implementation is LevelMapSelectorImpl; the simpler
// `NormalLevelMapSelectorImpl` (level/data/LevelMapSelector.h) always plays the built-in "level_map" text.
//
// Example:
//   LevelMapSelector* selector = ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelMapSelector();
//   std::string name = selector->GetCurrentGameLevelMapName();   // "level_map", "level_map_12", ...
//   std::string rows = selector->GetLevelMapData(name);
#pragma once

#include <string>
#include <string_view>

class LevelMapSelector {
 public:
  static constexpr std::string_view kNormalMap = "level_map";

  virtual ~LevelMapSelector() = default;
  // GetCurrentGameLevelMapName: the name of the map to play (for a newly started event, the
  // event's whole map text).
  virtual std::string GetCurrentGameLevelMapName() = 0;
  // GetLevelMapData: the level-map text for `levelMapName`.
  virtual std::string GetLevelMapData(std::string_view levelMapName) = 0;
};
