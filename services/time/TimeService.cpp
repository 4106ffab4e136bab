#include "services/time/TimeService.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/ZorvServerTimeService.h"
#include "engine/log/Log.h"
#include "services/time/Tarnclock.h"

namespace {

using engine::DateTime;
using Quillon::PlayerPrefs;

constexpr std::string_view kEpochText = "1970-01-01 00:00:00";
constexpr std::string_view kReferenceFormat = "yyyy-MM-dd HH:mm:ss";
constexpr std::string_view kDayFormat = "yyyy-MM-dd";
constexpr int kLongestLookBack = 31;

std::string TimeServiceKey(std::string_view prefix, std::string_view key) {
  std::string name;
  name.reserve(prefix.size() + key.size());
  name.append(prefix).append(key);
  return name;
}

// EntryName: TimeServiceKey on the stack, for the checks a run makes at each death (the daily marks), so
// that they allocate nothing; a name longer than the buffer goes to the heap.
class EntryName {
 public:
  EntryName(std::string_view prefix, std::string_view key) {
    if (prefix.size() + key.size() > sizeof buffer_) {
      long_ = TimeServiceKey(prefix, key);
      view_ = long_;
      return;
    }
    std::copy(prefix.begin(), prefix.end(), buffer_);
    std::copy(key.begin(), key.end(), buffer_ + prefix.size());
    view_ = std::string_view(buffer_, prefix.size() + key.size());
  }
  EntryName(const EntryName&) = delete;
  EntryName& operator=(const EntryName&) = delete;
  operator std::string_view() const { return view_; }

 private:
  char buffer_[64];
  std::string long_;
  std::string_view view_;
};

DateTime TimeServiceServerNow() { return ZorvServerTimeService::Shared()->GetCurSvDateTime(); }
// DeviceNow: the device-time timers' now, on the game's clock so that moving the device's
// clock does not move them.
DateTime DeviceNow() { return ZorvServerTimeService::LocalNow(); }

// WholeSeconds: |later - earlier| in whole seconds, truncated.
std::int64_t WholeSeconds(DateTime a, DateTime b) {
  return std::llabs((a - b).ticks()) / engine::TimeSpan::kTicksPerSecond;
}

std::optional<DateTime> Reference(std::string_view key) {
  const std::optional<std::string> text = PlayerPrefs::GetString(TimeServiceKey(GMKeys::K_T_CLAST_(), key));
  if (!text) return std::nullopt;
  return DateTime::Parse(*text);
}

}  // namespace

bool TimeService::Missing(std::string_view entry, std::string_view operation) {
  if (PlayerPrefs::HasKey(entry)) return false;
  engine::Log::Error("=== " + std::string(operation) + ": 没有这个键 " + std::string(entry) + " (never registered; read as 0) ===");
  return true;
}

// Marks for once a day, on the server's calendar.

void TimeService::SetLastDateTime(std::string_view key) {
  PlayerPrefs::SetString(TimeServiceKey(GMKeys::K_T_DLAST_(), key), TimeServiceServerNow().ToString(kDayFormat), true);
}

bool TimeService::HasLastDateTime(std::string_view key) { return PlayerPrefs::HasKey(EntryName(GMKeys::K_T_DLAST_(), key)); }

bool TimeService::IsAfterLastTime(std::string_view key) {
  const std::optional<std::string> stored = PlayerPrefs::GetString(EntryName(GMKeys::K_T_DLAST_(), key));
  if (!stored) return true;
  // A mark that does not read as a date is behind every day.
  const std::optional<DateTime> last = DateTime::Parse(*stored);
  return !last || TimeServiceServerNow().date() > last->date();
}

int TimeService::DistanceDayLastTime(std::string_view key) {
  if (!HasLastDateTime(key)) {
    SetLastDateTime(key);
    return 0;
  }
  return (TimeServiceServerNow() - GetLastDateTime(key).date()).days();
}

DateTime TimeService::GetLastDateTime(std::string_view key) {
  const std::optional<std::string> stored = PlayerPrefs::GetString(EntryName(GMKeys::K_T_DLAST_(), key));
  if (stored) {
    if (const std::optional<DateTime> parsed = DateTime::Parse(*stored)) return *parsed;
  }
  return DeviceNow();
}

int TimeService::GetLastDay(std::string_view key) { return GetLastDateTime(key).day(); }

void TimeService::DeletLastTimeKEY(std::string_view key) {
  const std::string entry = TimeServiceKey(GMKeys::K_T_DLAST_(), key);
  if (PlayerPrefs::HasKey(entry)) PlayerPrefs::DeleteKey(entry);
}

// Daily amounts with a day-change offset, on the device clock.

