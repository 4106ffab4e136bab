/*
 * Keeps a date and time as a count of 100 ns ticks since 0001-01-01 plus a kind, and converts it
 * to and from calendar parts, Unix time, local time and text. Construction from ticks or parts
 * clamps to the supported range, while FromParts and the parsers return nothing for bad input.
 * Formatting and ParseExact share one tokenizer, and both parsers gather Fields that Build turns
 * into a value. The clocks and the local offset can be replaced for the whole process; the
 * replacements sit behind one mutex, which is not held while a replaced clock runs.
 */
#include "engine/date/DateTime.h"

#include <cassert>
#include <chrono>
#include <ctime>
#include <limits>
#include <mutex>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr std::int64_t kDaysTo1970 = 719'162;  // from 0001-01-01
constexpr int kTwoDigitYearMax = 2029;          // en-US: "30" is 1930, "29" is 2029

// The order matters: entries are indexed by the numeric value of DayOfWeek, with Sunday as 0, and
// the month names below by month - 1.
constexpr const char* kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

// Process-wide replacements for the time sources. An empty function or offset means the system's
// own source; `mutex` guards all the other fields.
struct Seams {
  std::mutex mutex;
  std::function<std::int64_t()> clock;
  std::function<std::int64_t()> elapsed;
  // Goes up whenever either clock is replaced, so a reading kept from before can be recognised as
  // coming from another source.
  std::uint64_t generation = 0;
  std::optional<TimeSpan> localOffset;
};

Seams& TheSeams() {
  // Built on first use, which the language makes thread-safe, so it also works when called while
  // other statics are being initialised.
  static Seams seams;
  return seams;
}

// Civil-date arithmetic on days since 1970-01-01 (proleptic Gregorian), after H. Hinnant.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the very end.
  y -= m <= 2;
  // Division truncates toward zero, so negative years are shifted first to round down to the start
  // of their 400-year era.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // (153 * n + 2) / 5 is the number of days before the n-th month after March: 31 for April, 61
  // for May.
  const unsigned doy = (153 * static_cast<unsigned>(m > 2 ? m - 3 : m + 9) + 2) / 5 + static_cast<unsigned>(d) - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For 1970-01-01
  // itself, era 4 gives 584388 and the day of era is 135080, which add up to 719468 and so give 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
  int year, month, day;
};

// The inverse of DaysFromCivil, working back through the same March-based eras.
Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days that have passed in the era, so that dividing by 365 gives the year of
  // the era, 0 to 399.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  // Turns the March-based month, 0 to 11, back into 1 to 12: 9 is December and 10 is January,
  // which the next line moves into the following calendar year.
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
  return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

// Relies on ticks not being negative, as Clamp ensures for stored values; only then does the
// division round down to the day.
Civil CivilOf(std::int64_t ticks) { return CivilFromDays(ticks / TimeSpan::kTicksPerDay - kDaysTo1970); }

std::int64_t Clamp(std::int64_t ticks) {
  if (ticks >= 0 && ticks <= DateTime::kMaxTicks) return ticks;
  Log::Warning("date-time out of range, clamped: " + std::to_string(ticks) + " ticks");
  return ticks < 0 ? 0 : DateTime::kMaxTicks;
}

