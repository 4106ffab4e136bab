// LadderMode: what tells the two challenge ladders apart for their cells, rows and pages: the
// dark-mode tower (travels 4 to 12) and the gold city (travels 1 to 6) run the same cells, rows
// and page steps over their own progress operations, records, notifications, statistics and
// texts, so every difference between them sits here and the ladder code asks `mode.X(...)`.
//
// Example:
//   const LadderMode& mode = LadderMode::Dark();
//   if (mode.State(level) == TiaoZhanZhuangTai::COMPLETED) mode.SetRewardGot(level);
//   NotificationCenter::DefaultCenter()->PostNotification(this, mode.StartName(), mode.StartData(level));
#pragma once

#include <string>
#include <string_view>

#include "core/Notification.h"
#include "core/ZorvServiceFactory.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/tables/LevelModeTables.h"

struct LadderMode {
  bool dark = true;

  static const LadderMode& Dark();
  static const LadderMode& Gold();

  // The tower's shape: the travel of the first numbered row, the last travel, the list's rows
  // (the special row 0 and one per travel).
  int FirstTravel() const;
  int LastTravel() const;
  int RowCount() const { return LastTravel() - FirstTravel() + 2; }
  int TravelOfRow(int row) const { return row + FirstTravel() - 1; }

  // The progress operations of the mode.
  TiaoZhanZhuangTai State(int level) const;
  bool CanSkip(int level) const;
  int UnlockIndex() const;
  void SetUnlockIndex(int level) const;
  bool TravelReached(int level) const;
  int UnlockTravel(int level) const;
  bool RewardGot(int level) const;
  void SetRewardGot(int level) const;
  int CurrentLevel() const;
  int MaxLevel() const;

  // Record, TravelList: the level's reward record and a travel's reward list (null when the
  // tables have none).
  const ZorvLevelModeRewardData* Record(int level) const;
  const ZorvLevelModeTravelRewardDataList* TravelList(int travel) const;
  // AllClaimed: the travel's big reward and every small one claimed (the big one tested first).
  bool AllClaimed(const ZorvLevelModeTravelRewardDataList& list) const;

  // The notifications: a level's start ({"LevelNum": level}) and the rows' skip refresh.
  std::string_view StartName() const;
  std::string_view SkipRefreshName() const;
  static NotificationData StartData(int level);

  // TravelName: the language text of the travel's name ("DarkTravelName" + (travel - 3),
  // "LightTravelName" + travel).
  std::string TravelNameKey(int travel) const;
  std::string TravelName(int travel) const;

  // The statistics of a claim, of a claim after an advert and of a skip, and the skip's
  // attribution event.
  void ReportClaim(const ZorvReward& reward, int level, bool bigCell) const;
  void ReportAdvertClaim(int level) const;
  void ReportSkip(int level) const;
  // SkipToken: the attribution token of a level of the mode skipped by advert, six characters, a
  // setting of the deployment (kDarkSkipTokenSetting, kGoldSkipTokenSetting in the environment);
  // unset, a skip sends no attribution event.
  std::string SkipToken() const;
  static constexpr const char* kDarkSkipTokenSetting = "ZORV_ADJUST_DARK_SKIP_TOKEN";
  static constexpr const char* kGoldSkipTokenSetting = "ZORV_ADJUST_GOLDCITY_SKIP_TOKEN";

 private:
  GameLevelModeStatisticsService& Progress() const { return *Factory()->GetGameLevelModeStatisticsService(); }
};

// LadderToast: the unlock-travel toast of the popup hub for `travel`.
void LadderToast(int travel);
// LadderText: the language text of `key` (the key itself without a data service).
std::string LadderText(std::string_view key);
