// ZorvReward: one reward as the tables give it: a reward code and a count.
//
// Codes start with their family letter: "q" currency ("q000" coins, "q001" diamonds), "t" tool,
// "e" equipment part, "w" weapon, "h" hair, "a" avatar, "k" skin; whole codes name chests and
// event goods ("b100").
//
// Example:
//   ZorvReward coins{"q000", 500};
//   if (coins.rewardType.starts_with('e')) { /* an equipment part */ }
#pragma once

#include <string>

struct ZorvReward {
  std::string rewardType;
  int rewardCount = 0;

  bool operator==(const ZorvReward&) const = default;
};

// Reward: the same pair as the task, event and shop tables give it; turned into a ZorvReward
// before it is shown or granted.
struct Reward {
  std::string rewardType;
  int rewardCount = 0;
};

// UnlockReward: the reward a level-up unlock pop-up shows.
struct UnlockReward {
  std::string rewardType;
  int rewardNum = 0;
};
