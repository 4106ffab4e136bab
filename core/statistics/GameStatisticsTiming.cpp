// Play timing, days since the first start, login days and start ways of the statistics store.

#include <cmath>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/statistics/GameStatisticsServiceImpl.h"
#include "core/statistics/StatisticsEntries.h"
#include "engine/log/Log.h"

using Quillon::PlayerPrefs;

// UIMode makes OnApplicationPause charge pauses to the home page. Only the start time is replaced,
// so pause time not yet collected carries over into the restarted visit.
void GameStatisticsServiceImpl::SetStartUITiming() {
  SetTalkingDataGameMode(DataStatisticsGameMode::UIMode);
  uiTiming.start = Now();
}

// Leaving the mode first means a pause between two screens is charged to neither of them.
void GameStatisticsServiceImpl::SetEndUITiming() {
  SetTalkingDataGameMode(DataStatisticsGameMode::TransientTimeZone);
  uiTiming.end = Now();
}

void GameStatisticsServiceImpl::SetStartBattlegroundTiming() {
  SetTalkingDataGameMode(DataStatisticsGameMode::GameMode);
  battlegroundTiming.start = Now();
}

void GameStatisticsServiceImpl::SetEndBattlegroundTiming() {
  SetTalkingDataGameMode(DataStatisticsGameMode::TransientTimeZone);
  battlegroundTiming.end = Now();
}

void GameStatisticsServiceImpl::SetStartUIPauseTiming() { uiTiming.pauseStart = Now(); }
void GameStatisticsServiceImpl::SetEndUIPauseTiming() { uiTiming.ClosePause(Now()); }
void GameStatisticsServiceImpl::SetStartBattlegroundPauseTiming() { battlegroundTiming.pauseStart = Now(); }
void GameStatisticsServiceImpl::SetEndBattlegroundPauseTiming() { battlegroundTiming.ClosePause(Now()); }

void GameStatisticsServiceImpl::call4OpenedPauseGamesUI() {
  isOpenPauseView = true;
  SetStartBattlegroundPauseTiming();
}

void GameStatisticsServiceImpl::call4ClosedPauseGamesUI() {
  isOpenPauseView = false;
  SetEndBattlegroundPauseTiming();
}

// Collecting uses up the measurement: a visit from 0 to 95 s with a 30 s pause gives 65, and
// asking again without a new end gives 0.
int GameStatisticsServiceImpl::StayInHomePageTime() { return uiTiming.Collect(Now()); }

int GameStatisticsServiceImpl::StayInBattlegroundTime() { return battlegroundTiming.Collect(Now()); }

void GameStatisticsServiceImpl::OnApplicationPause(bool paused) {
  // The pause view's own opening already started a battleground pause; between screens nothing
  // is measured.
  switch (dataStatisticsGameMode) {
    case DataStatisticsGameMode::UIMode:
      paused ? SetStartUIPauseTiming() : SetEndUIPauseTiming();
      break;
    case DataStatisticsGameMode::GameMode:
      // Starting another pause while the view is open would move pauseStart forward and lose the
      // time since the view opened, for example 5 s if the game goes to the background 5 s later.
      if (!isOpenPauseView) paused ? SetStartBattlegroundPauseTiming() : SetEndBattlegroundPauseTiming();
      break;
    case DataStatisticsGameMode::TransientTimeZone:
      break;
  }
  // Cleared only after the switch, which must still see the open view on resume; otherwise it
  // would close the view's pause too early.
  if (!paused) isOpenPauseView = false;
}

int GameStatisticsServiceImpl::GetDownLoadGameDays() {
  // The time of day is dropped, so the count moves on at midnight and not 24 hours after the first
  // start.
  const engine::DateTime today = Now().date();
  if (!PlayerPrefs::HasKey(GMKeys::K_FDGAME())) PlayerPrefs::SetString(GMKeys::K_FDGAME(), today.ToString(), true);
  const std::optional<std::string> stored = PlayerPrefs::GetString(GMKeys::K_FDGAME());
  const std::optional<engine::DateTime> first = stored ? engine::DateTime::Parse(*stored) : std::nullopt;
  if (!first) {
    // Only foreign or damaged save data holds another form; it is kept as it is.
    engine::Log::Error("========= GameStatisticsService: the first-start date \"" + stored.value_or("") +
                       "\" cannot be read; counted as the first day =========");
    return 1;
  }
  // The first day counts as 1: a difference of 0 days gives 1, and 31 days give 32. A clock set
  // back before the first date gives 0 or less.
  return static_cast<int>(std::nearbyint((today - *first).totalDays() + 1.0));
}

int GameStatisticsServiceImpl::GetLogInTotalDays() { return StatisticsEntries::SeedInt(GMKeys::K_LI_TOT_D, 0, true); }

void GameStatisticsServiceImpl::AddLogInTotalDays() {
  PlayerPrefs::SetInt(GMKeys::K_LI_TOT_D, GetLogInTotalDays() + 1, true);
  // The date is noted along with the count. GMfuncAddLogInTotalDays changes the count without
  // touching that date.
  Neighbours().SetLastDateTime(GMKeys::K_LI_TOT_D);
}

void GameStatisticsServiceImpl::GMfuncAddLogInTotalDays(int Days) {
  PlayerPrefs::SetInt(GMKeys::K_LI_TOT_D, GetLogInTotalDays() + Days, true);
}

void GameStatisticsServiceImpl::SetStartGameWay(int _StartGameWay) {
  StartGameWay = _StartGameWay;
  // StartGameByWay resets StartGameWay, so this second copy keeps the last way readable
  // afterwards.
  lastGameWay = _StartGameWay;
}

std::string GameStatisticsServiceImpl::StartGameByWay() {
  // Copied before the reset, because reading uses the value up: after way 1, the first call gives
  // "1" and the next one "3".
  std::string way = std::to_string(StartGameWay);
  StartGameWay = 3;
  return way;
}
