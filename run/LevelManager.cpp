/*
 * Parses three texts into lookup tables and keeps a position in the level map from which the
 * current level is drawn. LoadLevelMapData fills the tables and then calls FirstLevelLoad to place
 * the position; GotoNextLevel moves it on. The position is the trio bigGroupIdx,
 * currentLevelGroupRandomIdx and levelGroupIdx, which index levelMap without a bounds check, so
 * EnterBigGroup sets them only after it has found a filled small group. Parsing alone leaves the
 * position as it was, which is why the load places it anew afterwards.
 */
#include "run/LevelManager.h"

#include <algorithm>
#include <charconv>

#include "core/RandomStreams.h"
#include "core/ZorvServiceFactory.h"
#include "core/tables/DownLoadServer.h"
#include "engine/log/Log.h"
#include "engine/text/WhiteSpace.h"
#include "guide/NewbieGuideService.h"
#include "core/services/LevelMapDataService.h"
#include "level/data/LevelData.h"

namespace {

constexpr std::string_view kNormalMap = "level_map";
constexpr int kLoopBackGroup = 7;

// Rows up to the first blank one.
template <class Visit>
void ForEachRow(std::string_view text, Visit visit) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // With no line feed left, `end` is npos and substr takes the whole rest, so a last row without
    // a line feed is still visited.
    const std::string_view row = text.substr(0, end);
    if (engine::WhiteSpace::Trim(row).empty()) return;
    visit(row);
    if (end == std::string_view::npos) return;
    text.remove_prefix(end + 1);
  }
}

// Cells split at tabs and spaces; `keepEmpty` keeps the empty cells between separators.
std::vector<std::string_view> Cells(std::string_view row, bool keepEmpty) {
  std::vector<std::string_view> cells;
  std::size_t start = 0;
  // The index runs one past the row's end so that the last cell is closed without a trailing
  // separator. With keepEmpty, "0  1 g" (two spaces) gives "0", "", "1", "g", and the level map
  // then rejects the row because "" is no number.
  for (std::size_t i = 0; i <= row.size(); ++i) {
    if (i == row.size() || row[i] == '\t' || row[i] == ' ') {
      const std::string_view cell = engine::WhiteSpace::Trim(row.substr(start, i - start));
      if (keepEmpty || !cell.empty()) cells.push_back(cell);
      start = i + 1;
    }
  }
  return cells;
}

// The whole cell must be a number: "3x" stops before the x and fails, as does an empty cell. A
// minus sign is accepted here, so callers check the range themselves.
bool ToInt(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

bool IntroductionDone() { return ZorvServiceFactory::SharedZorvServiceFactory()->GetNewbieGuideService()->IsGuideOccured(0); }

}  // namespace

void LevelManagerImpl::LoadLevelMapData() {
  if (levelDataService == nullptr) levelDataService = ZorvServiceFactory::SharedZorvServiceFactory()->GetLevelMapDataService();
  currentLevelMapName = std::string(kNormalMap);
  const DownLoadServer* texts = DownLoadServer::GetInstance();
  LoadLevelDataFromString(texts->Load(currentLevelMapName, true), texts->Load("level_groups", true),
                          texts->Load("level_details", true));
  if (!levelDataService->CreateLevelMapData(currentLevelMapName)) {
    engine::Log::Error("========= the patterns of " + currentLevelMapName + " did not load =========");
  }
  // Emptied so that ChooseLevel does not avoid a level of the previous run, and so that a map
  // without rows leaves no stale level behind.
  currentLevel.clear();
  FirstLevelLoad();
}

