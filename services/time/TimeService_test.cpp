/*
 * Drives TimeService on a clock the tests move by hand: Advance or an assignment to now passes the
 * time, and the results are read through the service or straight from PlayerPrefs. The first cases
 * cover once-a-day marks, daily amounts with an offset, charges, countdown texts and unregistered
 * counters. The last two install an elapsed clock of their own, so that device time and real time
 * can move apart, and follow the server clock through it. Order matters inside a case, because
 * later checks build on what earlier calls stored.
 */
#include "services/time/TimeService.h"

#include <gtest/gtest.h>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServerTimeService.h"
#include "core/ZorvServiceFactory.h"
#include "core/statistics/GameStatisticsService.h"
#include "outfits/OutfitServiceNeighbours.h"
#include "testing/ServerClientFixture.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using Quillon::PlayerPrefs;

class TimeServiceTest : public ServerClientFixture {
 protected:
  TimeService time;
};

TEST_F(TimeServiceTest, OnceADayMarksFollowTheServerDate) {
  EXPECT_TRUE(time.IsAfterLastTime("K_GIFT")) << "never marked";
  time.SetLastDateTime("K_GIFT");
  EXPECT_FALSE(time.IsAfterLastTime("K_GIFT")) << "marked today";
  EXPECT_EQ(time.DistanceDayLastTime("K_GIFT"), 0);
  Advance(12 * 3600 + 1);  // 00:00:01 on the next day
  EXPECT_TRUE(time.IsAfterLastTime("K_GIFT"));
  EXPECT_EQ(time.DistanceDayLastTime("K_GIFT"), 1);
  time.DeletLastTimeKEY("K_GIFT");
  EXPECT_TRUE(time.IsAfterLastTime("K_GIFT"));
}

