#include "core/tables/LevelModeTables.h"

TableReadResult LevelModeTables::ReadLevelData(std::string_view text) {
  levelsLoaded_ = true;
  levels_.clear();
  levelByIndex_.clear();
  return TableReader::Read(levelTable_, text, {}, [this](const TableRow& row) {
    row.Require(8);
    ZorvLevelModeData level;
    level.Index = row.Int(0);
    if (levelByIndex_.contains(level.Index)) {
      TableRow::Fail(0, "level " + std::to_string(level.Index) + " is given by an earlier row");
    }
    level.LevelName = row.List(1, ';');
    level.LevelSpeed = row.Float(2);
    level.MonsterBlood = row.Int(3);
    level.MainTexcureColorNum = row.Int(4);
    level.ReliveTimes = row.Int(5);
    level.CheckPointCoin = row.Int(6);
    level.FudaoNames = row.List(7, ';');
    levelByIndex_.emplace(level.Index, levels_.size());
    levels_.push_back(std::move(level));
  });
}

TableReadResult LevelModeTables::ReadRewards(std::string_view text) {
  rewardsLoaded_ = true;
  return TableReader::Read(rewardTable_, text, {}, [this](const TableRow& row) {
    row.Require(9);
    ZorvLevelModeRewardData reward;
    reward.LevelModeRewardID = row.Int(0);
    reward.UnlockTravel = row.Int(1);
    reward.LevelIndex = row.Int(2);
    if (rewardByLevel_.contains(reward.LevelIndex)) {
      TableRow::Fail(2, "level " + std::to_string(reward.LevelIndex) + " is given by an earlier row");
    }
    reward.iSBigReward = row.Bool(3);
    reward.levelRewards = {std::string(row.Text(4)), row.Int(5)};
    reward.LocalPos = row.Vector(6, ';', true);
    reward.localRot = row.Vector(7, ';', true);
    reward.localScale = row.Vector(8, ';', true);
    rewardByLevel_.emplace(reward.LevelIndex, rewards_.size());
    rewards_.push_back(std::move(reward));
  });
}

void LevelModeTables::BuildTravels() {
  std::map<int, ZorvLevelModeTravelRewardDataList> travels;
  for (int t = 0; t <= maxTravel_; ++t) {
    ZorvLevelModeTravelRewardDataList list;
    list.Travel = t;
    bool matched = false;
    for (const ZorvLevelModeRewardData& reward : rewards_) {
      if (reward.UnlockTravel != t) continue;
      matched = true;
      if (reward.iSBigReward) {
        list.CurTravelBigReward = reward;
      } else {
        list.CurTavelSmallList.push_back(reward);
      }
    }
    if (matched) travels.emplace(t, std::move(list));
  }
  travels_ = std::move(travels);
}

const ZorvLevelModeData* LevelModeTables::Level(int index) const {
  const auto found = levelByIndex_.find(index);
  return found != levelByIndex_.end() ? &levels_[found->second] : nullptr;
}

const ZorvLevelModeRewardData* LevelModeTables::Reward(int levelIndex) const {
  const auto found = rewardByLevel_.find(levelIndex);
  return found != rewardByLevel_.end() ? &rewards_[found->second] : nullptr;
}

const ZorvLevelModeTravelRewardDataList* LevelModeTables::Travel(int travel) const {
  if (!travels_) return nullptr;
  const auto found = travels_->find(travel);
  return found != travels_->end() ? &found->second : nullptr;
}

std::vector<int> LevelModeTables::LevelList() const {
  std::vector<int> list;
  list.reserve(levels_.size());
  for (const ZorvLevelModeData& level : levels_) list.push_back(level.Index);
  return list;
}

const std::map<int, ZorvLevelModeTravelRewardDataList>& LevelModeTables::travels() const {
  static const std::map<int, ZorvLevelModeTravelRewardDataList> none;
  return travels_ ? *travels_ : none;
}
