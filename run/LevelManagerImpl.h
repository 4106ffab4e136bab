// LevelManagerImpl: the game's level manager (core/services/LevelManager.h): which level of the
// level map is played now and which comes next, the road names and length of every level and
// the patterns of the level data service.
//
// A normal or event run walks the level map: big groups in order, in each a randomly drawn small
// group whose sequence of group names is walked one level per name, each level drawn from its
// group. A small group whose first group was entered within the last 10 steps is drawn again (at
// most 10 draws); a level that was just played, or was the group's last pick, is drawn again (at
// most 500 draws). After the last big group the walk loops back to the configuration's group (7,
// or the event's), else to group 1. A level that ended the last normal run in the current big
// group (the die level) is played again once, and one guide level stands in when its conditions
// hold. Dark-mode and gold-city runs play the fixed level list of their current record in turn.
//
// The manager lives for the whole process: its position and its memory of recent levels and
// groups carry over to the next run on the same map. A run on another map (an event's own map,
// or the normal map after an event) starts its walk afresh, so neither the event's position nor
// its start group reaches a later normal run.
//
// The three texts (rows up to the first blank one, separated by line feeds): the level map (rows
// "big small group", exactly one tab or space between cells), the group table (a group name,
// then its levels) and the level details (a level name, then its roads). A level map that skips
// a group index, names a group the table lacks or leaves empty, or offers a level the details
// lack is refused with a warning and the normal map "level_map" is played instead.
//
// Example:
//   LevelManager* levels = ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelManager();
//   levels->LoadLevelMapData();
//   const std::vector<std::string>& roads = levels->GetLevelToRoad().find(levels->GetCurrentLevel())->second;
//   levels->GotoNextLevel();
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/ObjectPoolStrategies.h"
#include "core/services/LevelManager.h"

class LevelMapSelector;
class LevelMapConfiguration;

class LevelManagerImpl : public LevelManager {
 public:
  // roadLength: the length of one road in world units.
  static constexpr float roadLength = 116.63365f;
  // kSmallGroupDraws, kLevelDraws: the bounds of the two repetition-avoiding draws, and the
  // distances (in steps) under which a group or (under the old rule) a level counts as recent.
  static constexpr int kSmallGroupDraws = 10;
  static constexpr int kLevelDraws = 500;
  static constexpr int kRecentGroupSteps = 10;
  static constexpr int kRecentLevelSteps = 2;
  static constexpr std::string_view kGuideLevel = kTreadGuideLevel;
  // kGuideLevelBigGroup, kGuideLevelDifficulty: the big group and the run's save-point level at
  // which the guide level takes the place of the drawn one.
  static constexpr int kGuideLevelBigGroup = 4;
  static constexpr int kGuideLevelDifficulty = kTreadGuideLevelDifficulty;

  void LoadLevelMapData() override;
  void GotoNextLevel() override;
  void SwitchToLevel(std::string levelName) override;
  const std::string& GetCurrentLevel() const override { return currentLevel; }
  float GetCurrentLevelLength() const override;
  float GetCurrentLevelLengthForLevelModel() override;
  const std::string& GetLastLevel() const override { return lastLevel; }
  const LevelData* GetCurrentLevelData(std::string_view suffix) override;
  const LevelData* GetCurrentLevelDataForOtherMode(std::string_view levelName) override;
  const LevelData* GetLastLevelData() override;
  const std::vector<int>* GetChildindices(std::string_view levelName) override;
  bool GetIsSpecialLevel() const override { return isSpecialLevel; }
  const LevelToRoad& GetLevelToRoad() const override { return levelToRoads; }
  LevelMapDataService* GetLevelDataService() override { return levelDataService; }
  LevelMapConfiguration* GetLevelMapConfiguration() override { return levelMapConfiguration; }
  int GetStartGroupindex() const override { return startGroupIndex; }
  int GetbigGroupIdx() const override { return bigGroupIdx; }

