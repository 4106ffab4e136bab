// LevelMapDataService: the level data service: the patterns of the current level map, their
// laying order, and the texts of the string indices the patterns use.
//
// The level manager calls `CreateLevelMapData` once per level-map load; the spawners then look
// patterns up by name and resolve node names by index. The service owns everything it hands out:
// the pointers stay valid for the service's life and must not be changed through. A name or
// index the service does not hold gives null (with a warning), so callers skip what is missing.
// The game's implementation is BytesLevelDataImpl (level/data/BytesLevelDataImpl.h).
//
// Example:
//   LevelMapDataService* data = ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelMapDataService();
//   if (!data->CreateLevelMapData("level_map")) return;   // logged
//   const LevelData* pattern = data->GetLevelData("lv_city_1");
//   const std::string* name = pattern ? data->GetObjectNameWithIndex(pattern->levelNodeList[0].levelNodeName) : nullptr;
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct LevelData;

class LevelMapDataService {
 public:
  virtual ~LevelMapDataService() = default;

  // CreateLevelMapData: loads the patterns of `levelMapName` ("level_map", another level-map
  // name, or an event's whole level-map text); false when the data could not be loaded (logged),
  // leaving what earlier loads gave.
  [[nodiscard]] virtual bool CreateLevelMapData(std::string_view levelMapName) = 0;
  // GetObjectNameWithIndex: the text of string index `indexId`, or null.
  virtual const std::string* GetObjectNameWithIndex(int indexId) const = 0;
  // GetChildIndices: the laying order of pattern `levelName` (positions in its node list), or null.
  virtual const std::vector<int>* GetChildIndices(std::string_view levelName) const = 0;
  // GetLevelData: the pattern `levelName`, or null.
  virtual const LevelData* GetLevelData(std::string_view levelName) const = 0;
  // ForEachPattern: `visit` once for every pattern the service holds, in no set order (the run's
  // preload sizes the object pool from them); a service that cannot list them visits none.
  virtual void ForEachPattern(const std::function<void(const LevelData&)>& /*visit*/) const {}
};