// LocalOffsetAt: the local zone's offset from UTC at the UTC instant `utcTicks`.
std::int64_t LocalOffsetAt(std::int64_t utcTicks) {
  {
    // The lock covers only the look at the replacement and is released before the system's zone
    // data is consulted.
    Seams& seams = TheSeams();
    std::lock_guard lock(seams.mutex);
    if (seams.localOffset) return seams.localOffset->ticks();
  }
  std::int64_t seconds = (utcTicks - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
  // Rounds down instead of toward zero: half a second before 1970 belongs to second -1, not to
  // second 0.
  if (utcTicks < DateTime::kUnixEpochTicks && (utcTicks - DateTime::kUnixEpochTicks) % TimeSpan::kTicksPerSecond != 0) --seconds;
  const auto time = static_cast<std::time_t>(seconds);
  std::tm local{};
  // If the system cannot convert the time, local time is treated as UTC.
  if (localtime_r(&time, &local) == nullptr) return 0;
  return static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::kTicksPerSecond;
}

// The month is checked before DaysInMonth is asked, and the day against that month's real length,
// so 29 February passes only in leap years. A leap second, 60, is refused.
bool ValidParts(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DateTime::DaysInMonth(year, month) &&
         hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 && millisecond >= 0 &&
         millisecond < 1000;
}

// Does no checking of its own: FromParts validates the parts before the call, and the constructor
// clamps them.
std::int64_t TicksOf(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  return (DaysFromCivil(year, month, day) + kDaysTo1970) * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
         minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond +
         millisecond * TimeSpan::kTicksPerMillisecond;
}

int ClampInt(int v, int low, int high) { return v < low ? low : (v > high ? high : v); }

// ---- formatting ----

std::string Padded(int value, int width) {
  // `width` is a minimum: 7 at width 2 becomes "07", while 2024 at width 2 stays whole.
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
  return digits;
}

std::size_t RunLength(std::string_view format, std::size_t i) {
  std::size_t n = 1;
  while (i + n < format.size() && format[i + n] == format[i]) ++n;
  return n;
}

// ExpandStandard: the pattern of a one-letter standard format, or nothing.
std::optional<std::string_view> ExpandStandard(char letter) {
  // The views point at string literals and so stay valid. The two callers treat an unknown letter
  // differently: PatternOf logs it and falls back to a default, ParseExact refuses it.
  switch (letter) {
    case 'd': return "M/d/yyyy";
    case 'D': return "dddd, MMMM d, yyyy";
    case 'f': return "dddd, MMMM d, yyyy h:mm tt";
    case 'F': return "dddd, MMMM d, yyyy h:mm:ss tt";
    case 'g': return "M/d/yyyy h:mm tt";
    case 'G': return "M/d/yyyy h:mm:ss tt";
    case 'm': case 'M': return "MMMM d";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't': return "h:mm tt";
    case 'T': return "h:mm:ss tt";
    case 'y': case 'Y': return "MMMM yyyy";
    default: return std::nullopt;
  }
}

// Picks the pattern used for formatting: a single letter is a standard format, and a longer text
// is taken as custom. The result may be a view into `format`, so it must not outlive it.
std::string_view PatternOf(std::string_view format) {
  if (format.empty()) return "M/d/yyyy h:mm:ss tt";
  if (format.size() != 1) return format;
  if (std::optional<std::string_view> pattern = ExpandStandard(format[0])) return *pattern;
  const char c = format[0];
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
    Log::Error("unsupported date-time format \"" + std::string(format) + "\"");
    return "M/d/yyyy h:mm:ss tt";
  }
  // A lone character that is not a letter, such as "/", is a custom pattern of its own.
  return format;
}

// A custom pattern as fields (a letter repeated `count` times) and literal text between them.
struct PatternToken {
  char field = 0;  // 0: literal
  int count = 0;
  std::string literal;
};

bool IsField(char c) { return std::string_view("dMyhHmsft").find(c) != std::string_view::npos; }

// Splits a pattern in one pass: "yyyy'-'MM" becomes the field y with count 4, the literal "-" and
// the field M with count 2. It does not fail on odd patterns.
std::vector<PatternToken> DateTimeTokenize(std::string_view pattern) {
  std::vector<PatternToken> tokens;
  // Joins neighbouring literal pieces into one token; a new token starts only at the beginning or
  // after a field.
  const auto literal = [&tokens](std::string_view text) {
    if (tokens.empty() || tokens.back().field != 0) tokens.push_back({});
    tokens.back().literal += text;
  };
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    if (IsField(c)) {
      const std::size_t n = RunLength(pattern, i);
      tokens.push_back({c, static_cast<int>(n), {}});
      i += n;
    } else if (c == '\'' || c == '"') {
      const std::size_t close = pattern.find(c, i + 1);
      // A quote that is never closed takes the rest of the pattern as literal text.
      const std::size_t stop = close == std::string_view::npos ? pattern.size() : close;
      literal(pattern.substr(i + 1, stop - i - 1));
      i = stop + 1;
    } else if (c == '\\') {
      if (i + 1 < pattern.size()) literal(pattern.substr(i + 1, 1));
      // Skips the escaped character too. A backslash at the very end adds nothing and simply ends
      // the loop.
      i += 2;
    } else {
      if (c != '%') literal(pattern.substr(i, 1));  // "%" only marks a one-letter custom pattern
      i += 1;
    }
  }
  return tokens;
}

