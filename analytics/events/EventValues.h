// EventValues: the values many statistics events share (login days, role level, the best owned
// weapon, the best travel, the run's start way, counters), the guide flags and the A/B triple and
// five, and the family scope under which an event is counted when it is posted. Internal to the
// catalogue (analytics/events/).
//
// Example:
//   FamilyScope family("home");
//   FlurryStatisticsGame::Values values{LoginDays(), RoleLevel()};
//   AppendAB(values);
//   FlurryStatisticsGame::LogEvent("Home_Tap_to_Play_Times", values);
#pragma once

#include <string>
#include <string_view>

#include "analytics/FlurryStatisticsGame.h"

namespace statistics_events {

using Values = FlurryStatisticsGame::Values;

// FamilyScope: events posted while it lives count under `family` (the outermost scope wins).
class FamilyScope {
 public:
  explicit FamilyScope(std::string_view family);
  ~FamilyScope();
  FamilyScope(const FamilyScope&) = delete;
  FamilyScope& operator=(const FamilyScope&) = delete;
  static std::string_view Active();

 private:
  bool outermost_;
};

int LoginDays();
int RoleLevel();
int MaxWeaponLevel();
int BestTravel();
int Coins();
int Diamonds();
int YuRenCoins();
int HuanHuaCards();
int RebirthItems();
// ToolCount: the owned count of a pre-run tool by its id ("t002").
int ToolCount(std::string_view toolId);
// SummerIceHeld: the summer market's count of an ice id (0 without the summer service).
int SummerIceHeld(std::string_view iceId);
// StartWay: the start way of the current run ("0", "3", "1" or the event id).
std::string StartWay();
int DarkIndex();
int GoldCityIndex();
int Difficulty();
int Blood();
std::string LevelName();
std::string PreviousLevelName();
int Revives();
int RunScore();
// Counter: a save-store counter as GetSumTime reads it.
int Counter(std::string_view key);
bool GuideOccurred(int guide);
// ParseInt: the leading decimal integer of `text` (0 when none).
int ParseInt(std::string_view text);

void AppendGuideFlags(Values& values);
void AppendAB(Values& values);
void AppendABFive(Values& values);
// Once: true the first time `key` is missing from the save store; the key is then stored true
// (flushed) by Mark.
bool Missing(std::string_view key);
void Mark(std::string_view key);

}  // namespace statistics_events