void TimeService::RegisterDailyAmountOffSet(std::string_view key, int count, int offSetTime) {
  PlayerPrefs::SetInt(TimeServiceKey(GMKeys::K_DTS_(), key), count, false);
  PlayerPrefs::SetInt(TimeServiceKey(GMKeys::K_DMS_(), key), count, false);
  PlayerPrefs::SetInt(TimeServiceKey(GMKeys::K_DOS_(), key), offSetTime, false);
  PlayerPrefs::SetInt(TimeServiceKey(GMKeys::K_T_DOSLAST_(), key), DeviceNow().day(), false);
}

bool TimeService::NewDay(std::string_view key, int& today) {
  const int offset = PlayerPrefs::GetInt(TimeServiceKey(GMKeys::K_DOS_(), key), 0);
  today = DeviceNow().AddHours(-offset).day();
  return today != PlayerPrefs::GetInt(TimeServiceKey(GMKeys::K_T_DOSLAST_(), key), 0);
}

int TimeService::GetDailyAmountOffSet(std::string_view key) {
  const std::string remaining = TimeServiceKey(GMKeys::K_DMS_(), key);
  if (Missing(remaining, "GetDailyAmountOffSet")) return 0;
  int today = 0;
  if (NewDay(key, today)) PlayerPrefs::SetInt(remaining, PlayerPrefs::GetInt(TimeServiceKey(GMKeys::K_DTS_(), key), 0), false);
  return PlayerPrefs::GetInt(remaining, 0);
}

void TimeService::UseDailyAmountCountOffSet(std::string_view key) {
  const std::string remaining = TimeServiceKey(GMKeys::K_DMS_(), key);
  if (Missing(remaining, "UseDailyAmountCountOffSet")) return;
  int today = 0;
  int amount = PlayerPrefs::GetInt(remaining, 0);
  if (NewDay(key, today)) {
    amount = PlayerPrefs::GetInt(TimeServiceKey(GMKeys::K_DTS_(), key), 0);
  } else if (amount < 1) {
    return;
  }
  PlayerPrefs::SetInt(remaining, amount - 1, false);
  PlayerPrefs::SetInt(TimeServiceKey(GMKeys::K_T_DOSLAST_(), key), today, false);
  SetLastDateTime(key);
}

int TimeService::GetLastDailyToNowTime(std::string_view key) {
  const std::string lastDay = TimeServiceKey(GMKeys::K_T_DOSLAST_(), key);
  if (Missing(lastDay, "GetLastDailyToNowTime")) return -1;
  const int stored = PlayerPrefs::GetInt(lastDay, 0);
  const int offset = PlayerPrefs::GetInt(TimeServiceKey(GMKeys::K_DOS_(), key), 0);
  const DateTime now = DeviceNow();
  for (int n = 0; n <= kLongestLookBack; ++n) {
    if (now.AddHours(-(24.0 * n + offset)).day() == stored) return n;
  }
  engine::Log::Error("=== GetLastDailyToNowTime: the day " + std::to_string(stored) + " of " + std::string(key) +
                     " is not within a month back ===");
  return -1;
}

int TimeService::GetDailyAmount(std::string_view key) {
  const std::string amount = TimeServiceKey(GMKeys::K_DM_(), key);
  if (Missing(amount, "GetDailyAmount")) return 0;
  if (GetLastDateTime(key).day() != DeviceNow().day()) {
    PlayerPrefs::SetInt(amount, PlayerPrefs::GetInt(TimeServiceKey(GMKeys::K_DTC_(), key), 0), false);
  }
  return PlayerPrefs::GetInt(amount, 0);
}

// Countdowns and regenerating charges.

void TimeService::RegisterCountDown(std::string_view key, int duration, int offsetSeconds) {
  PlayerPrefs::SetInt(TimeServiceKey(GMKeys::K_CD_(), key), duration, false);
  PlayerPrefs::SetString(TimeServiceKey(GMKeys::K_T_CLAST_(), key), DeviceNow().AddSeconds(offsetSeconds).ToString(), false);
}

void TimeService::ResetCountDown(std::string_view key) {
  PlayerPrefs::SetString(TimeServiceKey(GMKeys::K_T_CLAST_(), key), DeviceNow().ToString(kReferenceFormat), false);
}

void TimeService::CheckKey(std::string_view key, int coolDown) {
  const std::string coolDownKey = TimeServiceKey(GMKeys::K_CD_(), key);
  if (!PlayerPrefs::HasKey(coolDownKey)) PlayerPrefs::SetInt(coolDownKey, coolDown, true);
  const std::string reference = TimeServiceKey(GMKeys::K_T_CLAST_(), key);
  if (!PlayerPrefs::HasKey(reference)) PlayerPrefs::SetString(reference, DeviceNow().ToString(kReferenceFormat), true);
}

