// The progress measures and counting rules the task tree and the battle pass share: MissionType
// (90 measures; the run's tallies look the kill measures up by name, so the names are a
// contract), MissionCountingRules, the tree's rule and unlock kinds, and the mission base record
// both derive their tasks from. Names resolve exactly and case-sensitively through EnumGetter.
//
// Example:
//   MissionType kill = MissionTypeFromName("LeftKillHugeMonster").value_or(MissionType::AllKillAnyMonster);
//   std::string_view name = MissionTypeName(MissionType::WatchAD);   // "WatchAD"
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/EnumGetter.h"

enum class MissionType : std::int32_t {
#define MISSION_TYPE(name) name,
#include "core/services/MissionTypeNames.inc"
#undef MISSION_TYPE
};
inline constexpr int kMissionTypeCount = 90;

enum class MissionCountingRules : std::int32_t { None = 0, Collect = 1, Best = 2, InGameCollect = 3, InGameBest = 4 };
enum class TaskSpecialRuleType : std::int32_t {
  TravalLevel = 0, LevelName = 1, Weapon = 2, EquipmentPart = 3, Hair = 4, Icon = 5, None = 6, LimitTime = 7
};
enum class NewTaskLevelUnlockType : std::int32_t { Pefect = 0, Comobo = 1, Score = 2 };

template <>
struct Tavori::EnumNames<MissionType> {
  static constexpr std::pair<std::string_view, MissionType> values[] = {
#define MISSION_TYPE(name) {#name, MissionType::name},
#include "core/services/MissionTypeNames.inc"
#undef MISSION_TYPE
  };
};
template <>
struct Tavori::EnumNames<MissionCountingRules> {
  static constexpr std::pair<std::string_view, MissionCountingRules> values[] = {
      {"None", MissionCountingRules::None}, {"Collect", MissionCountingRules::Collect},
      {"Best", MissionCountingRules::Best}, {"InGameCollect", MissionCountingRules::InGameCollect},
      {"InGameBest", MissionCountingRules::InGameBest}};
};
template <>
struct Tavori::EnumNames<TaskSpecialRuleType> {
  static constexpr std::pair<std::string_view, TaskSpecialRuleType> values[] = {
      {"TravalLevel", TaskSpecialRuleType::TravalLevel}, {"LevelName", TaskSpecialRuleType::LevelName},
      {"Weapon", TaskSpecialRuleType::Weapon}, {"EquipmentPart", TaskSpecialRuleType::EquipmentPart},
      {"Hair", TaskSpecialRuleType::Hair}, {"Icon", TaskSpecialRuleType::Icon},
      {"None", TaskSpecialRuleType::None}, {"LimitTime", TaskSpecialRuleType::LimitTime}};
};
template <>
struct Tavori::EnumNames<NewTaskLevelUnlockType> {
  static constexpr std::pair<std::string_view, NewTaskLevelUnlockType> values[] = {
      {"Pefect", NewTaskLevelUnlockType::Pefect}, {"Comobo", NewTaskLevelUnlockType::Comobo},
      {"Score", NewTaskLevelUnlockType::Score}};
};

// MissionTypeName: the measure's name; empty for a value outside 0..89.
std::string_view MissionTypeName(MissionType type);
// MissionTypeFromName: the measure of that exact name; none for any other text.
std::optional<MissionType> MissionTypeFromName(std::string_view name);
// KillMissionType: the kill measure of an attack direction (0 All .. 6 CaiTou) and a monster kind
// (0 Any .. 6 Huge): 7 x kind + direction.
inline MissionType KillMissionType(int direction, int kind) { return static_cast<MissionType>(7 * kind + direction); }

// MissionDataBase: what a task-tree task and a battle-pass mission have in common.
struct MissionDataBase {
  int index = 0;
  MissionCountingRules CountingRules = MissionCountingRules::None;
  MissionType missionType = MissionType::AllKillAnyMonster;
  std::string neiRong;
  int target = 0;

  void SetCountingRules(MissionCountingRules rules) { CountingRules = rules; }
  void SetMissionType(MissionType type) { missionType = type; }
  void SetMissionTarget(int value) { target = value; }
};

// SaturatingAdd: a + b held within the int range, so a progress sum never wraps.
inline std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > INT32_MAX) return INT32_MAX;
  if (sum < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(sum);
}
