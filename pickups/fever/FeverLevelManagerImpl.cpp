/*
 * Chooses the next pattern name for the fever road from three text tables. The count of fevers
 * gives a difficulty, the difficulty a row of groups, and each request takes the next group of
 * that row and draws one of its patterns at random. GetNowFeverLevelName is the way in: it reads
 * the tables when needed and starts the row anew when the count changes. Past the row's end a
 * fixed group serves, and a request that finds nothing is logged and gets none_.
 */
#include "pickups/fever/FeverLevelManagerImpl.h"

#include <charconv>
#include <utility>

#include "core/RandomStreams.h"
#include "core/tables/DownLoadServer.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "pickups/FeverModeManager.h"

namespace {

constexpr std::string_view kSmallGroupTable = "feverLevelSmallGroup";
constexpr std::string_view kSuperGroupTable = "feverLevelSuperGroup";
constexpr std::string_view kDifficultyTable = "feverDifficultyTable";

// '\r' is among them, so a Windows line ending neither sticks to the last cell nor makes a blank
// line look filled.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Rows: the table's rows up to its first blank one, each split at tabs and spaces with empty
// cells dropped.
std::vector<std::vector<std::string>> Rows(std::string_view text) {
  std::vector<std::vector<std::string>> rows;
  std::size_t at = 0;
  // A text without a final newline ends by the index: for "a b", end is 3, at becomes 4 and the
  // loop stops. After a final newline at equals the size, the row comes out empty and the break
  // ends the loop.
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::vector<std::string> cells;
    std::size_t i = at;
    while (i < end) {
      while (i < end && IsBlank(text[i])) ++i;
      const std::size_t start = i;
      while (i < end && !IsBlank(text[i])) ++i;
      if (i > start) cells.emplace_back(text.substr(start, i - start));
    }
    if (cells.empty()) break;
    // Rows without a cell do not get this far, so the readers may call row.front() unchecked.
    rows.push_back(std::move(cells));
    at = end + 1;
  }
  return rows;
}

// The whole cell has to be the number: "12" gives 12, while "12x", "+3", an empty cell or a value
// too big for int gives nullopt.
std::optional<int> Number(std::string_view cell) {
  int value = 0;
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  if (error != std::errc() || end != cell.data() + cell.size()) return std::nullopt;
  return value;
}

void ConfigError(std::string_view table, const std::string& what) {
  engine::Log::Error("FeverLevelManager: " + std::string(table) + ": " + what);
}

}  // namespace

FeverLevelManagerImpl::FeverLevelManagerImpl(std::function<int()> feverTimes,
                                             std::function<std::string(std::string_view)> tableText)
    : feverTimes_(feverTimes ? std::move(feverTimes) : [] { return FeverModeManager::SharedCount(); }),
      tableText_(tableText ? std::move(tableText)
                           : [](std::string_view name) { return DownLoadServer::GetInstance()->Load(name, true); }) {}

// The -1 differs from any real count of fevers, so the next request works out the difficulty again
// and starts at the first group.
void FeverLevelManagerImpl::ResetData() {
  // The tables are read on the first request of the process, so a run that never reaches a fever
  // (or a scene without tables) reads none.
  lastFevertime = -1;
  currentSuperGroupIndex = 0;
  nowDifficulty = 0;
}

void FeverLevelManagerImpl::ReadFeverLevelData() {
  ReadFeverLevelSmallGroupData();
  ReadfeverLevelSuperGroupData();
  ReadfeverDifficultyTableData();
}

void FeverLevelManagerImpl::ReadFeverLevelSmallGroupData() {
  // Filled with an empty map before the reading, so an empty or broken table counts as read and is
  // not loaded again at each request. Rows before a repeated key stay: A, B, A, C leaves the first
  // A and B.
  feverLevelSmallGroup.emplace();
  for (std::vector<std::string>& row : Rows(tableText_(kSmallGroupTable))) {
    std::string key = row.front();
    if (feverLevelSmallGroup->contains(key)) {
      ConfigError(kSmallGroupTable, "the group " + key + " stands twice; its reading stops");
      return;
    }
    (*feverLevelSmallGroup)[std::move(key)] = std::vector<std::string>(row.begin() + 1, row.end());
  }
}

void FeverLevelManagerImpl::ReadfeverLevelSuperGroupData() {
  feverLevelSuperGroup.emplace();
  for (std::vector<std::string>& row : Rows(tableText_(kSuperGroupTable))) {
    const std::optional<int> difficulty = Number(row.front());
    if (!difficulty || feverLevelSuperGroup->contains(*difficulty)) {
      ConfigError(kSuperGroupTable, "the key " + row.front() + " is no difficulty or stands twice; its reading stops");
      return;
    }
    (*feverLevelSuperGroup)[*difficulty] = std::vector<std::string>(row.begin() + 1, row.end());
  }
}