// ---- parsing ----

struct Fields {
  // Left empty when the text does not give them, so that Build can tell a missing part from a
  // given one and choose its default.
  std::optional<int> year, month, day;
  int hour = 0, minute = 0, second = 0;
  std::int64_t fraction = 0;  // ticks below a second
  std::optional<bool> pm;
  std::optional<int> dayOfWeek;
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Digits: between `least` and `most` decimal digits at `pos`. A long year pattern lets `most`
// grow past what an int holds; such a number is no date, so it fails instead of overflowing.
bool Digits(std::string_view text, std::size_t& pos, int least, int most, int& value) {
  int n = 0;
  value = 0;
  while (n < most && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    // The limit is 214748363, and 214748363 * 10 + 9 still fits in an int.
    if (value > (std::numeric_limits<int>::max() - 9) / 10) return false;
    value = value * 10 + (text[pos++] - '0');
    ++n;
  }
  return n >= least;
}

// Name: the longest of `names` (full or three-letter) found at `pos`, ignoring case.
bool Name(std::string_view text, std::size_t& pos, const char* const* names, int count, bool abbreviated, int& index) {
  // The first match in table order wins, which is enough because no full name, and no three-letter
  // form, in either table is the start of another. `pos` may be the end of the text, where the
  // empty remainder matches nothing.
  for (int i = 0; i < count; ++i) {
    std::string_view name = names[i];
    if (abbreviated) name = name.substr(0, 3);
    if (EqualsIgnoreCase(text.substr(pos, name.size()), name)) {
      pos += name.size();
      index = i;
      return true;
    }
  }
  return false;
}

// Matches "AM" or "PM", or just the first letter when not `full`, ignoring case. `pos` and `pm`
// change only on a match.
bool Designator(std::string_view text, std::size_t& pos, bool full, std::optional<bool>& pm) {
  const std::size_t length = full ? 2 : 1;
  const std::string_view word = text.substr(pos, length);
  if (EqualsIgnoreCase(word, full ? "AM" : "A")) pm = false;
  else if (EqualsIgnoreCase(word, full ? "PM" : "P")) pm = true;
  else return false;
  pos += length;
  return true;
}

// `digits` decides whether the century is missing, not the size of the year. With two digits, 29
// becomes 2029, while 30 would be 2030, past the limit, and becomes 1930.
int FullYear(int year, int digits) {
  if (digits > 2) return year;
  const int century = kTwoDigitYearMax / 100 * 100;
  return year + century > kTwoDigitYearMax ? year + century - 100 : year + century;
}

// Turns the collected parts into a value, or nothing when they contradict each other or name no
// real date.
std::optional<DateTime> Build(const Fields& f) {
  int hour = f.hour;
  if (f.pm.has_value()) {
    // A designator takes 0..12 for AM (12 AM is midnight) and 0..23 for PM.
    if (!*f.pm) {
      if (hour > 12) return std::nullopt;
      if (hour == 12) hour = 0;
    } else if (hour < 12) {
      hour += 12;
    }
  }
  int year = 0, month = 1, day = 1;
  // A time alone means today. Once some date part is given, a missing year is the current one and
  // a missing month or day is 1, so "March 2024" is 1 March 2024.
  if (!f.year && !f.month && !f.day) {
    const DateTime today = DateTime::today();
    year = today.year();
    month = today.month();
    day = today.day();
  } else {
    year = f.year ? *f.year : DateTime::today().year();
    month = f.month.value_or(1);
    day = f.day.value_or(1);
  }
  std::optional<DateTime> result = DateTime::FromParts(year, month, day, hour, f.minute, f.second);
  if (!result) return std::nullopt;
  *result = result->AddTicks(f.fraction);
  // The weekday can be compared only once the whole date is known. The fraction added above is
  // less than a second, so it cannot have moved the day.
  if (f.dayOfWeek && static_cast<int>(result->dayOfWeek()) != *f.dayOfWeek) return std::nullopt;
  return result;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(Clamp(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
  // Stops on bad parts where assertions are enabled; otherwise each part is clamped by itself, so
  // 30 February 2023 becomes the 28th. Use FromParts for input that may be wrong.
  assert(ValidParts(year, month, day, hour, minute, second, millisecond));
  year = ClampInt(year, 1, 9999);
  month = ClampInt(month, 1, 12);
  // Year and month are clamped first because the upper limit of the day depends on them.
  day = ClampInt(day, 1, DaysInMonth(year, month));
  ticks_ = TicksOf(year, month, day, ClampInt(hour, 0, 23), ClampInt(minute, 0, 59), ClampInt(second, 0, 59),
                   ClampInt(millisecond, 0, 999));
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
  if (!ValidParts(year, month, day, hour, minute, second, millisecond)) return std::nullopt;
  return DateTime(TicksOf(year, month, day, hour, minute, second, millisecond), kind);
}

DateTime DateTime::utcNow() {
  // The function is copied under the lock and called after it is released, so a replaced clock may
  // itself use members that take this mutex without deadlock.
  std::function<std::int64_t()> clock;
  {
    Seams& seams = TheSeams();
    std::lock_guard lock(seams.mutex);
    clock = seams.clock;
  }
  if (clock) return DateTime(clock(), DateTimeKind::Utc);
  const auto since1970 = std::chrono::system_clock::now().time_since_epoch();
  // Converts the system clock's own period to ticks of a ten-millionth of a second.
  const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since1970);
  return DateTime(kUnixEpochTicks + ticks.count(), DateTimeKind::Utc);
}

// Built on utcNow and ToLocalTime, so a replaced clock and a replaced local offset both take
// effect here and in today().
DateTime DateTime::now() { return utcNow().ToLocalTime(); }
DateTime DateTime::today() { return now().date(); }

// An empty function brings the system clock back. The generation changes under the same lock, so
// no reader sees the new clock with the old number.
void DateTime::SetClock(std::function<std::int64_t()> utcTicks) {
  Seams& seams = TheSeams();
  std::lock_guard lock(seams.mutex);
  seams.clock = std::move(utcTicks);
  ++seams.generation;
}

// Ticks for measuring durations; only differences between readings of the same source mean
// something. A replacement set with SetElapsedClock comes first, then one set with SetClock, so
// replacing the wall clock alone also drives elapsed time.
std::int64_t DateTime::elapsedTicks() {
  std::function<std::int64_t()> elapsed;
  std::function<std::int64_t()> clock;
  {
    Seams& seams = TheSeams();
    std::lock_guard lock(seams.mutex);
    elapsed = seams.elapsed;
    clock = seams.clock;
  }
  if (elapsed) return elapsed();
  if (clock) return clock();
  // The boot-time clock keeps counting while the machine sleeps, and no one can set it.
  timespec now{};
  // Falls back to the monotonic clock where the boot-time clock cannot be read.
  if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * TimeSpan::kTicksPerSecond + now.tv_nsec / 100;
}

void DateTime::SetElapsedClock(std::function<std::int64_t()> ticks) {
  Seams& seams = TheSeams();
  std::lock_guard lock(seams.mutex);
  seams.elapsed = std::move(ticks);
  ++seams.generation;
}

std::uint64_t DateTime::clockGeneration() {
  Seams& seams = TheSeams();
  std::lock_guard lock(seams.mutex);
  return seams.generation;
}

// An empty offset brings the system's zone back. The generation stays as it is, since neither
// clock is replaced.
void DateTime::SetLocalOffset(std::optional<TimeSpan> offset) {
  Seams& seams = TheSeams();
  std::lock_guard lock(seams.mutex);
  seams.localOffset = offset;
}

// Negative values are times before 1970: -1 gives 1969-12-31 23:59:59 UTC.
DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
  return DateTime(kUnixEpochTicks + seconds * TimeSpan::kTicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
  return DateTime(kUnixEpochTicks + milliseconds * TimeSpan::kTicksPerMillisecond, DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixTimeSeconds() const {
  const std::int64_t ticks = ToUniversalTime().ticks_ - kUnixEpochTicks;
  // Whole seconds toward the past, so a time before 1970 does not round up to a later second.
  return ticks >= 0 ? ticks / TimeSpan::kTicksPerSecond : -((-ticks + TimeSpan::kTicksPerSecond - 1) / TimeSpan::kTicksPerSecond);
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
  const std::int64_t ticks = ToUniversalTime().ticks_ - kUnixEpochTicks;
  // Rounds down as ToUnixTimeSeconds does: one tick before 1970 is millisecond -1, not 0.
  return ticks >= 0 ? ticks / TimeSpan::kTicksPerMillisecond
                    : -((-ticks + TimeSpan::kTicksPerMillisecond - 1) / TimeSpan::kTicksPerMillisecond);
}

// Each of these accessors works out the whole civil date again; code that needs several parts does
// better to call CivilOf once, as ToString does.
int DateTime::year() const { return CivilOf(ticks_).year; }
int DateTime::month() const { return CivilOf(ticks_).month; }
int DateTime::day() const { return CivilOf(ticks_).day; }

DayOfWeek DateTime::dayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<DayOfWeek>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7);
}

// Counts from 1: the days since 1 January of the same year, plus one, so 1 February is 32.
int DateTime::dayOfYear() const {
  const int y = year();
  return static_cast<int>(ticks_ / TimeSpan::kTicksPerDay - (DaysFromCivil(y, 1, 1) + kDaysTo1970)) + 1;
}

DateTime DateTime::date() const { return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay, kind_); }

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Gives 0 for a month outside 1 to 12, which also keeps the table index within bounds.
int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// A value that is not already Local is read as UTC. The offset is looked up at that instant, so
// summer time follows the date of the value and not today's.
DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return DateTime(ticks_ + LocalOffsetAt(ticks_), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset belongs to the UTC instant, which is what we are looking for: guess with the
  // offset at the local reading, then correct once where a zone change lies in between.
  const std::int64_t first = LocalOffsetAt(ticks_);
  std::int64_t utc = ticks_ - first;
  // Example: a zone goes from +1 to +2 hours at 01:00 UTC. Local 01:30 first picks +2 and gives
  // 23:30 UTC the day before; there the offset is +1, so the corrected result is 00:30 UTC.
  const std::int64_t second = LocalOffsetAt(utc);
  if (second != first) utc = ticks_ - second;
  return DateTime(utc, DateTimeKind::Utc);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
  // Both values are within the tick range or near it, so the sum cannot overflow int64 unless
  // `ticks` is itself extreme; saturate that case first.
  if (ticks > kMaxTicks) return DateTime(kMaxTicks + 1, kind_);
  // Minus one, like kMaxTicks + 1 above, lies just outside the range, so the constructor clamps it
  // to the nearest end and logs the event.
  if (ticks < -kMaxTicks) return DateTime(-1, kind_);
  return DateTime(ticks_ + ticks, kind_);
}

std::string DateTime::ToString() const { return ToString({}); }

// Writes the tokens one after another. For days and months, one or two letters give a number,
// three the short name and more the full name.
std::string DateTime::ToString(std::string_view format) const {
  const Civil civil = CivilOf(ticks_);
  std::string out;
  for (const PatternToken& t : DateTimeTokenize(PatternOf(format))) {
    const int count = t.count;
    switch (t.field) {
      case 'd':
        if (count <= 2) out += Padded(civil.day, count);
        else out += std::string_view(kDayNames[static_cast<int>(dayOfWeek())]).substr(0, count == 3 ? 3 : std::string_view::npos);
        break;
      case 'M':
        if (count <= 2) out += Padded(civil.month, count);
        else out += std::string_view(kMonthNames[civil.month - 1]).substr(0, count == 3 ? 3 : std::string_view::npos);
        break;
      // For the year 2005, "y" gives 5, "yy" gives 05, "yyyy" gives 2005 and "yyyyy" gives 02005.
      case 'y': out += count <= 2 ? Padded(civil.year % 100, count) : Padded(civil.year, count); break;
      // On the 12-hour clock, hours 0 and 12 are both written as 12.
      case 'h': out += Padded(hour() % 12 == 0 ? 12 : hour() % 12, std::min(count, 2)); break;
      case 'H': out += Padded(hour(), std::min(count, 2)); break;
      case 'm': out += Padded(minute(), std::min(count, 2)); break;
      case 's': out += Padded(second(), std::min(count, 2)); break;
      // Padded to all seven digits first, then cut and not rounded: 450000 ticks become "0450000",
      // and "fff" writes 045.
      case 'f': out += Padded(static_cast<int>(ticks_ % TimeSpan::kTicksPerSecond), 7).substr(0, static_cast<std::size_t>(std::min(count, 7))); break;
      case 't': out += hour() < 12 ? (count == 1 ? "A" : "AM") : (count == 1 ? "P" : "PM"); break;
      default: out += t.literal;
    }
  }
  return out;
}

// Matches the text against the pattern token by token, and any mismatch ends it with nothing.
// Unlike formatting, a single character must be a known standard format.
std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format) {
  std::string_view pattern = format;
  if (format.size() == 1) {
    std::optional<std::string_view> expanded = ExpandStandard(format[0]);
    if (!expanded) return std::nullopt;
    pattern = *expanded;
  }
  Fields f;
  std::size_t pos = 0;
  for (const PatternToken& t : DateTimeTokenize(pattern)) {
    const int count = t.count;
    int value = 0;
    switch (t.field) {
      case 'd':
        if (count <= 2) {
          // One letter accepts one or two digits, while two letters demand exactly two.
          if (!Digits(text, pos, count, 2, value)) return std::nullopt;
          f.day = value;
        } else {
          if (!Name(text, pos, kDayNames, 7, count == 3, value)) return std::nullopt;
          // Only remembered here; Build checks it against the finished date.
          f.dayOfWeek = value;
        }
        break;
      case 'M':
        if (count <= 2) {
          if (!Digits(text, pos, count, 2, value)) return std::nullopt;
          f.month = value;
        } else {
          if (!Name(text, pos, kMonthNames, 12, count == 3, value)) return std::nullopt;
          f.month = value + 1;
        }
        break;
      case 'y': {
        // "y" takes one or two digits and "yy" exactly two; "yyy" and "yyyy" take exactly four,
        // and longer runs exactly as many digits as letters.
        const int digits = count <= 2 ? 2 : std::max(count, 4);
        if (!Digits(text, pos, count == 1 ? 1 : digits, digits, value)) return std::nullopt;
        f.year = FullYear(value, count);
        break;
      }
      case 'h':
      case 'H':
      case 'm':
      case 's': {
        if (!Digits(text, pos, std::min(count, 2), 2, value)) return std::nullopt;
        // Both hour letters fill the same slot, and a 12-hour value is resolved in Build, because
        // the designator may come later in the text.
        int& slot = t.field == 'm' ? f.minute : (t.field == 's' ? f.second : f.hour);
        slot = value;
        break;
      }
      case 'f': {
        if (count > 7 || !Digits(text, pos, count, count, value)) return std::nullopt;
        std::int64_t fraction = value;
        // Scales to seven places: "045" under "fff" is 45, and four more tens make 450000 ticks.
        for (int k = count; k < 7; ++k) fraction *= 10;
        f.fraction = fraction;
        break;
      }
      case 't':
        if (!Designator(text, pos, count > 1, f.pm)) return std::nullopt;
        break;
      default:
        // Literal text must match exactly, including letter case and blanks.
        if (text.substr(pos, t.literal.size()) != t.literal) return std::nullopt;
        pos += t.literal.size();
    }
  }
  if (pos != text.size()) return std::nullopt;
  return Build(f);
}

