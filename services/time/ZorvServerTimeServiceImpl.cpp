/*
 * Carries one device reading forward by elapsed time and adds a stored difference to it to tell
 * the server's time. The login text or a servlet reply sets the differences, and each setter also
 * restarts the countdown in time_curr_check. Update runs that countdown down and calls
 * GetServerNowTime, whose answer reaches _CFSvTime, which corrects the clock, passes on the weekly
 * rank time and calls the waiting caller. The rank refresh date and the conversions to device time
 * are worked out from the same clock.
 */
#include "services/time/ZorvServerTimeServiceImpl.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "core/GMKeys.h"
#include "core/PlayerPrefs.h"
#include "core/SharedObject.h"
#include "core/ZorvServiceFactory.h"
#include "core/statistics/GameStatisticsService.h"
#include "core/tables/ZorvGameDataService.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/scene/Object.h"
#include "engine/net/WebForm.h"
#include "engine/time/Time.h"
#include "services/net/GameLanguageIP.h"
#include "services/net/ZorvHttpPost.h"
#include "services/time/Tarnclock.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

constexpr std::int64_t kTicksPerMs = TimeSpan::kTicksPerMillisecond;

// UnbiasedUtcTicks: the unbiased device clock's now, in UTC ticks.
std::int64_t UnbiasedUtcTicks() { return Tarnclock::Instance()->Now().ToUniversalTime().ticks(); }

