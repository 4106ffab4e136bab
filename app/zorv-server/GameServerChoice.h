// The game's choice of game server at start-up, from the setting ZORV_SERVER.
//
// "embedded" (the default) starts LocalGameServer in this process on loopback, its store in the
// data directory, so the game needs no setup; a URL ("http://host:port", or "https://host[:port]"
// for one reached over TLS, whatever its host is called) names another server;
// "none" plays offline. The start-up points the client's host and port settings at the answer.
//
// Example:
//   const GameServerChoice server = StartGameServerForGame(engine::Application::persistentDataPath());
//   if (server.mode == GameServerChoice::Mode::Embedded) UseGameServer(server.host, server.httpPort);
//   ...
//   StopGameServerForGame();
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zorv_server {

inline constexpr const char* kGameServerSetting = "ZORV_SERVER";
inline constexpr std::string_view kGameServerDefault = "embedded";
// The embedded server's store, in the data directory.
inline constexpr std::string_view kEmbeddedStoreFile = "zorv-server.sqlite";

struct GameServerChoice {
  enum class Mode { Embedded, Remote, Offline };
  Mode mode = Mode::Offline;
  // baseUrl: scheme, host and port with no final "/" ("" offline).
  std::string baseUrl;
  std::string host;
  int httpPort = 0;
  // https: the server is reached over TLS (an "https://" setting), its certificate checked.
  bool https = false;
  // sntpPort: the embedded server's time responder (0 for the others).
  int sntpPort = 0;
  // gameKey: what the game shows its server so that it is never refused as a stranger: the
  // embedded server's own, else the setting ZORV_GAME_KEY (empty without it). A secret.
  std::string gameKey;
};

// ChooseGameServer: what a ZORV_SERVER value asks for; a value that is neither "embedded",
// "none" nor an http(s) URL with a host is logged and plays offline. Starts nothing.
GameServerChoice ChooseGameServer(std::string_view setting);
// StartGameServerForGame: reads the setting (default "embedded") and, when embedded, starts the
// server for the rest of the process; a server that cannot start is logged and plays offline.
GameServerChoice StartGameServerForGame(const std::filesystem::path& dataDir);
void StopGameServerForGame();
// ServedEndpointGroups: the endpoint groups the embedded server answers, for the start-up line.
std::string ServedEndpointGroups();

}  // namespace zorv_server
