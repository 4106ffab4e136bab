/*
 * Checks DateTime and TimeSpan against fixed literal values: components, arithmetic, text forms,
 * and conversion between UTC and local time. The clock, the local offset and the TZ variable are
 * process-wide, so a test that changes one leaves it changed for those that follow unless it is
 * put back. The fixture resets the first two after each test, and the zone test restores TZ
 * itself. Equality looks at ticks only, so kinds are checked separately where they matter.
 */
#include "engine/date/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "engine/log/Log.h"

namespace engine {

// Failure messages show dates as text.
void PrintTo(const DateTime& value, std::ostream* out) { *out << value.ToString("yyyy-MM-dd HH:mm:ss.fffffff"); }

namespace {

class DateTimeTest : public testing::Test {
 protected:
  // Runs after a failed ASSERT too. The empty function brings back the system clock and nullopt
  // the system's zone rules, which the zone test relies on: a pinned offset would override TZ.
  void TearDown() override {
    DateTime::SetClock({});
    DateTime::SetLocalOffset(std::nullopt);
  }
};

TEST_F(DateTimeTest, CountsTicksFromYearOneAndReadsComponents) {
  const DateTime leap(2024, 2, 29, 13, 5, 9, 250);
  EXPECT_EQ(leap.ticks(), 638448087092500000);
  EXPECT_EQ(leap.year(), 2024);
  EXPECT_EQ(leap.month(), 2);
  EXPECT_EQ(leap.day(), 29);
  EXPECT_EQ(leap.hour(), 13);
  EXPECT_EQ(leap.minute(), 5);
  EXPECT_EQ(leap.second(), 9);
  EXPECT_EQ(leap.millisecond(), 250);
  EXPECT_EQ(leap.dayOfWeek(), DayOfWeek::Thursday);
  // 31 days of January plus 29 gives 60.
  EXPECT_EQ(leap.dayOfYear(), 60);
  EXPECT_EQ(leap.date(), DateTime(2024, 2, 29));
  EXPECT_EQ(leap.timeOfDay(), TimeSpan(0, 13, 5, 9, 250));
  EXPECT_EQ(DateTime(1970, 1, 1).ticks(), DateTime::kUnixEpochTicks);
  EXPECT_EQ(DateTime::minValue().dayOfWeek(), DayOfWeek::Monday);
  EXPECT_EQ(DateTime::maxValue().dayOfWeek(), DayOfWeek::Friday);
  EXPECT_EQ(DateTime::maxValue().ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
  EXPECT_EQ(DateTime(2024, 12, 31).dayOfYear(), 366);
  // FromParts is used for the bad parts because the constructor asserts on them in debug builds.
  EXPECT_EQ(DateTime::FromParts(2023, 2, 29), std::nullopt);
  EXPECT_EQ(DateTime::FromParts(2024, 1, 1, 24), std::nullopt);
  EXPECT_STREQ(DateTime::DayName(DayOfWeek::Saturday), "Saturday");
}

TEST_F(DateTimeTest, AddsFractionsInWholeMillisecondsAndClampsAtTheEnds) {
  const DateTime start(2023, 12, 31, 18, 0, 0);
  EXPECT_EQ(start.AddDays(0.25), DateTime(2024, 1, 1));
  EXPECT_EQ(start.AddHours(-18.5), DateTime(2023, 12, 30, 23, 30, 0));
  // 0.0004 s is 0.4 ms and rounds to nothing, while 0.0005 s is 0.5 ms and rounds up to a full
  // millisecond. AddTicks takes no such rounding, so 7 ticks survive.
  EXPECT_EQ(start.AddSeconds(0.0004), start);
  EXPECT_EQ(start.AddSeconds(0.0005), start.AddTicks(TimeSpan::kTicksPerMillisecond));
  EXPECT_EQ(start.AddTicks(7).ticks(), start.ticks() + 7);
  EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 2, 1)).totalDays(), 29.0);
  LogCapture log(true);
  EXPECT_EQ(DateTime::maxValue().AddDays(1), DateTime::maxValue());
  EXPECT_EQ(DateTime::minValue().AddSeconds(-1), DateTime::minValue());
  // One warning for each clamped addition; building maxValue and minValue logs none, as their
  // ticks are within range.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

TEST_F(DateTimeTest, TimeSpanPartsTruncateTowardZero) {
  // -5400.7 s is -(1 h 30 min 0.7 s). Each part carries the sign, so the parts still add up to the
  // whole: -1 h, -30 min, 0 s, -700 ms.
  const TimeSpan span = TimeSpan::FromSeconds(-5400.7);
  EXPECT_EQ(span.ticks(), -54'007'000'000);
  EXPECT_EQ(span.days(), 0);
  EXPECT_EQ(span.hours(), -1);
  EXPECT_EQ(span.minutes(), -30);
  EXPECT_EQ(span.seconds(), 0);
  EXPECT_EQ(span.milliseconds(), -700);
  EXPECT_DOUBLE_EQ(span.totalSeconds(), -5400.7);
  EXPECT_EQ(span.Duration(), TimeSpan::FromSeconds(5400.7));
  // Four arguments are days, hours, minutes and seconds, so 2 days and 3 hours make the 51 hours
  // below.
  const TimeSpan parts(2, 3, 4, 5);
  EXPECT_EQ(parts.days(), 2);
  EXPECT_EQ(parts.hours(), 3);
  EXPECT_DOUBLE_EQ(parts.totalHours(), 51 + 4 / 60.0 + 5 / 3600.0);
  // A span too large for 64-bit ticks saturates at the maximum instead of overflowing.
  EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan(std::numeric_limits<std::int64_t>::max()));
}

struct FormatCase {
  const char* format;
  const char* text;
  DateTime parsed;  // what the text reads back as: the parts the format holds
};

TEST_F(DateTimeTest, FormatsAndParsesEachPatternBack) {
  const DateTime when(2024, 1, 5, 15, 7, 9);
  // Formats without a time read back as midnight, so they can't return the full value.
  const DateTime day(2024, 1, 5);
  const FormatCase cases[] = {
      {"yyyy-MM-dd HH:mm:ss", "2024-01-05 15:07:09", when},
      {"yyyy-MM-dd", "2024-01-05", day},
      {"yyyyMMdd", "20240105", day},
      {"M/d/yyyy h:mm:ss tt", "1/5/2024 3:07:09 PM", when},
      {"yyyyMMddHHmmss", "20240105150709", when},
      {"yyyy/MM/dd HH:mm", "2024/01/05 15:07", DateTime(2024, 1, 5, 15, 7, 0)},
      {"G", "1/5/2024 3:07:09 PM", when},
      {"d", "1/5/2024", day},
      {"s", "2024-01-05T15:07:09", when},
      {"dddd, MMM d, yyyy 'at' h tt", "Friday, Jan 5, 2024 at 3 PM", DateTime(2024, 1, 5, 15, 0, 0)},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(when.ToString(c.format), c.text) << c.format;
    // An empty optional never equals a DateTime, so a failed parse fails here without being
    // dereferenced.
    EXPECT_EQ(DateTime::ParseExact(c.text, c.format), c.parsed) << c.format;
  }
  EXPECT_EQ(when.ToString(), "1/5/2024 3:07:09 PM");
  // On the 12-hour clock hour 0 is written 12 AM, and hour 12 is 12 PM.
  EXPECT_EQ(DateTime(2024, 1, 5).ToString(), "1/5/2024 12:00:00 AM");
  EXPECT_EQ(DateTime(2024, 11, 25, 12, 0, 0).ToString(), "11/25/2024 12:00:00 PM");
  // Two-letter tokens need both digits; only one-letter ones accept a single digit.
  EXPECT_EQ(DateTime::ParseExact("2024-1-5", "yyyy-MM-dd"), std::nullopt);
  EXPECT_EQ(DateTime::ParseExact("20240105", "yyyy-MM-dd"), std::nullopt);
  EXPECT_EQ(DateTime::ParseExact("2024-01-05 ", "yyyy-MM-dd"), std::nullopt);
  EXPECT_EQ(DateTime::ParseExact("2024-02-30", "yyyy-MM-dd"), std::nullopt);
  EXPECT_EQ(DateTime::ParseExact("Monday, Jan 5, 2024", "dddd, MMM d, yyyy"), std::nullopt);  // a Friday
  EXPECT_EQ(DateTime::ParseExact("44444444444", "yyyyyyyyyyy"), std::nullopt);  // more than an int holds
  // Leading zeros don't count as overflow, and the month and day that the format lacks default to
  // 1.
  EXPECT_EQ(DateTime::ParseExact("00000002024", "yyyyyyyyyyy"), DateTime(2024, 1, 1));
}

TEST_F(DateTimeTest, ParsesTheGeneralEnUsForms) {
  // Two-digit years are split between centuries: 24 gives 2024, 45 gives 1945. Hour 0 is accepted
  // with AM, but 13 with AM is among the rejected texts below.
  const std::pair<const char*, DateTime> good[] = {
      {"1/5/2024 3:07:09 PM", DateTime(2024, 1, 5, 15, 7, 9)},
      {"1/5/2024 0:00:00 AM", DateTime(2024, 1, 5)},
      {"1/5/2024 12:00:00 AM", DateTime(2024, 1, 5)},
      {"12/31/2024 12:30:00 pm", DateTime(2024, 12, 31, 12, 30, 0)},
      {"01/05/2024", DateTime(2024, 1, 5)},
      {"1/5/24", DateTime(2024, 1, 5)},
      {"1/5/45 13:00", DateTime(1945, 1, 5, 13, 0, 0)},
      {"2024-01-05 15:07:09", DateTime(2024, 1, 5, 15, 7, 9)},
      {" 2024-01-05T15:07:09.5 ", DateTime(2024, 1, 5, 15, 7, 9, 500)},
      {"2024/1/5", DateTime(2024, 1, 5)},
  };
  for (const auto& [text, expected] : good) {
    std::optional<DateTime> parsed = DateTime::Parse(text);
    // Must be an ASSERT, since the next lines dereference the result.
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(*parsed, expected) << text;
    EXPECT_EQ(parsed->kind(), DateTimeKind::Unspecified);
  }
  for (const char* bad : {"", "yesterday", "13/5/2024", "2/30/2024", "1/5/2024 13:00:00 AM", "2024-01-05 25:00",
                          "5.1.2024", "1/5/2024 3:07:09 PMX", "2024-01", "1-5-2024", "1/5/2024 3"}) {
    EXPECT_EQ(DateTime::Parse(bad), std::nullopt) << bad;
  }
  // The stored first-day text round-trips through the general form.
  const DateTime day = DateTime(2023, 7, 14);
  // Holds because the value has whole seconds; the general form drops any fraction.
  EXPECT_EQ(DateTime::Parse(day.ToString()), day);
}

TEST_F(DateTimeTest, ConvertsBetweenUtcAndLocalThroughTheSeams) {
  DateTime::SetLocalOffset(TimeSpan(8, 0, 0));
  // 20:00 UTC plus 8 hours is 04:00 the next day, so a mix-up of UTC and local dates shows in
  // today().
  DateTime::SetClock([] { return DateTime(2024, 1, 1, 20, 0, 0).ticks(); });
  const DateTime utc = DateTime::utcNow();
  EXPECT_EQ(utc.kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::now(), DateTime(2024, 1, 2, 4, 0, 0));
  EXPECT_EQ(DateTime::now().kind(), DateTimeKind::Local);
  EXPECT_EQ(DateTime::today(), DateTime(2024, 1, 2));
  EXPECT_EQ(DateTime::now().ToUniversalTime(), utc);
  EXPECT_EQ(DateTime::now().ToUniversalTime().kind(), DateTimeKind::Utc);
  // Unspecified counts as UTC going to local, and as local going to UTC.
  EXPECT_EQ(DateTime(2024, 1, 1).ToLocalTime(), DateTime(2024, 1, 1, 8, 0, 0));
  EXPECT_EQ(DateTime(2024, 1, 1).ToUniversalTime(), DateTime(2023, 12, 31, 16, 0, 0));
  EXPECT_EQ(DateTime::now().ToLocalTime(), DateTime::now());
  EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1500), DateTime(1970, 1, 1, 0, 0, 1, 500));
  EXPECT_EQ(DateTime::now().ToUnixTimeMilliseconds(), utc.ToUnixTimeMilliseconds());
  EXPECT_EQ(utc.ToUnixTimeSeconds(), 1704139200);
  // Half a second before the epoch rounds down to -1; truncating toward zero would give 0.
  EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixTimeSeconds(), -1);
}

