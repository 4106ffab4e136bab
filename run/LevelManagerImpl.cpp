/*
 * Decides which level is played from parsed tables, a position in the level map and a memory of
 * past steps. LoadLevelMapData parses a map, falls back to the normal one on a problem, and takes
 * a requested level or lets FirstLevelLoad choose. GotoNextLevel advances levelTimestamp and the
 * position, draws through ChooseSmallGroup and ChooseLevel, which compare stamps with
 * levelTimestamp, and may then put a guide or die level in place of the draw. Dark-mode and
 * gold-city runs bypass the position and step PatartCurLevelIndex through a list. Position and
 * stamps outlive a reload, so a walking step first checks that the position fits.
 */
#include "run/LevelManagerImpl.h"

#include <cstdlib>

#include "core/RandomStreams.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/INewbieGuideService.h"
#include "core/services/LevelMapConfiguration.h"
#include "core/services/LevelMapDataService.h"
#include "core/services/LevelMapSelector.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/DownLoadServer.h"
#include "core/tables/LevelModeTables.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "level/data/LevelData.h"
#include "player/Player.h"
#include "run/InGameDataManager.h"
#include "run/LevelMapText.h"
#include "run/TemporarySavePointDataManager.h"
#include "run/start/RunNeighbours.h"
#include "core/services/ZorvEventService.h"
#include "core/services/UnlockFunctionService.h"
#include "core/services/GameLevelModeStatisticsService.h"

namespace {

constexpr std::string_view kNormalMap = LevelMapSelector::kNormalMap;
constexpr std::string_view kGroupTable = "level_groups";
constexpr std::string_view kLevelDetails = "level_details";
constexpr std::string_view kPreLevelPrefix = "lv_preLevel";

using LevelMapText::Cells;
using LevelMapText::ForEachRow;

bool GuideOccured(int guide) { return Factory()->GetNewbieGuideService()->IsGuideOccured(guide); }
GameStatisticsService* Statistics() { return Factory()->GetGameStatisticsService(); }

// The result is used as an index, so `count` must be at least 1; callers return on an empty list
// before they draw.
int Draw(std::size_t count) { return engine::Random::Range(RandomStreams::kLevels, 0, static_cast<int>(count)); }

// MapLabel: an event's map arrives as its whole text; a log line names its first row.
std::string MapLabel(std::string_view name) {
  const std::size_t end = name.find('\n');
  return end == std::string_view::npos ? std::string(name) : "\"" + std::string(name.substr(0, end)) + " ...\"";
}

// GroupTableName: the group table of the special level map that is open, if any.
std::string GroupTableName(int special) {
  std::string name(kGroupTable);
  // Only 1 to 3 name a special table: 2 gives "level_groups_special2", while any other number
  // gives the plain "level_groups". The digit is made by adding to '0', which works for one-digit
  // numbers only.
  if (special >= 1 && special <= 3) {
    name += "_special";
    name += static_cast<char>('0' + special);
  }
  return name;
}

// The accessors return references, so they need empty objects that outlive the call for an index
// or name the map lacks.
const std::vector<std::vector<std::string>> kNoSmallGroups;
const std::vector<std::string> kNoNames;

}  // namespace

bool LevelManagerImpl::isDarkMode() const { return Factory()->GetGameLevelModeStatisticsService()->GetisDarkMode(); }
bool LevelManagerImpl::isGoldCityMode() const { return Factory()->GetGameLevelModeStatisticsService()->GetisGoldCityMode(); }

bool LevelManagerImpl::IsFeverOrPreLevel(std::string_view level) const {
  // substr clips at the end of a shorter name, so a level name shorter than the prefix just
  // compares unequal.
  return level == Factory()->feverlevelName() || level.substr(0, kPreLevelPrefix.size()) == kPreLevelPrefix;
}

const std::vector<std::vector<std::string>>& LevelManagerImpl::SmallGroups(int big) const {
  return big >= 0 && big < static_cast<int>(levelMap.size()) ? levelMap[static_cast<std::size_t>(big)] : kNoSmallGroups;
}

const std::vector<std::string>& LevelManagerImpl::Sequence(int big, int small) const {
  const auto& smallGroups = SmallGroups(big);
  return small >= 0 && small < static_cast<int>(smallGroups.size()) ? smallGroups[static_cast<std::size_t>(small)]
                                                                     : kNoNames;
}

