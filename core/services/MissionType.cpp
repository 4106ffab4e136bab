/*
 * Converts measures to and from their names, by position one way and by lookup the other.
 */
#include "core/services/MissionType.h"

#include <array>

std::string_view MissionTypeName(MissionType type) {
  const int value = static_cast<int>(type);
  if (value < 0 || value >= kMissionTypeCount) return {};
  // Enum and table expand the same list, so value and position agree.
  return Tavori::EnumNames<MissionType>::values[value].first;
}

std::optional<MissionType> MissionTypeFromName(std::string_view name) {
  static Tavori::EnumGetter<MissionType> getter;
  const auto& names = getter.EnumStringDic();
  auto found = names.find(name);
  if (found == names.end()) return std::nullopt;
  return found->second;
}