void LevelManagerImpl::LoadLevelDataFromString(std::string_view lvMap, std::string_view groups,
                                               std::string_view details) {
  levelMap.clear();
  bool gapReported = false;
  ForEachRow(lvMap, [&](std::string_view row) {
    const std::vector<std::string_view> cells = Cells(row, true);
    int big = 0;
    int small = 0;
    // The cell count is tested first because the later tests read cells 0 to 2. Cells after the
    // third are ignored.
    if (cells.size() < 3 || !ToInt(cells[0], big) || !ToInt(cells[1], small) || big < 0 || small < 0 ||
        cells[2].empty()) {
      engine::Log::Warning("========= level map row skipped: " + std::string(row) + " =========");
      return;
    }
    // Indices that skip ahead leave empty groups, which the level walk passes over.
    if ((big > static_cast<int>(levelMap.size()) ||
         (big < static_cast<int>(levelMap.size()) && small > static_cast<int>(levelMap[big].size())) ||
         (big == static_cast<int>(levelMap.size()) && small > 0)) &&
        !gapReported) {
      gapReported = true;
      engine::Log::Warning("========= the level map skips group indices at: " + std::string(row) + " =========");
    }
    // The outer vector grows before the reference below is taken, since growing it can move the
    // inner vectors. With one big group present, a row for big group 2 resizes to 3 and leaves
    // group 1 empty.
    if (big >= static_cast<int>(levelMap.size())) levelMap.resize(static_cast<std::size_t>(big) + 1);
    auto& smallGroups = levelMap[static_cast<std::size_t>(big)];
    if (small >= static_cast<int>(smallGroups.size())) smallGroups.resize(static_cast<std::size_t>(small) + 1);
    // Names are appended, so the order of rows with the same two indices is the order in which the
    // walk plays them.
    smallGroups[static_cast<std::size_t>(small)].emplace_back(cells[2]);
  });
  levelGroupToLevels.clear();
  ForEachRow(groups, [this](std::string_view row) {
    const std::vector<std::string_view> cells = Cells(row, false);
    if (cells.empty()) return;
    // A group name that returns in a later row adds to its existing list. A row with a name alone
    // makes an empty list, which ChooseLevel treats like a missing group.
    auto& levels = levelGroupToLevels[std::string(cells[0])];
    for (std::size_t i = 1; i < cells.size(); ++i) levels.emplace_back(cells[i]);
  });
  levelToRoads.clear();
  ForEachRow(details, [this](std::string_view row) {
    const std::vector<std::string_view> cells = Cells(row, false);
    if (cells.empty()) return;
    auto& roads = levelToRoads[std::string(cells[0])];
    for (std::size_t i = 1; i < cells.size(); ++i) roads.emplace_back(cells[i]);
  });
}

void LevelManagerImpl::ChooseLevel(const std::string& group) {
  auto found = levelGroupToLevels.find(std::string_view(group));
  // On this path currentLevel keeps its value, so the same level stays current although the
  // position may have moved.
  if (found == levelGroupToLevels.end() || found->second.empty()) {
    engine::Log::Warning("========= level group " + group + " has no levels =========");
    return;
  }
  const std::vector<std::string>& levels = found->second;
  int pick = engine::Random::Range(RandomStreams::kLevels, 0, static_cast<int>(levels.size()));
  // A repeat is avoided by stepping to the neighbour instead of drawing again: with three levels
  // and pick 2 being current, (2 + 1) % 3 gives 0.
  if (levels.size() > 1 && levels[static_cast<std::size_t>(pick)] == currentLevel) {
    pick = (pick + 1) % static_cast<int>(levels.size());
  }
  currentLevel = levels[static_cast<std::size_t>(pick)];
}

int LevelManagerImpl::DrawSmallGroup(int big) const {
  // Counted and then walked to rather than listed: the walk draws on every road the chain adds.
  const auto& smallGroups = levelMap[static_cast<std::size_t>(big)];
  const auto filled = static_cast<int>(
      std::count_if(smallGroups.begin(), smallGroups.end(), [](const auto& group) { return !group.empty(); }));
  // Returns before the draw, so an empty big group takes nothing from the level random stream.
  if (filled == 0) return -1;
  int left = engine::Random::Range(RandomStreams::kLevels, 0, filled);
  for (std::size_t i = 0; i < smallGroups.size(); ++i) {
    // An empty group fails the first test and does not lower `left`. For sizes 0, 2, 1 and left =
    // 1, index 1 lowers it to 0 and index 2 is returned.
    if (!smallGroups[i].empty() && left-- == 0) return static_cast<int>(i);
  }
  return -1;
}