// A missing group and a group without levels look the same to callers, which therefore need only
// one emptiness test.
const std::vector<std::string>& LevelManagerImpl::Levels(std::string_view group) const {
  const auto found = levelGroupToLevels.find(group);
  return found != levelGroupToLevels.end() ? found->second : kNoNames;
}

void LevelManagerImpl::LoadLevelMapData() {
  ZorvServiceFactory* factory = Factory();
  if (levelMapSelector == nullptr) levelMapSelector = factory->GetLevelMapSelector();
  if (levelMapConfiguration == nullptr) levelMapConfiguration = factory->GetLevelMapConfiguration();
  if (levelDataService == nullptr) levelDataService = factory->GetLevelMapDataService();
  currentLevelMapName = levelMapSelector->GetCurrentGameLevelMapName();

  const DownLoadServer* texts = DownLoadServer::GetInstance();
  const std::string groupTable = GroupTableName(Statistics()->GetIsOpenSpecialLevelMapNomber());
  std::string groups = texts->Load(groupTable, true);
  // An empty special table is replaced by the plain one before parsing, since otherwise every
  // group of the map would count as having no levels.
  if (groups.empty() && groupTable != kGroupTable) {
    engine::Log::Warning("========= the group table " + groupTable + " is empty; reading " + std::string(kGroupTable) +
                         " =========");
    groups = texts->Load(kGroupTable, true);
  }
  const std::string details = texts->Load(kLevelDetails, true);
  LoadLevelDataFromString(levelMapSelector->GetLevelMapData(currentLevelMapName), groups, details);
  if (std::string problem = LevelMapProblem(); !problem.empty()) {
    if (currentLevelMapName != kNormalMap) {
      engine::Log::Warning("========= level map " + MapLabel(currentLevelMapName) + " cannot be played (" + problem +
                           "); playing " + std::string(kNormalMap) + " =========");
      currentLevelMapName = std::string(kNormalMap);
      // Only the map text is read again; the group table and details fit both maps. The problem is
      // then worked out anew, because the first answer described the refused map.
      LoadLevelDataFromString(levelMapSelector->GetLevelMapData(kNormalMap), groups, details);
      problem = LevelMapProblem();
    }
    if (!problem.empty()) {
      engine::Log::Warning("========= level map " + std::string(kNormalMap) + ": " + problem +
                           "; the walk passes over what is missing =========");
    }
  }
  // Comes after the fallback, so that the patterns belong to the map that is really walked.
  if (!levelDataService->CreateLevelMapData(currentLevelMapName)) {
    engine::Log::Error("========= the patterns of " + MapLabel(currentLevelMapName) + " did not load =========");
  }

  // A level requested by this service comes before any draw. FirstLevelLoad runs below only if the
  // name is empty or has been cleared.
  currentLevel = Factory()->GetFunctionOpenService()->GetNextNeedLoadLevel();
  if (!currentLevel.empty() && IsFeverOrPreLevel(currentLevel)) {
    // A fever or pre-level is dropped once guide 8 has occurred, in both list modes, or when the
    // factory's setting is "0"; the cleared name then leads to FirstLevelLoad.
    if (GuideOccured(8) || isDarkMode() || isGoldCityMode() || factory->testNeedHaveFeverGuideLevel == "0") {
      currentLevel.clear();
    } else {
      currentLevelGroupRandomIdx = 0;
      bigGroupIdx = 1;
      levelLastTimestampDict[currentLevel] = levelTimestamp;
      // Makes the next GotoNextLevel step on from this position. For other requested levels the
      // flag is untouched, so if no first load has happened yet, that next call starts the walk
      // instead.
      firstLevelLoad = true;
    }
  }
  if (currentLevel == "lv_NHTutorial_01" && !GuideOccured(24)) Statistics()->AddPlayHugeGuideTimes();
  if (currentLevel == "lv_FYZBNFTutorial_01" && !GuideOccured(27)) Statistics()->AddPlayFMFYZBGuideTimes();
  if (currentLevel.empty()) FirstLevelLoad();
}

