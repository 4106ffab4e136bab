// A point in time as 100-nanosecond ticks since 0001-01-01 00:00:00, with a kind (UTC, local
// or unspecified), and its en-US text forms.
//
// Ticks are what the game stores; the kind only says how to convert: `ToLocalTime` treats UTC
// and unspecified values as UTC, `ToUniversalTime` treats local and unspecified ones as local,
// both using the zone rules in force at that date. Comparisons look at ticks only.
// `utcNow` reads a clock that tests replace (`SetClock`), and the local zone can be pinned to a
// fixed offset (`SetLocalOffset`), so nothing in a test depends on the machine.
//
// Text is always en-US, whatever the process locale: `ToString()` is the general form
// "M/d/yyyy h:mm:ss tt" ("1/5/2024 3:07:09 PM"); `ToString(format)` takes the standard letters
// d, D, g, G, m, s, t, T, y and custom patterns (yyyy, yy, MMMM, MMM, MM, M, dddd, ddd, dd, d,
// HH, H, hh, h, mm, m, ss, s, f..fffffff, tt, t, quoted text and \-escapes). `ParseExact` reads
// a custom pattern back; `Parse` reads the general form, "M/d/yyyy", ISO dates
// ("yyyy-MM-dd[ HH:mm[:ss[.fffffff]]]", also with "T" or "/") and AM/PM times such as "0:00:00 AM".
//
// Example:
//   engine::DateTime now = engine::DateTime::utcNow();
//   std::string day = now.ToString("yyyyMMdd");                       // "20240105"
//   std::optional<engine::DateTime> first = engine::DateTime::Parse(stored);
//   if (first) days = (now.date() - first->date()).totalDays();
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/date/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01

  constexpr DateTime() = default;
  // DateTime(ticks): ticks outside 0..kMaxTicks are clamped (with a log line).
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // DateTime(parts): parts out of range (month 13, February 30, hour 24) are a programming
  // error: asserted in debug builds, clamped to the nearest valid value otherwise.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);
  // FromParts: as the constructor, but invalid parts give nothing.
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0, int millisecond = 0,
                                           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime minValue() { return DateTime(); }
  static DateTime maxValue() { return DateTime(kMaxTicks); }
  static DateTime utcNow();
  static DateTime now();    // utcNow in local time
  static DateTime today();  // now at midnight

  // SetClock: utcNow reads its ticks from `utcTicks`; an empty function restores the system clock.
  static void SetClock(std::function<std::int64_t()> utcTicks);
  // elapsedTicks: a count of ticks from an arbitrary start that only moves forward with real time
  // (the system's boot-time clock); setting the wall clock does not move it. While a test clock
  // is set and no elapsed clock, it reads the test clock, so a run on a fixed clock stays fixed.
  static std::int64_t elapsedTicks();
  // SetElapsedClock: elapsedTicks reads `ticks` (an empty function: as above). Tests only.
  static void SetElapsedClock(std::function<std::int64_t()> ticks);
  // clockGeneration: changes whenever SetClock or SetElapsedClock replaces a clock, so that a mark
  // taken on an elapsed clock can tell that it no longer reads the same one.
  static std::uint64_t clockGeneration();
  // SetLocalOffset: local time is UTC plus `offset`, with no daylight saving; nothing restores
  // the system's zone rules.
  static void SetLocalOffset(std::optional<TimeSpan> offset);

  // Unix time: whole seconds or milliseconds since 1970-01-01 UTC. The To* forms convert a
  // local or unspecified value to UTC first.
  static DateTime FromUnixTimeSeconds(std::int64_t seconds);
  static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);
  std::int64_t ToUnixTimeSeconds() const;
  std::int64_t ToUnixTimeMilliseconds() const;

  std::int64_t ticks() const { return ticks_; }
  DateTimeKind kind() const { return kind_; }
  int year() const;
  int month() const;
  int day() const;
  int hour() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerHour % 24); }
  int minute() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMinute % 60); }
  int second() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60); }
  int millisecond() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMillisecond % 1000); }
  DayOfWeek dayOfWeek() const;
  int dayOfYear() const;
  DateTime date() const;  // the same day at midnight, same kind
  TimeSpan timeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;
  DateTime SpecifyKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

  // Add*: fractional amounts are rounded to whole milliseconds; a result outside the
  // representable range is clamped to minValue or maxValue (with a log line).
  DateTime AddTicks(std::int64_t ticks) const;
  DateTime Add(TimeSpan span) const { return AddTicks(span.ticks()); }
  DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
  DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
  DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
  DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
  DateTime AddMilliseconds(double milliseconds) const { return Add(TimeSpan::FromMilliseconds(milliseconds)); }

  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return AddTicks(-span.ticks()); }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

  // ToString(): the general form "M/d/yyyy h:mm:ss tt". An unknown standard letter logs an
  // error and gives the general form.
  std::string ToString() const;
  std::string ToString(std::string_view format) const;

  // Parse: the en-US forms listed above, with blanks around; the result's kind is unspecified.
  static std::optional<DateTime> Parse(std::string_view text);
  // ParseExact: `text` must match `format` (custom tokens as in ToString, or a standard letter)
  // exactly; one-letter numeric tokens take one or two digits.
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);

  static const char* DayName(engine::DayOfWeek day);  // "Sunday" ..
  static const char* MonthName(int month);             // "January" .. for 1..12

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
