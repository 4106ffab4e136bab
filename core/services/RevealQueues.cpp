/*
 * Stores two lists as text in PlayerPrefs, one of chest ids and one of rewards. Nothing is cached:
 * each change reads the stored text, splits it, edits the pieces and writes the joined result
 * back, while the Init and Save calls overwrite the whole list. Because "/" and " " both separate
 * pieces, an id or entry must contain neither, or it comes back as several.
 */
#include "core/services/RevealQueues.h"

#include <charconv>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "engine/log/Log.h"

using Quillon::PlayerPrefs;

std::string RevealQueues::Join(const std::vector<std::string>& pieces) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Tests the text so far, not the index, so leading empty pieces add no separator; a later one
    // leaves "//", which Split drops again.
    if (!text.empty()) text += '/';
    text += piece;
  }
  return text;
}

std::vector<std::string> RevealQueues::Split(std::string_view text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  // Runs one step past the last character so that the end of the text closes the final piece:
  // "a,1//b,2" gives "a,1" and "b,2".
  for (std::size_t at = 0; at <= text.size(); ++at) {
    if (at == text.size() || text[at] == '/' || text[at] == ' ') {
      if (at > start) pieces.emplace_back(text.substr(start, at - start));
      start = at + 1;
    }
  }
  return pieces;
}

void RevealQueues::RemoveFirst(std::string_view key, std::string_view piece, bool flush) {
  if (!PlayerPrefs::HasKey(key)) return;
  std::vector<std::string> pieces = Split(PlayerPrefs::GetString(key, ""));
  for (auto it = pieces.begin(); it != pieces.end(); ++it) {
    // Only one copy goes: with "q000,500/q000,500" waiting, removing "q000,500" leaves the other
    // still to be granted.
    if (*it == piece) {
      pieces.erase(it);
      break;
    }
  }
  // Written even when nothing matched, so a requested flush still takes place.
  PlayerPrefs::SetString(key, Join(pieces), flush);
}

void RevealQueues::InitChestListData(const std::vector<std::string>& ids, bool flush) {
  PlayerPrefs::SetString(GMKeys::K_C_OL(), Join(ids), flush);
}

void RevealQueues::RemoveOpenedChest(std::string_view id, bool flush) { RemoveFirst(GMKeys::K_C_OL(), id, flush); }

void RevealQueues::RemoveAllChest(bool flush) {
  if (PlayerPrefs::HasKey(GMKeys::K_C_OL())) PlayerPrefs::SetString(GMKeys::K_C_OL(), "", flush);
}

void RevealQueues::SaveRewardListData(const std::vector<std::string>& entries, bool flush) {
  PlayerPrefs::SetString(GMKeys::K_G_RL(), Join(entries), flush);
}

void RevealQueues::AddRewardListData(const std::vector<std::string>& added, bool flush) {
  std::vector<std::string> entries = Split(PlayerPrefs::GetString(GMKeys::K_G_RL(), ""));
  entries.insert(entries.end(), added.begin(), added.end());
  SaveRewardListData(entries, flush);
}

void RevealQueues::AddRewardListData(std::string_view entry, bool atFront, bool flush) {
  std::vector<std::string> entries = Split(PlayerPrefs::GetString(GMKeys::K_G_RL(), ""));
  // Entries at the front are read first, as ReadRewardList keeps the stored order.
  entries.insert(atFront ? entries.begin() : entries.end(), std::string(entry));
  SaveRewardListData(entries, flush);
}

void RevealQueues::DropUnreadableRewards(bool flush) {
  const std::vector<std::string> entries = Split(PlayerPrefs::GetString(GMKeys::K_G_RL(), ""));
  std::vector<std::string> readable;
  readable.reserve(entries.size());
  ZorvReward reward;
  for (const std::string& entry : entries) {
    // ReadEntry serves only as a test here; the original text is kept, so a later removal by exact
    // text still finds it.
    if (ReadEntry(entry, reward)) readable.push_back(entry);
  }
  if (readable.size() != entries.size()) SaveRewardListData(readable, flush);
}

void RevealQueues::RemoveRewardListData(std::string_view entry, bool flush) { RemoveFirst(GMKeys::K_G_RL(), entry, flush); }

// Removal compares whole strings, so this must give the very text that was queued: code q000 with
// count 500 is "q000,500".
std::string RevealQueues::ChangeOneRewardSaveRwdStr(const ZorvReward& reward) {
  return reward.rewardType + "," + std::to_string(reward.rewardCount);
}

std::vector<std::string> RevealQueues::ChangeduplicateResultRewardListToSaveRwdStr(const std::vector<ZorvReward>& list) {
  std::vector<std::string> entries;
  entries.reserve(list.size());
  for (const ZorvReward& reward : list) entries.push_back(ChangeOneRewardSaveRwdStr(reward));
  return entries;
}

std::vector<std::string> RevealQueues::ReadChestList() { return Split(PlayerPrefs::GetString(GMKeys::K_C_OL(), "")); }

// Leaves `reward` untouched when it returns false. Empty parts are dropped before counting, so
// ",500" has one part and fails, while parts after the second are ignored.
bool RevealQueues::ReadEntry(std::string_view entry, ZorvReward& reward) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t at = 0; at <= entry.size(); ++at) {
    if (at == entry.size() || entry[at] == ',') {
      if (at > start) parts.push_back(entry.substr(start, at - start));
      start = at + 1;
    }
  }
  if (parts.size() < 2) return false;
  int count = 0;
  const auto [end, ec] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), count);
  // The number must fill its whole part: "5x" stops early at the x, and a value too large for int
  // sets an error, so both are refused. A minus sign is accepted.
  if (ec != std::errc() || end != parts[1].data() + parts[1].size()) return false;
  reward = ZorvReward{std::string(parts[0]), count};
  return true;
}

std::vector<ZorvReward> RevealQueues::ReadRewardList() {
  std::vector<ZorvReward> rewards;
  for (const std::string& entry : Split(PlayerPrefs::GetString(GMKeys::K_G_RL(), ""))) {
    ZorvReward reward;
    if (ReadEntry(entry, reward)) {
      rewards.push_back(std::move(reward));
    } else {
      // The entry is skipped in the result only; it stays in the store until DropUnreadableRewards
      // or another write removes it.
      engine::Log::Warning("chestPlayingUIManager: the pending reward \"" + entry + "\" does not read as code,count; skipped");
    }
  }
  return rewards;
}
