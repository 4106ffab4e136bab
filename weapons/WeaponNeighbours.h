// WeaponNeighbours: what the weapon service asks of the services around it: whether a weapon's
// trial time is past (player statistics), whether newbie guide 0 has occurred, the current role's
// buffs, the daily-task and task-tree counters and the attribution event of the best weapon level.
//
// The base class answers from what exists (the statistics store and the guide service through
// the locator), hands the buffs to the role service, and keeps the counters the
// weapon service reports. Tests install a recording fake with
// WeaponServiceImpl::SetNeighbours.
//
// Example:
//   class CountGrants : public WeaponNeighbours {
//     void CheckChangeDailyTaskJindu(int, int, std::string_view) override { ++grants; }
//     int grants = 0;
//   };
#pragma once

#include <string>
#include <string_view>

#include "core/NotConnected.h"
#include "core/services/GameLevelModeStatisticsService.h"
#include "core/services/ProgressReports.h"
#include "core/tables/meta/UserICON.h"

class WeaponNeighbours {
 public:
  // The daily-task measures a first grant advances (ZorvDailyTaskType).
  static constexpr int kCollectWeapon = 12;
  static constexpr int kGetWhiteWeapon = 25;
  static constexpr int kGetGreenWeapon = 26;
  // The task-tree measures of a level change and of a transformation (MissionType), rule None.
  static constexpr int kMissionWeaponAtk = 81;
  static constexpr int kMissionWeaponBorken = 82;
  static constexpr int kRuleNone = 6;
  // kUnlockDarkModeATK: the best weapon level that opens dark mode.
  static constexpr int kUnlockDarkModeATK = GameLevelModeStatisticsService::kUnlockDarkModeATK;

  virtual ~WeaponNeighbours() = default;

  // isEndTryClothTime: the trial named `trialName` is past (also when none was ever stored).
  virtual bool isEndTryClothTime(const std::string& trialName);
  virtual bool IsGuideOccured(int guideIndex);
  // OwnItemSetBuff / TakeItemBuff: the current role gains or loses a weapon's buff.
  virtual void OwnItemSetBuff(NewBuffType type, int count);
  virtual void TakeItemBuff(NewBuffType type, int count);
  // Progress: the daily tasks' count and gate, the task tree's schedule (their services).
  virtual void CheckChangeDailyTaskJindu(int type, int amount, std::string_view condition);
  virtual void CheskIsUnlockDailyTaskWeapon();
  virtual void AddTaskSchedule(int ruleType, std::string_view rule, int missionType, int sum);
  // LogAttributionEvent: the attribution SDK's event under the token set for it.
  virtual void LogAttributionEvent(std::string_view token);
  virtual int GetCoinCount();
};