  // LoadLevelDataFromString: parses the three texts into new tables (the position is kept).
  void LoadLevelDataFromString(std::string_view lvMap, std::string_view groups, std::string_view details);
  // LevelMapProblem: why the parsed tables cannot be walked as they stand (a skipped index, a
  // group missing or empty, a level without details); "" when they can.
  std::string LevelMapProblem() const;
  void FirstLevelLoad();
  // GetCurPaTaModeLevelGroup: the level list of the current gold-city or dark-mode record.
  std::vector<std::string> GetCurPaTaModeLevelGroup();
  // GetCurrentDieLevel: the level that ended the last normal run, when its big group is the
  // current one; "" otherwise.
  std::string GetCurrentDieLevel();
  // GetGuideLevel: "lv_Orvik_07" when the tread guide is due (not done, best travel and weapon
  // level at least 4), the walk stands in big group 4 and the run at save-point level 3; ""
  // otherwise.
  std::string_view GetGuideLevel();
  bool CanFindLevelInTheGroup(std::string_view LevelName, std::string_view _LevelGroupName) const;

  // levelDataService, levelMapSelector, levelMapConfiguration: not scene objects; the service
  // factory keeps them for the whole game.
  LevelMapSelector* levelMapSelector = nullptr;
  LevelMapConfiguration* levelMapConfiguration = nullptr;
  LevelMapDataService* levelDataService = nullptr;
  std::vector<std::vector<std::vector<std::string>>> levelMap;
  PoolNameMap<std::vector<std::string>> levelGroupToLevels;
  LevelToRoad levelToRoads;
  PoolNameMap<float> levelNameToLength;
  std::string lastLevel;
  std::string currentLevel;
  int levelGroupIdx = 0;
  int bigGroupIdx = 0;
  int currentLevelGroupRandomIdx = 0;
  bool isSpecialLevel = false;
  PoolNameMap<int> lastSmallGroupRandomIdx;
  int levelTimestamp = 0;
  // kNeverEntered: the time stamp of a level or group the walk has not entered yet, far enough
  // back to count as long ago. The map's load enters every name of it with this stamp, so that
  // the walk's first steps through a level map add no entry in the middle of a run.
  static constexpr int kNeverEntered = std::numeric_limits<int>::min() / 2;
  PoolNameMap<int> levelLastTimestampDict;
  PoolNameMap<int> levelGroupLastTimestampDict;
  inline static int currentLoopBackGroup = 20;
  std::string currentLevelMapName;
  bool firstLevelLoad = false;
  bool isEventLevel = false;
  int startGroupIndex = 1;
  int PatartCurLevelIndex = -1;

 private:
  bool isDarkMode() const;
  bool isGoldCityMode() const;
  // IsFeverOrPreLevel: the fever pre-level or a "lv_preLevel" level.
  bool IsFeverOrPreLevel(std::string_view level) const;
  // SmallGroups, Sequence, Levels: the map's parts, empty where the map has none.
  const std::vector<std::vector<std::string>>& SmallGroups(int big) const;
  const std::vector<std::string>& Sequence(int big, int small) const;
  const std::vector<std::string>& Levels(std::string_view group) const;
  // DrawLevel: a random level of `group` with its index recorded; false for an empty group.
  bool DrawLevel(const std::string& group, std::string& level);
  // ChooseSmallGroup: the repetition-avoiding draw of a small group of `bigGroupIdx`.
  void ChooseSmallGroup();
  // ChooseLevel: the repetition-avoiding draw of a level of `group`; "" for an empty group.
  const std::string* ChooseLevel(const std::string& group);
  // PositionFitsTheMap: the stored position names a small group and a step of the loaded map.
  bool PositionFitsTheMap() const;
  std::string nameBuffer_;
  // mapRowProblem_: the first level-map row that skipped a group index, as LevelMapProblem says it.
  std::string mapRowProblem_;
};
