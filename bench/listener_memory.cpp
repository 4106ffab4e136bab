// The local game server's resident memory under the largest bodies: state.range(0) connections
// from 8 loopback addresses (127.0.0.2 to .9) send 16 MiB bodies to the gateway for 3 s, then go.
//
// BM_WholeBodies: each connection sends whole bodies again and again, kept alive while the server
// keeps it. BM_HeldBodies: each sends all of a body but its last byte and holds it open.
// Counters: "base MB" before they come, "peak MB" while they send, "after MB" 2 s after they went
// (resident memory of the whole process, the senders' one shared body included in the base).
// Target: peak under 256 MB and after under 100 MB, with 16 and with 64 connections (the bodies
// held at once stay within the server's body budget of about 64 MiB).
#include <benchmark/benchmark.h>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/zorv-server/LocalGameServer.h"
#include "app/zorv-server/SqliteServerStore.h"
#include "testing/LoadProbe.h"

namespace {

using namespace std::chrono_literals;

constexpr double kMiB = 1024.0 * 1024.0;
constexpr int kAddresses = 8;

int Dial(const std::string& source, int port) {
  const int fd = engine::testing::DialFrom(source, port);
  const timeval wait{2, 0};
  if (fd >= 0) ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  if (fd >= 0) ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
  return fd;
}

bool SendAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t wrote = ::send(fd, bytes, size, MSG_NOSIGNAL);
    if (wrote <= 0) return false;
    bytes += wrote;
    size -= static_cast<std::size_t>(wrote);
  }
  return true;
}

// Senders: the connections, each on a thread of its own, until they are stopped.
class Senders {
 public:
  Senders(int port, int connections, const std::string& request, bool held) {
    for (int i = 0; i < connections; ++i) {
      threads_.emplace_back([this, port, &request, held, source = "127.0.0." + std::to_string(2 + i % kAddresses)] {
        while (running_) {
          const int fd = Dial(source, port);
          if (fd < 0) {
            std::this_thread::sleep_for(10ms);
            continue;
          }
          if (held) {
            if (SendAll(fd, request.data(), request.size() - 1)) {
              while (running_) std::this_thread::sleep_for(20ms);
            }
          } else {
            char reply[4096];
            while (running_ && SendAll(fd, request.data(), request.size())) {
              const ssize_t got = ::recv(fd, reply, sizeof reply, 0);
              if (got <= 12) break;
              ++answered_;
              if (std::string_view(reply, static_cast<std::size_t>(got)).find("Connection: close") != std::string_view::npos) break;
            }
          }
          ::close(fd);
        }
      });
    }
  }
  ~Senders() {
    running_ = false;
    for (std::thread& thread : threads_) thread.join();
  }
  int Answered() const { return answered_; }

 private:
  std::atomic<bool> running_ = true;
  std::atomic<int> answered_ = 0;
  std::vector<std::thread> threads_;
};

void Bodies(benchmark::State& state, bool held) {
  const std::string body = "a=" + std::string(16 * 1024 * 1024 - 2, 'b');
  const std::string request = "POST /Zorv/gateSv HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                              "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                              std::to_string(body.size()) + "\r\n\r\n" + body;
  double base = 0;
  double peak = 0;
  double after = 0;
  int answered = 0;
  for (auto _ : state) {
    zorv_server::LocalGameServer::Options options;
    options.store = zorv_server::SqliteServerStore::Open(":memory:");
    options.sntpPort = -1;
    zorv_server::LocalGameServer server(std::move(options));
    std::string error;
    if (!server.Start(&error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    base = static_cast<double>(engine::testing::ResidentBytes());
    std::size_t highest = 0;
    {
      Senders senders(server.Ports().http, static_cast<int>(state.range(0)), request, held);
      for (const auto end = std::chrono::steady_clock::now() + 3s; std::chrono::steady_clock::now() < end;) {
        highest = std::max(highest, engine::testing::ResidentBytes());
        std::this_thread::sleep_for(10ms);
      }
      answered = senders.Answered();
    }
    std::this_thread::sleep_for(2s);
    peak = static_cast<double>(highest);
    after = static_cast<double>(engine::testing::ResidentBytes());
    server.Stop();
  }
  state.counters["base MB"] = base / kMiB;
  state.counters["peak MB"] = peak / kMiB;
  state.counters["after MB"] = after / kMiB;
  state.counters["answered"] = answered;
}

void BM_WholeBodies(benchmark::State& state) { Bodies(state, false); }
BENCHMARK(BM_WholeBodies)->Arg(16)->Arg(64)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void BM_HeldBodies(benchmark::State& state) { Bodies(state, true); }
BENCHMARK(BM_HeldBodies)->Arg(16)->Arg(64)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
