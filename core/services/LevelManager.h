// LevelManager: the run's level sequence: which level is played now, which comes next, the road
// names of every level and the patterns of the level data service. The game's implementation is
// LevelManagerImpl (run/LevelManager.h).
//
// Example:
//   LevelManager* levels = ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelManager();
//   levels->LoadLevelMapData();
//   const std::vector<std::string>& roads = levels->GetLevelToRoad().find(levels->GetCurrentLevel())->second;
//   levels->GotoNextLevel();
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ObjectPoolStrategies.h"

struct LevelData;
class LevelMapConfiguration;
class LevelMapDataService;

using LevelToRoad = PoolNameMap<std::vector<std::string>>;

// The tread guide's level and the run's save-point level at which the level map lays it in place of
// the drawn one: the level manager lays it there, and the level's tread volumes act there too.
inline constexpr std::string_view kTreadGuideLevel = "lv_Orvik_07";
inline constexpr int kTreadGuideLevelDifficulty = 3;

class LevelManager {
 public:
  virtual ~LevelManager() = default;

  // LoadLevelMapData: reads the level map of the map selector, the group table and the level
  // details, loads the map's patterns and chooses the first level.
  virtual void LoadLevelMapData() = 0;
  virtual void GotoNextLevel() = 0;
  virtual void SwitchToLevel(std::string levelName) = 0;
  virtual const std::string& GetCurrentLevel() const = 0;
  // GetCurrentLevelLength: the current level's length in world units (0 for a level without
  // details); GetCurrentLevelLengthForLevelModel: the whole dark-mode or gold-city list's.
  virtual float GetCurrentLevelLength() const = 0;
  virtual float GetCurrentLevelLengthForLevelModel() = 0;
  virtual const std::string& GetLastLevel() const = 0;
  // The pattern look-ups: null (logged by the data service) for a name it does not hold.
  virtual const LevelData* GetCurrentLevelData(std::string_view suffix) = 0;
  virtual const LevelData* GetCurrentLevelDataForOtherMode(std::string_view levelName) = 0;
  virtual const LevelData* GetLastLevelData() = 0;
  virtual const std::vector<int>* GetChildindices(std::string_view levelName) = 0;
  // GetIsSpecialLevel: the current level was set from outside (SwitchToLevel).
  virtual bool GetIsSpecialLevel() const = 0;
  virtual const LevelToRoad& GetLevelToRoad() const = 0;
  virtual LevelMapDataService* GetLevelDataService() = 0;
  virtual LevelMapConfiguration* GetLevelMapConfiguration() = 0;
  virtual int GetStartGroupindex() const = 0;
  // GetbigGroupIdx: the big group of the current level.
  virtual int GetbigGroupIdx() const = 0;
};
