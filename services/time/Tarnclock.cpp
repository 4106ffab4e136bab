#include "services/time/Tarnclock.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <cstring>
#include <thread>
#include <utility>

#include "core/SharedObject.h"
#include "engine/log/Log.h"
#include "services/net/ServerSettings.h"
#include "services/time/NtpPacket.h"

namespace {

std::shared_ptr<Tarnclock::DevicePlugin>& Plugin() {
  static std::shared_ptr<Tarnclock::DevicePlugin> plugin;
  return plugin;
}

// The worker only ever touches these process-wide atomics, so it may outlive the clock object.
constexpr std::int64_t kNoOffset = INT64_MIN;
std::atomic<std::int64_t> ntpOffset{0};
std::atomic<int> ntpFinished{0};


}  // namespace

void Tarnclock::SetDevicePlugin(std::shared_ptr<DevicePlugin> plugin) { Plugin() = std::move(plugin); }

Tarnclock* Tarnclock::Instance() {
  static engine::Ref<Tarnclock> instance;
  return SharedObject(instance, kObjectName);
}

void Tarnclock::Awake() { SessionStart(); }

engine::DateTime Tarnclock::Now() const {
  // The offset goes through single precision, as the device plug-in's callers always did:
  // exact up to 2^24 s, rounded beyond.
  const float offset = static_cast<float>(timeOffset);
  return engine::DateTime::now().AddSeconds(-static_cast<double>(offset));
}

engine::DateTime Tarnclock::toTZLoc() {
  return engine::DateTime(engine::DateTime::kUnixEpochTicks, engine::DateTimeKind::Utc).ToLocalTime();
}

std::int64_t Tarnclock::m_defTickUtc() { return toTZLoc().ToUniversalTime().ticks(); }
std::int64_t Tarnclock::m_defTickLoc() { return toTZLoc().ticks(); }

engine::DateTime Tarnclock::ToSvTime(std::int64_t sv_ms) { return toTZLoc().AddMilliseconds(static_cast<double>(sv_ms)); }

void Tarnclock::SessionStart() {
  if (const std::shared_ptr<DevicePlugin>& plugin = Plugin()) {
    plugin->vtcOnSessionStart();
    timeOffset = plugin->vtcTimestampOffset();
    return;
  }
  UpdateNetworkTimeOffset();
}

void Tarnclock::SessionEnd() {
  if (const std::shared_ptr<DevicePlugin>& plugin = Plugin()) plugin->vtcOnSessionEnd();
}

void Tarnclock::UpdateTimeOffset() {
  if (const std::shared_ptr<DevicePlugin>& plugin = Plugin()) timeOffset = plugin->vtcTimestampOffset();
}

void Tarnclock::UpdateNetworkTimeOffset() {
  const ServerSettings::Values& settings = ServerSettings::Get();
  std::thread([host = settings.ntpHost, port = settings.ntpPort, timeout = static_cast<int>(settings.ntpTimeout.count())] {
    const std::optional<std::int64_t> offset = QueryNtpOffset(host, port, timeout);
    ntpOffset.store(offset ? *offset : kNoOffset);
    ntpFinished.fetch_add(1);
  }).detach();
}

std::optional<std::int64_t> Tarnclock::ntpTimeOffset() {
  const std::int64_t offset = ntpOffset.load();
  if (offset == kNoOffset) return std::nullopt;
  return offset;
}

int Tarnclock::ntpQueriesFinished() { return ntpFinished.load(); }

std::optional<std::int64_t> Tarnclock::QueryNtpOffset(const std::string& host, int port, int timeoutMs) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || found == nullptr) return std::nullopt;
  sockaddr_in address{};
  std::memcpy(&address, found->ai_addr, sizeof(address));
  freeaddrinfo(found);

  const int socketId = socket(AF_INET, SOCK_DGRAM, 0);
  if (socketId < 0) return std::nullopt;
  timeval wait{};
  wait.tv_sec = timeoutMs / 1000;
  wait.tv_usec = (timeoutMs % 1000) * 1000;
  setsockopt(socketId, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof(wait));
  setsockopt(socketId, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof(wait));

  std::array<std::uint8_t, 48> buffer{};
  buffer[0] = 0x1B;  // leap indicator 0, version 3, mode 3 (client)
  ssize_t received = -1;
  if (connect(socketId, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
      send(socketId, buffer.data(), buffer.size(), 0) == static_cast<ssize_t>(buffer.size())) {
    received = recv(socketId, buffer.data(), buffer.size(), 0);
  }
  close(socketId);
  if (received < static_cast<ssize_t>(buffer.size())) return std::nullopt;

  const std::optional<std::int64_t> networkUnixMs = NtpPacket::TransmitUnixMs(buffer);
  if (!networkUnixMs) return std::nullopt;
  const std::int64_t deviceUnixMs = engine::DateTime::utcNow().ToUnixTimeMilliseconds();
  return (deviceUnixMs - *networkUnixMs) / 1000;
}

void Tarnclock::OnApplicationPause(bool paused) {
  if (paused) {
    SessionEnd();
  } else {
    SessionStart();
  }
}

void Tarnclock::OnApplicationQuit() { SessionEnd(); }
