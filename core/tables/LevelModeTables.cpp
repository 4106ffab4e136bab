/*
 * Reads level rows and reward rows into lists that keep table order, each with a map for lookup by
 * level. The two readers do not depend on each other, but the grouping by travel copies the
 * rewards held at that moment, so it must run after the reward table and again whenever more
 * rewards are read. The lookups return pointers into this object's own containers, so a caller
 * must not keep them across a reload.
 */
#include "core/tables/LevelModeTables.h"

#include "engine/date/NumberFormat.h"

namespace {

// LevelModeVector: a vector cell of the reward table: fewer than three pieces give the zero
// vector; otherwise every piece must be a real (a fourth that is not is a table error too), and
// the first three are x, y and z.
engine::Vector3 LevelModeVector(const TableRow& row, std::size_t cell) {
  const engine::Vector3 vector = row.Vector(cell, ';', true);
  const std::vector<std::string_view> pieces = TableReader::Split(row.Text(cell), ';');
  // Pieces 0 to 2 belong to the vector read above, so the check starts at 3: "1;2;3;x" is refused
  // because of its piece 3. With three pieces or fewer the loop does nothing.
  for (std::size_t i = 3; i < pieces.size(); ++i) {
    if (!engine::NumberFormat::ParseFloat(pieces[i])) {
      TableRow::Fail(cell, "piece " + std::to_string(i) + " of the vector is not a real number");
    }
  }
  return vector;
}

}  // namespace

TableReadResult LevelModeTables::InitLevelModeDataListTongYong(std::string_view text) {
  // Set before reading, so the flag says that a table was given, not that any of its rows were
  // good.
  levelsLoaded_ = true;
  // The list and the map are emptied together, because the map holds positions in the list.
  levels_.clear();
  levelByIndex_.clear();
  return TableReader::Read(levelTable_, text, {}, [this](const TableRow& row) {
    row.Require(8);
    ZorvLevelModeData level;
    level.Index = row.Int(0);
    level.LevelName = row.List(1, ';');
    level.LevelSpeed = row.Float(2);
    level.MonsterBlood = row.Int(3);
    level.MainTexcureColorNum = row.Int(4);
    level.ReliveTimes = row.Int(5);
    level.CheckPointCoin = row.Int(6);
    level.FudaoNames = row.List(7, ';');
    // The level is added only after all its cells have been read, so a row that fails halfway
    // leaves no trace.
    InitDicLevelModeDataByLevelIndexTongYong(std::move(level));
  });
}

void LevelModeTables::InitDicLevelModeDataByLevelIndexTongYong(ZorvLevelModeData level) {
  if (levelByIndex_.contains(level.Index)) {
    TableRow::Fail(0, "level " + std::to_string(level.Index) + " is given by an earlier row");
  }
  // The size before the push is the position the level is about to take, 0 for the first one. In
  // the opposite order each entry would point one place too far. Positions are stored because
  // pointers would break when the vector grows.
  levelByIndex_.emplace(level.Index, levels_.size());
  levels_.push_back(std::move(level));
}

TableReadResult LevelModeTables::GetDicLevelModeRewardDataByLevelIndexTongYong(std::string_view text) {
  // Unlike the levels, earlier rewards are not cleared. A second call adds to them, and its rows
  // for levels that already have a reward are refused.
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
    reward.LocalPos = LevelModeVector(row, 6);
    reward.localRot = LevelModeVector(row, 7);
    reward.localScale = LevelModeVector(row, 8);
    // The map takes a copy before the list takes the record itself; moving first would leave the
    // map with an emptied reward code.
    rewardByLevel_.emplace(reward.LevelIndex, reward);
    rewards_.push_back(std::move(reward));
  });
}

void LevelModeTables::GetDicLevelModeTravelRewardDataListTongYongByTravel() {
  std::map<int, ZorvLevelModeTravelRewardDataList> travels;
  // Each travel goes through all rewards once, 13 passes for a highest travel of 12, which keeps
  // the small rewards of a travel in table order.
  for (int t = 0; t <= maxTravel_; ++t) {
    ZorvLevelModeTravelRewardDataList list;
    list.Travel = t;
    // Needed because `list` exists for every travel, and an empty big reward alone does not show
    // whether any reward matched.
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
  // The finished map replaces the old one in one step and counts as built even when it is empty.
  // Pointers from earlier Travel calls end here.
  travels_ = std::move(travels);
}

const ZorvLevelModeData* LevelModeTables::Level(int index) const {
  const auto found = levelByIndex_.find(index);
  // The pointer leads into the vector, so reading the levels again makes it invalid.
  return found != levelByIndex_.end() ? &levels_[found->second] : nullptr;
}

const ZorvLevelModeRewardData* LevelModeTables::Reward(int levelIndex) const {
  const auto found = rewardByLevel_.find(levelIndex);
  // Map entries stay where they are when others are added, so this pointer outlasts the reading of
  // further rewards.
  return found != rewardByLevel_.end() ? &found->second : nullptr;
}

const ZorvLevelModeTravelRewardDataList* LevelModeTables::Travel(int travel) const {
  // Null can mean that the travels are not built yet or that this one has no rewards; travelsBuilt
  // tells the two apart.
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
  // One shared empty map lets the function return a reference before anything is built. A caller
  // that keeps this reference will not see the travels built later.
  static const std::map<int, ZorvLevelModeTravelRewardDataList> none;
  return travels_ ? *travels_ : none;
}
