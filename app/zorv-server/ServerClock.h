// ServerClock: the local game server's idea of now, settable by tests.
//
// It follows the machine's UTC clock until a test sets it; a set clock stands still until it is
// advanced or set again, so replies that carry times are exact. The server's wall clock is 8 hours
// ahead of UTC (`kZoneHours`, sent as `sv_zth`). Thread-safe.
//
// Example:
//   server.Clock().Set(ServerClock::FromWallText("2024-03-01 20:00:00").value());
//   server.Clock().Advance(std::chrono::hours(24));
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorv_server {

class ServerClock {
 public:
  static constexpr int kZoneHours = 8;

  // NowMs: UTC milliseconds since 1970-01-01.
  std::int64_t NowMs() const;
  void Set(std::int64_t utcMs);
  void Advance(std::chrono::milliseconds by);
  void FollowMachine();

  // WallText: "yyyy-MM-dd HH:mm:ss" of a UTC instant on the server's wall clock.
  static std::string WallText(std::int64_t utcMs);
  // FromWallText: the UTC instant of a wall-clock text of that form; nothing when it does not read.
  static std::optional<std::int64_t> FromWallText(std::string_view text);
  // WeekStartMs: the last Monday 00:00 on the wall clock at or before `utcMs`, as UTC ms.
  static std::int64_t WeekStartMs(std::int64_t utcMs);

 private:
  std::atomic<bool> set_ = false;
  std::atomic<std::int64_t> setMs_ = 0;
};

}  // namespace zorv_server
