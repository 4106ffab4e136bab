/*
 * Turns the setting's text into a GameServerChoice and, for the embedded mode, runs the server
 * behind it. ChooseGameServer is pure parsing apart from a logged warning; StartGameServerForGame
 * calls it, then opens the store, starts the server and fills in the ports, URL and key. The
 * running server is held in one process-wide pointer, which StopGameServerForGame empties.
 */
#include "app/zorv-server/GameServerChoice.h"

#include <charconv>
#include <cstdlib>
#include <memory>

#include "app/zorv-server/LocalGameServer.h"
#include "app/zorv-server/SqliteServerStore.h"
#include "engine/log/Log.h"
#include "engine/net/ChannelKey.h"

namespace zorv_server {
namespace {

// Null until a server has started, and again after StopGameServerForGame.
std::unique_ptr<LocalGameServer>& Embedded() {
  static std::unique_ptr<LocalGameServer> server;
  return server;
}

}  // namespace

// For the embedded mode only mode and host are set here; the ports are not known until the server
// runs.
GameServerChoice ChooseGameServer(std::string_view setting) {
  GameServerChoice choice;
  if (setting.empty() || setting == kGameServerDefault) {
    choice.mode = GameServerChoice::Mode::Embedded;
    choice.host = "127.0.0.1";
    return choice;
  }
  if (setting == "none") return choice;
  const std::size_t scheme = setting.find("://");
  const std::string_view head = scheme == std::string_view::npos ? std::string_view() : setting.substr(0, scheme);
  std::string_view rest = scheme == std::string_view::npos ? std::string_view() : setting.substr(scheme + 3);
  while (!rest.empty() && rest.back() == '/') rest.remove_suffix(1);
  const std::size_t colon = rest.rfind(':');
  const std::string_view host = rest.substr(0, colon);
  int port = head == "https" ? 443 : 80;
  bool portOk = true;
  if (colon != std::string_view::npos) {
    const std::string_view digits = rest.substr(colon + 1);
    // from_chars must use up all the digits, so "80x" and an empty port fail. 99999 parses but is
    // out of range.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    portOk = error == std::errc() && end == digits.data() + digits.size() && port > 0 && port < 65536;
  }
  // A path, query or user part left in the host is refused, since baseUrl is rebuilt from scheme,
  // host and port alone.
  const bool hostOk = !host.empty() && host.find_first_of("/?#@ ") == std::string_view::npos;
  if ((head != "http" && head != "https") || !hostOk || !portOk) {
    engine::Log::Warning(std::string(kGameServerSetting) + " [" + std::string(setting) +
                         "] is neither \"embedded\", \"none\" nor a server URL (http://host:port); playing offline");
    return choice;
  }
  choice.mode = GameServerChoice::Mode::Remote;
  choice.host = std::string(host);
  choice.httpPort = port;
  choice.https = head == "https";
  choice.baseUrl = std::string(head) + "://" + choice.host + ":" + std::to_string(port);
  return choice;
}

GameServerChoice StartGameServerForGame(const std::filesystem::path& dataDir) {
  const char* value = std::getenv(kGameServerSetting);
  GameServerChoice choice = ChooseGameServer(value ? std::string_view(value) : kGameServerDefault);
  if (choice.mode != GameServerChoice::Mode::Embedded) {
    if (const char* gameKey = std::getenv("ZORV_GAME_KEY"); gameKey && choice.mode == GameServerChoice::Mode::Remote) {
      choice.gameKey = gameKey;
    }
    return choice;
  }
  std::string error;
  std::unique_ptr<SqliteServerStore> store = SqliteServerStore::Open(dataDir / kEmbeddedStoreFile, &error);
  if (store) {
    LocalGameServer::Options options;
    options.store = std::move(store);
    // The game on this device is its only client, and a player without an account sends a
    // statistics row for every moment of play: the limit holds back floods, not a game.
    options.anonymousBurst = 2000;
    // The simulated device signs with the same key, kept in the same data directory.
    options.channelKey = engine::InstallationChannelKey(dataDir, &error);
    // Not fatal: the server still starts, without channel sign-ins.
    if (options.channelKey.empty()) engine::Log::Error("zorv: " + error + "; channel sign-ins are not taken");
    auto server = std::make_unique<LocalGameServer>(std::move(options));
    if (server->Start(&error)) {
      // Read after Start has succeeded, when the server can tell which ports it got.
      choice.httpPort = server->Ports().http;
      choice.sntpPort = server->Ports().sntp;
      choice.baseUrl = server->BaseUrl();
      choice.gameKey = server->GameKey();
      // Ownership passes to the process-wide pointer last, so a server that failed to start is
      // destroyed at the end of its block and never kept.
      Embedded() = std::move(server);
      return choice;
    }
  }
  // Reached when either the store or the server failed; error holds the reason. A fresh choice is
  // returned because the local one already says Embedded.
  engine::Log::Error("zorv: the local game server cannot start (" + error + "); playing offline");
  return GameServerChoice{};
}

void StopGameServerForGame() {
  if (Embedded()) Embedded()->Stop();
  Embedded().reset();
}

// A fixed text, not gathered from the server, so it has to be edited by hand when the endpoints
// change.
std::string ServedEndpointGroups() {
  return "gateway, account servlets, cloud save, server time, mail, game commands, events and rankings, "
         "downloads, region check, statistics, time queries";
}

}  // namespace zorv_server