TEST_F(TimeServiceTest, AnOffsetOfTwoHoursMovesTheDayChangeToTwoInTheMorning) {
  struct Use {
    DateTime at;
    int leftAfter;  // a daily total of 1: 0 after a use on a new day, unchanged otherwise
  };
  now = DateTime(2024, 3, 5, 1, 0, 0, 0, DateTimeKind::Utc);
  time.RegisterDailyAmountOffSet("K_SIGN", 1, 2);  // day 5 by the plain date
  // Two hours before 01:30 is 23:30 on 4 March, which differs from the day 5 stored at
  // registration, so the amount is refilled to 1 and used down to 0. At 01:59 the offset day is
  // still 4. At 02:10 it is 00:10 on 5 March and the refill happens again.
  const Use uses[] = {
      {DateTime(2024, 3, 5, 1, 30, 0, 0, DateTimeKind::Utc), 0},  // offset day 4: a new day
      {DateTime(2024, 3, 5, 1, 59, 0, 0, DateTimeKind::Utc), 0},  // still offset day 4: nothing left
      {DateTime(2024, 3, 5, 2, 10, 0, 0, DateTimeKind::Utc), 0},  // offset day 5: a new day again
  };
  for (const Use& use : uses) {
    now = use.at;
    time.UseDailyAmountCountOffSet("K_SIGN");
    // The default of -9 tells a missing entry from a stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt(std::string(GMKeys::K_DMS_()) + "K_SIGN", -9), use.leftAfter) << use.at.ToString();
  }
  // Going back in time shows that a new day is any difference from the stored day, not just a
  // later one: 5 is stored, the offset day is 4, and the full total of 1 is read.
  now = DateTime(2024, 3, 5, 1, 59, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(time.GetDailyAmountOffSet("K_SIGN"), 1) << "the offset day 4 is a new day for the day-5 use";
  now = DateTime(2024, 3, 8, 3, 0, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(time.GetLastDailyToNowTime("K_SIGN"), 3);
  PlayerPrefs::SetInt(std::string(GMKeys::K_T_DOSLAST_()) + "K_SIGN", 0, false);  // no day of a month
  EXPECT_EQ(time.GetLastDailyToNowTime("K_SIGN"), -1) << "the search ends after a month";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not within a month back"));
  log.Clear();
}

TEST_F(TimeServiceTest, ChargesStartFullAndCountFromTheirReference) {
  EXPECT_EQ(time.GetCountDownAmountByMaxCount("K_CD_ST", 5, 600), 5);
  const std::string reference = PlayerPrefs::GetString(std::string(GMKeys::K_T_CLAST_()) + "K_CD_ST", "");
  // A new counter's reference lies five cooldowns and one second back, 5 * 600 + 1 = 3001 s, so it
  // reads as full at once.
  EXPECT_EQ(reference, now.AddSeconds(-3001).ToString("yyyy-MM-dd HH:mm:ss"));
  time.UseAbsoluteCount("K_CD_ST", 5, 600, 2);
  EXPECT_EQ(time.GetCountDownAmountByMaxCount("K_CD_ST", 5, 600), 3);
  // After two charges are spent the results fit a reference 3001 - 1200 = 1801 s back, which is 3
  // charges. Another 599 s makes 2400 s, exactly 4.
  Advance(599);
  EXPECT_EQ(time.GetCountDownAmountByMaxCount("K_CD_ST", 5, 600), 4);
}

TEST_F(TimeServiceTest, TheNextChargeCountsDownOnTheDeviceClock) {
  time.CheckKey("K_CHEST", 600);
  EXPECT_EQ(time.GetAbsoluteCountDownRemainedDuration("K_CHEST", 600), 600);
  // 1300 s hold two whole cooldowns and 100 s of the third, which leaves 600 - 100 = 500 s.
  Advance(1300);
  EXPECT_EQ(time.GetAbsoluteCountDownRemainedDuration("K_CHEST", 600), 500);
  EXPECT_EQ(time.GetCountDownAmount("K_CHEST"), 2);
  // At 1800 s, an exact multiple of the cooldown, the remainder reads 0 and not a fresh 600.
  Advance(500);
  EXPECT_EQ(time.GetAbsoluteCountDownRemainedDuration("K_CHEST", 600), 0);
}

TEST_F(TimeServiceTest, CountdownTextsTruncateTowardZero) {
  struct Case {
    double secondsLeft;
    const char* text;  // nullptr: the end function runs
  };
  // -0.5 is cut to 0 and still shows a text, while -1.0 stays negative and runs the end function.
  // 25 * 3600 + 61 s also shows that the hours run on past 24.
  const Case cases[] = {{25 * 3600 + 61, "25:01:01"}, {59.9, "00:00:59"}, {-0.5, "00:00:00"}, {-1.0, nullptr}};
  for (const Case& c : cases) {
    std::string shown;
    bool ended = false;
    time.UpdateTimeString(now.AddSeconds(c.secondsLeft), [&] { ended = true; },
                          [&](const std::string& text) { shown = text; });
    if (c.text == nullptr) {
      EXPECT_TRUE(ended) << c.secondsLeft;
    } else {
      EXPECT_EQ(shown, c.text) << c.secondsLeft;
      EXPECT_FALSE(ended);
    }
  }
}

TEST_F(TimeServiceTest, ACounterNeverRegisteredLogsAnErrorAndReadsZero) {
  EXPECT_EQ(time.GetDailyAmountOffSet("K_NONE"), 0);
  EXPECT_EQ(time.GetCountDownAmount("K_NONE"), 0);
  EXPECT_EQ(time.GetLastDailyToNowTime("K_NONE"), -1);
  time.UseDailyAmountCountOffSet("K_NONE");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 4u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "没有这个键 K_DMS_K_NONE"));
  EXPECT_EQ(time.GetBuyCurRemain("K_NONE"), 0);
  log.Clear();
}