void LevelManagerImpl::LoadLevelDataFromString(std::string_view lvMap, std::string_view groups,
                                               std::string_view details) {
  // mapRowProblem_ is handed over to receive what is wrong with a row; LevelMapProblem reports it
  // ahead of its own checks.
  levelMap = LevelMapText::ReadLevelMap(lvMap, mapRowProblem_);
  levelGroupToLevels.clear();
  ForEachRow(groups, [this](std::string_view row) {
    const std::vector<std::string_view> cells = Cells(row, false);
    if (cells.empty()) return;
    auto& levels = levelGroupToLevels[std::string(cells[0])];
    for (std::size_t i = 1; i < cells.size(); ++i) levels.emplace_back(cells[i]);
  });
  levelToRoads.clear();
  levelNameToLength.clear();
  ForEachRow(details, [this](std::string_view row) {
    const std::vector<std::string_view> cells = Cells(row, false);
    if (cells.empty()) return;
    const std::string level(cells[0]);
    auto& roads = levelToRoads[level];
    for (std::size_t i = 1; i < cells.size(); ++i) roads.emplace_back(cells[i]);
    // The first cell is the level name, so the road count is one less than the cell count: a row
    // with four cells has three roads and a length of about 349.9.
    levelNameToLength.try_emplace(level, static_cast<float>(cells.size() - 1) * roadLength);
  });
  // Stands for "not entered": finding the stamp reads the same as finding nothing, and a group's
  // last pick starts where the walk's first entry would set it.
  for (const auto& smallGroups : levelMap) {
    for (const auto& sequence : smallGroups) {
      for (const std::string& group : sequence) {
        // try_emplace leaves existing entries alone, so stamps and last picks from an earlier load
        // survive and repetition is still avoided in the next run.
        levelGroupLastTimestampDict.try_emplace(group, kNeverEntered);
        lastSmallGroupRandomIdx.try_emplace(group, -1);
        for (const std::string& level : Levels(group)) levelLastTimestampDict.try_emplace(level, kNeverEntered);
      }
    }
  }
}

std::string LevelManagerImpl::LevelMapProblem() const {
  if (!mapRowProblem_.empty()) return mapRowProblem_;
  // Index 1 must exist because returning players start in big group 1 and the loop falls back to
  // it.
  if (levelMap.size() < 2) return "it has no big group 1";
  for (const auto& smallGroups : levelMap) {
    for (const auto& sequence : smallGroups) {
      for (const std::string& group : sequence) {
        const std::vector<std::string>& levels = Levels(group);
        if (levels.empty()) return "group " + group + " has no levels in the group table";
        for (const std::string& level : levels) {
          // Only the entry's presence counts: a level whose details row lists no roads passes this
          // check.
          if (levelToRoads.find(level) == levelToRoads.end()) {
            return "level " + level + " of group " + group + " has no level details";
          }
        }
      }
    }
  }
  return {};
}

// A single draw that ignores the stamps, used for the start of a walk. `level` is written only on
// success, and the index is recorded so that ChooseLevel avoids it at the group's next visit.
bool LevelManagerImpl::DrawLevel(const std::string& group, std::string& level) {
  const std::vector<std::string>& levels = Levels(group);
  if (levels.empty()) {
    engine::Log::Warning("========= level group " + group + " has no levels =========");
    return false;
  }
  const int pick = Draw(levels.size());
  lastSmallGroupRandomIdx[group] = pick;
  level = levels[static_cast<std::size_t>(pick)];
  return true;
}

void LevelManagerImpl::FirstLevelLoad() {
  RunNeighbours& neighbours = RunNeighbours::Shared();
  isEventLevel = Factory()->GetZorvEventService()->GetEventModeStatus();
  // Set before the early returns, so a start that finds no level still counts as made.
  firstLevelLoad = true;
  // A run starts in big group 1 whatever group an earlier event run started in (the start speed
  // is keyed on this group); only an event run of its own moves it.
  startGroupIndex = 1;
  if (isDarkMode() || isGoldCityMode()) {
    PatartCurLevelIndex = 0;
    const std::vector<std::string> list = GetCurPaTaModeLevelGroup();
    if (list.empty()) {
      engine::Log::Warning("========= the level-mode record lists no levels =========");
      // currentLevel keeps its earlier value here, as it does on the later early returns.
      return;
    }
    currentLevel = list.front();
    return;
  }
  const bool returning = GuideOccured(0) || isEventLevel;
  int startBig = returning ? 1 : 0;
  if (isEventLevel) {
    const std::optional<int> eventGroup = neighbours.EventStartGroupIndex(Factory()->GetZorvEventService()->GetNewStartEventId());
    // A missing event group, or one of 1 or less, keeps the start at 1. Group 5 is taken on a map
    // with six big groups, but on a map with four it is refused with the warning.
    if (eventGroup && *eventGroup > 1) {
      if (*eventGroup < static_cast<int>(levelMap.size())) {
        startBig = *eventGroup;
      } else {
        engine::Log::Warning("========= the event starts in big group " + std::to_string(*eventGroup) +
                             ", which its level map lacks; starting in group 1 =========");
      }
    }
    startGroupIndex = startBig;
  }
  // Must be set before GetCurrentDieLevel is called below, because that compares the recorded big
  // group with this index.
  bigGroupIdx = startBig;
  levelGroupIdx = 0;
  const auto& smallGroups = SmallGroups(bigGroupIdx);
  if (smallGroups.empty()) {
    engine::Log::Warning("========= the level map has no big group " + std::to_string(bigGroupIdx) + " =========");
    return;
  }
  currentLevelGroupRandomIdx = Draw(smallGroups.size());
  const std::vector<std::string>& sequence = Sequence(bigGroupIdx, currentLevelGroupRandomIdx);
  std::string drawn;
  if (sequence.empty() || !DrawLevel(sequence.front(), drawn)) return;
  const std::string dieLevel = returning ? GetCurrentDieLevel() : std::string();
  if (!dieLevel.empty()) {
    currentLevel = dieLevel;
    // Number and name are both cleared as the die level is taken, so it replaces a drawn level
    // once only.
    Statistics()->saveDieLevel(0);
    Statistics()->saveDieLevelName("");
  } else {
    currentLevel = drawn;
  }
  // Stamps the level really played, which under the old rule keeps ChooseLevel from drawing it
  // again in the next two steps.
  levelLastTimestampDict[currentLevel] = levelTimestamp;
}

