// LocalGameServer: the game's servers on loopback, for the embedded default and for tests.
//
// One HTTP listener on 127.0.0.1 (bounded in what it reads, engine/net/HttpListener.h) answers every path the game calls (the gateway, the servlets,
// the event servlets, the downloads, the region check and the statistics log) and a UDP
// responder answers time queries in the SNTP layout. State lives in a ServerStore; an empty store
// is filled from the seed folder first. The server's threads never touch game objects: they read
// forms and write replies only. Every request is kept in the journal, fields in their order, with
// passwords redacted and secrets never kept.
//
// Example:
//   LocalGameServer server(LocalGameServer::Options{SqliteServerStore::Open(":memory:")});
//   if (!server.Start(&error)) Fail(error);
//   const std::string gate = server.BaseUrl() + "/Zorv/gateSv";   // port 0 took a free port
//   server.Faults().Add(Fault::Delay("/Zorv/gateSv", std::chrono::seconds(2)).ForCmd("2").Times(1));
//   server.Clock().Set(ServerClock::FromWallText("2024-03-01 20:00:00").value());
//   server.Stop();
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/zorv-server/FaultSwitches.h"
#include "app/zorv-server/ServerClock.h"
#include "app/zorv-server/ServerStore.h"
#include "engine/net/HttpListener.h"

namespace zorv_server {

// kGameKeyHeader: the request header that carries the game key.
inline constexpr const char* kGameKeyHeader = "X-Zorv-Game-Key";

struct ServerPorts {
  int http = 0;
  int sntp = 0;
};

struct JournalEntry {
  std::string method;
  std::string path;
  // cmd: the request's `cmd` field, empty without one.
  std::string cmd;
  // fields: the form as sent, in order; a password (also inside a JSON field) reads "***".
  std::vector<std::pair<std::string, std::string>> fields;
  // withSecret: the request carried an account secret (the secret itself is never kept).
  bool withSecret = false;
  // status: the reply's HTTP status; 0 for a hang-up.
  int status = 0;
};

class LocalGameServer {
 public:
  struct Options {
    std::unique_ptr<ServerStore> store;
    int httpPort = 0;
    // sntpPort: 0 takes a free port; -1 runs no time responder.
    int sntpPort = 0;
    // seedDir: fills an empty store; empty for DefaultSeedDir().
    std::filesystem::path seedDir;
    bool seed = true;
    int passwordIterations = 0;  // 0: kDefaultPasswordIterations
    // channelKey: the key external ids are proved by; empty for the setting ZORV_CHANNEL_KEY
    // (without either, no external id is taken). The game gives its installation's key.
    std::string channelKey;
    // maxUploadBytes: the largest save copy taken; the largest body read is made from it.
    std::size_t maxUploadBytes = 4 * 1024 * 1024;
    // httpLimits: what one request and one client may cost while it is read.
    engine::HttpLimits httpLimits;
    // anonymousBurst, anonymousPerSecond: POST requests one address may send without a secret
    // any account holds or the game key (sign-ups, statistics rows): a burst, then a steady rate.
    double anonymousBurst = 200;
    double anonymousPerSecond = 5;
    // signUpBurst, signUpsPerSecond: new accounts one address may make without the game key (all
    // addresses together: ten times as many).
    double signUpBurst = 100;
    double signUpsPerSecond = 0.1;
    // gameKey: what the server's own game shows (kGameKeyHeader) on every request, so that no
    // budget meant for strangers refuses it and no stranger's connection crowds it out; empty
    // for a fresh random key (GameKey()), which the game that started the server is handed.
    std::string gameKey;
    std::int64_t maxEventScore = 100000000;
    // feeTable: the fee table text orders are priced by; empty for the seed's "pay/CfgFeeCharging.txt".
    std::string feeTable;
  };

  explicit LocalGameServer(Options options);
  ~LocalGameServer();
  LocalGameServer(const LocalGameServer&) = delete;
  LocalGameServer& operator=(const LocalGameServer&) = delete;

  // Start: seeds an empty store and starts listening; false with `error` set when a port cannot
  // be had or the store cannot serve. Starting a running server does nothing; a stopped one is
  // not started again (make a new server on the same store file instead). Start also makes the
  // process ignore SIGPIPE, so a client that hangs up cannot end it.
  [[nodiscard]] bool Start(std::string* error = nullptr);
  // Stop: ends held and delayed requests and both listeners; the store stays open.
  void Stop();
  bool IsRunning() const;

  ServerPorts Ports() const;
  // GameKey: the key the server's own game shows; a secret, never logged.
  const std::string& GameKey() const;
  // BaseUrl: "http://127.0.0.1:<port>", no final "/".
  std::string BaseUrl() const;
  std::vector<JournalEntry> Journal() const;
  void ClearJournal();
  FaultSwitches& Faults();
  ServerClock& Clock();
  // WithStore: runs `use` with the store as one transaction: no request's store work runs meanwhile.
  void WithStore(const std::function<void(ServerStore&)>& use);

  // kSeedFolder: the seed folder's name where the build and an installation put it: beside the
  // program or in the game's resources (the build copies the authored seed there).
  static constexpr const char* kSeedFolder = "zorv-server-seed";
  // DefaultSeedDir: the first kSeedFolder holding a "seed.json" of: beside the running program,
  // the resource root (engine::Resources), "resources" beside the program and "../resources"
  // from it. An installed program finds its seed as the build's does; no source path is kept.
  static std::filesystem::path DefaultSeedDir();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// SeedStore: fills `store` from a seed folder (events dated from `clock`, a ranking, mails, gift
// codes, the download texts, a bundle and pictures); false with `error` set when the folder
// cannot be read.
[[nodiscard]] bool SeedStore(ServerStore& store, const std::filesystem::path& seedDir, const ServerClock& clock,
                             std::string* error);

}  // namespace zorv_server