// After the login the game's clock runs on elapsed time alone: a device clock set forward or back
// by days, within one session, ends no trial, starts no new day and moves no privilege's clock.
TEST_F(TimeServiceTest, TheDeviceClockMovedByDaysInOneSessionMovesNothing) {
  std::int64_t elapsed = 0;
  DateTime::SetElapsedClock([&] { return elapsed; });
  // The installed function refers to the local elapsed. Declared after it, this guard is destroyed
  // first, so the default clock is back before the variable goes, also when the test returns
  // early.
  struct Restore {
    ~Restore() { DateTime::SetElapsedClock({}); }
  } restore;
  const DateTime deviceStart = now;
  ZorvServerTimeService* clock = ZorvServerTimeService::Shared();
  clock->SetSvTime("2024-03-01 20:00:00", 8);  // 12:00 UTC
  const std::int64_t serverStart = clock->GetCurSvTimebyms();
  const std::int64_t privilegeStart = OutfitServiceNeighbours::Shared().UnbiasedNowTicks();
  GameStatisticsService* stats = ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService();
  stats->SetTryClothTime("probe", clock->GetCurSvDateTime().AddDays(3).ticks());  // a three-day trial
  time.SetLastDateTime("K_GIFT");
  time.RegisterCountDown("K_CHEST", TimeService::CHEST_0_CD, 0);
  const int chests = time.GetCountDownAmount("K_CHEST");

  int step = 0;
  // The days count from deviceStart and do not add up. Six steps let one real minute pass, far
  // less than the three-day trial, while the device shows up to four days ahead and forty behind.
  for (const double days : {1.0, 2.0, 3.0, 4.0, -1.0, -40.0}) {
    ++step;
    now = deviceStart.AddDays(days);
    elapsed += 10 * engine::TimeSpan::kTicksPerSecond;
    EXPECT_EQ(clock->GetCurSvTimebyms(), serverStart + step * 10'000) << days << " days";
    EXPECT_EQ(OutfitServiceNeighbours::Shared().UnbiasedNowTicks(), privilegeStart + step * 10 * engine::TimeSpan::kTicksPerSecond) << days;
    EXPECT_FALSE(stats->isEndTryClothTime("probe")) << days << " days";
    EXPECT_FALSE(time.IsAfterLastTime("K_GIFT")) << days << " days";
    EXPECT_EQ(time.GetCountDownAmount("K_CHEST"), chests) << days << " days";
  }
  // Real time does move it.
  elapsed += 3 * engine::TimeSpan::kTicksPerDay;
  // Three days and 60 s have now elapsed since the trial was set, just past its end.
  EXPECT_TRUE(stats->isEndTryClothTime("probe"));
  EXPECT_TRUE(time.IsAfterLastTime("K_GIFT"));
}

// Before the first server setting too the clock runs on elapsed time; the setting moves it.
TEST_F(TimeServiceTest, BeforeTheFirstServerSettingTheDeviceClockMovedMovesNothing) {
  std::int64_t elapsed = 0;
  DateTime::SetElapsedClock([&] { return elapsed; });
  struct Restore {
    ~Restore() { DateTime::SetElapsedClock({}); }
  } restore;
  ZorvServerTimeService* clock = ZorvServerTimeService::Shared();
  // This reading marks the clock, so it has to come before the device is moved.
  const std::int64_t start = clock->GetCurSvTimebyms();
  for (const double days : {-2.0, 3.0}) {
    now = now.AddDays(days);
    elapsed += 5 * engine::TimeSpan::kTicksPerSecond;
  }
  // Two rounds of 5 s make 10,000 ms, although the device now stands a day ahead.
  EXPECT_EQ(clock->GetCurSvTimebyms(), start + 10'000);
  clock->SetSvTime("2024-03-01 20:00:00", 8);
  const std::int64_t set = clock->GetCurSvTimebyms();
  // A setting replaces the difference, so the clock lands on 20:00 at UTC+8, which is 12:00 UTC,
  // and the 10 s counted before leave no trace.
  EXPECT_EQ(set, DateTime::FromParts(2024, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc)->ToUnixTimeMilliseconds());
  now = now.AddDays(-1);
  elapsed += engine::TimeSpan::kTicksPerSecond;
  EXPECT_EQ(clock->GetCurSvTimebyms(), set + 1000);
}

}  // namespace
