// LevelModeTables: the numbered levels of one level mode (dark mode or gold city) and their
// rewards, with the rewards grouped by travel (the stage of the mode that unlocks them).
//
// Both modes share the row layout and differ only in table names and highest travel, so each
// mode is one instance. A level row: index, level groups (";" list), speed, monster blood,
// colour scheme, revives, checkpoint coins, side roads (";" list). A reward row: id, travel,
// level, big-reward flag, code, count, and the model's position, rotation and scale (reals
// separated by ";", each a real, the first three x, y, z; fewer than three pieces give the zero
// vector). A level number that an earlier row already gave is a table error. The routines are
// the same for both modes (hence their "TongYong", common, names).
//
// Example:
//   LevelModeTables dark = LevelModeTables::DarkMode();
//   dark.InitLevelModeDataListTongYong(levelText);
//   dark.GetDicLevelModeRewardDataByLevelIndexTongYong(rewardText);
//   dark.GetDicLevelModeTravelRewardDataListTongYongByTravel();
//   if (const ZorvLevelModeTravelRewardDataList* travel = dark.Travel(3)) Show(travel->CurTravelBigReward);
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableReader.h"
#include "core/tables/ZorvReward.h"
#include "engine/math/Vector3.h"

struct ZorvLevelModeData {
  int Index = 0;
  std::vector<std::string> LevelName;
  float LevelSpeed = 0.0f;
  int MonsterBlood = 0;
  int MainTexcureColorNum = 0;
  int ReliveTimes = 0;
  int CheckPointCoin = 0;
  std::vector<std::string> FudaoNames;
};

struct ZorvLevelModeRewardData {
  int LevelModeRewardID = 0;
  int UnlockTravel = 0;
  int LevelIndex = 0;
  bool iSBigReward = false;
  ZorvReward levelRewards;
  engine::Vector3 LocalPos;
  engine::Vector3 localRot;
  engine::Vector3 localScale;
};

struct ZorvLevelModeTravelRewardDataList {
  int Travel = 0;
  // CurTravelBigReward: the travel's big reward (the last big one wins); an empty record when
  // the travel has none.
  ZorvLevelModeRewardData CurTravelBigReward;
  std::vector<ZorvLevelModeRewardData> CurTavelSmallList;
};

class LevelModeTables {
 public:
  // The highest travel of each mode, as the level-mode progress keeps them.
  static constexpr int DarkModeMaxTravel = 12;
  static constexpr int GoldCityModeMaxTravel = 6;

  LevelModeTables(std::string_view levelTable, std::string_view rewardTable, int maxTravel)
      : levelTable_(levelTable), rewardTable_(rewardTable), maxTravel_(maxTravel) {}
  static LevelModeTables DarkMode() {
    return {"ZorvLevelModeDataList", "ZorvLevelModeRewardData", DarkModeMaxTravel};
  }
  static LevelModeTables GoldCity() {
    return {"ZorvGoldCityLevelModeDataList", "ZorvGoldCityRewardData", GoldCityModeMaxTravel};
  }

  const std::string& levelTable() const { return levelTable_; }
  const std::string& rewardTable() const { return rewardTable_; }
  int maxTravel() const { return maxTravel_; }

  // InitLevelModeDataListTongYong: replaces the levels with those of the level-data table `text`,
  // each row added to the map by level through InitDicLevelModeDataByLevelIndexTongYong.
  TableReadResult InitLevelModeDataListTongYong(std::string_view text);
  // GetDicLevelModeRewardDataByLevelIndexTongYong: adds the rewards of the reward table `text`,
  // one per level, to the map by level.
  TableReadResult GetDicLevelModeRewardDataByLevelIndexTongYong(std::string_view text);
  // GetDicLevelModeTravelRewardDataListTongYongByTravel: groups the rewards read so far by travel
  // 0 to the highest; a travel without rewards gets no entry, a reward above the highest travel
  // is in none.
  void GetDicLevelModeTravelRewardDataListTongYongByTravel();

  bool levelsLoaded() const { return levelsLoaded_; }
  bool rewardsLoaded() const { return rewardsLoaded_; }
  bool travelsBuilt() const { return travels_.has_value(); }

  // Level, Reward, Travel: the record, or null when the tables have none.
  const ZorvLevelModeData* Level(int index) const;
  const ZorvLevelModeRewardData* Reward(int levelIndex) const;
  const ZorvLevelModeTravelRewardDataList* Travel(int travel) const;
  // LevelList: the index of every level, in table order (a new list).
  std::vector<int> LevelList() const;

  const std::vector<ZorvLevelModeData>& levels() const { return levels_; }
  const std::vector<ZorvLevelModeRewardData>& rewards() const { return rewards_; }
  // rewardsByLevel: the reward map by level; travels: the travel map (empty until built).
  const std::map<int, ZorvLevelModeRewardData>& rewardsByLevel() const { return rewardByLevel_; }
  const std::map<int, ZorvLevelModeTravelRewardDataList>& travels() const;

 private:
  std::string levelTable_;
  std::string rewardTable_;
  int maxTravel_ = 0;
  bool levelsLoaded_ = false;
  bool rewardsLoaded_ = false;
  std::vector<ZorvLevelModeData> levels_;
  std::map<int, std::size_t> levelByIndex_;
  std::vector<ZorvLevelModeRewardData> rewards_;
  std::map<int, ZorvLevelModeRewardData> rewardByLevel_;
  std::optional<std::map<int, ZorvLevelModeTravelRewardDataList>> travels_;

  // InitDicLevelModeDataByLevelIndexTongYong: adds `level` (the next of the list) to the map by
  // level; a level number given before is a table error of its row.
  void InitDicLevelModeDataByLevelIndexTongYong(ZorvLevelModeData level);
};