void LevelManagerImpl::ChooseSmallGroup() {
  const auto& smallGroups = SmallGroups(bigGroupIdx);
  currentLevelGroupRandomIdx = 0;
  // Leaves small index 0 of a group that has none; Sequence then returns an empty list and
  // GotoNextLevel stops there.
  if (smallGroups.empty()) return;
  // The last draw stands even if it is recent or empty, so a big group with few small groups
  // cannot hold the loop. An empty sequence uses up a draw as well.
  for (int draw = 1; draw <= kSmallGroupDraws; ++draw) {
    currentLevelGroupRandomIdx = Draw(smallGroups.size());
    const std::vector<std::string>& sequence = smallGroups[static_cast<std::size_t>(currentLevelGroupRandomIdx)];
    if (sequence.empty()) continue;
    const auto entered = levelGroupLastTimestampDict.find(sequence.front());
    // A small group is judged by its first group name. At step 25, a stamp of 15 is 10 steps away
    // and drawn again, while 14 is 11 away and accepted. kNeverEntered is half the smallest int,
    // so the subtraction has room before it could overflow.
    if (entered == levelGroupLastTimestampDict.end() || std::abs(entered->second - levelTimestamp) > kRecentGroupSteps) {
      return;
    }
  }
}

// The returned pointer refers into levelGroupToLevels and is valid until the tables are parsed
// again; it is null for a group without levels.
const std::string* LevelManagerImpl::ChooseLevel(const std::string& group) {
  const std::vector<std::string>& levels = Levels(group);
  if (levels.empty()) return nullptr;
  const bool newRule = Factory()->useNewLevelMapRule;
  int& last = lastSmallGroupRandomIdx[group];
  int pick = 0;
  for (int draw = 1; draw <= kLevelDraws; ++draw) {
    pick = Draw(levels.size());
    const std::string& candidate = levels[static_cast<std::size_t>(pick)];
    bool fresh = candidate != currentLevel;
    if (!newRule) {
      const auto played = levelLastTimestampDict.find(candidate);
      // The old rule looks at distance in steps: at step 8, a level stamped 6 is recent and one
      // stamped 5 is fresh. The new rule above only excludes the current level.
      fresh = played == levelLastTimestampDict.end() || std::abs(played->second - levelTimestamp) > kRecentLevelSteps;
    }
    // In a group with one level, the second visit finds pick 0 equal to `last` each time, so the
    // loop runs through all its draws and still returns that level.
    if (fresh && pick != last) break;
  }
  last = pick;
  return &levels[static_cast<std::size_t>(pick)];
}

bool LevelManagerImpl::PositionFitsTheMap() const {
  // Indices out of range give an empty sequence of size 0, so this one comparison covers all three
  // parts of the position.
  return levelGroupIdx >= 0 && levelGroupIdx < static_cast<int>(Sequence(bigGroupIdx, currentLevelGroupRandomIdx).size());
}

