/*
 * Answers requests for the shared clock through an installed accessor, or with a device clock
 * while none is set. The accessor is asked on each call, so replacing it takes effect at once.
 */
#include "core/ZorvServerTimeService.h"

#include <utility>

namespace {

// DeviceClock: a clock that knows no server: the device's time, and no refresh to make.
class DeviceClock : public ZorvServerTimeService {
 public:
  // Calls back before returning, with false because no server was asked.
  void GetServerNowTime(std::function<void(bool)> callFunc) override {
    if (callFunc) callFunc(false);
  }
  engine::DateTime GetCurSvDateTime() override { return engine::DateTime::now(); }
  std::int64_t GetCurSvTimebyms() override { return engine::DateTime::utcNow().ToUnixTimeMilliseconds(); }
  void SetSvTime(std::string_view, int) override {}
  engine::DateTime GetRefreshRankTime() override { return engine::DateTime::today(); }
  void SetRefreshRankTime(std::int64_t, bool) override {}
  std::string GmtTime2LocalWeekTime(std::string_view CurTime) override { return std::string(CurTime); }
};

// Made on first use, so an accessor can be installed even while other statics are being
// initialised.
std::function<ZorvServerTimeService*()>& Accessor() {
  static std::function<ZorvServerTimeService*()> accessor;
  return accessor;
}

}  // namespace

ZorvServerTimeService* ZorvServerTimeService::Shared() {
  static DeviceClock deviceClock;
  const std::function<ZorvServerTimeService*()>& accessor = Accessor();
  return accessor ? accessor() : &deviceClock;
}

engine::DateTime ZorvServerTimeService::LocalNow() {
  // The milliseconds are UTC and need converting to the device's zone; GetCurSvDateTime would give
  // the server's wall clock instead.
  return engine::DateTime::FromUnixTimeMilliseconds(Shared()->GetCurSvTimebyms()).ToLocalTime();
}

void ZorvServerTimeService::SetShared(std::function<ZorvServerTimeService*()> accessor) {
  Accessor() = std::move(accessor);
}
