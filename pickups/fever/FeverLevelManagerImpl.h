// FeverLevelManagerImpl: the fever level service over its three tables (no header row; cells split
// at tabs and spaces; reading stops at the first blank row):
//   "feverLevelSmallGroup"  group name, then its pattern names
//   "feverLevelSuperGroup"  difficulty, then its group names in road order
//   "feverDifficultyTable"  difficulty, then the fever counts that take it
// The fever count is the run's count of ended fevers (0 during the first fever); a count the
// difficulty table does not list takes difficulty 6, and so (logged) does a difficulty the group
// table has no row for, so that every fever's road reaches its end groups. No row for difficulty 6,
// a group without its row, an empty group or a cell that is not a number where one is needed is a
// configuration error: it is logged and no pattern name comes out.
//
// Example:
//   FeverLevelManagerImpl fever([] { return 0; });   // the first fever of a run
//   fever.ResetData();
//   std::string first = fever.GetNowFeverLevelName();  // a pattern of the first group
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/FeverLevelManager.h"

class FeverLevelManagerImpl : public FeverLevelManager {
 public:
  // feverTimes: the run's fever count; tableText: a table's deciphered text by name (both from
  // the run and the table loader unless a test gives its own).
  explicit FeverLevelManagerImpl(std::function<int()> feverTimes = {},
                                 std::function<std::string(std::string_view)> tableText = {});

  const std::string& GetNowFeverLevelName() override;
  void ResetData() override;

  void ReadFeverLevelData();
  void ReadFeverLevelSmallGroupData();
  void ReadfeverLevelSuperGroupData();
  void ReadfeverDifficultyTableData();
  int GetNowDifficulty() const;
  // GetCurrentLuDuanInOnlevel: a pattern drawn from the group, held by the tables; null when
  // the configuration cannot give one (logged).
  const std::string* GetCurrentLuDuanInOnlevel(int _currentSuperGroupIndex, int _nowDifficulty) const;

  static constexpr std::string_view kEmptyGroup = "fever_road_empty";
  static constexpr int kDefaultDifficulty = 6;

  std::optional<std::map<int, std::vector<std::string>>> feverLevelSuperGroup;
  std::optional<std::map<std::string, std::vector<std::string>, std::less<>>> feverLevelSmallGroup;
  std::map<int, int> feverDifficulty;
  // Kept with the difficulty it was read for: a count shared between instances left a new one
  // with no difficulty.
  int lastFevertime = -1;
  int currentSuperGroupIndex = 0;
  int nowDifficulty = 0;

 private:
  std::function<int()> feverTimes_;
  std::function<std::string(std::string_view)> tableText_;
  std::string none_;
};