void LevelManagerImpl::GotoNextLevel() {
  if (!firstLevelLoad) {
    FirstLevelLoad();
    return;
  }
  if (isDarkMode() || isGoldCityMode()) {
    const std::vector<std::string> list = GetCurPaTaModeLevelGroup();
    if (list.empty()) return;
    // From index 2 of a three-level list the next is 0. The test also catches an index left over
    // from a longer list, and the initial -1 moves to 0.
    PatartCurLevelIndex = PatartCurLevelIndex + 1 >= static_cast<int>(list.size()) ? 0 : PatartCurLevelIndex + 1;
    currentLevel = list[static_cast<std::size_t>(PatartCurLevelIndex)];
    return;
  }
  if (!PositionFitsTheMap()) {
    // A position kept from a run on another map (a forced level after an event run).
    engine::Log::Warning("========= the level position does not fit level map " + MapLabel(currentLevelMapName) +
                         "; starting its walk afresh =========");
    FirstLevelLoad();
    return;
  }
  lastLevel = currentLevel;
  // The configuration pointer is null until LoadLevelMapData has run, hence the constant as a
  // substitute.
  currentLoopBackGroup = levelMapConfiguration != nullptr ? levelMapConfiguration->GetLoopBackGroundIdx()
                                                          : LevelMapConfiguration::kLoopBackGroup;
  // Raised before the draws, so the level played in the previous step is 1 away and the one before
  // it 2 away, both recent under the old rule.
  ++levelTimestamp;
  ++levelGroupIdx;
  // Read now because currentLevel may be replaced further down, before the flag is used for the
  // last time.
  const bool leftPreLevel = IsFeverOrPreLevel(currentLevel);
  if (levelGroupIdx >= static_cast<int>(Sequence(bigGroupIdx, currentLevelGroupRandomIdx).size())) {
    const int bigGroups = static_cast<int>(levelMap.size());
    levelGroupIdx = 0;
    ++bigGroupIdx;
    if (bigGroupIdx < bigGroups) {
      // A fever or pre-level is placed in big group 1 at load. If the sequence ends with it, the
      // increment has reached 2, and this returns the walk to group 1 for a new draw.
      if (leftPreLevel) bigGroupIdx = 1;
    } else {
      // With ten big groups and loop group 7, leaving group 9 gives 10 and then 7; a loop group of
      // 12 does not exist there, so the walk goes to 1.
      bigGroupIdx = currentLoopBackGroup < bigGroups ? currentLoopBackGroup : 1;
    }
    // A map without big group 1 (logged at its load) stays in group 0.
    if (bigGroupIdx >= bigGroups) bigGroupIdx = 0;
    ChooseSmallGroup();
  }
  const std::vector<std::string>& sequence = Sequence(bigGroupIdx, currentLevelGroupRandomIdx);
  if (levelGroupIdx >= static_cast<int>(sequence.size())) return;  // an empty small group, logged at load
  const std::string& group = sequence[static_cast<std::size_t>(levelGroupIdx)];
  // Written after ChooseSmallGroup has read the stamps; written earlier, it would make the group
  // being entered look recent.
  levelGroupLastTimestampDict[group] = levelTimestamp;
  // Needed before ChooseLevel, whose operator[] would create a missing entry as 0 and so treat the
  // group's first level as its last pick.
  lastSmallGroupRandomIdx.try_emplace(group, -1);
  if (leftPreLevel) {
    const std::vector<std::string>& firstSequence = Sequence(0, currentLevelGroupRandomIdx);
    // Gives the comparisons below a normal level in place of the pre-level: the new rule in
    // ChooseLevel and the die-level test both read currentLevel. lastLevel already holds the
    // pre-level and is not affected.
    if (!firstSequence.empty() && !Levels(firstSequence.front()).empty()) currentLevel = Levels(firstSequence.front()).front();
  }
  const std::string* candidate = ChooseLevel(group);
  if (candidate == nullptr) return;  // a group without levels, logged at load
  // The guide level comes first, and the die level is not read on this path, so its record stays
  // for a later step.
  if (const std::string_view guideLevel = GetGuideLevel(); !guideLevel.empty()) {
    currentLevel.assign(guideLevel);
  } else {
    const std::string dieLevel = GetCurrentDieLevel();
    // The drawn level is used, and the record kept, when no die level belongs to this big group,
    // guide 0 has not occurred, or the new rule would play the die level twice running.
    if (dieLevel.empty() || !GuideOccured(0) || (currentLevel == dieLevel && Factory()->useNewLevelMapRule)) {
      currentLevel = *candidate;
    } else {
      Statistics()->saveDieLevel(0);
      Statistics()->saveDieLevelName("");
      // The record is already cleared here, so a die level that is not in this group is given up
      // and the drawn level is played.
      currentLevel = CanFindLevelInTheGroup(dieLevel, group) ? dieLevel : *candidate;
    }
  }
  levelLastTimestampDict[currentLevel] = levelTimestamp;
  isSpecialLevel = false;
}