void FeverLevelManagerImpl::ReadfeverDifficultyTableData() {
  feverDifficulty.clear();
  for (const std::vector<std::string>& row : Rows(tableText_(kDifficultyTable))) {
    const std::optional<int> difficulty = Number(row.front());
    if (!difficulty) {
      ConfigError(kDifficultyTable, "the difficulty " + row.front() + " is no number; its reading stops");
      return;
    }
    // Turns the table round, from a difficulty with its counts to a count with its difficulty: the
    // row "2 5 6" stores 2 under both 5 and 6. In "2 5 x 7" the 5 stays, while the 7 and the later
    // rows are not read.
    for (std::size_t i = 1; i < row.size(); ++i) {
      const std::optional<int> count = Number(row[i]);
      if (!count || feverDifficulty.contains(*count)) {
        ConfigError(kDifficultyTable, "the fever count " + row[i] + " is no number or stands twice; its reading stops");
        return;
      }
      feverDifficulty[*count] = *difficulty;
    }
  }
}

int FeverLevelManagerImpl::GetNowDifficulty() const {
  const auto found = feverDifficulty.find(feverTimes_());
  return found != feverDifficulty.end() ? found->second : kDefaultDifficulty;
}

// The pointer leads into feverLevelSmallGroup and holds until the tables are read again; nullptr
// means that a table, row or group was lacking, which is logged here.
const std::string* FeverLevelManagerImpl::GetCurrentLuDuanInOnlevel(int _currentSuperGroupIndex,
                                                                  int _nowDifficulty) const {
  if (!feverLevelSuperGroup || !feverLevelSmallGroup) {
    ConfigError(kSuperGroupTable, "the tables are not read");
    return nullptr;
  }
  const auto super = feverLevelSuperGroup->find(_nowDifficulty);
  if (super == feverLevelSuperGroup->end()) {
    ConfigError(kSuperGroupTable, "no row for difficulty " + std::to_string(_nowDifficulty));
    return nullptr;
  }
  const std::vector<std::string>& groups = super->second;
  // With three groups, indexes 0 to 2 take them and 3 onwards takes kEmptyGroup. The size is cast
  // before the subtraction so that an empty row gives -1 and index 0 is already past it; unsigned,
  // 0 - 1 would wrap to a huge number.
  const std::string_view group = _currentSuperGroupIndex > static_cast<int>(groups.size()) - 1
                                     ? kEmptyGroup
                                     : std::string_view(groups[static_cast<std::size_t>(_currentSuperGroupIndex)]);
  const auto small = feverLevelSmallGroup->find(group);
  if (small == feverLevelSmallGroup->end() || small->second.empty()) {
    ConfigError(kSmallGroupTable, "no patterns for the group " + std::string(group));
    return nullptr;
  }
  const int pick = engine::Random::Range(RandomStreams::kFever, 0, static_cast<int>(small->second.size()));
  return &small->second[static_cast<std::size_t>(pick)];
}

const std::string& FeverLevelManagerImpl::GetNowFeverLevelName() {
  if (!feverLevelSuperGroup || !feverLevelSmallGroup) ReadFeverLevelData();
  const int count = feverTimes_();
  if (lastFevertime != count) {
    nowDifficulty = GetNowDifficulty();
    // A fever road without its groups would never reach an end pattern, so the fever could not
    // end at its road's end: a difficulty the group table lacks takes the default difficulty's row.
    if (!feverLevelSuperGroup->contains(nowDifficulty) && nowDifficulty != kDefaultDifficulty) {
      ConfigError(kSuperGroupTable, "no row for difficulty " + std::to_string(nowDifficulty) + "; difficulty " +
                                        std::to_string(kDefaultDifficulty) + " is taken");
      nowDifficulty = kDefaultDifficulty;
    }
    // Remembered after the fallback is settled, so a missing row is logged here once for a count
    // and not at each request.
    lastFevertime = count;
    currentSuperGroupIndex = 0;
  }
  const std::string* name = GetCurrentLuDuanInOnlevel(currentSuperGroupIndex, nowDifficulty);
  // Goes up after a failed lookup too, so one bad group costs one name and the next request tries
  // the group after it.
  ++currentSuperGroupIndex;
  return name != nullptr ? *name : none_;
}
