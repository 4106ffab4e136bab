// ZorvServerTimeServiceImpl: the server clock on the persistent object
// "Default ZorvServerTimeService".
//
// It keeps two differences to the unbiased device clock (Tarnclock): `_diff_ms_tz` between the
// server's and the device's wall clocks, and `_diff_ms` between their absolute times, both
// measured against the UTC epoch so a change of summer time never skews them. The login reply
// sets both (SetSvTime); from then on the clock asks the now-time servlet every 300 real seconds
// and corrects `_diff_ms`. A refresh that fails tries again 300 s later, and none starts while
// one is on its way. Until the first setting the server clock is the device clock.
//
// The first reading (before or at the first setting) reads the device clock once and marks the
// elapsed clock (DateTime::elapsedTicks); from then on the device's time, as this clock counts
// it, is that reading carried forward by elapsed time alone. Setting the device's clock moves
// nothing, between two server settings or before the first: the days, waits and windows that
// read this clock follow the server, and only a server setting moves them otherwise.
//
// Example:
//   ZorvServerTimeServiceImpl* clock = ZorvServerTimeServiceImpl::SharedZorvServerTimeService();
//   clock->SetSvTime("2024-03-01 20:00:00", 8);
//   std::int64_t stamp = clock->GetCurSvTimebyms();     // the `time_ms` of requests
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/ZorvServerTimeService.h"
#include "engine/date/DateTime.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class ZorvHttpPost;

class ZorvServerTimeServiceImpl : public engine::ComponentOf<ZorvServerTimeServiceImpl>,
                                  public ZorvServerTimeService {
 public:
  static constexpr std::string_view kNowTimeServlet = "/Zorv/servlet/GetNowTimeServlet";

  // SharedZorvServerTimeService: the clock; made on first use and again once its object is gone.
  static ZorvServerTimeServiceImpl* SharedZorvServerTimeService();

  void GetServerNowTime(std::function<void(bool)> callFunc) override;
  engine::DateTime GetCurSvDateTime() override;
  std::int64_t GetCurSvTimebyms() override;
  void SetSvTime(std::string_view ymd_hms, int diffTzh) override;
  engine::DateTime GetRefreshRankTime() override;
  void SetRefreshRankTime(std::int64_t _times, bool isNotInterNet) override;
  std::string GmtTime2LocalWeekTime(std::string_view CurTime) override;

  // Time2Local: a server wall-clock text as device local time (the smallest date-time when it
  // does not parse, shifted likewise).
  engine::DateTime Time2Local(std::string_view needChageTime);
  void SetTimeDifferenceBetweenServerAndLocal(std::int64_t sv_ms);
  void SetTimeDifferenceBetweenServerAndLocal(std::string_view ymd_hms, int diffTzh);

  void Update() override;

  // DeviceUtcTicks / DeviceNow: the device's time as this clock counts it (see above), in UTC
  // ticks and as a local date-time.
  std::int64_t DeviceUtcTicks();
  engine::DateTime DeviceNow();

  float time_check_second = 300.0f;
  // time_curr_check: seconds to the next refresh; below 0 none is scheduled.
  float time_curr_check = -1.0f;
  engine::Ref<ZorvHttpPost> httpGetServerTime;
  // ServerNowTime: the last value GetCurSvDateTime returned; the device's time at creation.
  engine::DateTime ServerNowTime = engine::DateTime::now();
  std::int64_t _diff_ms = 0;
  std::int64_t _diff_ms_tz = 0;

 private:
  void _CFSvTime(const std::string& result, bool status);
  void Anchor();
  bool anchored_ = false;
  std::uint64_t anchorGeneration_ = 0;
  std::int64_t anchorDeviceTicks_ = 0;
  std::int64_t anchorElapsedTicks_ = 0;
  std::function<void(bool)> m_callFunc;
};