int TimeService::GetCountDownAmount(std::string_view key) {
  const std::string coolDownKey = TimeServiceKey(GMKeys::K_CD_(), key);
  if (Missing(coolDownKey, "GetCountDownAmount")) return 0;
  const std::optional<DateTime> reference = Reference(key);
  const int coolDown = PlayerPrefs::GetInt(coolDownKey, 0);
  if (!reference || coolDown <= 0) {
    engine::Log::Error("=== GetCountDownAmount: the countdown " + std::string(key) + " has no usable reference ===");
    return 0;
  }
  return static_cast<int>(WholeSeconds(*reference, DeviceNow()) / coolDown);
}

int TimeService::GetCountDownAmountByMaxCount(std::string_view key, int maxCount, int coolDown) {
  const std::string coolDownKey = TimeServiceKey(GMKeys::K_CD_(), key);
  const std::string referenceKey = TimeServiceKey(GMKeys::K_T_CLAST_(), key);
  if (!PlayerPrefs::HasKey(coolDownKey)) {
    PlayerPrefs::SetInt(coolDownKey, coolDown, true);
    PlayerPrefs::SetString(referenceKey, kEpochText, true);
  }
  std::optional<DateTime> reference = Reference(key);
  if (!reference) {
    PlayerPrefs::SetString(referenceKey, kEpochText, true);
    reference = Reference(key);
  }
  if (coolDown <= 0) return maxCount;
  const DateTime now = TimeServiceServerNow();
  const std::int64_t amount = WholeSeconds(*reference, now) / coolDown;
  if (amount <= maxCount) return static_cast<int>(amount);
  const DateTime moved = now.AddSeconds(-(static_cast<double>(maxCount) * coolDown + 1));
  PlayerPrefs::SetString(referenceKey, moved.ToString(kReferenceFormat), true);
  return static_cast<int>(WholeSeconds(moved, now) / coolDown);
}

int TimeService::GetAbsoluteCountDownRemainedDuration(std::string_view key, int cooldown) {
  if (cooldown <= 0) return 0;
  CheckKey(key, cooldown);
  const std::optional<DateTime> reference = Reference(key);
  if (!reference) return cooldown;
  const std::int64_t elapsed = WholeSeconds(*reference, DeviceNow());
  if (elapsed == 0) return cooldown;
  const std::int64_t remainder = elapsed % cooldown;
  return remainder == 0 ? 0 : static_cast<int>(cooldown - remainder);
}

void TimeService::UseTimeCountdownAmount(std::string_view key, int cooldown) {
  const std::string referenceKey = TimeServiceKey(GMKeys::K_T_CLAST_(), key);
  if (Missing(referenceKey, "UseTimeCountdownAmount")) return;
  const std::optional<DateTime> reference = Reference(key);
  if (!reference) {
    engine::Log::Error("=== UseTimeCountdownAmount: the countdown " + std::string(key) + " has no usable reference ===");
    return;
  }
  PlayerPrefs::SetString(referenceKey, reference->AddSeconds(cooldown).ToString(kReferenceFormat), true);
}

void TimeService::UseAbsoluteCount(std::string_view key, int /*maxCount*/, int coolDown, int useCount) {
  UseTimeCountdownAmount(key, coolDown * useCount);
}

void TimeService::SetBuyCurRemain(std::string_view key, int curRemain) {
  PlayerPrefs::SetInt(TimeServiceKey("BUY_REMAIN_NUM_", key), curRemain, false);
}

int TimeService::GetBuyCurRemain(std::string_view key) { return PlayerPrefs::GetInt(TimeServiceKey("BUY_REMAIN_NUM_", key), 0); }

void TimeService::FormatCountdown(int seconds, std::string& into) {
  into.clear();
  auto two = [&into](int value) {
    if (value < 10) into.push_back('0');
    // Up to ten digits without a temporary string.
    char digits[12];
    int n = 0;
    do {
      digits[n++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value > 0);
    while (n > 0) into.push_back(digits[--n]);
  };
  two(seconds / 3600);
  into.push_back(':');
  two(seconds % 3600 / 60);
  into.push_back(':');
  two(seconds % 60);
}

void TimeService::UpdateTimeString(DateTime target, const std::function<void()>& onEnd,
                                   const std::function<void(const std::string&)>& onText) {
  const auto left = static_cast<int>((target - TimeServiceServerNow()).ticks() / engine::TimeSpan::kTicksPerSecond);
  if (left < 0) {
    if (onEnd) onEnd();
    return;
  }
  FormatCountdown(left, text_);
  if (onText) onText(text_);
}

engine::DateTime TimeService::UnbiasedNow() { return Tarnclock::Instance()->Now(); }
