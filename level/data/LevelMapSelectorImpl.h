// LevelMapSelectorImpl: the game's level-map selector.
//
// A newly started event plays the event's own map text (handing it out once switches the event's
// newly-started status off); otherwise the push-map mode plays "level_map_" + the current main
// task id, and every other mode the normal map "level_map". Map texts are configuration texts;
// a push-map map without text falls back to the normal map's text.
//
// Example:
//   LevelMapSelectorImpl selector;                       // the game's services
//   std::string name = selector.GetCurrentGameLevelMapName();
//   std::vector<std::string> groups = selector.LoadLevelMapDataFromString(selector.GetLevelMapData(name));
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "level/data/LevelMapNeighbours.h"
#include "level/data/NormalLevelMapSelectorImpl.h"

class LevelMapSelectorImpl : public LevelMapSelector {
 public:
  LevelMapSelectorImpl();
  explicit LevelMapSelectorImpl(std::unique_ptr<LevelMapNeighbours> neighbours);

  std::string GetCurrentGameLevelMapName() override;
  std::string GetLevelMapData(std::string_view levelMapName) override;

  // EventLevelIsContainsInLevelMap: whether every level group of the map text `eventMapData` is
  // a group of the normal map (true for a text without rows).
  bool EventLevelIsContainsInLevelMap(std::string_view eventMapData);
  // LoadLevelMapDataFromString: the level-group names (third cells) of a map text's rows, in
  // order, up to the first blank row. Cells are cut at every tab and space, so two separators in
  // a row make an empty cell; a row of fewer than three cells is logged and left out.
  static std::vector<std::string> LoadLevelMapDataFromString(std::string_view data);

 private:
  bool NewlyStartedEvent();

  std::unique_ptr<LevelMapNeighbours> neighbours_;
  // levelMapDataLists: the normal map's level groups, read on first need.
  std::vector<std::string> levelMapDataLists;
};
