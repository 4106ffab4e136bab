// Tarnclock: the unbiased device clock, on its own persistent object "TarnclockSingleton". Now()
// is the device's local time corrected by the offset that the device's clock plug-in reports
// (seconds the device runs ahead of trusted time); the server clock and the timers read it
// instead of the raw device time.
//
// A session starts at creation and on resume. With a device plug-in (a phone's, or a test posing
// as one) the session start tells the plug-in and reads its offset. Without one, the session
// start asks a time server (SNTP over UDP, host and port from ServerSettings) on a worker thread
// instead; its answer is kept only as ntpTimeOffset, written atomically, and Now() does not use
// it. Main thread, except that worker.
//
// Example:
//   engine::DateTime now = Tarnclock::Instance()->Now();
//   Tarnclock::SetDevicePlugin(std::make_shared<FixedOffset>(3600));   // the device runs 1 h ahead
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/date/DateTime.h"
#include "engine/scene/Behaviour.h"

class Tarnclock : public engine::ComponentOf<Tarnclock> {
 public:
  static constexpr std::string_view kObjectName = "TarnclockSingleton";

  // DevicePlugin: the device's clock plug-in: session start and end, and its offset in whole
  // seconds (device ahead = positive).
  class DevicePlugin {
   public:
    virtual ~DevicePlugin() = default;
    virtual void vtcOnSessionStart() = 0;
    virtual void vtcOnSessionEnd() = 0;
    virtual std::int64_t vtcTimestampOffset() = 0;
  };
  // SetDevicePlugin: the plug-in of this device; none (the default on this platform) means the
  // time-server query.
  static void SetDevicePlugin(std::shared_ptr<DevicePlugin> plugin);

  static Tarnclock* Instance();

  engine::DateTime Now() const;
  // ToSvTime: a server millisecond value (since 1970-01-01 UTC) as a local date-time.
  static engine::DateTime ToSvTime(std::int64_t sv_ms);
  static engine::DateTime toTZLoc();
  static std::int64_t m_defTickUtc();
  static std::int64_t m_defTickLoc();

  void SessionStart();
  void SessionEnd();
  void UpdateTimeOffset();
  void UpdateNetworkTimeOffset();

  // QueryNtpOffset: one SNTP query (blocking, with the time-outs); the device's UTC clock minus
  // the server's time in whole seconds, or none on any error.
  static std::optional<std::int64_t> QueryNtpOffset(const std::string& host, int port, int timeoutMs);
  // ntpTimeOffset: the last query's result; none after a failed one.
  static std::optional<std::int64_t> ntpTimeOffset();
  // ntpQueriesFinished: how many queries have ended (for waiting on one in tests).
  static int ntpQueriesFinished();

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  std::int64_t timeOffset = 0;
};
