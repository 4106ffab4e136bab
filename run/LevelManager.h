// LevelManagerImpl: the game's level manager (core/services/LevelManager.h): the run's level
// sequence, the road names of every level and the patterns of the level data service.
//
// The least form walks the level map's big groups in order: each small group's sequence of group
// names, one level drawn from each group (not the level just played when the group has another),
// then the next big group, looping back to group 7 (or 1) after the last. Dark-mode and gold-city
// lists, die levels and guide levels come with the run's own subsystem.
//
// The three texts: the level map (rows "big small group", separated by one tab or space), the
// group table (a group name, then its levels) and the level details (a level name, then its roads).
// Group indices that skip ahead leave empty groups (reported once), which the walk passes over.
//
// Example:
//   LevelManager* levels = ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelManager();
//   levels->LoadLevelMapData();
//   const std::vector<std::string>& roads = levels->GetLevelToRoad().find(levels->GetCurrentLevel())->second;
//   levels->GotoNextLevel();
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/ObjectPoolStrategies.h"
#include "core/services/LevelManager.h"

class LevelManagerImpl : public LevelManager {
 public:
  void LoadLevelMapData() override;
  void GotoNextLevel() override;
  void SwitchToLevel(std::string levelName) override;
  const std::string& GetCurrentLevel() const override { return currentLevel; }
  const std::string& GetLastLevel() const override { return lastLevel; }
  const LevelData* GetCurrentLevelData(std::string_view suffix) override;
  const LevelData* GetCurrentLevelDataForOtherMode(std::string_view levelName) override;
  const LevelData* GetLastLevelData() override;
  const std::vector<int>* GetChildindices(std::string_view levelName) override;
  const LevelToRoad& GetLevelToRoad() const override { return levelToRoads; }
  LevelMapDataService* GetLevelDataService() override { return levelDataService; }
  int GetStartGroupindex() const override { return startGroupIndex; }
  int GetbigGroupIdx() const override { return bigGroupIdx; }

  // LoadLevelDataFromString: parses the three texts (rows up to the first blank one); a level-map
  // row with fewer than three cells is skipped with a warning.
  void LoadLevelDataFromString(std::string_view lvMap, std::string_view groups, std::string_view details);
  // FirstLevelLoad: the first level: a random level of the first group of a random small group of
  // big group 1 (0 before the introduction guide is done).
  void FirstLevelLoad();

  // levelDataService: not a scene object; the service factory keeps it for the whole game.
  LevelMapDataService* levelDataService = nullptr;
  std::vector<std::vector<std::vector<std::string>>> levelMap;
  PoolNameMap<std::vector<std::string>> levelGroupToLevels;
  LevelToRoad levelToRoads;
  std::string lastLevel;
  std::string currentLevel;
  int levelGroupIdx = 0;
  int bigGroupIdx = 0;
  int currentLevelGroupRandomIdx = 0;
  bool isSpecialLevel = false;
  bool firstLevelLoad = false;
  int startGroupIndex = 1;
  std::string currentLevelMapName;

 private:
  // ChooseLevel: a random level of `group`, another than the current one when there is one.
  void ChooseLevel(const std::string& group);
  // DrawSmallGroup: a random filled small group of big group `big`; -1 when none is filled.
  int DrawSmallGroup(int big) const;
  // EnterBigGroup: moves to the first big group from `big` on that has levels.
  bool EnterBigGroup(int big);
  std::string nameBuffer_;
};
