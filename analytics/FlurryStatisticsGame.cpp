#include "analytics/FlurryStatisticsGame.h"

#include "core/PlayerPrefs.h"

using Quillon::PlayerPrefs;

int FlurryStatisticsGame::GetSumTime(std::string_view key) {
  return PlayerPrefs::HasKey(key) ? PlayerPrefs::GetInt(key) : 0;
}

int FlurryStatisticsGame::SumTime(std::string_view key) {
  const int count = GetSumTime(key) + 1;
  PlayerPrefs::SetInt(key, count, false);
  return count;
}

int FlurryStatisticsGame::Sum(std::string_view key, int sum) {
  const int count = GetSumTime(key) + sum;
  PlayerPrefs::SetInt(key, count, true);
  return count;
}
