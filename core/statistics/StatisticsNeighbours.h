// StatisticsNeighbours: what the player-statistics store asks of the services around it (run
// modes, events, tasks, battle pass, weapons, outfits, roles, the level-up table, the newbie
// guide, sign-in, the time service and the attribution wrapper).
//
// The store reaches those services only through this one seam. The base class answers as a game
// with none of them would: no event, dark-mode or gold-city run, no multipliers, no table rows,
// no guide occurred, and reports that go nowhere. As each service arrives, its answers are
// wired in here; tests install a fake through GameStatisticsServiceImpl::SetNeighbours.
//
// Example:
//   class EventRun : public StatisticsNeighbours {
//     bool GetEventModeStatus() override { return true; }
//   };
//   GameStatisticsServiceImpl::SetNeighbours(std::make_unique<EventRun>());
#pragma once

#include <optional>
#include <string_view>

class StatisticsNeighbours {
 public:
  virtual ~StatisticsNeighbours() = default;

  // The current run: an event run, and the event's score addition (mode, percent).
  virtual bool GetEventModeStatus() { return false; }
  virtual int GetAddtionMode() { return 0; }
  virtual int GetAddtionSum() { return 0; }
  // The current run's challenge mode.
  virtual bool GetisDarkMode() { return false; }
  virtual bool GetisGoldCityMode() { return false; }

  // Progress reports: the task service's KPI, the task tree and the battle pass.
  virtual void OnKPIChanged(std::string_view /*targetType*/, int /*amount*/) {}
  virtual void AddTaskSchedule(int /*ruleType*/, std::string_view /*ruleContent*/, int /*missionType*/, int /*sum*/) {}
  virtual void AddBattlePassMissionJinDu(int /*missionType*/, int /*jindu*/) {}

  // Score multipliers of owned weapons, complete outfit sets and every character's level.
  virtual float GetAllWeaponAddition() { return 0.0f; }
  virtual float GetAllEquipmentMultiple() { return 0.0f; }
  virtual float GetAllRoleScoreMuliter() { return 0.0f; }
  // CharacterLevelScoreMultiper: the level-up table's `scoreMultiper` of `level`; none when the
  // table has no row for it.
  virtual std::optional<float> CharacterLevelScoreMultiper(int /*level*/) { return std::nullopt; }
  // MostPriceScorePartPrice: the price of character 0's dearest outfit part obtained by total
  // score; none when no part is obtained that way.
  virtual std::optional<int> MostPriceScorePartPrice() { return std::nullopt; }
  // IsSpecialLevelModel: the default character's special-level flag.
  virtual bool IsSpecialLevelModel() { return false; }

  // IsGuideOccured: whether the numbered guide has occurred.
  virtual bool IsGuideOccured(int /*guideIndex*/) { return false; }
  // GetNewSignInTotalDays: days signed in under the new sign-in mode.
  virtual int GetNewSignInTotalDays() { return 0; }

  // SetLastDateTime: the time service records today's server date under the counter `key`.
  virtual void SetLastDateTime(std::string_view /*key*/) {}
  // LogAdjustEvent: one attribution event by its token.
  virtual void LogAdjustEvent(std::string_view /*token*/) {}
};