// Reads a date with an optional time, without a pattern: yyyy-M-d, yyyy/M/d or M/d with a two- or
// four-digit year. Blanks around the text are ignored.
std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);

  Fields f;
  std::size_t pos = 0;
  int a = 0, b = 0, c = 0;
  const std::size_t aStart = pos;
  if (!Digits(text, pos, 1, 4, a)) return std::nullopt;
  // The number of digits, not the value, tells which order the date is in: four in the first group
  // mean the year comes first.
  const std::size_t aDigits = pos - aStart;
  if (pos >= text.size()) return std::nullopt;
  const char separator = text[pos];
  if (separator != '/' && separator != '-') return std::nullopt;
  ++pos;
  if (!Digits(text, pos, 1, 2, b)) return std::nullopt;
  if (pos >= text.size() || text[pos] != separator) return std::nullopt;
  ++pos;
  const std::size_t cStart = pos;
  if (!Digits(text, pos, 1, 4, c)) return std::nullopt;
  const std::size_t cDigits = pos - cStart;
  if (aDigits == 4) {
    if (cDigits > 2) return std::nullopt;
    f.year = a;  // yyyy-M-d or yyyy/M/d
    f.month = b;
    f.day = c;
  } else if (separator == '/' && aDigits <= 2 && (cDigits == 4 || cDigits == 2)) {
    // Month before day, so "03/04/24" is 4 March 2024. With dashes this order is refused.
    f.month = a;  // en-US M/d/yyyy
    f.day = b;
    f.year = FullYear(c, static_cast<int>(cDigits));
  } else {
    return std::nullopt;
  }

  if (pos < text.size()) {
    // A 'T' must be followed directly by the hour, while blanks may be repeated.
    if (text[pos] == 'T') {
      ++pos;
    } else {
      if (!blank(text[pos])) return std::nullopt;
      while (pos < text.size() && blank(text[pos])) ++pos;
    }
    int value = 0;
    if (!Digits(text, pos, 1, 2, value)) return std::nullopt;
    f.hour = value;
    if (pos >= text.size() || text[pos] != ':') return std::nullopt;
    ++pos;
    if (!Digits(text, pos, 1, 2, value)) return std::nullopt;
    f.minute = value;
    // Seconds are optional, and a fraction is read only after seconds.
    if (pos < text.size() && text[pos] == ':') {
      ++pos;
      if (!Digits(text, pos, 1, 2, value)) return std::nullopt;
      f.second = value;
      if (pos < text.size() && text[pos] == '.') {
        ++pos;
        const std::size_t start = pos;
        if (!Digits(text, pos, 1, 7, value)) return std::nullopt;
        std::int64_t fraction = value;
        // A fraction of ".5" has one digit, so six more tens make 5,000,000 ticks, half a second.
        for (std::size_t k = pos - start; k < 7; ++k) fraction *= 10;
        f.fraction = fraction;
      }
    }
    while (pos < text.size() && blank(text[pos])) ++pos;
    // Only a full AM or PM may follow the time, so a zone mark such as "Z" makes the whole text
    // fail.
    if (pos < text.size() && !Designator(text, pos, true, f.pm)) return std::nullopt;
  }
  if (pos != text.size()) return std::nullopt;
  return Build(f);
}

// Indexes the table without a check, so `day` must be one of the seven weekdays; MonthName, by
// contrast, gives an empty text for a month out of range.
const char* DateTime::DayName(engine::DayOfWeek day) { return kDayNames[static_cast<int>(day)]; }

const char* DateTime::MonthName(int month) { return month >= 1 && month <= 12 ? kMonthNames[month - 1] : ""; }

}  // namespace engine