bool LevelManagerImpl::EnterBigGroup(int big) {
  // From `big` on, the first big group with a filled small group; the walk wraps once.
  const int count = static_cast<int>(levelMap.size());
  for (int tried = 0; tried < count; ++tried) {
    const int at = (big + tried) % count;
    const int small = DrawSmallGroup(at);
    if (small < 0) continue;
    // The position changes only once a filled small group is found; a failed search leaves it as
    // it was.
    bigGroupIdx = at;
    currentLevelGroupRandomIdx = small;
    levelGroupIdx = 0;
    return true;
  }
  engine::Log::Warning("========= the level map has no groups =========");
  return false;
}

void LevelManagerImpl::FirstLevelLoad() {
  firstLevelLoad = true;
  // Big group 1 needs both the finished introduction and a map with at least two big groups;
  // otherwise the walk starts at 0. The [0] below is valid because the drawn small group is
  // filled.
  if (levelMap.empty() || !EnterBigGroup(IntroductionDone() && levelMap.size() > 1 ? 1 : 0)) return;
  ChooseLevel(levelMap[bigGroupIdx][currentLevelGroupRandomIdx][0]);
}

void LevelManagerImpl::GotoNextLevel() {
  // Before any first load, this call only places the walk at its start and does not step past that
  // level.
  if (!firstLevelLoad) {
    FirstLevelLoad();
    return;
  }
  if (levelMap.empty()) return;
  lastLevel = currentLevel;
  ++levelGroupIdx;
  if (levelGroupIdx >= static_cast<int>(levelMap[bigGroupIdx][currentLevelGroupRandomIdx].size())) {
    int next = bigGroupIdx + 1;
    if (next >= static_cast<int>(levelMap.size())) {
      // With nine big groups, leaving group 8 leads to 7; with five, 7 is out of range and the
      // walk goes to 1; with a single group it stays at 0.
      next = kLoopBackGroup < static_cast<int>(levelMap.size()) ? kLoopBackGroup : (levelMap.size() > 1 ? 1 : 0);
    }
    // EnterBigGroup also sets levelGroupIdx back to 0. Without that the index would still point
    // past the end of the sequence below.
    if (!EnterBigGroup(next)) return;
  }
  ChooseLevel(levelMap[bigGroupIdx][currentLevelGroupRandomIdx][levelGroupIdx]);
  isSpecialLevel = false;
}

// The position is left alone, so the next GotoNextLevel goes on from where the walk stood and
// records this level as the last one.
void LevelManagerImpl::SwitchToLevel(std::string levelName) {
  currentLevel = std::move(levelName);
  isSpecialLevel = true;
}

const LevelData* LevelManagerImpl::GetCurrentLevelData(std::string_view suffix) {
  // The name is built in a member buffer, whose capacity is reused from call to call.
  nameBuffer_.assign(currentLevel);
  nameBuffer_.append(suffix);
  return GetCurrentLevelDataForOtherMode(nameBuffer_);
}

const LevelData* LevelManagerImpl::GetCurrentLevelDataForOtherMode(std::string_view levelName) {
  return levelDataService != nullptr ? levelDataService->GetLevelData(levelName) : nullptr;
}

const LevelData* LevelManagerImpl::GetLastLevelData() { return GetCurrentLevelDataForOtherMode(lastLevel); }

const std::vector<int>* LevelManagerImpl::GetChildindices(std::string_view levelName) {
  return levelDataService != nullptr ? levelDataService->GetChildIndices(levelName) : nullptr;
}