// The whole text has to be a number. "2024-03-01 20:00:10" stops after 2024 and gives nullopt,
// which is how _CFSvTime tells a date from milliseconds. Empty text and a value too large for 64
// bits give nullopt too.
std::optional<std::int64_t> ParseLong(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

ZorvServerTimeServiceImpl* ZorvServerTimeServiceImpl::SharedZorvServerTimeService() {
  static engine::Ref<ZorvServerTimeServiceImpl> instance;
  return SharedObject(instance, "Default ZorvServerTimeService");
}

std::int64_t ZorvServerTimeServiceImpl::DeviceUtcTicks() {
  // Marked at the first reading, so that before the first server setting too the clock moves
  // with real time only, never with the device's clock.
  if (!anchored_) Anchor();
  // A replaced clock (a test's) reads on another scale: the mark is taken again on it.
  if (DateTime::clockGeneration() != anchorGeneration_) Anchor();
  // Marked at 12:00:00 with the elapsed clock at 40 s, a reading at 100 s gives 12:01:00, whatever
  // the device shows by then.
  return anchorDeviceTicks_ + (DateTime::elapsedTicks() - anchorElapsedTicks_);
}

DateTime ZorvServerTimeServiceImpl::DeviceNow() { return DateTime(DeviceUtcTicks(), DateTimeKind::Utc).ToLocalTime(); }

// The device and elapsed readings belong together and are taken as a pair. Marking again takes in
// whatever the device's clock shows at that moment, so callers do it just for the first reading or
// a replaced elapsed clock.
void ZorvServerTimeServiceImpl::Anchor() {
  anchored_ = true;
  anchorGeneration_ = DateTime::clockGeneration();
  anchorDeviceTicks_ = UnbiasedUtcTicks();
  anchorElapsedTicks_ = DateTime::elapsedTicks();
}

void ZorvServerTimeServiceImpl::SetTimeDifferenceBetweenServerAndLocal(std::string_view ymd_hms, int diffTzh) {
  if (const std::optional<DateTime> parsed = DateTime::Parse(ymd_hms)) {
    if (!anchored_) Anchor();
    const std::int64_t device = DeviceUtcTicks();
    // The server's wall time is read as if it were device local time, so the result is the
    // distance between the two wall clocks. With the device at 13:00 in UTC+1 and the text 20:00,
    // it is 19:00 - 12:00 UTC = 7 h, or 25,200,000 ms.
    _diff_ms_tz = (parsed->SpecifyKind(DateTimeKind::Local).ToUniversalTime().ticks() - device) / kTicksPerMs;
    // The zone is taken off instead: 20:00 at UTC+8 is 12:00 UTC, and against a device at 12:00
    // UTC the difference is 0.
    _diff_ms = (parsed->AddHours(-diffTzh).ticks() - device) / kTicksPerMs;
  } else {
    engine::Log::Warning("=== the server time [" + std::string(ymd_hms) + "] is no date; the clock keeps its difference ===");
  }
  // Set for an unreadable text as well, so that the next refresh can still correct the clock.
  time_curr_check = time_check_second;
}

void ZorvServerTimeServiceImpl::SetTimeDifferenceBetweenServerAndLocal(std::int64_t sv_ms) {
  // Measured from the UTC epoch, so the device zone's offset of 1970 plays no part.
  if (!anchored_) Anchor();
  // _diff_ms_tz stays as it was, so a reply in milliseconds moves GetCurSvTimebyms but not
  // GetCurSvDateTime.
  _diff_ms = sv_ms - (DeviceUtcTicks() - DateTime::kUnixEpochTicks) / kTicksPerMs;
  time_curr_check = time_check_second;
}

void ZorvServerTimeServiceImpl::SetSvTime(std::string_view ymd_hms, int diffTzh) {
  SetTimeDifferenceBetweenServerAndLocal(ymd_hms, diffTzh);
  // Written once, and after the difference is set, so that a readable text is stored as server
  // time.
  if (!Quillon::PlayerPrefs::HasKey(GMKeys::K_T_SU())) {
    Quillon::PlayerPrefs::SetString(GMKeys::K_T_SU(), GetCurSvDateTime().ToString("yyyy-MM-dd HH:mm:ss"), true);
  }
}

DateTime ZorvServerTimeServiceImpl::GetCurSvDateTime() {
  const DateTime now = DeviceNow();
  ServerNowTime = _diff_ms_tz != 0 ? now.AddTicks(_diff_ms_tz * kTicksPerMs) : now;
  return ServerNowTime;
}

std::int64_t ZorvServerTimeServiceImpl::GetCurSvTimebyms() {
  // The device part is cut to milliseconds exactly as in the setter, so a reading at the same
  // moment returns sv_ms itself.
  return _diff_ms + (DeviceUtcTicks() - DateTime::kUnixEpochTicks) / kTicksPerMs;
}

void ZorvServerTimeServiceImpl::GetServerNowTime(std::function<void(bool)> callFunc) {
  // A refresh on its way answers the newest caller; a second request would only race it. The
  // scheduled refresh has no caller and takes no one's place: a page waiting on the answer
  // would otherwise never hear it.
  if (callFunc || !m_callFunc) m_callFunc = std::move(callFunc);
  // The caller has been stored above, so the answer already on its way will reach it.
  if (httpGetServerTime && httpGetServerTime->isPosting()) return;
  // A poster whose request was abandoned would hold the refresh for ever.
  if (httpGetServerTime) engine::Object::Destroy(httpGetServerTime.Get());
  engine::WebForm form;
  form.AddField("state", 4LL);
  httpGetServerTime = gameObject()->AddComponent<ZorvHttpPost>();
  // The answer may come after this object is gone; the reference is tested in the callback before
  // it is used.
  engine::Ref<ZorvServerTimeServiceImpl> self(this);
  httpGetServerTime->StartPostData(std::string(kNowTimeServlet), std::move(form),
                                   [self](const std::string& result, bool status) {
                                     if (self) self->_CFSvTime(result, status);
                                   });
}

// Accepts bare milliseconds, a bare date text, or an object with "now" in either form and an
// optional "next_normal". A bare number is valid JSON but no object, so the text stays as
// received.
void ZorvServerTimeServiceImpl::_CFSvTime(const std::string& result, bool status) {
  if (status) {
    std::string timeText = result;
    std::int64_t nextNormal = 0;
    const nlohmann::json reply = nlohmann::json::parse(result, nullptr, false);
    if (!reply.is_discarded() && reply.is_object()) {
      // Strings lose their quotes and numbers become digits, so "now" may be sent as either.
      auto text = [](const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); };
      if (reply.contains("next_normal")) nextNormal = ParseLong(text(reply["next_normal"])).value_or(0);
      if (reply.contains("now")) timeText = text(reply["now"]);
    }
    if (const std::optional<std::int64_t> ms = ParseLong(timeText)) {
      SetTimeDifferenceBetweenServerAndLocal(*ms);
    } else {
      SetTimeDifferenceBetweenServerAndLocal(timeText, 8);
    }
    SetRefreshRankTime(nextNormal, false);
  } else {
    engine::Log::Warning("=== the server time could not be refreshed; trying again in 300 s ===");
    time_curr_check = time_check_second;
  }
  // The slot is emptied before the call, so a callback that asks for the time again keeps its new
  // place.
  std::function<void(bool)> call = std::move(m_callFunc);
  m_callFunc = nullptr;
  if (call) call(status);
}

