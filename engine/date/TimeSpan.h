// A signed length of time in 100-nanosecond ticks, the unit of the game's stored time values.
//
// The parts (`Days`, `Hours`, `Minutes`, `Seconds`, `Milliseconds`) are whole numbers truncated
// toward zero, so a negative span has negative parts; the `Total*` values are fractional.
// Building a span from a fractional count rounds to the nearest whole millisecond (halves away
// from zero), as the platform the game was written for does.
//
// Example:
//   engine::TimeSpan left = endTime - engine::DateTime::UtcNow();
//   if (left < engine::TimeSpan::Zero()) Finish();
//   int whole = static_cast<int>(left.TotalSeconds());   // 5400.7 s -> 5400
//   int hours = left.Hours();                            // 1 (the part, not the total)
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

  static constexpr TimeSpan Zero() { return TimeSpan(); }
  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  // From*: rounded to whole milliseconds; values beyond the tick range saturate.
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

  constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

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
