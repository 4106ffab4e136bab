// ZORV_TOOL_TYPE: the tool kinds of the game, with the text ids that name them in tables, reward
// codes and statistics, and the enum names that key the player's stocks in the save store.
//
// Example:
//   ZORV_TOOL_TYPE kind = ConvertToolIdToToolType("t004");   // SHIELD
//   std::string key = std::string("TOTAL_TOOL_KEY") + std::string(ToolTypeName(kind));
#pragma once

#include <cstdint>
#include <string_view>

enum class ZORV_TOOL_TYPE : std::int32_t {
  SCORE_MULTIPLIER_UP = 0,
  COIN_MULTIPLIER = 1,
  LIFE_ADDITION = 2,
  ATTACK_ACCURATE = 3,
  All_MMARKET_TOOL = 4,
  SHIELD = 5,
  DOUBLE_ENERGY = 6,
  ELECTRIC_KNIFE = 7,
  FLY_MISSILE = 8,
  BOMB = 9,
  CLIMB_WALL = 10,
  ATK_UP = 11,
  PREGAMESHIELD = 12,
};

// ToolTypeName: the enum name of a kind ("SHIELD"); stored stock keys rely on these exact texts.
// A value outside the enumeration gives the empty text.
std::string_view ToolTypeName(ZORV_TOOL_TYPE kind);

// ConvertToolIdToToolType: the kind of a text id, compared exactly ("t004" is SHIELD); any other
// text, the empty one included, is SCORE_MULTIPLIER_UP.
ZORV_TOOL_TYPE ConvertToolIdToToolType(std::string_view toolId);