std::vector<std::string> LevelManagerImpl::GetCurPaTaModeLevelGroup() {
  // The data service reads the mode's current level from the level-mode progress itself.
  ZorvGameDataService* data = Factory()->GetZorvGameDataService();
  const ZorvLevelModeData* record =
      isGoldCityMode() ? data->GetCurGoldCityZorvLevelModeData() : data->GetCurZorvLevelModeData();
  // Returned as a copy, so a missing record can simply become an empty list, which callers test
  // for.
  return record != nullptr ? record->LevelName : std::vector<std::string>();
}

std::string LevelManagerImpl::GetCurrentDieLevel() {
  // The big group first: it is one number, and the name is read only when it can matter.
  const int dieBigGroup = Statistics()->GetDieLevel();
  // 0 is what saveDieLevel writes when the record is used up, so values below 1 mean there is no
  // die level.
  if (dieBigGroup < 1 || dieBigGroup != bigGroupIdx) return {};
  return Statistics()->GetDieLevelName().value_or(std::string());
}

std::string_view LevelManagerImpl::GetGuideLevel() {
  // The cheap index test comes first and ends the call in every big group but one, before any
  // service is asked.
  if (bigGroupIdx != kGuideLevelBigGroup || GuideOccured(18) || Statistics()->GetMaxTravel() < 4 ||
      RunNeighbours::Shared().DefaultWeaponLevel() < 4) {
    return {};
  }
  const Player* heroine = Player::sharedPlayer();
  // Each pointer may be null, for instance with no player present; a gap in the chain counts as
  // conditions not met.
  const InGameDataManager* run = heroine != nullptr ? heroine->ingamedatamanager.Get() : nullptr;
  const TemporarySavePointDataManager* tallies = run != nullptr ? run->temporarySavePointDataManager.Get() : nullptr;
  return tallies != nullptr && tallies->GetDifficultLevel() == kGuideLevelDifficulty ? kGuideLevel : std::string_view();
}

bool LevelManagerImpl::CanFindLevelInTheGroup(std::string_view LevelName, std::string_view _LevelGroupName) const {
  const std::vector<std::string>& levels = Levels(_LevelGroupName);
  for (const std::string& level : levels) {
    if (level == LevelName) return true;
  }
  return false;
}

float LevelManagerImpl::GetCurrentLevelLength() const {
  const auto found = levelNameToLength.find(currentLevel);
  // A level without a details row has length 0 instead of being an error.
  return found != levelNameToLength.end() ? found->second : 0.0f;
}

float LevelManagerImpl::GetCurrentLevelLengthForLevelModel() {
  float length = 0.0f;
  // Adds up the whole list of the current record: a level listed twice counts twice, and one
  // without details adds nothing.
  for (const std::string& level : GetCurPaTaModeLevelGroup()) {
    const auto found = levelNameToLength.find(level);
    if (found != levelNameToLength.end()) length += found->second;
  }
  return length;
}

void LevelManagerImpl::SwitchToLevel(std::string levelName) {
  // Neither position nor stamps change, so the walk later goes on from its old place and the old
  // rule does not count this level as played.
  currentLevel = std::move(levelName);
  isSpecialLevel = true;
}

const LevelData* LevelManagerImpl::GetCurrentLevelData(std::string_view suffix) {
  // Built in a member buffer to reuse its capacity; the view passed on is valid only until the
  // next call rewrites the buffer.
  nameBuffer_.assign(currentLevel);
  nameBuffer_.append(suffix);
  return GetCurrentLevelDataForOtherMode(nameBuffer_);
}

const LevelData* LevelManagerImpl::GetCurrentLevelDataForOtherMode(std::string_view levelName) {
  // Gives null until LoadLevelMapData has fetched the service, so callers must test the result.
  return levelDataService != nullptr ? levelDataService->GetLevelData(levelName) : nullptr;
}

const LevelData* LevelManagerImpl::GetLastLevelData() { return GetCurrentLevelDataForOtherMode(lastLevel); }

const std::vector<int>* LevelManagerImpl::GetChildindices(std::string_view levelName) {
  return levelDataService != nullptr ? levelDataService->GetChildIndices(levelName) : nullptr;
}
