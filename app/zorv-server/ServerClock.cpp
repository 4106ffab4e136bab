/*
 * Converts between UTC milliseconds and the server's wall-clock text, finds week starts, and tells
 * the time from the machine or from a fixed value. Conversions from UTC add kZoneHours and split
 * off whole days with FloorDiv; reading a text goes back through DaysFromCivil. setMs_ counts only
 * while set_ is true.
 */
#include "app/zorv-server/ServerClock.h"

#include <cstdio>

namespace zorv_server {
namespace {

constexpr std::int64_t kHourMs = 3600LL * 1000;
constexpr std::int64_t kDayMs = 24 * kHourMs;

// Days from 1970-01-01 to a civil date and back (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // January and February count as the end of the year before, which puts the leap day last.
  // 1970-01-01 gives year 1969, era 4, yoe 369, doy 306 and doe 135080, so 4 * 146097 + 135080 -
  // 719468 = 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y += m <= 2;
}

// Rounds down where plain division cuts toward zero: FloorDiv(-1, kDayMs) is -1, so an instant
// before 1970 lands in the day before.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

std::int64_t ServerClock::NowMs() const {
  if (set_) return setMs_;
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void ServerClock::Set(std::int64_t utcMs) {
  // The value goes in before the flag, so a reader that sees set_ true also finds the new time.
  setMs_ = utcMs;
  set_ = true;
}

void ServerClock::Advance(std::chrono::milliseconds by) { Set(NowMs() + by.count()); }

void ServerClock::FollowMachine() { set_ = false; }

std::string ServerClock::WallText(std::int64_t utcMs) {
  const std::int64_t wall = utcMs + kZoneHours * kHourMs;
  const std::int64_t days = FloorDiv(wall, kDayMs);
  const std::int64_t ms = wall - days * kDayMs;
  std::int64_t y = 0;
  unsigned m = 0;
  unsigned d = 0;
  CivilFromDays(days, y, m, d);
  char text[64];
  std::snprintf(text, sizeof text, "%04lld-%02u-%02u %02lld:%02lld:%02lld", static_cast<long long>(y), m, d,
                static_cast<long long>(ms / kHourMs), static_cast<long long>(ms / 60000 % 60),
                static_cast<long long>(ms / 1000 % 60));
  return text;
}

std::optional<std::int64_t> ServerClock::FromWallText(std::string_view text) {
  int y = 0;
  unsigned m = 0;
  unsigned d = 0;
  unsigned hh = 0;
  unsigned mm = 0;
  unsigned ss = 0;
  const std::string copy(text);
  char tail = 0;
  // The last %c catches a tail after the seconds: that makes seven fields, which is refused just
  // like fewer than six.
  if (std::sscanf(copy.c_str(), "%4d-%2u-%2u %2u:%2u:%2u%c", &y, &m, &d, &hh, &mm, &ss, &tail) != 6) return std::nullopt;
  if (m < 1 || m > 12 || d < 1 || d > 31 || hh > 23 || mm > 59 || ss > 59) return std::nullopt;
  const std::int64_t wall = DaysFromCivil(y, m, d) * kDayMs + (hh * 3600LL + mm * 60 + ss) * 1000;
  return wall - kZoneHours * kHourMs;
}

std::int64_t ServerClock::WeekStartMs(std::int64_t utcMs) {
  const std::int64_t wall = utcMs + kZoneHours * kHourMs;
  const std::int64_t days = FloorDiv(wall, kDayMs);
  // 1970-01-01 was a Thursday: (days + 3) mod 7 counts from Monday.
  const std::int64_t sinceMonday = ((days + 3) % 7 + 7) % 7;
  // Day 0 has sinceMonday 3, so its week starts at day -3.
  return (days - sinceMonday) * kDayMs - kZoneHours * kHourMs;
}

}  // namespace zorv_server
