// zorv-server: the local game server as a program of its own, for playing against a server
// that outlives the game, or for trying the client against faults by hand.
//
//   zorv-server [--port N] [--sntp-port N] (--db FILE | --memory) [--seed DIR] [--faults FILE]
//
// It prints its ports on one line ("zorv-server: http 127.0.0.1:<port>, sntp 127.0.0.1:<port>")
// and answers until SIGTERM or SIGINT, then stops cleanly (exit code 0). A store, seed folder or
// faults file that cannot serve is a bad set-up: a clear line and exit code 2. A store file that
// fails its check is kept aside and a fresh one started, with a line saying so. External ids are
// proved by the key of the setting ZORV_CHANNEL_KEY; without it none is taken.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "app/zorv-server/LocalGameServer.h"
#include "app/zorv-server/SqliteServerStore.h"

int main(int argc, char** argv) {
  constexpr int kBadSetUp = 2;
  CLI::App app{"zorv-server: the game's servers on loopback"};
  int port = 0;
  int sntpPort = 0;
  std::string db;
  bool memory = false;
  std::string seed;
  std::string faults;
  app.add_option("--port", port, "HTTP port on 127.0.0.1 (0 takes a free one)")->check(CLI::Range(0, 65535));
  app.add_option("--sntp-port", sntpPort, "time-query port on 127.0.0.1 (0 takes a free one, -1 none)")
      ->check(CLI::Range(-1, 65535));
  auto* dbOption = app.add_option("--db", db, "keep the store in this SQLite file");
  auto* memoryOption = app.add_flag("--memory", memory, "keep the store in memory");
  dbOption->excludes(memoryOption);
  app.add_option("--seed", seed, "seed folder that fills an empty store (default: zorv-server-seed beside the program or in its resources)");
  app.add_option("--faults", faults, "faults file to switch on (see PROTOCOL.md)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : kBadSetUp;
  }
  if (db.empty() && !memory) {
    std::fprintf(stderr, "zorv-server: name a store with --db FILE or --memory\n");
    return kBadSetUp;
  }

  // The stop signals are taken by sigwait below, never by a handler in the middle of a request.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGTERM);
  sigaddset(&stops, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);

  std::string error;
  bool setAside = false;
  std::unique_ptr<zorv_server::SqliteServerStore> store =
      zorv_server::SqliteServerStore::Open(memory ? std::string(":memory:") : db, &error, &setAside);
  if (setAside) {
    // The damaged file is kept whole for whoever wants to look at it; this server serves a fresh one.
    std::fprintf(stderr, "zorv-server: %s; a fresh store is started\n", error.c_str());
    store = zorv_server::SqliteServerStore::Open(db, &error);
  }
  if (!store) {
    std::fprintf(stderr, "zorv-server: the store cannot serve: %s\n", error.c_str());
    return kBadSetUp;
  }
  zorv_server::LocalGameServer::Options options;
  options.store = std::move(store);
  options.httpPort = port;
  options.sntpPort = sntpPort;
  options.seedDir = seed;
  // A game that starts this server beside it shows the same key (ZORV_GAME_KEY on both sides).
  if (const char* gameKey = std::getenv("ZORV_GAME_KEY")) options.gameKey = gameKey;
  zorv_server::LocalGameServer server(std::move(options));
  if (!faults.empty() && !server.Faults().LoadFile(faults, &error)) {
    std::fprintf(stderr, "zorv-server: %s\n", error.c_str());
    return kBadSetUp;
  }
  if (!server.Start(&error)) {
    std::fprintf(stderr, "zorv-server: cannot start: %s\n", error.c_str());
    return kBadSetUp;
  }
  std::printf("zorv-server: http 127.0.0.1:%d, sntp 127.0.0.1:%d\n", server.Ports().http, server.Ports().sntp);
  std::fflush(stdout);
  int signal = 0;
  sigwait(&stops, &signal);
  server.Stop();
  std::printf("zorv-server: stopped\n");
  return 0;
}
