// StatisticsEntries: the three ways the statistics store reads its save-store entries.
//
// A plain read gives the store's neutral value for an absent key (0, false, no text). A guarded
// read gives a stated default for an absent key and adds nothing. A seeding read first writes the
// default (flushed or not, as the entry asks) and then reads. Plain reads are the save store's
// own getters without a default.
//
// Keyed makes the key of one member of a key family (a prefix followed by an id).
//
// Example:
//   int best = StatisticsEntries::SeedInt(GMKeys::K_HIS_MAX_S(), 0, true);
//   int week = StatisticsEntries::GuardedInt(GMKeys::K_MAX_WS(), -1);
//   StatisticsEntries::DeleteIfPresent(GMKeys::K_WJ_NEED_UP());
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/PlayerPrefs.h"

namespace StatisticsEntries {

inline std::string Keyed(std::string_view prefix, std::string_view id) {
  return std::string(prefix) + std::string(id);
}

inline std::string Keyed(std::string_view prefix, int number) { return std::string(prefix) + std::to_string(number); }

inline int GuardedInt(std::string_view key, int defaultValue) {
  return Quillon::PlayerPrefs::HasKey(key) ? Quillon::PlayerPrefs::GetInt(key) : defaultValue;
}

inline bool GuardedBool(std::string_view key, bool defaultValue) {
  return Quillon::PlayerPrefs::HasKey(key) ? Quillon::PlayerPrefs::GetBool(key) : defaultValue;
}

inline int SeedInt(std::string_view key, int defaultValue, bool shouldFlush) {
  if (!Quillon::PlayerPrefs::HasKey(key)) Quillon::PlayerPrefs::SetInt(key, defaultValue, shouldFlush);
  return Quillon::PlayerPrefs::GetInt(key);
}

inline bool SeedBool(std::string_view key, bool defaultValue, bool shouldFlush) {
  if (!Quillon::PlayerPrefs::HasKey(key)) Quillon::PlayerPrefs::SetBool(key, defaultValue, shouldFlush);
  return Quillon::PlayerPrefs::GetBool(key);
}

inline void DeleteIfPresent(std::string_view key) {
  if (Quillon::PlayerPrefs::HasKey(key)) Quillon::PlayerPrefs::DeleteKey(key);
}

}  // namespace StatisticsEntries
