// RewardCode: the reward codes the code names itself ("q000" coins, "q001" diamonds, "q002" real
// money as a cost, "q100" stamina, the pre-run tools "t000".., and the flag goods), listed once in
// RewardCodeNames.inc. Each constant is a character array, so it stands wherever the code's text
// stood: beside a std::string, a string_view, or as a table key.
//
// Example:
//   rewards.push_back({RewardCode::COINS, 500});
//   if (cost == RewardCode::REAL_MONEY) ...
#pragma once

#include <array>
#include <string_view>

class RewardCode {
 public:
#define REWARD_CODE(identifier, text) static constexpr char identifier[] = text;
#include "core/RewardCodeNames.inc"
#undef REWARD_CODE

  // All: every code above, in declaration order.
  static constexpr std::array All = {
#define REWARD_CODE(identifier, text) std::string_view(identifier),
#include "core/RewardCodeNames.inc"
#undef REWARD_CODE
  };
};