void ZorvServerTimeServiceImpl::Update() {
  if (time_curr_check < 0.0f) return;
  // Real seconds: a paused or slowed game still hears from the server every few minutes.
  time_curr_check -= engine::Time::unscaledDeltaTime();
  if (time_curr_check > 0.0f) return;
  // Stops the countdown while the request runs, so that later frames send no second one; the
  // answer starts it again.
  time_curr_check = -1.0f;
  GetServerNowTime(nullptr);
}

void ZorvServerTimeServiceImpl::SetRefreshRankTime(std::int64_t _times, bool isNotInterNet) {
  const std::string_view key = GMKeys::K_T_NRANK_R();
  if (isNotInterNet) {
    // A stored 0 makes GetRefreshRankTime work out the date itself.
    Quillon::PlayerPrefs::SetLong(key, 0, true);
    return;
  }
  if (_times == 0) return;
  // The same time comes with refresh after refresh; without this return each would clear the
  // week's best score.
  if (Quillon::PlayerPrefs::HasKey(key) && Quillon::PlayerPrefs::GetLong(key) == _times) return;
  Quillon::PlayerPrefs::SetLong(key, _times, true);
  ZorvServiceFactory::SharedZorvServiceFactory()->GetGameStatisticsService()->SetAWeekMaxScore(0);
}

DateTime ZorvServerTimeServiceImpl::GetRefreshRankTime() {
  const std::int64_t stored = Quillon::PlayerPrefs::GetLong(GMKeys::K_T_NRANK_R(), 0);
  if (stored != 0) return Tarnclock::ToSvTime(stored);
  const DateTime today = GetCurSvDateTime().date();
  // Sunday is day 0. Saturday 2 March gets 8 - 6 = 2 days and Monday 4 March gets 7, so a Monday
  // points to the following one.
  return today.AddDays(8 - static_cast<int>(today.dayOfWeek()));
}

DateTime ZorvServerTimeServiceImpl::Time2Local(std::string_view needChageTime) {
  const DateTime parsed = DateTime::Parse(needChageTime).value_or(DateTime::minValue());
  const DateTime deviceUtc(DeviceUtcTicks(), DateTimeKind::Utc);
  // The device's whole offset (minutes too, so UTC+5:30 lands on the half hour).
  const TimeSpan deviceOffset = deviceUtc.ToLocalTime() - deviceUtc;
  // Rounding hides the small gap between the two clock readings, so 7.9999 h counts as 8.
  const double serverHours = std::nearbyint((GetCurSvDateTime() - deviceUtc).totalHours());  // halves to even
  // On a UTC+5:30 device with a UTC+8 server, 20:00 + 5:30 - 8 h = 17:30.
  return parsed.Add(deviceOffset).AddHours(-serverHours);
}

std::string ZorvServerTimeServiceImpl::GmtTime2LocalWeekTime(std::string_view CurTime) {
  // Converted before the weekday is taken, since the day can change: Friday 02:00 at UTC+8 is
  // Thursday 18:00 on a UTC device.
  const DateTime local = Time2Local(CurTime);
  const std::string weekday =
      ZorvServiceFactory::SharedZorvServiceFactory()->GetZorvGameDataService()->GetLanguage(DateTime::DayName(local.dayOfWeek()));
  const std::string time = local.ToString("HH:mm");
  const std::string_view language = GameLanguageIP::sysLanguage();
  if (language == "ChineseTraditional" || language == "Chinese" || language == "Korean" || language == "Arabic") {
    return weekday + " " + time;
  }
  return time + " " + weekday;
}
