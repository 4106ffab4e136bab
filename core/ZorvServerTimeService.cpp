#include "core/ZorvServerTimeService.h"

#include <utility>

namespace {

class DeviceClock : public ZorvServerTimeService {
 public:
  engine::DateTime GetCurSvDateTime() override { return engine::DateTime::now(); }
};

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

void ZorvServerTimeService::SetShared(std::function<ZorvServerTimeService*()> accessor) {
  Accessor() = std::move(accessor);
}
