/*
 * Builds the server settings from the environment and lets the running program replace them as a
 * whole. Get gives the replacement if there is one, else the values read from the environment; Use
 * swaps the replacement and then hands the keys of the values now in force to the shared web
 * requests. Both rest on one optional held in a function-local static.
 */
#include "services/net/ServerSettings.h"

#include <charconv>
#include <cstdlib>
#include <utility>

#include "engine/log/Log.h"
#include "engine/net/WebRequests.h"

namespace {

// A variable that is set but empty counts as not set, so an empty text cannot blank out a default.
// The name is copied because getenv needs a terminated string, which a string_view does not
// promise.
std::optional<std::string> Env(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

void ReadText(std::string_view name, std::string& into) {
  if (std::optional<std::string> value = Env(name)) into = *value;
}

template <class Int>
void ReadNumber(std::string_view name, Int& into) {
  const std::optional<std::string> value = Env(name);
  if (!value) return;
  long long parsed = 0;
  const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), parsed);
  // The whole text must be one number from 0 up: "8080x" stops before its end, "-1" parses but is
  // negative, and a value beyond long long gives an error. In each case `into` keeps its default.
  if (error != std::errc() || end != value->data() + value->size() || parsed < 0) {
    engine::Log::Warning("=== setting " + std::string(name) + " [" + *value + "] is no number; the default stays ===");
    return;
  }
  into = static_cast<Int>(parsed);
}

ServerSettings::Values FromEnvironment() {
  ServerSettings::Values v;
  ReadText("ZORV_SERVER_HOST", v.defaultHost);
  ReadText("ZORV_CLOUD_HOST", v.cloudHost);
  ReadText("ZORV_CLOUD_TEST_HOST", v.cloudTestHost);
  ReadText("ZORV_CLOUD_PREFIX", v.cloudPrefix);
  // The flag goes through an int because it is read as a number: 0 is off, any other accepted
  // number is on, and without the setting the default comes back unchanged.
  int useCloud = v.useCloud ? 1 : 0;
  ReadNumber("ZORV_USE_CLOUD", useCloud);
  v.useCloud = useCloud != 0;
  ReadText("ZORV_STATISTICS_HOST", v.statisticsHost);
  ReadNumber("ZORV_GATE_PORT", v.gatePort);
  ReadNumber("ZORV_GATE_HTTPS_PORT", v.gateHttpsPort);
  ReadNumber("ZORV_GAME_PORT", v.gameServerPort);
  ReadNumber("ZORV_STATISTICS_PORT", v.statisticsPort);
  ReadText("ZORV_ACCOUNT_HOST", v.accountHost);
  ReadNumber("ZORV_ACCOUNT_PORT", v.accountPort);
  // Durations are read as plain milliseconds, starting from the default's count, so a missing or
  // refused setting changes nothing.
  long long gameCenterMs = v.gameCenterSignInLimit.count();
  ReadNumber("ZORV_GAME_CENTER_LIMIT_MS", gameCenterMs);
  v.gameCenterSignInLimit = std::chrono::milliseconds(gameCenterMs);
  ReadText("ZORV_NTP_HOST", v.ntpHost);
  ReadNumber("ZORV_NTP_PORT", v.ntpPort);
  long long timeoutMs = v.requestTimeout.count();
  ReadNumber("ZORV_REQUEST_TIMEOUT_MS", timeoutMs);
  v.requestTimeout = std::chrono::milliseconds(timeoutMs);
  return v;
}

// Made on the first call, so it is ready even for code that runs while other statics are still
// being set up.
std::optional<ServerSettings::Values>& Override() {
  static std::optional<ServerSettings::Values> values;
  return values;
}

}  // namespace

const ServerSettings::Values& ServerSettings::Get() {
  // The environment is read at the first Get and kept; a variable changed later has no effect.
  // Don't hold the returned reference across Use, which overwrites or removes the replacement it
  // may refer to.
  static const Values environment = FromEnvironment();
  return Override() ? *Override() : environment;
}

namespace {

// ShowKeys: each address's key to its own server only. One server may stand behind several
// addresses; an address whose key is empty shows none.
void ShowKeys(const ServerSettings::Values& v) {
  engine::WebRequests& requests = engine::WebRequests::Shared();
  // Cleared first, so that an address no longer in the settings does not keep its old key.
  requests.ClearServerHeaders();
  const auto show = [&requests](const std::string& host, int port, const std::string& key) {
    if (key.empty() || host.empty() || port <= 0) return;
    requests.SetServerHeaders("http://" + host + ":" + std::to_string(port),
                              {{std::string(ServerSettings::kGameKeyHeader), key}});
  };
  show(v.statisticsHost, v.statisticsPort, v.statisticsKey);
  show(v.accountHost, v.accountPort, v.accountKey);
  // The game server's key goes to three addresses on one host; with the default ports these are
  // 8080, 443 and 80.
  for (const int port : {v.gatePort, v.gateHttpsPort, v.gameServerPort}) show(v.defaultHost, port, v.gameKey);
}

}  // namespace

void ServerSettings::Use(std::optional<Values> values) {
  Override() = std::move(values);
  // Runs after the swap, so Get already gives the new values. After nullopt these are the
  // environment's, which hold no keys, so the old headers are just cleared.
  ShowKeys(Get());
}