TEST_F(DateTimeTest, FollowsTheSystemZoneRulesAtEachDate) {
  if (!std::filesystem::exists("/usr/share/zoneinfo/America/New_York")) GTEST_SKIP() << "no zone data";
  const char* previous = std::getenv("TZ");
  // Copied before setenv, which may invalidate the pointer from getenv. Afterwards `previous` only
  // tells whether TZ was set at all.
  const std::string saved = previous ? previous : "";
  setenv("TZ", "America/New_York", 1);
  // Makes the C library reread TZ; the conversions must all run before it is restored.
  tzset();
  const DateTime winter = DateTime(2024, 1, 15, 12, 0, 0, 0, DateTimeKind::Utc).ToLocalTime();
  const DateTime summer = DateTime(2024, 7, 15, 12, 0, 0, 0, DateTimeKind::Utc).ToLocalTime();
  const DateTime epoch = DateTime(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).ToLocalTime();
  const DateTime back = DateTime(2024, 7, 15, 8, 0, 0, 0, DateTimeKind::Local).ToUniversalTime();
  if (previous) setenv("TZ", saved.c_str(), 1);
  else unsetenv("TZ");
  tzset();
  // New York is 5 hours behind UTC in January and 4 in July, so noon UTC is 7:00 and 8:00.
  EXPECT_EQ(winter.hour(), 7);
  EXPECT_EQ(summer.hour(), 8);
  EXPECT_EQ(epoch, DateTime(1969, 12, 31, 19, 0, 0));
  EXPECT_EQ(back, DateTime(2024, 7, 15, 12, 0, 0));
}

}  // namespace
}  // namespace engine
