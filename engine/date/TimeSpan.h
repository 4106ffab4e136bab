// A signed length of time in 100-nanosecond ticks, the unit of the game's stored time values.
//
// The parts (`days`, `hours`, `minutes`, `seconds`, `milliseconds`) are whole numbers truncated
// toward zero, so a negative span has negative parts; the `total*` values are fractional.
// Building a span from a fractional count rounds to the nearest whole millisecond (halves away
// from zero), as the platform the game was written for does.
//
// Example:
//   engine::TimeSpan left = endTime - engine::DateTime::utcNow();
//   if (left < engine::TimeSpan::zero()) Finish();
//   int whole = static_cast<int>(left.totalSeconds());   // 5400.7 s -> 5400
//   int hours = left.hours();                            // 1 (the part, not the total)
#pragma once

#include <compare>
#include <cstdint>

namespace engine {

class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerMinute = 600'000'000;
  static constexpr std::int64_t kTicksPerHour = 36'000'000'000;
  static constexpr std::int64_t kTicksPerDay = 864'000'000'000;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
      : ticks_(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute +
               seconds * kTicksPerSecond + milliseconds * kTicksPerMillisecond) {}

  static constexpr TimeSpan zero() { return TimeSpan(); }
  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  // From*: rounded to whole milliseconds; values beyond the tick range saturate.
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);

  constexpr std::int64_t ticks() const { return ticks_; }
  constexpr int days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  constexpr int hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  constexpr int milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

  constexpr double totalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
  constexpr double totalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  constexpr double totalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  constexpr double totalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  constexpr double totalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

  constexpr TimeSpan Duration() const { return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_); }

  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr TimeSpan& operator+=(TimeSpan other) { ticks_ += other.ticks_; return *this; }
  constexpr TimeSpan& operator-=(TimeSpan other) { ticks_ -= other.ticks_; return *this; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  std::int64_t ticks_ = 0;
};

}  // namespace engine
