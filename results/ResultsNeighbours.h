// ResultsNeighbours: what the revive dialog, its diamond offers, the settlement dialog and the
// result page ask beyond their folder, adapted to their questions: the market's diamond packs,
// the default role's level and experience (RoleInMemory keeps one apart, for replays and tests),
// the parts and hairs a run's totals unlock, the run's records in the statistics store and the
// save-point tallies, the guide and the reports by run mode. The pages send their other reports
// to RewardNeighbours, the channel payment to MsdkService and their purchases and prices to the
// store themselves. Tests and the recorded run put in a fake with `Use` and put back what they
// found.
//
// The run's records (SaveInGameData, RefreshHistoryMaxScore, RefreshTotalScore) and the cloud
// upload (SaveUserData) are a hook the main job's replay fills (app/stages/RecordedRun.cpp): a
// replay keeps no records and uploads nothing, so that one replay does not change the next.
//
// Example:
//   struct Market : ResultsNeighbours { std::vector<DiamondPack> MarketSaleDiamonds() override { return {{"60", "6", "d60"}}; } };
//   auto before = ResultsNeighbours::Use(std::make_unique<Market>());
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/Analytics.h"
#include "core/AnalyticsEvent.h"
#include "core/tables/ZorvReward.h"

class TemporarySavePointDataManager;

// DiamondPack: one pack of the market's diamond list (count and price as the table writes them).
struct DiamondPack {
  std::string count;
  std::string price;
  std::string realmoneytype;
};

// RoleRecord: the default role's progress as the result page reads it.
struct RoleRecord {
  std::string id = "c000";
  std::string name = "c000";
  std::string icon = "c000";
  int level = 1;
  int exp = 0;
  int topLevel = 0;  // 0: the level table's highest level
  bool IsINNoADsRebirth = false;
  bool IsSubscription_Type0 = false;
  bool IsGameOver3timeRewardNoAD = false;
};

// ModeReports: the names of one report by the run's mode; RunMode: the mode it is chosen by.
struct ModeReports {
  StatisticsEvent dark, goldCity, event, normal;
};
struct RunMode {
  bool dark = false, goldCity = false, event = false;
};
// kRebirthAdReports: the watched-advert revive, which the revive and settlement dialogs report.
inline constexpr ModeReports kRebirthAdReports{AnalyticsEvent::WatchAD_Rebirth_FromDarkMode, AnalyticsEvent::WatchAD_Rebirth_FromGoldCityMode,
                                               AnalyticsEvent::WatchAD_Rebirth_FromEvent, AnalyticsEvent::WatchAD_Rebirth_FromNormal};

class ResultsNeighbours {
 public:
  virtual ~ResultsNeighbours() = default;

  // ---- the market ----
  // MarketSaleDiamonds: the market's diamond packs in list order.
  virtual std::vector<DiamondPack> MarketSaleDiamonds();

  // ---- the role (the role service) ----
  // DefaultRole: the default role's record as it stands.
  virtual RoleRecord DefaultRole();
  // MaxLevel: the highest level of all roles.
  virtual int MaxLevel();
  // TopLevel: the role's level cap (its character row's, else the level table's highest level).
  int TopLevel();
  // SetCharacterExp: adds `gain` to the role; -1 when exp + gain does not exceed the next
  // level's requirement, else the remainder (0 when the next level is the cap).
  virtual int SetCharacterExp(int gain);
  virtual void CharacterUpGrade();
  // The pending experience the role service keeps in the save store.
  virtual void SetNeedAddExp(int exp);
  virtual void ReduceNeedAddExp(int exp);
  virtual void AddNeedOpenChest(std::string_view chestId);
  virtual void ClearNeedOpenChest();
  // LevelTableTop: the level table's highest level.
  static int LevelTableTop();

  // ---- the run's records ----
  virtual void SaveInGameData(TemporarySavePointDataManager& tallies);
  virtual void RefreshHistoryMaxScore(int score);
  virtual void RefreshTotalScore(int score);
  // SaveUserData: the cloud copy of the save, uploaded quietly (no network popup on failure).
  virtual void SaveUserData();

  // ---- unlocks (the outfit pages' services and the reward-reveal page) ----
  // GetAway: the ways an outfit part is unlocked.
  enum class GetAway { SCORE, PERFECT, COMBO, TRAVELED, LEVEL, MULTIPLE };
  // PartsUnlockedBy: the ids of character 0's outfit parts not really owned (none, or on trial
  // only) that `way` unlocks at `value`, cheapest first (the equipment service's);
  // HairsUnlockedBetween: the hair service's hairs whose unlock level lies in (before, now], in
  // its list order.
  virtual std::vector<std::string> PartsUnlockedBy(GetAway way, int value);
  virtual std::vector<std::string> HairsUnlockedBetween(int before, int now);
  // ShowUnlockPage: the reward-reveal page's unlock view, which grants what it shows, then
  // `closed`.
  virtual void ShowUnlockPage(const std::vector<ZorvReward>& rewards, std::function<void()> closed);
  // ChestPageTakesOver: makes sure the scene's chest-opening page is there to receive the
  // hand-off of the won trophy chests; true when it is (it opens them and returns to the result
  // page itself), false when the result page must go on alone.
  virtual bool ChestPageTakesOver();

  // RankingViewInScene: the run scene has its ranking view (the home ranking's manager), which
  // takes the exit over when there is no network.
  virtual bool RankingViewInScene();

  // ---- the level modes ----
  // SetModeLevel: the dark (dark) or gold-city mode is on with level `index` chosen, in the
  // level-mode progress.
  virtual void SetModeLevel(bool dark, int index);
  // LeaveModeForResult: the dark (dark) or gold-city mode ends and the home screen is entered
  // from its result.
  virtual void LeaveModeForResult(bool dark);
  // LastModeLevel: the mode's highest level number (its level table's).
  virtual int LastModeLevel(bool dark);

  // ---- guides and reports ----
  // ReportByMode: reports the mode's name of `names` to the analytics (Analytics::LogDetail):
  // the dark or gold-city level index, the newest started event's id, or "1" in a normal run.
  static void ReportByMode(const ModeReports& names, RunMode mode);
  // CurrentMode: the mode of the run (the level-mode progress and the run start's event flag).
  static RunMode CurrentMode();
  // OnKPIChanged: progress on a task measure, to the task service.
  virtual void OnKPIChanged(std::string_view measure, int count);

  static ResultsNeighbours& Current();
  static std::unique_ptr<ResultsNeighbours> Use(std::unique_ptr<ResultsNeighbours> neighbours);
};

// RoleInMemory: the results seam with a role of its own, kept in memory by the level table's
// rule and never saved: the replays of the main job (which keep no progress) and tests.
class RoleInMemory : public ResultsNeighbours {
 public:
  RoleRecord DefaultRole() override { return role; }
  int MaxLevel() override { return maxLevel > 0 ? maxLevel : LevelTableTop(); }
  int SetCharacterExp(int gain) override;
  void CharacterUpGrade() override;
  void SetNeedAddExp(int /*exp*/) override {}
  void ReduceNeedAddExp(int /*exp*/) override {}
  void AddNeedOpenChest(std::string_view chestId) override { chests.emplace_back(chestId); }
  void ClearNeedOpenChest() override { chests.clear(); }

  RoleRecord role;
  int maxLevel = 0;
  std::vector<std::string> chests;
};
