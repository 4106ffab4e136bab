/*
 * Links tool kinds to their two sorts of text through two constant tables, one indexed by the
 * enum's number, the other searched by id. Both lookups are plain reads that keep no state and
 * answer unknown input with a fallback value instead of an error.
 */
#include "core/services/ZorvToolType.h"

#include <array>
#include <utility>

#include "core/RewardCode.h"

namespace {

// Position is the enum value, so the order must follow ZORV_TOOL_TYPE: index 5 holds "SHIELD"
// because SHIELD = 5.
constexpr std::array<std::string_view, 13> kNames = {
    "SCORE_MULTIPLIER_UP", "COIN_MULTIPLIER", "LIFE_ADDITION", "ATTACK_ACCURATE", "All_MMARKET_TOOL",
    "SHIELD",              "DOUBLE_ENERGY",   "ELECTRIC_KNIFE", "FLY_MISSILE",    "BOMB",
    "CLIMB_WALL",          "ATK_UP",          "PREGAMESHIELD"};

// All_MMARKET_TOOL and CLIMB_WALL have no id here, so ConvertToolIdToToolType never returns them.
constexpr std::array<std::pair<std::string_view, ZORV_TOOL_TYPE>, 11> kIds = {{
    {RewardCode::TOOL_SCORE_MULTIPLIER, ZORV_TOOL_TYPE::SCORE_MULTIPLIER_UP},
    {RewardCode::TOOL_COIN_MULTIPLIER, ZORV_TOOL_TYPE::COIN_MULTIPLIER},
    {RewardCode::TOOL_LIFE_ADDITION, ZORV_TOOL_TYPE::LIFE_ADDITION},
    {RewardCode::TOOL_ATTACK_ACCURATE, ZORV_TOOL_TYPE::ATTACK_ACCURATE},
    {RewardCode::TOOL_SHIELD, ZORV_TOOL_TYPE::SHIELD},
    {RewardCode::TOOL_DOUBLE_ENERGY, ZORV_TOOL_TYPE::DOUBLE_ENERGY},
    {RewardCode::TOOL_ELECTRIC_KNIFE, ZORV_TOOL_TYPE::ELECTRIC_KNIFE},
    {"t007", ZORV_TOOL_TYPE::FLY_MISSILE},
    {"t008", ZORV_TOOL_TYPE::BOMB},
    {RewardCode::TOOL_ATK_UP, ZORV_TOOL_TYPE::ATK_UP},
    {RewardCode::TOOL_PREGAME_SHIELD, ZORV_TOOL_TYPE::PREGAMESHIELD},
}};

}  // namespace

std::string_view ToolTypeName(ZORV_TOOL_TYPE kind) {
  const auto value = static_cast<std::int32_t>(kind);
  // The signed check comes before the cast to size_t, which would turn a negative value into a
  // huge index.
  if (value >= 0 && value < static_cast<std::int32_t>(kNames.size())) return kNames[static_cast<std::size_t>(value)];
  return {};
}

ZORV_TOOL_TYPE ConvertToolIdToToolType(std::string_view toolId) {
  for (const auto& [id, kind] : kIds) {
    if (id == toolId) return kind;
  }
  return ZORV_TOOL_TYPE::SCORE_MULTIPLIER_UP;
}
