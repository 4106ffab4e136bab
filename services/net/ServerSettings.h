// ServerSettings: where the game's servers are and how long a request may take, as settings.
//
// Each value is read once from its environment setting (name, default and meaning listed in
// kDescriptions) and may be replaced in-process with Use: the embedded local game server points
// the hosts and ports at its own loopback ports, tests shorten the request time-out. Hosts and
// ports only say where to connect; beside each address its server's game key is set (held in
// memory only), so that key is decided where the address is.
//
// Example:
//   ServerSettings::Values local = ServerSettings::Get();
//   local.defaultHost = "127.0.0.1";
//   local.gatePort = 18080;
//   ServerSettings::Use(local);                 // GameLanguageIP::InitData reads it from now on
//   ServerSettings::Use(std::nullopt);          // back to the environment and the defaults
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

class ServerSettings {
 public:
  struct Values {
    // defaultHost: the game server's own numeric host; cloudHost / cloudTestHost: the publisher
    // cloud's production and test gateways (chosen by the publisher SDK's test switch).
    std::string defaultHost = "127.0.0.1";
    std::string cloudHost = "gw.zorv-cloud.invalid";
    std::string cloudTestHost = "gw-test.zorv-cloud.invalid";
    // cloudPrefix: the start shared by both cloud host names; a gateway host with it is reached
    // over https.
    std::string cloudPrefix = "gw";
    // useCloud: whether the gateway host is the cloud's (as shipped) or defaultHost.
    bool useCloud = false;
    // serverHttps: the chosen game server speaks https only (an "https://" server setting): the
    // gateway, the game server, the downloads and the statistics log are reached over it on
    // their ports, whatever the host is called.
    bool serverHttps = false;
    std::string statisticsHost = "127.0.0.1";
    int gatePort = 8080;
    int gateHttpsPort = 443;
    int gameServerPort = 80;
    int statisticsPort = 9906;
    // accountHost, accountPort: the channel account server (the real-name check of a channel
    // account); over https when serverHttps is set, else over http (sent to loopback only).
    std::string accountHost = "127.0.0.1";
    int accountPort = 8080;
    // gameCenterSignInLimit: how long a platform game-centre sign-in may keep failing before the
    // game's own account is taken instead (0: retried without a limit).
    std::chrono::milliseconds gameCenterSignInLimit{10000};
    std::string ntpHost = "pool.ntp.org";
    int ntpPort = 123;
    std::chrono::milliseconds requestTimeout{30000};
    std::chrono::milliseconds ntpTimeout{5000};
    // gameKey, statisticsKey, accountKey: the key by which the server at the game-server address
    // (defaultHost on the gateway and game-server ports), the statistics address and the account
    // address knows the game (kGameKeyHeader), set together with that address. A request shows
    // the key of the server it goes to and no other (engine::WebRequests::SetServerHeaders), so
    // pointing one address at another server cannot hand that server's key to the others. Empty:
    // none. In memory only, never read from a setting here, stored or logged.
    std::string gameKey;
    std::string statisticsKey;
    std::string accountKey;
  };

  struct Description {
    std::string_view name;
    std::string_view meaning;
  };
  static constexpr std::array<Description, 16> kDescriptions{{
      {"ZORV_SERVER_HOST", "numeric host of the game server (default 127.0.0.1)"},
      {"ZORV_CLOUD_HOST", "publisher cloud gateway host"},
      {"ZORV_CLOUD_TEST_HOST", "publisher cloud gateway host for test servers"},
      {"ZORV_CLOUD_PREFIX", "common start of the cloud host names; such a host is reached over https"},
      {"ZORV_USE_CLOUD", "1: the gateway is the cloud host; 0 (default): ZORV_SERVER_HOST"},
      {"ZORV_STATISTICS_HOST", "host of the statistics log"},
      {"ZORV_GATE_PORT", "gateway port over http (default 8080)"},
      {"ZORV_GATE_HTTPS_PORT", "gateway port over https (default 443)"},
      {"ZORV_GAME_PORT", "game-server port before the server names one (default 80)"},
      {"ZORV_STATISTICS_PORT", "statistics log port (default 9906)"},
      {"ZORV_ACCOUNT_HOST", "host of the channel account server's real-name check (default 127.0.0.1)"},
      {"ZORV_ACCOUNT_PORT", "its port (default 8080)"},
      {"ZORV_GAME_CENTER_LIMIT_MS", "how long a failing game-centre sign-in is retried in ms (default 10000)"},
      {"ZORV_NTP_HOST", "time server of the unbiased clock's query (default pool.ntp.org)"},
      {"ZORV_NTP_PORT", "its UDP port (default 123)"},
      {"ZORV_REQUEST_TIMEOUT_MS", "time-out of one server request in ms (default 30000)"},
  }};

  // kPlaceholderHost: the game-server host until a server information names one; no server
  // uses it (the network address of the loopback block), so a client can tell "not yet known".
  static constexpr std::string_view kPlaceholderHost = "127.0.0.0";

  // kGameKeyHeader: the request header that shows a server's game key.
  static constexpr std::string_view kGameKeyHeader = "X-Zorv-Game-Key";

  // Get: the values in force.
  static const Values& Get();
  // Use: replaces the values in force; nullopt goes back to the environment's. The keys the
  // values hold become the shared web requests' server headers, each for its own address.
  static void Use(std::optional<Values> values);
};
