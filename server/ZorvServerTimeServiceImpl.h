// ZorvServerTimeServiceImpl: the server clock on the persistent object
// "Default ZorvServerTimeService".
//
// Without a known server difference the server's wall-clock time is the device's local time;
// tests step it through engine::DateTime::SetClock and SetLocalOffset. The last answer is kept
// as ServerNowTime.
//
// Example:
//   engine::DateTime now = ZorvServerTimeServiceImpl::SharedZorvServerTimeService()->GetCurSvDateTime();
//   std::string day = now.ToString("yyyy-MM-dd");
#pragma once

#include "engine/date/DateTime.h"
#include "engine/scene/Behaviour.h"
#include "core/ZorvServerTimeService.h"

class ZorvServerTimeServiceImpl : public engine::ComponentOf<ZorvServerTimeServiceImpl>,
                                  public ZorvServerTimeService {
 public:
  // SharedZorvServerTimeService: the clock; made on first use and again once its object is gone.
  static ZorvServerTimeServiceImpl* SharedZorvServerTimeService();

  engine::DateTime GetCurSvDateTime() override;

  // ServerNowTime: the last value GetCurSvDateTime returned; the device's time at creation.
  engine::DateTime ServerNowTime = engine::DateTime::now();
};
