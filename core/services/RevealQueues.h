// RevealQueues: the reveal page's two crash-safe queues in the save store. "K_C_OL" holds the
// chest ids not yet opened, joined by "/"; "K_G_RL" the rewards drawn or handed over but not yet
// granted, each entry "code,count", joined by "/". Reading splits on "/" and " " and drops empty
// pieces; an entry that does not read as a code and a count is logged and skipped.
//
// Every write takes a flush flag so that a caller can move a queue and a grant together: the
// entry leaves the queue in memory, the grant follows, and one flush writes both. Rewards only
// ever join what already waits in "K_G_RL": an entry left by an earlier stop stays until it is
// granted.
//
// Example:
//   RevealQueues::AddRewardListData(RevealQueues::ChangeduplicateResultRewardListToSaveRwdStr(queue));
//   RevealQueues::RemoveRewardListData(RevealQueues::ChangeOneRewardSaveRwdStr({"q000", 500}), false);
//   std::vector<ZorvReward> pending = RevealQueues::ReadRewardList();
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/ZorvReward.h"

class RevealQueues {
 public:
  // InitChestListData: "K_C_OL" := ids joined by "/".
  static void InitChestListData(const std::vector<std::string>& ids, bool flush = true);
  // RemoveOpenedChest: drops the first entry equal to `id` when the key exists.
  static void RemoveOpenedChest(std::string_view id, bool flush = true);
  // RemoveAllChest: "" when the key exists.
  static void RemoveAllChest(bool flush = true);
  // AddRewardListData: `entries` after those already waiting in "K_G_RL".
  static void AddRewardListData(const std::vector<std::string>& entries, bool flush = true);
  // AddRewardListData: one more entry, at the front or at the end of "K_G_RL".
  static void AddRewardListData(std::string_view entry, bool atFront, bool flush = true);
  // DropUnreadableRewards: "K_G_RL" keeps only the entries that read as a code and a count
  // (nothing is written when all do).
  static void DropUnreadableRewards(bool flush);
  // RemoveRewardListData: drops the first entry equal to `entry` when the key exists.
  static void RemoveRewardListData(std::string_view entry, bool flush = true);

  static std::string ChangeOneRewardSaveRwdStr(const ZorvReward& reward);
  static std::vector<std::string> ChangeduplicateResultRewardListToSaveRwdStr(const std::vector<ZorvReward>& list);

  // Split: the pieces of a queue text, split on "/" and " ", empty pieces dropped.
  static std::vector<std::string> Split(std::string_view text);
  static std::vector<std::string> ReadChestList();
  // ReadRewardList: the readable entries of "K_G_RL" in order; others are logged and skipped.
  static std::vector<ZorvReward> ReadRewardList();
  // ReadEntry: one "code,count" entry; false for an empty code or a count that is not a number.
  static bool ReadEntry(std::string_view entry, ZorvReward& reward);

 private:
  static std::string Join(const std::vector<std::string>& pieces);
  static void SaveRewardListData(const std::vector<std::string>& entries, bool flush);
  static void RemoveFirst(std::string_view key, std::string_view piece, bool flush);
};
