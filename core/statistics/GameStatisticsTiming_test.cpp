/*
 * Runs the store's timers against a clock that the tests move by hand, so every expected duration
 * can be added up from the Advance calls. A measurement goes start, optional pauses, end, collect,
 * and the collecting call returns whole seconds. Application pauses enter through the engine loop
 * rather than a direct call, which also covers the choice of timer by current mode. The last cases
 * use the same clock for start ways, days since the first start and login days.
 */
#include "core/statistics/GameStatisticsServiceImpl.h"

#include <gtest/gtest.h>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "engine/time/Loop.h"
#include "testing/StatisticsFixture.h"

namespace {

using Quillon::PlayerPrefs;

class TimingTest : public StatisticsFixture {
 protected:
  // ApplicationPause: the platform sends the game to the background for `seconds`.
  void ApplicationPause(double seconds) {
    // The clock moves between the two switches, so the store sees the pause begin and end
    // `seconds` apart.
    engine::Loop::SetApplicationPaused(true);
    Advance(seconds);
    engine::Loop::SetApplicationPaused(false);
  }
};

TEST_F(TimingTest, HomeVisitExcludesApplicationPauses) {
  stats->SetStartUITiming();
  Advance(20);
  ApplicationPause(30);
  Advance(45);
  stats->SetEndUITiming();
  // 20 + 45 = 65; the 30 s in the background are left out.
  EXPECT_EQ(stats->StayInHomePageTime(), 65);
  EXPECT_EQ(stats->StayInHomePageTime(), 0);  // no new end: nothing measured
}

TEST_F(TimingTest, RunSegmentExcludesThePauseView) {
  stats->SetStartBattlegroundTiming();
  Advance(50);
  stats->call4OpenedPauseGamesUI();
  Advance(20);
  stats->call4ClosedPauseGamesUI();
  stats->call4ClosedPauseGamesUI();  // a second close adds nothing
  Advance(50);
  stats->SetEndBattlegroundTiming();
  // 120 s passed and the view was open for 20 of them, which leaves 100.
  EXPECT_EQ(stats->StayInBattlegroundTime(), 100);
}

TEST_F(TimingTest, ApplicationPauseInsideThePauseViewIsNotCountedTwice) {
  stats->SetStartBattlegroundTiming();
  Advance(10);
  stats->call4OpenedPauseGamesUI();
  Advance(5);
  ApplicationPause(10);  // resuming forgets the open view, its pause keeps running
  Advance(15);
  stats->call4ClosedPauseGamesUI();  // the whole 30 s the view was open
  Advance(60);
  stats->SetEndBattlegroundTiming();
  // 100 s passed in all. Taking off the view's 30 s gives 70; counting the 10 s in the background
  // again would give 60.
  EXPECT_EQ(stats->StayInBattlegroundTime(), 70);
  // The view counts as closed now: a later application pause is measured on its own.
  stats->SetStartBattlegroundTiming();
  Advance(10);
  ApplicationPause(4);
  stats->SetEndBattlegroundTiming();
  EXPECT_EQ(stats->StayInBattlegroundTime(), 10);
}

TEST_F(TimingTest, NothingIsMeasuredBetweenScreens) {
  stats->SetStartUITiming();
  Advance(50);
  stats->SetEndUITiming();
  // This pause falls after one screen ended and before the next began, so it must shorten neither
  // the 50 s nor the 40 s.
  ApplicationPause(30);
  stats->SetStartBattlegroundTiming();
  Advance(40);
  stats->SetEndBattlegroundTiming();
  EXPECT_EQ(stats->StayInHomePageTime(), 50);
  EXPECT_EQ(stats->StayInBattlegroundTime(), 40);
}

TEST_F(TimingTest, ResultIsRoundedHalfToEvenAndNotClamped) {
  stats->SetStartUITiming();
  // Halves go to the even second: 2.5 gives 2, while 3.5 below gives 4.
  Advance(2.5);
  stats->SetEndUITiming();
  EXPECT_EQ(stats->StayInHomePageTime(), 2);
  stats->SetStartUITiming();
  Advance(3.5);
  stats->SetEndUITiming();
  EXPECT_EQ(stats->StayInHomePageTime(), 4);
  stats->SetStartUITiming();
  ApplicationPause(30);
  stats->SetStartUITiming();  // the visit starts again; the pause time stays
  Advance(10);
  stats->SetEndUITiming();
  // 10 s of visit minus the 30 s of pause kept from before the restart. The negative result is
  // passed on, not raised to 0.
  EXPECT_EQ(stats->StayInHomePageTime(), -20);
}

TEST_F(TimingTest, ClockGoingBackwardsGivesZeroAndAddsNoPause) {
  stats->SetStartUITiming();
  engine::Loop::SetApplicationPaused(true);
  // Both the pause and the visit now end before they began. The second visit must give its full 30
  // s, which shows that no negative pause was left behind.
  Advance(-100);
  engine::Loop::SetApplicationPaused(false);
  stats->SetEndUITiming();
  EXPECT_EQ(stats->StayInHomePageTime(), 0);
  stats->SetStartUITiming();
  Advance(30);
  stats->SetEndUITiming();
  EXPECT_EQ(stats->StayInHomePageTime(), 30);
}

TEST_F(TimingTest, StartWays) {
  EXPECT_EQ(stats->NEWStartGameByWay(), "3");
  EXPECT_EQ(stats->GetLastStartGameByWay(), 0);
  stats->SetStartGameWay(1);
  // NEWStartGameByWay only looks at the way. StartGameByWay uses it up, so its second call falls
  // back to "3" while the last way stays 1.
  EXPECT_EQ(stats->NEWStartGameByWay(), "1");
  EXPECT_EQ(stats->StartGameByWay(), "1");
  EXPECT_EQ(stats->StartGameByWay(), "3");
  EXPECT_EQ(stats->GetLastStartGameByWay(), 1);
}

TEST_F(TimingTest, DaysSinceTheFirstStartCountTheFirstDayAsOne) {
  EXPECT_EQ(stats->GetDownLoadGameDays(), 1);
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_FDGAME()), "3/10/2024 12:00:00 AM");
  // The clock starts at 09:00, so 15 hours reach midnight exactly and the second day begins
  // although less than 24 hours have passed.
  Advance(15 * 3600);  // 00:00 of the next day
  EXPECT_EQ(stats->GetDownLoadGameDays(), 2);
  Advance(30 * 86400);
  EXPECT_EQ(stats->GetDownLoadGameDays(), 32);
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_FDGAME()), "3/10/2024 12:00:00 AM");
}

TEST_F(TimingTest, DamagedFirstStartDateCountsAsTheFirstDayAndIsKept) {
  // A form the date parser does not accept. The answer falls back to 1, and the entry is logged
  // but not overwritten.
  PlayerPrefs::SetString(GMKeys::K_FDGAME(), "10.03.2024 00:00", false);
  EXPECT_EQ(stats->GetDownLoadGameDays(), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "10.03.2024 00:00"));
  EXPECT_EQ(PlayerPrefs::GetString(GMKeys::K_FDGAME()), "10.03.2024 00:00");
}

TEST_F(TimingTest, LoginDays) {
  stats->AddLogInTotalDays();
  EXPECT_EQ(stats->GetLogInTotalDays(), 1);
  EXPECT_EQ(neighbours.reports, (Lines{"lastdate K_LI_TOT_D"}));
  stats->GMfuncAddLogInTotalDays(5);
  EXPECT_EQ(stats->GetLogInTotalDays(), 6);
  // The five added days bring no second date report; only the regular login does.
  EXPECT_EQ(neighbours.reports.size(), 1u);
}

}  // namespace
