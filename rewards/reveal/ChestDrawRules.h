// ChestDrawRules: what the reveal page draws for a chest and the family rules it applies on top
// of the reward service's draw: ghost chests switch to their variant ids once the head icon
// "a534" is owned, a nurse chest's "nurse3" becomes ("nurse1", 3) once today's pills are at
// their maximum, blind boxes re-draw lower-case weapons for players whose top-up is at most
// 2999, and event chests give event currency instead of outfit parts or weapons at a top-up of
// at most 11999. It also logs the chest analytics and gives the fixed coin reward shown in place
// of a reward whose model is missing.
//
// Example:
//   ChestDrawRules rules;
//   ZorvReward drawn = rules.OpenChestGetReward("BlindBox2");
//   ChestDrawRules::SaveChestForFlurry("b101", drawn);
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/ZorvReward.h"
#include "core/services/GetRewardWay.h"

class ChestDrawRules {
 public:
  static constexpr std::string_view kGhostSpecialIcon = "a534";
  static constexpr int kBlindBoxTopUp = 2999;
  static constexpr int kEventChestTopUp = 11999;
  // kBlindBoxRedraws: the most re-draws of a blind box before its coin fallback.
  static constexpr int kBlindBoxRedraws = 20;
  static constexpr std::string_view kEventBuyChest = "bEventBuyChest";

  ZorvReward OpenChestGetReward(std::string_view chestId);
  // CheckRealChestName: the variant id a ghost chest draws from, else the id itself.
  std::string CheckRealChestName(std::string_view chestId);
  // EventBuyChestReward: the reward under "K_E_B_C"; the coin fallback when it is empty or no
  // goods row knows it.
  static ZorvReward EventBuyChestReward();
  static ZorvReward ChangeRewardInError(std::string_view chestId);
  static void SaveChestForFlurry(std::string_view chestId, const ZorvReward& reward);
  static void SuperBoxGetRewardUpFlurry(const ZorvReward& reward);
  // WayOfChest: the get-way a chest id sets when it is shown.
  static GetRewardWay WayOfChest(std::string_view chestId);
  // IsThemedFamily: "NC", "YR", "SC", "BlindBox", "GhostChest" or "XueRenChest" ids.
  static bool IsThemedFamily(std::string_view chestId);
  // MergeByCode: equal codes summed into their first record, in order of first appearance.
  static void MergeByCode(std::vector<ZorvReward>& rewards);

  // IsGetChestSpecialReward: the ghost chest's special reward is owned (only ever set true).
  bool IsGetChestSpecialReward = false;
};
